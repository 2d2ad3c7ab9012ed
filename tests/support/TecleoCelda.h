#pragma once
// Typing as the operator does: keys into whatever has the focus, and a value into a cell of a main
// window's detail grid.
#include "outside/controls/FlexGrid.h"
#include "outside/controls/FlexGridVista.h"
#include "outside/controls/TextBox.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QTest>

namespace prueba {

// A key pressed on whatever control has the focus; the focus moves once the key's handler has
// returned, so the events it left run before the test looks.
inline void Pulsa(Qt::Key tecla, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    QWidget* foco = QApplication::focusWidget();
    ASSERT_NE(foco, nullptr);
    QTest::keyClick(foco, tecla, mod);
    QApplication::processEvents();
}

// Each character typed into whatever control has the focus at that moment, as the keyboard does.
inline void Teclea(const QString& texto) {
    for (const QChar c : texto) {
        QWidget* foco = QApplication::focusWidget();
        ASSERT_NE(foco, nullptr);
        QTest::keyClick(foco, c.toLatin1());
    }
}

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
