// The openers of the lot and serial dialog and of the position picker, with scripted dialogs in
// place of the real windows: what each opening presets, in which order, and what comes back.
#include "StockPrueba.h"
#include "outside/controls/FlexGrid.h"
#include "vouchers/FormulariosCptes.h"

#include <functional>
#include <memory>

namespace {

using prueba::StockPrueba;

// The lot dialog's variables as CargaDatos found them.
struct VariablesLotes {
    // The fields follow the order of the aggregate built in FrmLotesGuionado::CargaDatos, so
    // adding or moving one means changing both places.
    double Cantidad = 0;
    bool EsSerie = false, EsLote = false, EsTalle = false, EsConsultaDeSerieLote = false;
    QString Articulo, SeriesAnteriores, LotesAnteriores, Deposito, Lotes, Series, LotesExistentes,
        SeriesExistentes;
};

// What a scripted dialog saw and did, shared with the test after the opener released it.
struct Guion {
    // pasos records each call in order: CargaDatos, PoneArticulo as "lblArticulo=<text>",
    // MuestraModal and CmdAceptar_Click.
    QStringList pasos;
    // Counting constructions and destructions shows whether an opener built a dialog at all and
    // whether it released it.
    int creados = 0;
    int liberados = 0;
    VariablesLotes vistoLotes;
    // alMostrar plays the user inside MuestraModal; alAceptar runs inside CmdAceptar_Click; either
    // may be empty.
    std::function<void(IFrmCargaLotesySeries&)> alMostrar;
    std::function<void(IFrmCargaLotesySeries&)> alAceptar;
    // The position dialog's inputs as its CargaDatos saw them.
    QString posicionDeposito;
    bool posicionConsulta = false;
    double posicionCantidad = 0;
    QString posicionUnidad;
    std::function<void(IFrmLoteyPosicion&)> alMostrarPosicion;
};

// Holds a reference to the fixture's Guion, which outlives every dialog the factory builds.
class FrmLotesGuionado : public IFrmCargaLotesySeries {
  public:
    explicit FrmLotesGuionado(Guion& g) : g_(g) { ++g_.creados; }
    ~FrmLotesGuionado() override { ++g_.liberados; }
    void CargaDatos() override {
        g_.pasos << "CargaDatos";
        // Copies the inputs as they stand when CargaDatos runs, which is after the opener has set
        // them.
        g_.vistoLotes = {Cantidad, EsSerie,          EsLote,          EsTalle,  EsConsultaDeSerieLote,
                         Articulo, SeriesAnteriores, LotesAnteriores, Deposito, Lotes,
                         Series,   LotesExistentes,  SeriesExistentes};
    }
    void MuestraModal() override {
        g_.pasos << "MuestraModal";
        if (g_.alMostrar) g_.alMostrar(*this);
    }
    void CmdAceptar_Click() override {
        g_.pasos << "CmdAceptar_Click";
        if (g_.alAceptar) g_.alAceptar(*this);
    }
    void PoneArticulo(const QString& c) override { g_.pasos << "lblArticulo=" + c; }

  private:
    Guion& g_;
};

class FrmPosicionGuionado : public IFrmLoteyPosicion {
  public:
    explicit FrmPosicionGuionado(Guion& g) : g_(g) { ++g_.creados; }
    ~FrmPosicionGuionado() override { ++g_.liberados; }
    void CargaDatos() override {
        g_.pasos << "CargaDatos";
        g_.posicionDeposito = Deposito;
        g_.posicionConsulta = EsConsultaDePosicionLote;
        g_.posicionCantidad = Cantidad1;
        g_.posicionUnidad = IUNIDAD;
    }
    void MuestraModal() override {
        g_.pasos << "MuestraModal";
        if (g_.alMostrarPosicion) g_.alMostrarPosicion(*this);
    }
    void PoneArticulo(const QString& c) override { g_.pasos << "lblArticulo=" + c; }

