// The Qt operator shows a real message box (offscreen) and turns the pressed button, Enter or Esc
// into the program's answer codes.
#include "outside/operator/OperadorQt.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QTemporaryDir>
#include "EntornoPrueba.h"
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace {

using operador::OperadorQt;

// Runs `accion` on the message box once it is up. Should that box still be open a few seconds
// later (the action did not close it), it is closed with its first button so that no test hangs.
void AlAparecer(std::function<void(QMessageBox&)> accion) {
    struct Estado {
        bool actuo = false;
        int vueltas = 0;
        QPointer<QMessageBox> caja;
    };
    auto* reloj = new QTimer(qApp);
    reloj->setInterval(10);
    auto estado = std::make_shared<Estado>();
    auto termina = [reloj] {
        reloj->stop();
        reloj->deleteLater();
    };
    QObject::connect(reloj, &QTimer::timeout, [=]() {
        if (!estado->actuo) {
            estado->caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (estado->caja) {
                estado->actuo = true;
                estado->vueltas = 0;
                accion(*estado->caja);
            } else if (++estado->vueltas > 500) {
                termina();  // it never came; the test's own checks tell why
            }
            return;
        }
        if (!estado->caja || !estado->caja->isVisible()) {
            termina();
        } else if (++estado->vueltas == 300) {
            ADD_FAILURE() << "the message box did not close";
            estado->caja->buttons().first()->click();
        }
    });
    reloj->start();
}

QAbstractButton* Boton(QMessageBox& caja, int respuesta) {
    for (QAbstractButton* b : caja.buttons())
        if (b->text() == operador::TextoBoton(respuesta)) return b;
    ADD_FAILURE() << "no button for the answer " << respuesta;
    return caja.buttons().first();
}

struct CasoCaja {
    const char* nombre;
    int estilo;
    // The button clicked, or 0 to press the key instead.
    int pulsa;
    Qt::Key tecla;
    int esperado;
};

class CajaDeMensaje : public ::testing::TestWithParam<CasoCaja> {};

TEST_P(CajaDeMensaje, DevuelveLaRespuestaDelBoton) {
    const CasoCaja& c = GetParam();
    AlAparecer([c](QMessageBox& caja) {
        if (c.pulsa)
            QTest::mouseClick(Boton(caja, c.pulsa), Qt::LeftButton);
        else
            QTest::keyClick(&caja, c.tecla);
    });
    EXPECT_EQ(OperadorQt().MsgBox("Texto", c.estilo, "Título"), c.esperado);
}

constexpr Qt::Key kSinTecla = Qt::Key_unknown;

INSTANTIATE_TEST_SUITE_P(
    Casos, CajaDeMensaje,
    ::testing::Values(
        CasoCaja{"anular_reintentar_omitir", operador::vbAbortRetryIgnore, operador::vbRetry, kSinTecla, 4},
        CasoCaja{"omitir", operador::vbAbortRetryIgnore + operador::vbCritical, operador::vbIgnore, kSinTecla,
                 5},
        CasoCaja{"si_no_pulsa_no", operador::vbYesNo, operador::vbNo, kSinTecla, 7},
        CasoCaja{"si_no_pulsa_si", operador::vbYesNo, operador::vbYes, kSinTecla, 6},
        CasoCaja{"solo_aceptar_critico", operador::vbCritical + operador::vbOKOnly, operador::vbOK, kSinTecla,
                 1},
        // Enter gives the default button: the first one unless the style names another.
        CasoCaja{"enter_primero", operador::vbAbortRetryIgnore, 0, Qt::Key_Return, 3},
        CasoCaja{"enter_segundo", operador::vbYesNo + operador::vbDefaultButton2, 0, Qt::Key_Return, 7},
        CasoCaja{"enter_tercero", operador::vbYesNoCancel + operador::vbDefaultButton3, 0, Qt::Key_Return, 2},
        // Esc is Cancel where the style has one, and OK on an OK-only box.
        CasoCaja{"esc_aceptar_cancelar", operador::vbOKCancel, 0, Qt::Key_Escape, 2},
        CasoCaja{"esc_si_no_cancelar", operador::vbYesNoCancel + operador::vbQuestion, 0, Qt::Key_Escape, 2},
        CasoCaja{"esc_reintentar_cancelar", operador::vbRetryCancel, 0, Qt::Key_Escape, 2},
        CasoCaja{"esc_solo_aceptar", operador::vbOKOnly, 0, Qt::Key_Escape, 1}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(CajaDeMensajeQt, MuestraTextoTituloIconoYBotones) {
    AlAparecer([](QMessageBox& caja) {
        EXPECT_EQ(caja.windowTitle(), "Fuente - Rutina Aviso al operador!!! - 5 ");
        EXPECT_EQ(caja.text(), "primera\nsegunda\ntercera");  // CR alone and CR LF both break the line
        EXPECT_EQ(caja.icon(), QMessageBox::Critical);
        QStringList textos;
        for (QAbstractButton* b : caja.buttons()) textos << b->text();
        EXPECT_EQ(textos.size(), 3);
        for (int r : {operador::vbAbort, operador::vbRetry, operador::vbIgnore})
            EXPECT_TRUE(textos.contains(operador::TextoBoton(r))) << r;
        QTest::mouseClick(Boton(caja, operador::vbAbort), Qt::LeftButton);
    });
    EXPECT_EQ(
        OperadorQt().MsgBox("primera\rsegunda\r\ntercera", 18, "Fuente - Rutina Aviso al operador!!! - 5 "),
        operador::vbAbort);
}

// Abort, Retry, Ignore and Yes, No have no Cancel: Esc leaves the box open until a button is pressed.
TEST(CajaDeMensajeQt, EscNoCierraUnaCajaSinCancelar) {
    for (int estilo : {operador::vbAbortRetryIgnore + operador::vbCritical, int(operador::vbYesNo)}) {
        const int boton = operador::BotonesDeEstilo(estilo).back();
        AlAparecer([boton](QMessageBox& caja) {
            QTest::keyClick(&caja, Qt::Key_Escape);
            EXPECT_TRUE(caja.isVisible());
            QTest::mouseClick(Boton(caja, boton), Qt::LeftButton);
        });
        EXPECT_EQ(OperadorQt().MsgBox("Texto", estilo, "Título"), boton) << estilo;
    }
}

// The password box shows dots, never what is typed, and gives back what was typed.
TEST(CajaDeEntradaQt, LaClaveNoSeMuestra) {
    bool vista = false;
    auto* reloj = new QTimer(qApp);
    reloj->setInterval(10);
    QObject::connect(reloj, &QTimer::timeout, [&vista, reloj] {
        auto* dialogo = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!dialogo) return;
        reloj->stop();
        reloj->deleteLater();
        vista = true;
        auto* caja = dialogo->findChild<QLineEdit*>();
        ASSERT_NE(caja, nullptr);
        QTest::keyClicks(caja, "Secreta.9");
        EXPECT_EQ(caja->echoMode(), QLineEdit::Password);
        EXPECT_NE(caja->displayText(), "Secreta.9");
        dialogo->accept();
    });
    reloj->start();
    EXPECT_EQ(OperadorQt().InputBoxClave("ingrese el password:", "Password Access"), "Secreta.9");
    EXPECT_TRUE(vista);
}

// While a save holds the input, a dialog first drops what reached the program before it showed:
// the keys typed during the save answer nothing, wherever they were going. Once the save is over,
// input is delivered again.
TEST(OperadorQtRetencion, LoQueLlegoDuranteLaGrabacionNoLlegaANadie) {
    QLineEdit campo;
    campo.show();
    const auto tecla = [&campo] {
        QCoreApplication::postEvent(&campo, new QKeyEvent(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x"));
    };
    tecla();
    operador::RetieneEntrada(true);
    AlAparecer([](QMessageBox& c) { Boton(c, operador::vbNo)->click(); });
    const int respuesta =
        OperadorQt().MsgBox("¿Desea visualizar un reporte con la información Almacenada?",
                            operador::vbYesNo | operador::vbQuestion, "ATENCIÓN");
    operador::RetieneEntrada(false);
    EXPECT_EQ(respuesta, operador::vbNo);
    EXPECT_EQ(campo.text(), "");

    tecla();
    AlAparecer([](QMessageBox& c) { Boton(c, operador::vbNo)->click(); });
    OperadorQt().MsgBox("Otra", operador::vbYesNo, "ATENCIÓN");
    EXPECT_EQ(campo.text(), "x");
}

// The file dialog of the collector's exchange: Qt's own, in Spanish, names only (no column of types
// or dates in another language), the filter naming the collector's files, started in the folder given.
TEST(OperadorQtArchivos, ElDialogoDeArchivosEnCastellanoEmpiezaEnLaCarpeta) {
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    QFile(carpeta.filePath("OCCABE.DAT")).open(QIODevice::WriteOnly);
    QFile(carpeta.filePath("OCDETA.DAT")).open(QIODevice::WriteOnly);
    QFile(carpeta.filePath("otro.txt")).open(QIODevice::WriteOnly);
    bool visto = false;
    QTimer::singleShot(300, [&] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!d) return;
        visto = true;
        EXPECT_EQ(QDir(d->directory()).canonicalPath(), QDir(carpeta.path()).canonicalPath());
        EXPECT_EQ(d->viewMode(), QFileDialog::List);
        EXPECT_EQ(d->nameFilters(), QStringList{"Archivos de la colectora (OCCABE.DAT OCDETA.DAT)"});
        QStringList textos;
        for (QAbstractButton* b : d->findChildren<QAbstractButton*>()) textos << b->text();
        for (QLabel* l : d->findChildren<QLabel*>()) textos << l->text();
        const QString todo = textos.join(' ');
        EXPECT_TRUE(todo.contains("Guardar")) << todo.toStdString();
        EXPECT_TRUE(todo.contains("Cancelar")) << todo.toStdString();
        for (const char* ingles : {"&Save", "Save", "Cancel", "Look in:", "File &name:", "Files of type:"})
            EXPECT_FALSE(textos.contains(ingles)) << ingles;
        prueba::GuardaCaptura(*d, "dialogo_archivos_colectora");
        d->reject();
    });
    const QString elegido = OperadorQt().EligeArchivoGuardar(
        "GUARDAR EN ...", "Archivos de la colectora|OCCABE.DAT;OCDETA.DAT", carpeta.filePath("OCCABE"));
    EXPECT_TRUE(visto);
    EXPECT_TRUE(elegido.isEmpty());
}

}  // namespace
