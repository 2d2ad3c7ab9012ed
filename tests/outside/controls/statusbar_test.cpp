// The status bar's panels, addressed by key as the session helpers do and by position.
#include "outside/controls/StatusBar.h"
#include "NumeroDeError.h"

#include <gtest/gtest.h>

#include <QLabel>

using controles::StatusBar;

namespace {

// Checks a status bar whose panels are found either by key, in any letter case, or by a position
// that starts at 1. The fixture adds six panels in a fixed order, so position 2 is SERVER and 5 is
// CAJA. Each test then writes or reads panel text and tool tips, or asks for panels that aren't
// there and expects the collection's error numbers.
class BarraEstado : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* clave : {"MENSAJE", "SERVER", "USUARIO", "BASEDEDATOS", "CAJA", "VERSION"}) {
            // The comparison makes the third argument true for MENSAJE alone, and every panel is
            // given an empty QString.
            barra.AgregaPanel(QString::fromLatin1(clave), QString(), QLatin1String(clave) == "MENSAJE");
        }
    }
    StatusBar barra;
};

}  // namespace

TEST_F(BarraEstado, PanelesPorClaveYPorPosicion) {
    barra.Panels("SERVER").SetText(QStringLiteral("Srv: (local)"));
    barra.Panels("SERVER").SetToolTipText(barra.Panels("SERVER").Text());
    // The lower-case key still finds CAJA, the fifth panel, which is why position 5 reads this
    // text below.
    barra.Panels("caja").SetText(QStringLiteral("7 CAJA 7"));

    EXPECT_EQ(barra.PanelCount(), 6);
    EXPECT_EQ(barra.Panels(2).Text(), QStringLiteral("Srv: (local)"));
    EXPECT_EQ(barra.Panels(2).Key(), QStringLiteral("SERVER"));
    EXPECT_EQ(barra.Panels(5).Text(), QStringLiteral("7 CAJA 7"));
    EXPECT_TRUE(barra.Panels("MENSAJE").Text().isEmpty());
    EXPECT_TRUE(barra.Panels("VERSION").ToolTipText().isEmpty());

    // What the operator sees: the panel's label carries text and tool tip.
    auto* etiqueta = barra.findChild<QLabel*>(QStringLiteral("SERVER"));
    ASSERT_NE(etiqueta, nullptr);
    EXPECT_EQ(etiqueta->text(), QStringLiteral("Srv: (local)"));
    EXPECT_EQ(etiqueta->toolTip(), QStringLiteral("Srv: (local)"));
}

TEST_F(BarraEstado, PanelesQueFaltanLevantanLosErroresDeLaColeccion) {
    EXPECT_EQ(NumeroDeError([&] { barra.Panels("Stock"); }), controles::errpaneles::ElementoNoEncontrado);
    // Positions run from 1 to the panel count, so both 0 and 7 fall outside the six panels.
    EXPECT_EQ(NumeroDeError([&] { barra.Panels(0L); }), controles::errpaneles::IndiceFueraDeRango);
    EXPECT_EQ(NumeroDeError([&] { barra.Panels(7L); }), controles::errpaneles::IndiceFueraDeRango);
    // A key that differs only in letter case counts as a repeat, and the failed add must leave the
    // count at six.
    EXPECT_EQ(NumeroDeError([&] { barra.AgregaPanel(QStringLiteral("server")); }),
              controles::errpaneles::ClaveRepetida);
    EXPECT_EQ(barra.PanelCount(), 6);
    EXPECT_TRUE(barra.ExistePanel(QStringLiteral("usuario")));
}

TEST_F(BarraEstado, LosPanelesSeConservanTrasAgregarOtros) {
    // The reference is taken before fifty more panels are added and must still reach the first
    // panel afterwards, so adding panels must not move the ones already held.
    auto& mensaje = barra.Panels("MENSAJE");
    for (int i = 0; i < 50; ++i) barra.AgregaPanel(QStringLiteral("P%1").arg(i));
    mensaje.SetText(QStringLiteral("listo"));
    EXPECT_EQ(barra.Panels(1L).Text(), QStringLiteral("listo"));
}
