#pragma once
// The dialogs' tests: a fresh main database open on gDB, configuration keys, the lookup service as
// session start leaves it, and an operator's typing on the window that has the focus.
#include "ConsultasPrueba.h"
#include "CptesPrueba.h"
#include "components/Lib_FrmCons3.h"
#include "dialogs/FrmCargaLotesySeries.h"
#include "outside/operator/Operador.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <functional>

namespace prueba {

class DialogosPrueba : public CptesPrueba {
  protected:
    void SetUp() override {
        CptesPrueba::SetUp();
        PreparaConsultas(Carpeta());
    }
    void TearDown() override {
        gConsultas.Libera();
        CptesPrueba::TearDown();
    }

    // Announces the modal dialog `nombre`: shown and active, worked by `opera`, answered with its
    // result. `alAbrir` announces what its load asks before it shows.
    template <class Ventana>
    void EnDialogo(const QString& nombre, std::function<void(Ventana&)> opera,
                   std::function<void()> alAbrir = {}) {
        Operador().EsperaDialogo(nombre, [opera, alAbrir](QDialog& d) {
            if (alAbrir) alAbrir();
            auto& v = dynamic_cast<Ventana&>(d);
            Muestra(v);
            opera(v);
            return v.result();
        });
    }
    // Runs the dialog modally as its opener does, worked as above.
    template <class Ventana>
    void AbreModal(Ventana& ventana, std::function<void(Ventana&)> opera,
                   std::function<void()> alAbrir = {}) {
        EnDialogo<Ventana>(ventana.objectName(), std::move(opera), std::move(alAbrir));
        operador::EjecutaModal(ventana);
    }

    // Announces the lookup's list window, worked by `accion`.
    void EnConsulta(std::function<void(Lib_FrmCons3&)> accion) {
        EnVentana<Lib_FrmCons3>(Operador(), "Lib_FrmCons3", std::move(accion));
    }

    // Shows the window and waits until it is the active one, as an operator finds it.
    static void Muestra(QWidget& ventana) {
        ventana.show();
        ventana.raise();
        ventana.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
        // Another window of the test may still take the activation back: wait until this one keeps it.
        QTest::qWait(1);
        if (QApplication::activeWindow() != &ventana) {
            ventana.activateWindow();
            ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &ventana; }));
        }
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

// The lot and serial dialog's tests: the dialog registered for the voucher code, as the program
// registers it at start.
class LotesySeriesPrueba : public DialogosPrueba {
  protected:
    void SetUp() override {
        DialogosPrueba::SetUp();
        RegistraFrmCargaLotesySeries();
    }
    void TearDown() override {
        formularios::RegistraCargaLotesySeries({});
        DialogosPrueba::TearDown();
    }
};

}  // namespace prueba
