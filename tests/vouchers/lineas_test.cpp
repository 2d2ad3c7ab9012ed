// Counting a voucher's lines against its printed sheet, and its items and units.
#include "CptesPrueba.h"
#include "vouchers/ClsCmnCptes.h"

#include <QTabWidget>
#include <functional>

namespace {

using prueba::CptesPrueba;

// Three bare grids, plus helpers that fill coded rows and store the printed sheet's line capacity
// per type and letter.
class LineasCpte : public CptesPrueba {
  protected:
    // n filled rows (codes C1..Cn) after the header row.
    static void Filas(controles::FlexGrid& g, long n, long columnas = 8) {
        // Only column 0 gets a code. Column 7, which CuentaItems reads as the quantity, stays
        // empty unless a test writes it.
        g.SetCols(columnas);
        g.SetRows(n + 1);
        for (long r = 1; r <= n; ++r) g.SetTextMatrix(r, 0, QString("C%1").arg(r));
    }
    static void Capacidad(const QString& tc, const QString& letra, int lineas) {
        // Adds one TA_CONFIG_IMP_CPTE row per call. The test that needs a NULL capacity inserts
        // its row directly.
        Ejecuta(QString("INSERT INTO TA_CONFIG_IMP_CPTE (TC, LETRA, CANTLINEAS) VALUES ('%1', '%2', %3)")
                    .arg(tc, letra)
                    .arg(lineas));
    }

