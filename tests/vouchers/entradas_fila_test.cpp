// The rows one grid line stands for: one per size, serial or lot entry, each with its lot, serial
// and quantity, in both directions.
#include "StockPrueba.h"
#include "outside/controls/FlexGrid.h"
#include "vouchers/GrillaArticulos.h"
#include "vouchers/Stock.h"

#include <functional>

namespace {

using prueba::ComparaFilas;
using prueba::Esperada;
using prueba::Linea;
using prueba::Posteo;
using prueba::StockPrueba;

// One character that joins a lot to its serial inside a single entry. "L1" + kMarca + "S9" posts
// lot L1 with serial S9, and "A" + kMarca alone posts lot A.
const QString kMarca = QString(QChar(0xFF));

// The literal a lot or serial is expected as in the posted SQL: right-justified to 25 characters
// with spaces, then quoted. L("A") is a quote, 24 spaces, A and a quote.
QString L(const QString& lote) {
    return "'" + lote.rightJustified(25, u' ') + "'";
}

// tc is the voucher type. "IR" rows come out positive and "RM" rows negative. linea maps grid
// columns to their text. argumentos adjusts the Posteo before posting; it is empty where nothing
// changes. filas holds, in order, the columns each written stock row is expected to carry.
struct CasoEntradas {
    const char* nombre;
    QString tc;
    Linea linea;
    std::function<void(Posteo&)> argumentos;
    std::vector<Esperada> filas;
};

void PrintTo(const CasoEntradas& c, std::ostream* os) {
    *os << c.nombre;
}

class Entradas : public StockPrueba, public ::testing::WithParamInterface<CasoEntradas> {};

// Columns used by the cases: 7 is the quantity, 21 and 22 are the two lists, and 19, 46 and 61 are
// flags. The flag cases write "SI", "S" or "NO" there.
TEST_P(Entradas, UnaFilaPorEntradaConSuLoteSerieYCantidad) {
    const CasoEntradas& caso = GetParam();
    Linea linea = caso.linea;
    // Every case shares article A1 in column 0 and unit UN in column 5, so the cases list only
    // what differs.
    linea.emplace(0, "A1");
    linea.emplace(5, "UN");
    controles::FlexGrid g("MsFlexGridStock");
    const Posteo p = PostaLinea(g, linea, caso.tc, caso.argumentos);
    // ASSERT stops the case here, so a failed posting never reaches the row comparison.
    ASSERT_FALSE(p.HayError);
    ComparaFilas(p.SQLTemp, caso.filas);
}

// No name generator is given, so gtest numbers these cases and nombre shows only through PrintTo.
// Traces: sizes A, B, C with "|0|2|1|" give B=2 with sequence 1 and C=1 with sequence 2, so a zero
// size takes no sequence. 1000 units over lots L1, L2 give 1, 1 and 998 without a lot. A LoteFijo
// of " LF " is posted trimmed. SignoRemota 2 on a line of 3 gives a single row of 6 with no lot,
// ignoring both lists.
INSTANTIATE_TEST_SUITE_P(
    Casos, Entradas,
    ::testing::Values(
        CasoEntradas{"talles_con_sus_cantidades",
                     "IR",
                     {{7, "5"}, {61, "SI"}, {21, "|A|B|"}, {22, "|3|2|"}},
                     {},
                     {{{"NroLote", L("A")}, {"Cantidad", "3"}, {"Secuencia", "1"}},
                      {{"NroLote", L("B")}, {"Cantidad", "2"}, {"Secuencia", "2"}}}},
        CasoEntradas{"un_talle_sin_cantidad_no_toma_secuencia",
                     "IR",
                     {{7, "3"}, {61, "SI"}, {21, "|A|B|C|"}, {22, "|0|2|1|"}},
                     {},
                     {{{"NroLote", L("B")}, {"Cantidad", "2"}, {"Secuencia", "1"}},
                      {{"NroLote", L("C")}, {"Cantidad", "1"}, {"Secuencia", "2"}}}},
        CasoEntradas{"sin_listas_una_fila_con_la_cantidad",
                     "IR",
                     {{7, "7"}},
                     {},
                     {{{"NroLote", "NULL"}, {"NroSerie", "NULL"}, {"Cantidad", "7"}}}},
        CasoEntradas{"perecedero_con_su_vencimiento",
                     "IR",
                     {{7, "7"}, {46, "SI"}, {21, "20261231"}},
                     {},
                     {{{"NroLote", L("20261231")}, {"Cantidad", "7"}}}},
        CasoEntradas{"perecedero_sin_vencimiento_toma_el_lote_fijo",
                     "IR",
                     {{7, "7"}, {46, "S"}},
                     [](Posteo& p) { p.LoteFijo = "7"; },
                     {{{"NroLote", L("7")}, {"Cantidad", "7"}}}},
        CasoEntradas{"lote_fijo_sin_listas",
                     "IR",
                     {{7, "4"}},
                     [](Posteo& p) { p.LoteFijo = " LF "; },
                     {{{"NroLote", L("LF")}, {"Cantidad", "4"}}}},
        CasoEntradas{"series_con_su_indicador",
                     "IR",
                     {{7, "3"}, {19, "SI"}, {61, "NO"}, {22, "|S1|S2|S3|"}},
                     {},
                     {{{"NroLote", "NULL"}, {"NroSerie", L("S1")}, {"Cantidad", "1"}},
                      {{"NroSerie", L("S2")}, {"Cantidad", "1"}},
                      {{"NroSerie", L("S3")}, {"Cantidad", "1"}}}},
        CasoEntradas{"serie_y_lote_unidos",
                     "IR",
                     {{7, "2"}, {19, "SI"}, {22, "|L1" + kMarca + "S9|L2" + kMarca + "S8|"}},
                     {},
                     {{{"NroLote", L("L1")}, {"NroSerie", L("S9")}, {"Cantidad", "1"}},
                      {{"NroLote", L("L2")}, {"NroSerie", L("S8")}, {"Cantidad", "1"}}}},
        // A reception leaves the flag columns blank: its lots, one per unit, give one unit each.
        CasoEntradas{"recepcion_de_lotes_suma_la_cantidad_de_la_linea",
                     "IR",
                     {{7, "3"}, {21, "|L1|L1|L2|"}},
                     {},
                     {{{"NroLote", L("L1")}, {"Cantidad", "1"}},
                      {{"NroLote", L("L1")}, {"Cantidad", "1"}},
                      {{"NroLote", L("L2")}, {"Cantidad", "1"}}}},
        CasoEntradas{"recepcion_de_un_solo_lote",
                     "IR",
                     {{7, "3"}, {21, "|L1|L1|L1|"}},
                     {},
                     {{{"NroLote", L("L1")}, {"Cantidad", "3"}}}},
        CasoEntradas{
            "recepcion_de_series_una_unidad_cada_una",
            "IR",
            {{7, "2"}, {22, "|1001|1002|"}},
            {},
            {{{"NroSerie", L("1001")}, {"Cantidad", "1"}}, {{"NroSerie", L("1002")}, {"Cantidad", "1"}}}},
        CasoEntradas{"recepcion_de_lotes_y_series_a_la_par",
                     "IR",
                     {{7, "3"}, {21, "|L1|L1|L2|"}, {22, "|S1|S2|S3|"}},
                     {},
                     {{{"NroLote", L("L1")}, {"NroSerie", L("S1")}, {"Cantidad", "1"}},
                      {{"NroLote", L("L1")}, {"NroSerie", L("S2")}, {"Cantidad", "1"}},
                      {{"NroLote", L("L2")}, {"NroSerie", L("S3")}, {"Cantidad", "1"}}}},
        // The units beyond the lists go without a lot: none is invented, none is left out.
        CasoEntradas{"lista_corta_lo_demas_sin_lote",
                     "IR",
                     {{7, "1000"}, {21, "|L1|L2|"}},
                     {},
                     {{{"NroLote", L("L1")}, {"Cantidad", "1"}},
                      {{"NroLote", L("L2")}, {"Cantidad", "1"}},
                      {{"NroLote", "NULL"}, {"NroSerie", "NULL"}, {"Cantidad", "998"}}}},
        CasoEntradas{"saliente_lote_y_serie_unidos",
                     "RM",
                     {{7, "4"}, {21, "|L1" + kMarca + "S9|"}, {22, "|4|"}},
                     {},
                     {{{"NroLote", L("L1")}, {"NroSerie", L("S9")}, {"Cantidad", "-4"}}}},
        CasoEntradas{"saliente_lotes_con_sus_cantidades",
                     "RM",
                     {{7, "10"}, {21, "|L1|L2|"}, {22, "|4|6|"}},
                     {},
                     {{{"NroLote", L("L1")}, {"NroSerie", "NULL"}, {"Cantidad", "-4"}},
                      {{"NroLote", L("L2")}, {"Cantidad", "-6"}}}},
        // An entry of nothing but blanks carries no lot of the entry before it.
        CasoEntradas{"saliente_entrada_en_blanco_sin_lote",
                     "RM",
                     {{7, "10"}, {21, "|L1" + kMarca + "S1| |L2|"}, {22, "|4| |"}},
                     {},
                     {{{"NroLote", L("L1")}, {"NroSerie", L("S1")}, {"Cantidad", "-4"}},
                      {{"NroLote", "NULL"}, {"NroSerie", "NULL"}, {"Cantidad", "-10"}}}},
        CasoEntradas{
            "saliente_talle_solo_pierde_la_marca",
            "RM",
            {{7, "5"}, {61, "SI"}, {21, "|A" + kMarca + "|L12|"}, {22, "|2|3|"}},
            {},
            {{{"NroLote", L("A")}, {"Cantidad", "-2"}}, {{"NroLote", L("L12")}, {"Cantidad", "-3"}}}},
        CasoEntradas{"signo_impuesto_una_sola_entrada",
                     "IR",
                     {{7, "3"}, {21, "|L1|L2|"}, {22, "|1|2|"}},
                     [](Posteo& p) { p.SignoRemota = 2; },
                     {{{"NroLote", "NULL"}, {"Cantidad", "6"}}}}));

// The entries a line without flags stands for are what the posting writes, row by row, and they
// always add up to the line's quantity: one lot alone takes every unit; otherwise one unit per
// entry, a serial never twice nor for more than one unit, the units beyond the lists without them.
TEST_F(StockPrueba, LasEntradasDeUnaLineaSonLasFilasQuePostaYSumanSuCantidad) {
    // Each case checks one line two ways, through the posting and through EntradasDeListas. Both
    // must give exactly filas.
    const struct {
        const char* nombre;
        QString lotes;
        QString series;
        QString cantidad;
        // An empty lot or serial field stands for NULL. The quantity is written as QString::number
        // prints it, so 0.5 and 10.5 appear as such, and 1.0 appears as 1.
        QStringList filas;  // "lot|serial|quantity"
        // An article with sizes: its second list holds their quantities, never serials.
        bool talles = false;
        QString cantidades = QString();  // each entry's quantity, where the line gives them
    } casos[] = {
        {"sin_listas", "", "", "7", {"||7"}},
        {"un_lote", "|L1|", "", "10", {"L1||10"}},
        {"un_lote_repetido", "|L1|L1|L1|", "", "10", {"L1||10"}},
        {"lotes_cortos", "|L1|L1|L2|", "", "10", {"L1||1", "L1||1", "L2||1", "||7"}},
        {"lotes_justos", "|L1|L1|L2|", "", "3", {"L1||1", "L1||1", "L2||1"}},
        {"lotes_de_mas", "|L1|L2|L3|", "", "2", {"L1||1", "L2||1"}},
        {"lotes_para_decimales", "|L1|L2|L3|", "", "2.5", {"L1||1", "L2||1", "L3||0.5"}},
        {"series_cortas", "", "|S1|S2|", "3", {"|S1|1", "|S2|1", "||1"}},
        {"una_serie_para_varias", "", "|S1|", "5", {"|S1|1", "||4"}},
        {"serie_repetida", "", "|S1|S1|", "2", {"|S1|1", "||1"}},
        // Each unit takes only the lot its own entry names.
        {"un_lote_y_mas_series", "|H1|", "|X1|X2|", "3", {"H1|X1|1", "|X2|1", "||1"}},
        {"serie_unida_a_su_lote_y_otra_sin",
         "",
         "|L1" + kMarca + "TV-91|TV-92|",
         "2",
         {"L1|TV-91|1", "|TV-92|1"}},
        {"serie_con_entrada_de_lote_en_blanco", "|L1|-|", "|TV-91|TV-99|", "2", {"L1|TV-91|1", "|TV-99|1"}},
        // One lot given one entry a unit: each unit its own entry's, a blank ("-") one without it
        // wherever it stands; the units beyond the list without it too.
        {"un_lote_dado_para_las_primeras", "|L1|L1|-|", "", "3", {"L1||2", "||1"}},
        {"un_lote_con_blanco_de_otra_cantidad", "|L1|L1|-|", "", "5", {"L1||2", "||3"}},
        {"blanco_antes_del_lote", "|-|L2|", "", "2", {"||1", "L2||1"}},
        {"blancos_alrededor_del_lote", "|-|L5|-|", "", "3", {"||1", "L5||1", "||1"}},
        {"blancos_antes_del_lote", "|-|-|L5|", "", "3", {"||2", "L5||1"}},
        {"lote_blanco_lote", "|L5|-|L5|", "", "3", {"L5||1", "||1", "L5||1"}},
        {"entrada_vacia", "|L1||L1|", "", "3", {"L1||1", "||1", "L1||1"}},
        // A weight under a lot: the last row takes the fraction.
        {"peso_bajo_un_lote", "|J1|", "", "10.5", {"J1||10.5"}},
        {"peso_con_la_fraccion_sin_lote", "|J1|J1|-|", "", "2.5", {"J1||2", "||0.5"}},
        // Each entry its quantity, where the line gives them: what the note sent under its lot,
        // fraction included, and the rest beyond it without.
        {"cantidades_de_las_entradas", "|J1|-|", "", "11", {"J1||10.5", "||0.5"}, false, "|10.5|0.5|"},
        {"cantidades_con_series",
         "|-|H1|-|",
         "|S1|S2|-|",
         "4",
         {"|S1|1", "H1|S2|1", "||2"},
         false,
         "|1|1|2|"},
        {"cantidades_que_no_cuadran", "|L1|-|", "", "3", {"L1||1", "||2"}, false, "|1|"},
        {"lotes_y_series_a_la_par", "|H1|H2|H1|", "|X1|X2|X3|", "3", {"H1|X1|1", "H2|X2|1", "H1|X3|1"}},
        {"entrada_en_blanco", "|L1|-|L2|", "", "3", {"L1||1", "||1", "L2||1"}},
        {"lotes_marcados", "|L1" + kMarca + "|L2" + kMarca + "|", "", "2", {"L1||1", "L2||1"}},
        {"lote_y_serie_unidos", "|L1" + kMarca + "S9|", "", "1", {"L1|S9|1"}},
        {"sin_cantidad", "|L1|L2|", "", "0", {}},
        {"talles_con_sus_cantidades",
         "|M-AZUL-U|L-ROJO-H|",
         "|2|1|",
         "3",
         {"M-AZUL-U||2", "L-ROJO-H||1"},
         true},
        {"talles_recibidos_de_menos", "|M-AZUL-U|L-ROJO-H|", "|2|1|", "1", {"M-AZUL-U||1"}, true},
        {"talles_recibidos_de_mas",
         "|M-AZUL-U|L-ROJO-H|",
         "|2|1|",
         "5",
         {"M-AZUL-U||2", "L-ROJO-H||1", "||2"},
         true},
        {"talle_de_cantidad_cero", "|M|L|", "|0|2|", "2", {"L||2"}, true},
        {"talle_sin_cantidades", "|M-AZUL-U|", "", "6", {"M-AZUL-U||6"}, true},
        {"talles_sin_cantidades", "|M|L|L|", "", "3", {"M||1", "L||1", "L||1"}, true},
        // A second list that does not fit the sizes is none, never serials.
        {"talles_con_una_lista_que_no_cuadra", "|M|L|", "|2|", "2", {"M||1", "L||1"}, true},
        {"talles_con_series", "|M|L|", "|S1|S2|", "2", {"M||1", "L||1"}, true},
        // A serial joined to its unit's size: one unit of that size with it.
        {"talles_unidos_a_sus_series",
         "|M" + kMarca + "S1|L" + kMarca + "S2|",
         "|1|1|",
         "2",
         {"M|S1|1", "L|S2|1"},
         true},
        {"un_talle_unido_a_sus_series",
         "|M" + kMarca + "S1|M" + kMarca + "S2|M|",
         "|1|1|1|",
         "3",
         {"M|S1|1", "M|S2|1", "M||1"},
         true},
        {"talle_unido_a_una_serie_de_varias_unidades",
         "|M" + kMarca + "S1|L|",
         "|2|1|",
         "3",
         {"M|S1|1", "M||1", "L||1"},
         true},
        {"talles_unidos_a_una_serie_repetida",
         "|M" + kMarca + "S1|L" + kMarca + "S1|",
         "|1|1|",
         "2",
         {"M|S1|1", "L||1"},
         true},
        {"series_sin_talle", "|" + kMarca + "S1|" + kMarca + "S2|", "|1|1|", "2", {"|S1|1", "|S2|1"}, true},
    };
    // Only T1 is marked as using sizes. Cases with talles post T1, the others post A1. The id is
    // matched in its space-padded form.
    PoneArticulo("T1", "REMERA", "UN");
    Ejecuta("UPDATE V_MA_ARTICULOS SET UsaTalle = 1 WHERE IDARTICULO = '                       T1'");
    // SCOPED_TRACE tags every failure with the case name. The ASSERT below ends the whole test at
    // the first posting error, so later cases do not run.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        controles::FlexGrid g("MsFlexGridStock");
        // Empty lists and an empty cantidades still fill their columns, with empty text.
        const Posteo p = PostaLinea(g,
                                    {{0, c.talles ? "T1" : "A1"},
                                     {5, "UN"},
                                     {7, c.cantidad},
                                     {21, c.lotes},
                                     {22, c.series},
                                     {GrillaArticulos::CantidadesEntradas, c.cantidades}},
                                    "IR", {});
        ASSERT_FALSE(p.HayError);
        // Turns a posted literal back into plain text. "NULL" becomes empty, and L("L1") loses its
        // quotes and padding to become "L1". It can then match the "lot|serial|quantity" form of
        // filas.
        const auto limpio = [](const QString& literal) {
            return literal == "NULL" ? QString() : QString(literal).remove('\'').trimmed();
        };
        QStringList posteadas;
        // FilasStock splits SQLTemp into one parsed statement per stock row, read here by column
        // name.
        for (const prueba::Sentencia& fila : prueba::FilasStock(p.SQLTemp))
            posteadas << limpio(fila["NroLote"]) + "|" + limpio(fila["NroSerie"]) + "|" + fila["Cantidad"];
        QStringList entradas;
        // EntradasDeListas is given the raw lists, the quantity as a number, the size flag and the
        // per-entry quantities, and never sees the posting. Traces: "|L1|L1|L2|" over 10 gives 1,
        // 1, 1 and 7 without a lot. "|L1|L1|L1|" over 10 is one lot, so it gives a single row of
        // 10. "|L1|L2|L3|" over 2.5 gives 1, 1, then 0.5 for L3.
        for (const EntradaDeLista& e :
             EntradasDeListas(c.lotes, c.series, c.cantidad.toDouble(), c.talles, c.cantidades))
            entradas << e.Lote + "|" + e.Serie + "|" + QString::number(e.Cantidad);
        // Comparing both results to the same list ties the helper to the posting. Changing how
        // either splits a line breaks this test until the other matches.
        EXPECT_EQ(entradas, c.filas);
        EXPECT_EQ(posteadas, c.filas);
    }
}

// An outgoing line whose column 61 is empty leaves that cell reading "0" after posting.
TEST_F(StockPrueba, UnaFilaSalienteSinIndicadorDeTalleQuedaConCero) {
    controles::FlexGrid g("MsFlexGridStock");
    Grilla(g, {{{0, "A1"}, {7, "1"}}});
    Posteo p;
    p.tc = "RM";
    Posta(g, p);
    EXPECT_EQ(g.TextMatrix(1, 61), "0");
}

}  // namespace
