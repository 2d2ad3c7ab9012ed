// An article's units: the stored equivalences, both conversions and the measure columns of a line.
#include "StockPrueba.h"
#include "outside/controls/FlexGrid.h"
#include "outside/platform/RuntimeError.h"
#include "vouchers/Stock.h"

namespace {

using prueba::StockPrueba;

// Three stored rows for B1, whose base unit is UN; UN to KG and KG to BL feed the kilogram and
// bundle columns further down.
class Unidades : public StockPrueba {
  protected:
    void SetUp() override {
        StockPrueba::SetUp();
        PoneArticulo("B1", "CAJA DE TORNILLOS", "UN");
        PoneEquivalencia("B1", "UN", "CJ", "12");  // a box holds 12 units
        PoneEquivalencia("B1", "UN", "KG", "25");
        PoneEquivalencia("B1", "KG", "BL", "3");
    }
};

// With both a UN-to-CJ row and a CJ-to-UN row, the direct one is read and its coefficient divides;
// when only the reverse row exists the operator comes back as multiply.
TEST_F(Unidades, LaFilaDirectaGanaALaInversa) {
    PoneEquivalencia("B1", "CJ", "UN", "7");
    PoneEquivalencia("B1", "BL", "UN", "4");
    QString operador = "?";
    QString base = "UN";
    double coef = -1;
    bool sinUnidad = true;
    EXPECT_TRUE(IdArticuloTieneEquivalencias("B1", "CJ", operador, base, coef, sinUnidad));
    EXPECT_EQ(operador, "/");
    EXPECT_EQ(coef, 12);
    EXPECT_FALSE(sinUnidad);

    // Only the reverse row: "*"; an empty base unit is the article's, and the caller receives it.
    base.clear();
    EXPECT_TRUE(IdArticuloTieneEquivalencias("B1", "BL", operador, base, coef, sinUnidad));
    EXPECT_EQ(base, "UN");
    EXPECT_EQ(operador, "*");
    EXPECT_EQ(coef, 4);
    // With no row either way the call returns false and resets the coefficient to 0.
    EXPECT_FALSE(IdArticuloTieneEquivalencias("B1", "XX", operador, base, coef, sinUnidad));
    EXPECT_EQ(coef, 0);

    // From KG the direct KG-to-BL row applies, so the division returns.
    base = "KG";
    EXPECT_TRUE(IdArticuloTieneEquivalencias("B1", "BL", operador, base, coef, sinUnidad));
    EXPECT_EQ(operador, "/");
    EXPECT_EQ(coef, 3);
}

TEST_F(Unidades, UnArticuloSinUnidadNoBuscaEquivalencias) {
    PoneArticulo("B2", "SIN UNIDAD", "");
    // The unit is forced to NULL after the insert, so the case covers a NULL unit.
    Ejecuta("UPDATE V_MA_ARTICULOS SET IDUNIDAD = NULL WHERE IDARTICULO = '                       B2'");
    QString operador = "?";
    QString base;
    double coef = 5;
    bool sinUnidad = false;
    // The call returns false, flags the missing unit and zeroes the coefficient, but leaves the
    // operator untouched.
    EXPECT_FALSE(IdArticuloTieneEquivalencias("B2", "CJ", operador, base, coef, sinUnidad));
    EXPECT_TRUE(sinUnidad);
    EXPECT_EQ(coef, 0);
    EXPECT_EQ(operador, "?");
    // An unknown article yields an empty unit.
    EXPECT_EQ(ObtieneUnidadArticulo("NOEXISTE"), "");
    EXPECT_EQ(ObtieneUnidadArticulo("B1"), "UN");
}

// directa is the expected result of ConvierteCantidadUnidad and inversa that of
// ConvierteCantidadUnidadInversa, for the same inputs.
struct CasoConversion {
    QString origen;
    double cantidad;
    QString destino;
    double directa;
    double inversa;
};

TEST_F(Unidades, LasDosConversionesLeenLaEquivalenciaAlReves) {
    PoneEquivalencia("B1", "KG", "TN", "3");  // for the rounding: 1 / 3
    // The direct conversion divides by the UN-to-CJ coefficient (24 / 12 = 2) and the inverse
    // multiplies (24 * 12 = 288); from CJ the same row is read the other way round. From TN, 1 * 3
    // = 3 directly, while the inverse 1 / 3 is expected at four decimals. With no equivalence, the
    // direct returns the quantity and the inverse 0.
    const std::vector<CasoConversion> casos = {
        {"UN", 24, "CJ", 2, 288},  // 24 units are 2 boxes
        {"CJ", 24, "UN", 288, 2},  // and 24 boxes 288 units
        {"UN", 4, "KG", 4.0 / 25, 100}, {"TN", 1, "KG", 3, 0.3333},
        {"UN", 0, "CJ", 0, 0},          {"UN", 7, "un", 7, 7},  // the same unit, any case
        {"UN", 7, "XX", 7, 0},                                  // no equivalence
    };
    for (const CasoConversion& c : casos) {
        // Copied because the conversion takes the origin by reference and can write into it, as
        // the empty unit below shows.
        QString origen = c.origen;
        EXPECT_DOUBLE_EQ(ConvierteCantidadUnidad("B1", origen, c.cantidad, c.destino), c.directa)
            << c.origen.toStdString() << " " << c.cantidad << " " << c.destino.toStdString();
        EXPECT_DOUBLE_EQ(ConvierteCantidadUnidadInversa("B1", origen, c.cantidad, c.destino), c.inversa)
            << c.origen.toStdString() << " " << c.cantidad << " " << c.destino.toStdString();
    }
    QString vacia;
    // An empty origin becomes the article's unit, written back to the caller.
    EXPECT_DOUBLE_EQ(ConvierteCantidadUnidad("B1", vacia, 24, "CJ"), 2);
    EXPECT_EQ(vacia, "UN");
}

TEST_F(Unidades, UnCoeficienteCeroQueDivideSeRechaza) {
    PoneEquivalencia("B1", "UN", "PZ", "0");
    QString origen = "UN";
    try {
        ConvierteCantidadUnidad("B1", origen, 10, "PZ");
        FAIL() << "no error";
    } catch (const plataforma::RuntimeError& e) {
        // Dividing by the zero coefficient raises runtime error 11, whose description names the
        // zero coefficient.
        EXPECT_EQ(e.Number(), 11);
        EXPECT_TRUE(e.Err().Description.contains("coeficiente 0")) << e.what();
    }
    // Multiplying by it divides nothing.
    EXPECT_EQ(ConvierteCantidadUnidadInversa("B1", origen, 10, "PZ"), 0);
}

TEST_F(Unidades, LasColumnasDeMedidaDeLaFila) {
    gUnidadBL = "BL";
    gUnidadM3 = "M3";
    gUnidadKG = "KG";
    // Rows are read back as 1 to 4; column 0 holds the article, 5 the unit and 7 the quantity, and
    // results go to 62, 63 and 64, the cubic-metre, bundle and kilogram columns.
    controles::FlexGrid g("MsFlexGridStock");
    Grilla(g, {{{0, "B1"}, {5, "UN"}, {7, "4"}, {9, "CJ"}, {10, "0.3333"}, {63, "viejo"}},
               {{0, "B1"}, {5, "UN"}, {7, "4"}, {9, "BL"}, {10, "9"}, {94, "-1"}, {63, "viejo"}},
               {{0, "B1"}, {5, "M3"}, {7, "2.5"}, {9, "M3"}, {10, "8"}},
               {{0, "B1"}, {5, "KG"}, {7, "6"}, {9, "CJ"}}});
    // The recalculation works on the current row, so the row is set before each call.
    g.SetRow(1);
    RecalculaEquivalenciasFila(g);
    EXPECT_EQ(g.TextMatrix(1, 63), "0");    // no equivalence to bundles from units
    EXPECT_EQ(g.TextMatrix(1, 64), "100");  // 4 units are 100 kg
    EXPECT_EQ(g.TextMatrix(1, 62), "0");
    g.SetRow(2);
    RecalculaEquivalenciasFila(g);
    EXPECT_EQ(g.TextMatrix(2, 63), "viejo");  // the flag keeps the bundles
    EXPECT_EQ(g.TextMatrix(2, 64), "100");
    g.SetRow(3);
    RecalculaEquivalenciasFila(g);
    EXPECT_EQ(g.TextMatrix(3, 62), "2.5");  // kept in cubic metres: its own quantity
    g.SetRow(4);
    RecalculaEquivalenciasFila(g);
    // 6 KG needs no conversion for the kilogram column.
    EXPECT_EQ(g.TextMatrix(4, 64), "6");
    EXPECT_EQ(g.TextMatrix(4, 63), "18");  // a kilogram is 3 bundles
}

}  // namespace
