// The progress board driven as a long loop drives it: start, lines, Cancel, close, on the real
// window under the offscreen platform.
#include "components/Dll_Display.h"
#include "SesionPrueba.h"
#include "components/Dll_Texto.h"
#include "session/Auditoria.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

using prueba::SesionPrueba;

// Fixture over the test session that reaches the board only through the session's gDisplay object;
// each helper re-reads the window from it, so the helpers always see the window of the latest
// CartelInicio.
class Cartel : public SesionPrueba {
  protected:
    // A null window records a failed expectation and then is dereferenced, so call this only while
    // a board is loaded.
    Lbf_CtrlDisplay& Ventana() {
        Lbf_CtrlDisplay* v = gDisplay->Ventana();
        EXPECT_NE(v, nullptr);
        return *v;
    }
    // The board's three lines are the labels at indexes 0 to 2, read in that order.
    QStringList Lineas() {
        QStringList t;
        for (int16_t i = 0; i < 3; ++i) t << Ventana().LblCtrol(i).text();
        return t;
    }
    // Passes no line texts, so the labels keep their text, and returns the cancel flag the board
    // writes back.
    bool Mostrar() {
        bool cancelado = false;
        gDisplay->CartelMostrar(cancelado);
        return cancelado;
    }
};

TEST_F(Cartel, UnaCargaConCancelar) {
    // The second argument 1 asks for the Cancel button; with 0, as in the next test, the button
    // stays hidden.
    gDisplay->CartelInicio("Cargando Información", 1);
    Lbf_CtrlDisplay& v = Ventana();
    EXPECT_TRUE(v.isVisible());
    EXPECT_FALSE(v.isModal());
    EXPECT_EQ(v.windowTitle(), "Cargando Información");
    EXPECT_TRUE(v.CmdDisplayCancelar->isVisible());
    EXPECT_EQ(v.CmdDisplayCancelar->text(), "&Cancelar");
    // The opacity is set on a 0 to 255 scale, 200 here; the tolerance absorbs the conversion to a
    // fraction.
    EXPECT_NEAR(v.windowOpacity(), 200.0 / 255.0, 0.01);
    EXPECT_EQ(v.size(), QSize(523, 198));

    // Starts true, so the check below proves CartelMostrar writes false back instead of leaving
    // the caller's value.
    bool cancelado = true;
    gDisplay->CartelMostrar(cancelado, "Cargando Información", "Espere Por Favor", "0001-00000042");
    EXPECT_FALSE(cancelado);
    EXPECT_EQ(Lineas(), QStringList({"Cargando Información", "Espere Por Favor", "0001-00000042"}));
    prueba::GuardaCaptura(v, "cartel_de_progreso");

    // Only the first line given: the others keep their text; a Null is an empty line, a number its text.
    gDisplay->CartelMostrar(cancelado, "Nota 2");
    EXPECT_EQ(Lineas(), QStringList({"Nota 2", "Espere Por Favor", "0001-00000042"}));
    // std::nullopt leaves the second line as it was, while Null blanks the first line and the
    // integer 42 turns into the text "42".
    gDisplay->CartelMostrar(cancelado, ado::Variant::Null(), std::nullopt, 42);
    EXPECT_EQ(Lineas(), QStringList({"", "Espere Por Favor", "42"}));

    // The click only relabels the button; the caller learns of the cancellation through the next
    // CartelMostrar.
    QTest::mouseClick(v.CmdDisplayCancelar, Qt::LeftButton);
    EXPECT_EQ(v.CmdDisplayCancelar->text(), "Abortado");
    gDisplay->CartelMostrar(cancelado, "Nota 3");
    EXPECT_TRUE(cancelado);
    // Pressed again, nothing changes; it stays cancelled.
    QTest::mouseClick(v.CmdDisplayCancelar, Qt::LeftButton);
    EXPECT_TRUE(Mostrar());
    prueba::GuardaCaptura(v, "cartel_de_progreso_abortado");

    gDisplay->CartelCerrar();
    // After closing, the window is gone, so Ventana() must not be used again until a new
    // CartelInicio.
    EXPECT_EQ(gDisplay->Ventana(), nullptr);
    // Closing again does no harm.
    gDisplay->CartelCerrar();
}

TEST_F(Cartel, SinCancelarNoHayBotonNiCancelacion) {
    gDisplay->CartelInicio("Actualizando Stock", 0);
    EXPECT_FALSE(Ventana().CmdDisplayCancelar->isVisible());
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Mostrar());
    gDisplay->CartelCerrar();
}