    controles::FlexGrid tareas, articulos, otros;
};

// 12 + 5 + 2 = 19 lines in use. Adding 1 line gives 20, which fits the capacity of 20; adding 2
// gives 21, which fails. The -7 starting values show that both outputs are written.
TEST_F(LineasCpte, LasLineasCabenHastaLaCapacidadDeLaHoja) {
    ClsCmnCptes c;
    Capacidad("FC", "A", 20);
    Filas(tareas, 12);
    Filas(articulos, 5);
    Filas(otros, 2);
    int32_t cant = -7, usadas = -7;
    EXPECT_TRUE(c.ValidaCantidadLineasCpte("FC", "A", &tareas, &articulos, &otros, &cant, &usadas, 1));
    EXPECT_EQ(cant, 20);
    EXPECT_EQ(usadas, 19);
    EXPECT_FALSE(c.ValidaCantidadLineasCpte("FC", "A", &tareas, &articulos, &otros, &cant, &usadas, 2));
}

// A capacity of 0, a missing row (ND) and a NULL capacity all mean no limit: the result is true
// and cant becomes 0. usadas stays at 33 because no lines are counted.
TEST_F(LineasCpte, SinCapacidadNoHayLimiteYNoSeCuenta) {
    ClsCmnCptes c;
    Capacidad("FC", "B", 0);
    Filas(articulos, 50);
    int32_t cant = 9, usadas = 33;
    EXPECT_TRUE(c.ValidaCantidadLineasCpte("FC", "B", nullptr, &articulos, nullptr, &cant, &usadas));
    EXPECT_EQ(cant, 0);
    EXPECT_EQ(usadas, 33);
    EXPECT_TRUE(c.ValidaCantidadLineasCpte("ND", "A", nullptr, &articulos, nullptr, &cant, &usadas));
    EXPECT_EQ(cant, 0);
    EXPECT_EQ(usadas, 33);
    Ejecuta("INSERT INTO TA_CONFIG_IMP_CPTE (TC, LETRA, CANTLINEAS) VALUES ('NC', 'A', NULL)");
    EXPECT_TRUE(c.ValidaCantidadLineasCpte("NC", "A", nullptr, &articulos, nullptr, &cant, &usadas));
    EXPECT_EQ(cant, 0) << "a capacity without value is no limit";
}

// A negative capacity still works as a limit: one line exceeds -2, so the check fails and both
// outputs are written.
TEST_F(LineasCpte, UnaCapacidadNegativaNoEsFaltaDeLimite) {
    ClsCmnCptes c;
    Capacidad("FC", "A", -2);
    Filas(articulos, 1);
    int32_t cant = 0, usadas = 0;
    EXPECT_FALSE(c.ValidaCantidadLineasCpte("FC", "A", nullptr, &articulos, nullptr, &cant, &usadas));
    EXPECT_EQ(cant, -2);
    EXPECT_EQ(usadas, 1);
}

// With esElectronica set, 10 lines pass against a capacity of 1, and cant is reported as 0.
TEST_F(LineasCpte, UnComprobanteElectronicoSiempreCabe) {
    ClsCmnCptes c;
    Capacidad("FC", "A", 1);
    Filas(articulos, 10);
    c.esElectronica = true;
    int32_t cant = 5;
    EXPECT_TRUE(c.ValidaCantidadLineasCpte("FC", "A", nullptr, &articulos, nullptr, &cant));
    EXPECT_EQ(cant, 0);
}

// With -1 as the last argument the table is not read: cant keeps the caller's 3, and 4 lines
// exceed it although the row says 100.
TEST_F(LineasCpte, ConLineasAnterioresMenosUnoLaCapacidadLaDaElLlamador) {
    ClsCmnCptes c;
    Capacidad("FC", "A", 100);
    Filas(articulos, 4);
    int32_t cant = 3, usadas = 0;
    EXPECT_FALSE(c.ValidaCantidadLineasCpte("FC", "A", nullptr, &articulos, nullptr, &cant, &usadas, 0, -1));
    EXPECT_EQ(cant, 3);
    EXPECT_EQ(usadas, 4);
}

// Rows whose code is empty or only blanks are skipped, even with a quantity in column 7. So 2 of 4
// rows count, and 2 + 1 fits 3. A null task grid counts 0, and the two counted rows carry no
// quantity.
TEST_F(LineasCpte, LasFilasConCodigoEnBlancoNoSonLineas) {
    ClsCmnCptes c;
    Capacidad("FC", "A", 3);
    Filas(articulos, 4);
    articulos.SetTextMatrix(2, 0, "   ");
    articulos.SetTextMatrix(3, 0, "");
    articulos.SetTextMatrix(3, 7, "10");
    int32_t usadas = 0;
    EXPECT_TRUE(c.ValidaCantidadLineasCpte("FC", "A", nullptr, &articulos, nullptr, nullptr, &usadas, 1));
    EXPECT_EQ(usadas, 2);
    int32_t nArt = -1, nTar = -1;
    double unidades = -1;
    EXPECT_EQ(c.CuentaItems(nullptr, &articulos, nullptr, &nTar, &nArt, nullptr, &unidades), 2);
    EXPECT_EQ(nTar, 0);
    EXPECT_EQ(nArt, 2);
    EXPECT_DOUBLE_EQ(unidades, 0);
}

// 40000 lines, above 32767 (the largest 16-bit signed value), must be counted exactly.
TEST_F(LineasCpte, LasCuentasNoSeDesbordanConMuchasLineas) {
    ClsCmnCptes c;
    Capacidad("FC", "A", 50000);
    Filas(articulos, 40000, 1);
    int32_t usadas = 0;
    EXPECT_TRUE(c.ValidaCantidadLineasCpte("FC", "A", nullptr, &articulos, nullptr, nullptr, &usadas));
    EXPECT_EQ(usadas, 40000);
}

// Quantities come from column 7, trimmed and rounded to four decimals: 1.5 + 2.25 + 0.0000 = 3.75.
// The row with no code adds neither its 10 nor an item. The returned 7 is 3 tasks + 3 articles + 1
// other concept.
TEST_F(LineasCpte, CuentaItemsSumaLasCantidadesConCuatroDecimales) {
    ClsCmnCptes c;
    Filas(tareas, 3);
    Llena(articulos, 8,
          {{"A1", "", "", "", "", "", "", "1.5"},
           {"", "", "", "", "", "", "", "10"},
           {"A2", "", "", "", "", "", "", " 2.25 "},
           {"A3", "", "", "", "", "", "", "0.00004"}});
    Filas(otros, 1);
    int32_t nTar = 0, nArt = 0, nOtros = 0;
    double unidades = 0;
    EXPECT_EQ(c.CuentaItems(&tareas, &articulos, &otros, &nTar, &nArt, &nOtros, &unidades), 7);
    EXPECT_EQ(nTar, 3);
    EXPECT_EQ(nArt, 3);
    EXPECT_EQ(nOtros, 1);
    EXPECT_DOUBLE_EQ(unidades, 3.75) << "0.00004 is below the fourth decimal";
}

TEST_F(LineasCpte, UnErrorDeLaGrillaSeLePreguntaAlOperador) {
    ClsCmnCptes c;
    // An article grid without the quantity column.
    Llena(articulos, 5, {{"A1"}});
    // Five columns only, so reading the quantity in column 7 fails and the operator is asked. The
    // answers 5, 4 and 3 below are Ignore, Retry and Abort, as their messages say.
    int32_t nArt = 0;
    double unidades = -1;

    // With Ignore the article is still counted, and the -1 passed in ends at 0.
    Operador().EsperaMensajeQueContiene("Subscript out of range", 5);
    EXPECT_EQ(c.CuentaItems(nullptr, &articulos, nullptr, nullptr, &nArt, nullptr, &unidades), 1)
        << "Ignore goes on with the next step";
    EXPECT_EQ(unidades, 0);

    // With Retry, the action runs while the dialog is up and repairs the grid, so the repeated
    // step reads 2.5.
    Operador().EsperaMensajeQueContiene("Subscript out of range", 4).Haciendo([&] {
        articulos.SetCols(8);
        articulos.SetTextMatrix(1, 7, "2.5");
    });
    EXPECT_EQ(c.CuentaItems(nullptr, &articulos, nullptr, nullptr, &nArt, nullptr, &unidades), 1);
    EXPECT_DOUBLE_EQ(unidades, 2.5) << "Retry runs the failing step again";

    // Back to five columns so the read fails again, this time answered with Abort.
    articulos.SetCols(5);
    Operador().EsperaMensajeQueContiene("Subscript out of range", 3);
    EXPECT_EQ(c.CuentaItems(nullptr, &articulos, nullptr, nullptr, &nArt, nullptr, &unidades), 0)
        << "Abort leaves with 0";
    EXPECT_EQ(nArt, 1) << "the counts keep what they reached";
}

// Each method that asks the operator names itself in the dialog's title; Abort leaves it with its
// failure result.
struct CasoRutina {
    const char* nombre;
    // The routine name expected in the dialog title, written exactly as the title shows it.
    QString rutina;
    std::function<bool(ClsCmnCptes&, controles::FlexGrid&)> llamada;  // true: the failure result
};

void PrintTo(const CasoRutina& caso, std::ostream* os) {
    *os << caso.nombre;
}

class RutinaDelAviso : public LineasCpte, public ::testing::WithParamInterface<CasoRutina> {};

TEST_P(RutinaDelAviso, ElTituloLlevaLaRutina) {
    ClsCmnCptes c;
    // Capacity 0 would skip the counting, and no cell would be read; capacity 5 makes
    // ValidaCantidadLineasCpte read the grid.
    Capacidad("FC", "A", 5);
    // A grid without columns: its first cell fails.
    controles::FlexGrid sinColumnas("MSFlexGrid2");
    // With no columns, the first cell each routine reads fails. The title must hold the grid's
    // name, the routine name and the fixed text after them.
    sinColumnas.SetCols(0);
    Operador().EsperaMensajeQueContiene("Subscript out of range", 3,
                                        "MSFlexGrid2 - " + GetParam().rutina + " Aviso al operador!!! - 5 ");
    EXPECT_TRUE(GetParam().llamada(c, sinColumnas));
}

INSTANTIATE_TEST_SUITE_P(Casos, RutinaDelAviso,
                         ::testing::Values(CasoRutina{"lineas", "ValidaCantidadLineasCpte",
                                                      [](ClsCmnCptes& c, controles::FlexGrid& g) {
                                                          return !c.ValidaCantidadLineasCpte(
                                                              "FC", "A", nullptr, &g, nullptr);
                                                      }},
                                           CasoRutina{"items", "CuentaItems&",
                                                      [](ClsCmnCptes& c, controles::FlexGrid& g) {
                                                          return c.CuentaItems(&g, nullptr, nullptr) == 0;
                                                      }},
                                           CasoRutina{"totales", "TotalizadorControl",
                                                      [](ClsCmnCptes& c, controles::FlexGrid& g) {
                                                          // TotalizadorControl takes a tab widget and a
                                                          // three-column summary. After Abort, its failure
                                                          // result is a summary left with its header and one
                                                          // empty row.
                                                          QTabWidget pestanas;
                                                          pestanas.addTab(new QWidget, "Tareas");
                                                          controles::FlexGrid resumen;
                                                          resumen.SetCols(3);
                                                          c.TotalizadorControl(&g, nullptr, nullptr, resumen,
                                                                               pestanas);
                                                          return resumen.Rows() == 2 &&
                                                                 resumen.TextMatrix(1, 0).isEmpty();
                                                      }}),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
