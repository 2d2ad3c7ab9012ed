#pragma once
// Typing a lot or serial into a cell of the lot and serial dialog, as the operator does.
#include "dialogs/FrmCargaLotesySeries.h"
#include "outside/controls/FlexGrid.h"

#include <QApplication>
#include <QTest>

namespace prueba {

inline void TecleaLote(FrmCargaLotesySeries& v, long fila, long columna, const QString& texto) {
    v.MSFlexGrid1->SetRow(fila);
    v.MSFlexGrid1->SetCol(columna);
    v.VistaGrilla->setFocus();
    for (const QChar c : texto) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

}  // namespace prueba
