#pragma once
// Typing as the operator does: a quantity into a cell of a detail grid through its editor, and a
// lot or serial into a cell of the lot and serial dialog.
#include "TecleoCelda.h"
#include "dialogs/FrmCargaLotesySeries.h"
#include "outside/controls/FlexGrid.h"
#include "outside/controls/FlexGridVista.h"
#include "outside/controls/TextBox.h"

#include <gtest/gtest.h>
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
