#pragma once
// The dialogs' tests: a fresh main database open on gDB, configuration keys, the tables the dialogs
// read that the schema of this folder's neighbours provides, and an operator's typing on the window
// that has the focus.
#include "../vouchers/CptesPrueba.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace prueba {

class DialogosPrueba : public CptesPrueba {
  protected:
    // Shows the window and waits until it is the active one, as an operator finds it.
    static void Muestra(QWidget& ventana) {
        ventana.show();
        ventana.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    }

    // Types each character into whatever control has the focus at that moment, as the keyboard does.
    static void Teclea(const QString& texto) {
        for (const QChar c : texto) {
            QWidget* foco = QApplication::focusWidget();
            ASSERT_NE(foco, nullptr);
            QTest::keyClick(foco, c.toLatin1());
        }
    }
    static void Pulsa(Qt::Key tecla, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        QWidget* foco = QApplication::focusWidget();
        ASSERT_NE(foco, nullptr);
        QTest::keyClick(foco, tecla, mod);
    }
};

}  // namespace prueba
