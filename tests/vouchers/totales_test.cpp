// The summary grid: one line per visible item tab, the articles broken down, and the colours.
#include "CptesPrueba.h"
#include "vouchers/ClsCmnCptes.h"

#include <QLocale>
#include <QTabWidget>

namespace {

using prueba::CptesPrueba;

// Background colours the summary receives: kAmarillo on each tab's line, kNaranja on the article
// breakdown lines, kAzul on the closing row; a row never painted reads 0.
constexpr long kAmarillo = 12648447;
constexpr long kNaranja = 12640511;
constexpr long kAzul = 16711680;

// Tabs are created in the order the summary reads them; the article grid gets 101 columns so that
// 24 and 25, type and category, exist. The summary starts with five rows and totalling resizes it,
// as the row counts show.
class Totales : public CptesPrueba {
  protected:
    void SetUp() override {
        CptesPrueba::SetUp();
        for (const char* titulo : {"Tareas", "Artículos", "Otros Conceptos"})
            pestanas.addTab(new QWidget, titulo);
        tareas.SetCols(24);
        articulos.SetCols(101);
        otros.SetCols(7);
        resumen.SetCols(3);
        resumen.SetRows(5);
    }
    void Visibles(bool t, bool a, bool o) {
        pestanas.setTabVisible(0, t);
        pestanas.setTabVisible(1, a);
        pestanas.setTabVisible(2, o);
    }
    // An article line: code, quantity, type and category.
    void Articulo(const QString& codigo, const QString& cantidad, const QString& tipo = "",
                  const QString& rubro = "") {
        // Rows() is the next free index, so each call appends a line.
        const long fila = articulos.Rows();
        articulos.SetRows(fila + 1);
        articulos.SetTextMatrix(fila, 0, codigo);
        articulos.SetTextMatrix(fila, 7, cantidad);
        articulos.SetTextMatrix(fila, 24, tipo);
        articulos.SetTextMatrix(fila, 25, rubro);
    }
    // porRubro breaks articles down by category and porTipo by type; with neither they break down
    // by code.
    void Totaliza(bool porRubro = false, bool porTipo = false) {
        ClsCmnCptes c;
        c.TotalizadorControl(&tareas, &articulos, &otros, resumen, pestanas, porRubro, porTipo);
    }
    QStringList Linea(long fila) const {
        return {resumen.TextMatrix(fila, 0), resumen.TextMatrix(fila, 1), resumen.TextMatrix(fila, 2)};
    }
    // The colour of the whole row, or -1 when its cells differ.
    long Color(long fila) const {
        const long color = resumen.Celda(fila, 0).colorFondo;
        for (long col = 1; col < resumen.Cols(); ++col)
            if (resumen.Celda(fila, col).colorFondo != color) return -1;
        return color;
    }