// Cancel pressed under one start must not leak into the next: the second CartelInicio restores the
// caption and CartelMostrar reports false again.
TEST_F(Cartel, UnNuevoInicioOlvidaElCancelarAnterior) {
    gDisplay->CartelInicio("Primero", 1);
    QTest::mouseClick(Ventana().CmdDisplayCancelar, Qt::LeftButton);
    EXPECT_TRUE(Mostrar());
    gDisplay->CartelInicio("Segundo", 1);
    EXPECT_EQ(Ventana().CmdDisplayCancelar->text(), "&Cancelar");
    EXPECT_FALSE(Mostrar());
    gDisplay->CartelCerrar();
}

// Frame numbers run 1 to 12 and the first tick after frame 12 wraps to 1, as the thirteenth call
// shows; Contador reads 1 at that point.
TEST_F(Cartel, LaAnimacionDaDoceCuadrosEnCirculo) {
    gDisplay->CartelInicio("Animación", 0);
    Lbf_CtrlDisplay& v = Ventana();
    EXPECT_EQ(v.Timer1->interval(), 100);
    EXPECT_TRUE(v.Timer1->isActive());
    ASSERT_EQ(v.ImageList1.size(), 12u);
    EXPECT_EQ(v.ImagenMostrada(), 1);
    EXPECT_EQ(v.ImageList1[0].size(), QSize(32, 32));
    EXPECT_NE(v.ImageList1[0].toImage(), v.ImageList1[1].toImage());

    std::vector<int> vistas;
    for (int i = 0; i < 13; ++i) {
        // The timer slot is called directly, so the frame sequence does not depend on real time.
        v.Timer1_Timer();
        vistas.push_back(v.ImagenMostrada());
    }
    EXPECT_EQ(vistas, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1}));
    EXPECT_EQ(v.Contador(), 1);
    gDisplay->CartelCerrar();
}

// Here the real timer runs: qWait lets its ticks through between shows until Contador reaches 2,
// giving up after 5 seconds.
TEST_F(Cartel, ElTemporizadorAvanzaMientrasElBucleMuestra) {
    gDisplay->CartelInicio("Animación", 0);
    QElapsedTimer reloj;
    reloj.start();
    while (Ventana().Contador() < 2 && reloj.elapsed() < 5000) {
        Mostrar();
        QTest::qWait(20);
    }
    EXPECT_GE(Ventana().Contador(), 2);
    gDisplay->CartelCerrar();
}

// Changing window flags in Qt hides the widget, so the checks require the board to be visible and
// at the same place after each toggle.
TEST_F(Cartel, SiempreVisibleNoLaMueveNiLaAgranda) {
    gDisplay->CartelInicio("Arriba", 1);
    Lbf_CtrlDisplay& v = Ventana();
    const QRect lugar = v.geometry();
    gDisplay->Siempre_Visible(true);
    EXPECT_TRUE(v.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(v.isVisible());
    EXPECT_EQ(v.geometry(), lugar);
    gDisplay->Siempre_Visible(false);
    EXPECT_FALSE(v.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(v.isVisible());
    EXPECT_EQ(v.geometry(), lugar);
    gDisplay->CartelCerrar();
}

// With an active window, the board takes it as parent yet stays a top-level window, so it opens
// over the operator's window.
TEST_F(Cartel, SeAbreSobreLaVentanaDelOperadorYQuedaEncima) {
    QWidget principal;
    principal.setWindowTitle("Principal");
    principal.show();
    QApplication::setActiveWindow(&principal);
    gDisplay->CartelInicio("Sobre la principal", 0);
    EXPECT_EQ(Ventana().parentWidget(), &principal);
    EXPECT_TRUE(Ventana().isWindow());
    gDisplay->CartelCerrar();
}

// Showing before any start loads the window hidden, titled "Procesando Datos", and reports no
// cancellation; it still has to be closed.
TEST_F(Cartel, MostrarSinInicioCargaLaVentanaSinMostrarla) {
    EXPECT_FALSE(Mostrar());
    EXPECT_FALSE(Ventana().isVisible());
    EXPECT_EQ(Ventana().windowTitle(), "Procesando Datos");
    gDisplay->CartelCerrar();
    EXPECT_EQ(gDisplay->Ventana(), nullptr);
}

// FinalizaSesion needs an open database, and the ClsValidar call makes the text helper exist; the
// QPointer turns null once the window is destroyed, proving the session end frees it.
TEST_F(Cartel, ElFinDeLaSesionLiberaElCartelYElAyudanteDeTextos) {
    CreaBase();
    AbreBase();
    gDisplay->CartelInicio("Abierto", 1);
    EXPECT_FALSE(gTexto->ClsValidar(9));
    QPointer<Lbf_CtrlDisplay> v = gDisplay->Ventana();
    FinalizaSesion();
    EXPECT_FALSE(gDisplay.Existe());
    EXPECT_FALSE(gTexto.Existe());
    EXPECT_TRUE(v.isNull());
}

}  // namespace