  private:
    Guion& g_;
};

class Aberturas : public StockPrueba {
  protected:
    void SetUp() override {
        StockPrueba::SetUp();
        // The factories capture this, so each opening builds a scripted dialog that writes into
        // this fixture's guion.
        formularios::RegistraCargaLotesySeries([this] { return std::make_unique<FrmLotesGuionado>(guion); });
        formularios::RegistraLoteyPosicion([this] { return std::make_unique<FrmPosicionGuionado>(guion); });
    }
    void TearDown() override {
        // Unregisters before the base teardown so that no factory keeps pointing into this fixture
        // once it is gone.
        formularios::RegistraCargaLotesySeries(nullptr);
        formularios::RegistraLoteyPosicion(nullptr);
        StockPrueba::TearDown();
    }
    Guion guion;
};

TEST_F(Aberturas, PideSerieLoteCargaElDialogoMuestraYDevuelveRecortado) {
    // The script returns padded lists; the opener hands them back trimmed.
    guion.alMostrar = [](IFrmCargaLotesySeries& f) {
        f.Series = "  |S1|S2|  ";
        f.Lotes = " |L1|L1| ";
        f.Aceptado = true;
    };
    ClsCmnCptes cls;
    QString series = "x", lotes = "y";
    bool aceptado = false;
    cls.PideSerieLote("A1", -1, "|S0|", "|L0|", series, lotes, true, true, false, 0, true, true, &aceptado);
    EXPECT_EQ(series, "|S1|S2|");
    EXPECT_EQ(lotes, "|L1|L1|");
    EXPECT_TRUE(aceptado);
    // The dialog's inputs are set before CargaDatos, and the article label is set before the
    // dialog is shown.
    EXPECT_EQ(guion.pasos, (QStringList{"CargaDatos", "lblArticulo=A1", "MuestraModal"}));
    // A quantity of -1 still opens the dialog and reaches it unchanged; only 0 skips the dialog,
    // as the next test shows.
    EXPECT_EQ(guion.vistoLotes.Cantidad, -1);
    EXPECT_TRUE(guion.vistoLotes.EsSerie);
    EXPECT_TRUE(guion.vistoLotes.EsLote);
    EXPECT_FALSE(guion.vistoLotes.EsTalle);
    EXPECT_EQ(guion.vistoLotes.Articulo, "A1");
    EXPECT_EQ(guion.vistoLotes.SeriesAnteriores, "|S0|");
    EXPECT_EQ(guion.vistoLotes.LotesAnteriores, "|L0|");
    EXPECT_EQ(guion.vistoLotes.Deposito, "");
    // The opener released the dialog after reading its results.
    EXPECT_EQ(guion.liberados, 1);
}

TEST_F(Aberturas, SinCantidadNoHayDialogoYCanceladoNoHayListas) {
    ClsCmnCptes cls;
    QString series = "x", lotes = "y";
    bool aceptado = true;
    cls.PideSerieLote("A1", 0, "|S0|", "|L0|", series, lotes, true, false, false, 0, true, true, &aceptado);
    // With a quantity of 0, no dialog is built, both lists are cleared and aceptado is false.
    EXPECT_EQ(guion.creados, 0);
    EXPECT_EQ(series, "");
    EXPECT_EQ(lotes, "");
    EXPECT_FALSE(aceptado);
    series = "x";
    aceptado = true;
    // The dialog is cancelled.
    cls.PideSerieLote("A1", 2, "|S0|", "|L0|", series, lotes, true, false, false, 0, true, true, &aceptado);
    // With no script, the dialog is not accepted, so the lists come back empty even though a
    // dialog was built and released.
    EXPECT_EQ(series, "");
    EXPECT_EQ(lotes, "");
    EXPECT_FALSE(aceptado);
    EXPECT_EQ(guion.creados, 1);
    EXPECT_EQ(guion.liberados, 1);
}

TEST_F(Aberturas, SinDialogoRegistradoElErrorVaAlDialogoDeErrores) {
    // With no factory registered, the opening fails; Operador waits for a message naming the form
    // and answers abort.
    formularios::RegistraCargaLotesySeries(nullptr);
    Operador().EsperaMensajeQueContiene("FrmCargaLotesySeries", operador::vbAbort);
    ClsCmnCptes cls;
    QString series = "x", lotes = "y";
    cls.PideSerieLote("A1", 2, "", "", series, lotes, true);
    // After the error, the caller's lists are left as they were.
    EXPECT_EQ(series, "x");
}

TEST_F(Aberturas, LaConsultaDeStockSinMostrarTomaLaPropuestaDelDialogo) {
    // The dialog sees the default deposit right-aligned as "   3", while the caller gets it back
    // as "3".
    PoneCfg("DepositoDefault", "3");
    guion.alAceptar = [](IFrmCargaLotesySeries& f) {
        f.Lotes = " |L1|L2| ";
        f.Series = "|4|2|";
        f.Cantidad = 6;
    };
    controles::FlexGrid g("MsFlexGridStock");
    // Matching is case-insensitive, so rows 1 and 3 give A1 the existing lots |L1|L2| and
    // quantities |1|3|; the A2 row is ignored.
    Grilla(g, {{{0, "A1"}, {21, "|L1|"}, {22, "|1|"}},
               {{0, "A2"}, {21, "|X|"}},
               {{0, "a1"}, {21, "|L2|"}, {22, "|3|"}}});
    ClsCmnCptes cls;
    double cantidad = 5;
    QString lotes, cantidades, deposito;
    // With the dialog not shown, CmdAceptar_Click takes its place, and the dialog's proposal
    // replaces the lists and the quantity.
    cls.PideSerieLote_Salidas(g, "A1", "YERBA", cantidad, "|L0|", "|5|", lotes, cantidades, true, false,
                              false, &deposito, false);
    EXPECT_EQ(deposito, "3");
    EXPECT_EQ(lotes, " |L1|L2| ");  // untrimmed
    EXPECT_EQ(cantidades, "|4|2|");
    EXPECT_EQ(cantidad, 6);
    // The label joins the code and the description with " - ".
    EXPECT_EQ(guion.pasos, (QStringList{"CargaDatos", "lblArticulo=A1 - YERBA", "CmdAceptar_Click"}));
    EXPECT_TRUE(guion.vistoLotes.EsConsultaDeSerieLote);
    EXPECT_EQ(guion.vistoLotes.Deposito, "   3");
    EXPECT_EQ(guion.vistoLotes.Lotes, "|L0|");
    EXPECT_EQ(guion.vistoLotes.Series, "|5|");
    EXPECT_EQ(guion.vistoLotes.LotesExistentes, "|L1|L2|");
    EXPECT_EQ(guion.vistoLotes.SeriesExistentes, "|1|3|");
}

TEST_F(Aberturas, LaConsultaSinCantidadSoloCompletaElDeposito) {
    PoneCfg("DepositoDefault", "3");
    controles::FlexGrid g("MsFlexGridStock");
    // An empty grid and a zero quantity fill in only the deposit; no dialog is built, and the
    // lists stay untouched.
    Grilla(g, {});
    ClsCmnCptes cls;
    double cantidad = 0;
    QString lotes = "antes", cantidades = "antes", deposito;
    cls.PideSerieLote_Salidas(g, "A1", "YERBA", cantidad, "", "", lotes, cantidades, true, false, false,
                              &deposito);
    EXPECT_EQ(deposito, "3");
    EXPECT_EQ(lotes, "antes");
    EXPECT_EQ(guion.creados, 0);
}

TEST_F(Aberturas, LasListasDeUnArticuloEnLaGrilla) {
    controles::FlexGrid g("MsFlexGridStock");
    // Lots of the matching rows are joined in grid order. The series come back empty because no
    // row sets column 22.
    Grilla(g, {{{0, "A1"}, {21, "|L1|"}}, {{0, "B1"}, {21, "|X|"}}, {{0, "A1"}, {21, "|L2|"}}});
    ClsCmnCptes cls;
    QString lotes = "x", series = "y";
    cls.CuentaLotesEnGrilla(g, "a1", lotes, series);
    EXPECT_EQ(lotes, "|L1|L2|");
    EXPECT_EQ(series, "");
    // An article with no rows in the grid clears the list.
    cls.CuentaLotesEnGrilla(g, "C1", lotes, series);
    EXPECT_EQ(lotes, "");
}

TEST_F(Aberturas, ElSelectorDePosicionesEsConsultaCuandoHayListasAnteriores) {
    guion.alMostrarPosicion = [](IFrmLoteyPosicion& f) {
        f.Posiciones = " |P1*5| ";
        f.Lotes = "|L1| ";
    };
    ClsCmnCptes cls;
    QString posiciones, lotes;
    cls.PidePosicionLote("A1", "  UN", 5, "   1", "", "|L0|", posiciones, lotes, true, true);
    EXPECT_EQ(posiciones, "|P1*5|");
    EXPECT_EQ(lotes, "|L1|");
    // Giving earlier lots turns the picker into a query.
    EXPECT_TRUE(guion.posicionConsulta);
    EXPECT_EQ(guion.posicionDeposito, "   1");
    EXPECT_EQ(guion.posicionUnidad, "  UN");
    EXPECT_EQ(guion.posicionCantidad, 5);
    EXPECT_EQ(guion.pasos, (QStringList{"CargaDatos", "lblArticulo=A1", "MuestraModal"}));
    // Without earlier lists, the picker is not a query.
    cls.PidePosicionLote("A1", "  UN", 5, "   1", "", "", posiciones, lotes);
    EXPECT_FALSE(guion.posicionConsulta);
    // A quantity of 0 builds no dialog and clears the positions, so creados counts only the two
    // openings that had a quantity.
    cls.PidePosicionLote("A1", "  UN", 0, "   1", "", "", posiciones, lotes);
    EXPECT_EQ(posiciones, "");
    EXPECT_EQ(guion.creados, 2);
}

}  // namespace
