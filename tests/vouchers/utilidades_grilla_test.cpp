// Row and column painters, the finders of a code in column 0 and the fraction test.
#include "CptesPrueba.h"
#include "NumeroDeError.h"
#include "outside/ado/Variant.h"
#include "vouchers/ClsCmnCptes.h"

namespace {

using prueba::CptesPrueba;

// Each test gets this fixture fresh. The grid has five columns, with row 0 left as the header and
// the seven codes below it.
class UtilidadesGrilla : public CptesPrueba {
  protected:
    void SetUp() override {
        CptesPrueba::SetUp();
        // emplace builds a new ClsCmnCptes in every test, after the base fixture's SetUp has run.
        cls.emplace();
        // The codes land in rows 1 to 7, so ART3 sits at both row 3 and row 7, which the repeat
        // test depends on.
        Llena(grilla, 5, {{"ART1"}, {"ART2"}, {"ART3"}, {"ART4"}, {"ART5"}, {"ART6"}, {"ART3"}});
    }
    // A background of 0 means the cell was never painted, and 65535 is the colour painting uses
    // when none is passed.
    long Color(long fila, long col) const { return grilla.Celda(fila, col).colorFondo; }

    std::optional<ClsCmnCptes> cls;
    controles::FlexGrid grilla;
};

// PintarFila paints every column of the row, makes that row current and keeps the current column;
// a row past the grid raises FilaInvalida.
TEST_F(UtilidadesGrilla, PintarFilaColoreaTodaLaFilaYDevuelveLaColumna) {
    grilla.SetCol(2);
    cls->PintarFila(3, grilla);
    for (long col = 0; col < 5; ++col) EXPECT_EQ(Color(3, col), 65535) << col;
    EXPECT_EQ(Color(2, 0), 0);
    EXPECT_EQ(grilla.Col(), 2);
    EXPECT_EQ(grilla.Row(), 3);
    cls->PintarFila(1, grilla, 255);
    EXPECT_EQ(Color(1, 4), 255);
    EXPECT_EQ(NumeroDeError([&] { cls->PintarFila(99, grilla); }), controles::errgrilla::FilaInvalida);
}

// With no range, PintarColuma paints every row of the column, header included, makes the column
// current and restores the current row.
TEST_F(UtilidadesGrilla, PintarColumaColoreaElTramoYDevuelveLaFila) {
    grilla.SetRow(4);
    cls->PintarColuma(1, grilla);
    for (long fila = 0; fila < grilla.Rows(); ++fila) EXPECT_EQ(Color(fila, 1), 65535) << fila;
    EXPECT_EQ(Color(4, 0), 0);
    EXPECT_EQ(grilla.Row(), 4);
    EXPECT_EQ(grilla.Col(), 1);

    // A range from 5 down to 3 is inverted, so no row is painted, yet the current row is still
    // restored.
    cls->PintarColuma(2, grilla, 5, 3, 255);
    for (long fila = 0; fila < grilla.Rows(); ++fila) EXPECT_EQ(Color(fila, 2), 0) << fila;
    EXPECT_EQ(grilla.Row(), 4);

    // Rows beyond the grid, a column outside it: whatever exists is painted, and nothing fails.
    cls->PintarColuma(3, grilla, 6, 1000000, 255);
    // Row 5 lies before the start of the range 6 to 1000000, which is clamped to the grid's last
    // row, 7.
    EXPECT_EQ(Color(5, 3), 0);
    EXPECT_EQ(Color(6, 3), 255);
    EXPECT_EQ(Color(7, 3), 255);
    // A column outside the grid paints nothing, not even the current column's cells.
    grilla.SetCol(4);
    cls->PintarColuma(9, grilla, -1, -1, 255);
    for (long fila = 0; fila < grilla.Rows(); ++fila) EXPECT_EQ(Color(fila, 4), 0) << fila;
    EXPECT_EQ(grilla.Row(), 4);
}

// The search trims blanks, ignores case and begins at row 1, so the header text never matches.
TEST_F(UtilidadesGrilla, ExisteEnGridIgnoraMayusculasBlancosYLaCabecera) {
    grilla.SetTextMatrix(0, 0, "Código");
    EXPECT_TRUE(cls->ExisteEnGrid(grilla, "  art5 "));
    EXPECT_FALSE(cls->ExisteEnGrid(grilla, "ART9"));
    // A code that equals a header text is no line of the voucher.
    EXPECT_FALSE(cls->ExisteEnGrid(grilla, "código"));
}

// The match sits at row 40000, past what a 16-bit counter can hold, so the loop must still reach
// it.
TEST_F(UtilidadesGrilla, ExisteEnGridNoSeDesbordaEnGrillasGrandes) {
    controles::FlexGrid grande;
    grande.SetCols(1);
    grande.SetRows(40001);
    grande.SetTextMatrix(40000, 0, "ULTIMO");
    EXPECT_TRUE(cls->ExisteEnGrid(grande, "ultimo"));
    EXPECT_FALSE(cls->ExisteEnGrid(grande, "OTRO"));
}

// The edited row is skipped, and the other match's row goes into the out parameter: editing row 3
// reports 7, and editing row 7 reports 3.
TEST_F(UtilidadesGrilla, LosRepetidosSaltanLaFilaEditadaYDicenDondeEstaElOtro) {
    int32_t encontrada = -1;
    EXPECT_TRUE(cls->ArticuloRepetido(grilla, "art3", 3, &encontrada));
    EXPECT_EQ(encontrada, 7);
    EXPECT_TRUE(cls->ArticuloRepetido(grilla, "ART3", 7, &encontrada));
    EXPECT_EQ(encontrada, 3);
    encontrada = 42;
    EXPECT_FALSE(cls->ArticuloRepetido(grilla, "ART4", 4, &encontrada));
    EXPECT_EQ(encontrada, 42) << "left alone when there is no other";

    grilla.SetTextMatrix(0, 0, "T9");
    // TareaRepetida starts its scan at row 1, so a task written in the header is not a repeat.
    EXPECT_FALSE(cls->TareaRepetida(grilla, "T9")) << "row 0 is never looked at";
    // An edited row of -1 skips no row, so ART1 is found at row 1 after trimming.
    EXPECT_TRUE(cls->OtrosConceptosRepetidos(grilla, " art1", -1, &encontrada));
    EXPECT_EQ(encontrada, 1);
}

// The name labels the gtest case, and the Variant goes to NumeroEsFraccion as it is.
struct CasoFraccion {
    const char* nombre;
    ado::Variant numero;
    bool esperado;
};

// Prints only the case name, so failures stay readable for every Variant kind.
void PrintTo(const CasoFraccion& caso, std::ostream* os) {
    *os << caso.nombre;
}

class FraccionDeNumero : public UtilidadesGrilla, public ::testing::WithParamInterface<CasoFraccion> {};

TEST_P(FraccionDeNumero, SegunSuParteDecimal) {
    EXPECT_EQ(cls->NumeroEsFraccion(GetParam().numero), GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FraccionDeNumero,
    ::testing::Values(CasoFraccion{"entero", 12, false}, CasoFraccion{"medio", 12.5, true},
                      CasoFraccion{"negativo", -3.25, true}, CasoFraccion{"medio_al_par", 2.5, true},
                      CasoFraccion{"cero", 0, false}, CasoFraccion{"texto", "7.75", true},
                      CasoFraccion{"vacio", ado::Variant(), false},
                      // Numbers beyond 16 bits are numbers all the same.
                      CasoFraccion{"grande_con_fraccion", 40000.5, true},
                      CasoFraccion{"grande_entero", 32768, false}),
    [](const auto& info) { return std::string(info.param.nombre); });

// Unlike an empty Variant, a Null one is not answered false; it raises error 94.
TEST_F(UtilidadesGrilla, NumeroEsFraccionDeUnNuloEsUnError) {
    EXPECT_EQ(NumeroDeError([&] { cls->NumeroEsFraccion(ado::Variant::Null()); }), 94);
}

}  // namespace
