#pragma once
// Typing a value into a cell of a main window's detail grid as the operator does.
#include "outside/controls/FlexGrid.h"
#include "outside/controls/FlexGridVista.h"
#include "outside/controls/TextBox.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QTest>

namespace prueba {

// The first key opens the editor on the cell and Enter confirms it; an empty text empties the
// cell's value.
inline void TecleaCelda(controles::FlexGrid& g, controles::TextBox& editor, long fila, long columna,
                        const QString& texto) {
    QWidget* vista = g.Vista();
    // A dialog closed under the offscreen platform leaves no window active: focus moves, which
    // write the editor's value into its cell, would not happen.
    vista->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(vista->window()));
    g.SetRow(fila);
    g.SetCol(columna);
    vista->setFocus();
    if (texto.isEmpty()) {
        QTest::keyClick(vista, Qt::Key_Return);
        editor.selectAll();
        QTest::keyClick(&editor, Qt::Key_Backspace);
    } else {
        QTest::keyClick(vista, texto.at(0).toLatin1());
        QTest::keyClicks(&editor, texto.mid(1));
    }
    ASSERT_TRUE(editor.isVisible());
    QTest::keyClick(&editor, Qt::Key_Return);
}

}  // namespace prueba
