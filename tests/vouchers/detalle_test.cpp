// The current row of a voucher grid in the status bar.
#include "CptesPrueba.h"
#include "NumeroDeError.h"
#include "outside/controls/StatusBar.h"
#include "vouchers/ClsCmnCptes.h"

#include <QLocale>

namespace {

using prueba::CptesPrueba;

// Each test builds the bar with Barra before showing a row. The tests reach panels both by
// position (panel 4) and by the key Barra gives.
class DetalleFila : public CptesPrueba {
  protected:
    // A bar of `paneles` panels; the one at `stock` (from 1) is keyed `clave`.
    void Barra(long paneles, long stock = 0, const QString& clave = "Stock") {
        // Every panel is keyed P1, P2 and so on, except the one at stock. With the default stock
        // of 0, no panel gets the key. Example: Barra(4, 2, "STOCK") gives the keys P1, STOCK, P3,
        // P4.
        for (long i = 1; i <= paneles; ++i) barra.AgregaPanel(i == stock ? clave : QString("P%1").arg(i));
    }

    controles::StatusBar barra;
    controles::FlexGrid grilla;
};

// Code and description are trimmed and joined with " - ". A row of empty cells still shows the
// bare separator " - ".
TEST_F(DetalleFila, CodigoYDescripcionRecortadosEnElPanelCuatro) {
    ClsCmnCptes c;
    Barra(4);
    Llena(grilla, 24, {{"  ABC ", " XYZ  "}, {"", ""}});
    grilla.SetRow(1);
    c.MuestraDetalleTareas(grilla, barra);
    EXPECT_EQ(barra.Panels(4).Text(), "ABC - XYZ");
    grilla.SetRow(2);
    c.MuestraDetalleTareas(grilla, barra);
    EXPECT_EQ(barra.Panels(4).Text(), " - ");
}

// Stock comes from column 31 of the article row, so the grid needs at least 32 columns. It is
// shown with the locale's decimal point: "12.5" reads "Stock: 12,5" where the point is a comma.
TEST_F(DetalleFila, UnArticuloMuestraSuStockEnElPanelDeLaClave) {
    ClsCmnCptes c;
    Barra(4, 2, "STOCK");
    controles::FlexGrid articulos;
    articulos.SetCols(101);
    articulos.SetTextMatrix(1, 0, "ART1");
    articulos.SetTextMatrix(1, 1, "Tornillo");
    articulos.SetTextMatrix(1, 31, "12.5");
    articulos.SetRow(1);
    c.MuestraDetalleArticulos(articulos, barra);
    EXPECT_EQ(barra.Panels(4).Text(), "ART1 - Tornillo");
    EXPECT_EQ(barra.Panels(2).Text(), "Stock: 12" + QString(QLocale().decimalPoint()) + "5");
}

// The stock panel is found by its key, so three panels are enough for articles. Tasks write to
// position 4, so the same bar raises IndiceFueraDeRango. NumeroDeError runs the lambda and returns
// the number it raised.
TEST_F(DetalleFila, SinPanelCuatroLosArticulosSiguenYLasTareasFallan) {
    ClsCmnCptes c;
    Barra(3, 3);
    controles::FlexGrid articulos;
    articulos.SetCols(101);
    articulos.SetTextMatrix(1, 0, "ART1");
    articulos.SetTextMatrix(1, 31, "7");
    articulos.SetRow(1);
    c.MuestraDetalleArticulos(articulos, barra);
    EXPECT_EQ(barra.Panels(3).Text(), "Stock: 7") << "the stock panel is still found";
    EXPECT_EQ(NumeroDeError([&] { c.MuestraDetalleTareas(articulos, barra); }),
              controles::errpaneles::IndiceFueraDeRango);
}

// A grid of 7 columns has no column 31, yet the call completes. The third argument moves code and
// description to panel 3, and the stock panel is left blank. Other concepts show only the code, in
// panel 4.
TEST_F(DetalleFila, UnaGrillaSinColumnaDeStockNoDetieneElDetalle) {
    ClsCmnCptes c;
    Barra(4, 1);
    Llena(grilla, 7, {{"Flete", "x"}});
    grilla.SetRow(1);
    c.MuestraDetalleArticulos(grilla, barra, 3);
    EXPECT_EQ(barra.Panels(3).Text(), "Flete - x");
    EXPECT_EQ(barra.Panels(1).Text(), "");
    c.MuestraDetalleOtrosConceptos(grilla, barra);
    EXPECT_EQ(barra.Panels(4).Text(), "Flete");
}

}  // namespace