    QTabWidget pestanas;
    controles::FlexGrid tareas, articulos{"MSFlexGrid2"}, otros, resumen{"MSFlexGrid4"};
};

// With no visible tab the summary shrinks to the heading row plus one blank blue row.
TEST_F(Totales, SinPestanasVisiblesQuedaSoloLaFilaAzul) {
    Visibles(false, false, false);
    Totaliza();
    ASSERT_EQ(resumen.Rows(), 2);
    EXPECT_EQ(Linea(1), QStringList({"", "", ""}));
    EXPECT_EQ(Color(1), kAzul);
}

TEST_F(Totales, LosTiemposDeLasTareasSeSumanEnHorasYMinutos) {
    Visibles(true, false, false);
    // Codes sit in column 0 and times in column 2; the line without a code is left out of both
    // count and sum, giving 2 tasks and 1:30 + 2:45 = 4:15.
    Llena(tareas, 24, {{"T1", "", "1:30"}, {"", "", "5:00"}, {"T2", "", "2:45"}});
    Totaliza();
    ASSERT_EQ(resumen.Rows(), 3);
    EXPECT_EQ(Linea(1), QStringList({"Tareas", "2", "4:15"}));
    EXPECT_EQ(Color(1), kAmarillo);
    EXPECT_EQ(Color(2), kAzul);

    // A bare 1 reads as one hour: 50 + 20 minutes make 1:10, plus 1 gives 2:10.
    Llena(tareas, 24, {{"T1", "", "0:50"}, {"T2", "", "0:20"}, {"T3", "", "1"}});
    Totaliza();
    EXPECT_EQ(Linea(1), QStringList({"Tareas", "3", "2:10"}));
}

TEST_F(Totales, LosArticulosSeAbrenPorRubroEnElOrdenEnQueAparecen) {
    Ejecuta("INSERT INTO V_ta_Rubros (IdRubro, Descripcion) VALUES ('A', 'Almacén')");
    Ejecuta("INSERT INTO V_ta_Rubros (IdRubro, Descripcion) VALUES ('B', 'Bazar')");
    Visibles(false, true, true);
    Articulo("ART1", "2", "T1", "A");
    Articulo("ART2", "4", "T1", "B");
    // A line without a code counts neither among the three articles nor in the quantity 9.
    Articulo("", "100", "T1", "B");
    // Category a with a trailing blank matches A, so A totals 2 + 3 = 5.
    Articulo("ART3", "3", "T2", "a ");
    Llena(otros, 7, {{"Flete"}, {"Seguro"}});
    // With both flags set the breakdown follows the category.
    Totaliza(true, true);
    ASSERT_EQ(resumen.Rows(), 7);
    EXPECT_EQ(Linea(1), QStringList({"Artículos", "3", "9"}));
    EXPECT_EQ(Color(1), kAmarillo);
    EXPECT_EQ(Linea(2), QStringList({"-", "", ""})) << "the bucket without a key is always listed";
    EXPECT_EQ(Linea(3), QStringList({"A-Almacén", "", "5"}));
    EXPECT_EQ(Linea(4), QStringList({"B-Bazar", "", "4"}));
    for (long fila = 2; fila <= 4; ++fila) EXPECT_EQ(Color(fila), kNaranja) << fila;
    // Other concepts show only their count.
    EXPECT_EQ(Linea(5), QStringList({"Otros Conceptos", "2", ""}));
    EXPECT_EQ(Color(5), kAmarillo);
    EXPECT_EQ(Color(6), kAzul);
}

TEST_F(Totales, PorTipoYSinAperturaPorCodigo) {
    Ejecuta("INSERT INTO V_ta_TipoArticulo (Tipo, Descripcion) VALUES ('T1', 'Insumo')");
    Visibles(false, true, false);
    Articulo("ART1", "2", "T1");
    // An empty type goes to the dash bucket; t1 matches T1, giving 2 + 1.5 = 3.5.
    Articulo("ART2", "1", "");
    Articulo("art1", "1.5", "t1");
    Totaliza(false, true);
    EXPECT_EQ(Linea(2), QStringList({"-", "", "1"}));
    EXPECT_EQ(Linea(3), QStringList({"T1-Insumo", "", "3.5"}));

    // Without flags the lines break down by code, merging art1 into ART1 for 3.5 and labelling
    // each code with a trailing dash; the dash bucket stays empty.
    Totaliza();
    ASSERT_EQ(resumen.Rows(), 6);
    EXPECT_EQ(Linea(1), QStringList({"Artículos", "3", "4.5"}));
    EXPECT_EQ(Linea(2), QStringList({"-", "", ""}));
    EXPECT_EQ(Linea(3), QStringList({"ART1-", "", "3.5"}));
    EXPECT_EQ(Linea(4), QStringList({"ART2-", "", "1"}));
}

TEST_F(Totales, ConComaDecimalLasSumasNoPierdenDecimales) {
    // The prior default locale is kept so it can be restored once the totals are written; the
    // texts read afterwards do not change.
    const QLocale anterior;
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
    Visibles(false, true, false);
    Articulo("ART1", "2.5");
    Articulo("ART1", "0.25");
    Totaliza();
    QLocale::setDefault(anterior);
    // Quantities typed with a dot still add up, and the total is written with the locale's comma.
    EXPECT_EQ(Linea(1), QStringList({"Artículos", "2", "2,75"}));
    EXPECT_EQ(Linea(3), QStringList({"ART1-", "", "2,75"}));
}

TEST_F(Totales, UnErrorSeLePreguntaAlOperadorYAbandonarDejaLoHecho) {
    Visibles(true, true, false);
    Llena(tareas, 24, {{"T1", "", "1:00"}});
    // Without the category column.
    Llena(articulos, 10, {{"ART1", "", "", "", "", "", "", "2"}});
    // The operator answers 3: totalling stops after the tasks line, whose time prints minutes
    // unpadded as 1:0, and row 2 stays blank and unpainted.
    Operador().EsperaMensajeQueContiene("Subscript out of range", 3);
    Totaliza(true);
    ASSERT_EQ(resumen.Rows(), 3);
    EXPECT_EQ(Linea(1), QStringList({"Tareas", "1", "1:0"}));
    EXPECT_EQ(Linea(2), QStringList({"", "", ""}));
    EXPECT_EQ(Color(2), 0) << "leaving paints nothing more";
}

TEST_F(Totales, UnaPestanaVisibleSinSuGrillaSeLePreguntaAlOperador) {
    Visibles(true, false, false);
    Operador().EsperaMensajeQueContiene("Object variable", 5);
    ClsCmnCptes c;
    // No tasks grid while its tab is visible: the operator is asked, answers 5, and the tasks line
    // still shows 0 tasks and 0:0.
    c.TotalizadorControl(nullptr, &articulos, &otros, resumen, pestanas);
    EXPECT_EQ(Linea(1), QStringList({"Tareas", "0", "0:0"}));
}

// Only two tabs, so reading the third tab fails.
TEST_F(Totales, UnaPestanaQueNoExisteEsUnErrorQueSeLePreguntaAlOperador) {
    QTabWidget dos;
    dos.addTab(new QWidget, "Tareas");
    dos.addTab(new QWidget, "Artículos");
    Llena(tareas, 24, {{"T1", "", "1:00"}});
    Llena(otros, 7, {{"Flete"}});
    ClsCmnCptes c;

    // Ignore goes on without the missing tab's line.
    Operador().EsperaMensajeQueContiene("Invalid property array index", operador::vbIgnore);
    c.TotalizadorControl(&tareas, &articulos, &otros, resumen, dos);
    // The articles line shows 0 and 0 for an empty grid, the other concepts line is dropped, and
    // the closing row moves up to 3.
    ASSERT_EQ(resumen.Rows(), 4);
    EXPECT_EQ(Linea(1), QStringList({"Tareas", "1", "1:0"}));
    EXPECT_EQ(Linea(2), QStringList({"Artículos", "0", "0"}));
    EXPECT_EQ(Color(3), kAzul);
    ASSERT_EQ(Operador().Vistos().size(), 1u);
    // One message was shown, titled with the routine's name.
    EXPECT_TRUE(Operador().Vistos().back().titulo.contains("TotalizadorControl"));

    // Abort leaves before the closing row is painted.
    Operador().EsperaMensajeQueContiene("Invalid property array index", operador::vbAbort);
    // The row count stays 4 but row 3 is no longer blue, so the summary was cleared again before
    // the error and nothing past it was painted.
    c.TotalizadorControl(&tareas, &articulos, &otros, resumen, dos);
    ASSERT_EQ(resumen.Rows(), 4);
    EXPECT_EQ(Color(3), 0);
}

}  // namespace
