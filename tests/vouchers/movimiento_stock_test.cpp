// The stock row of one entry: its quantity and base-unit quantity by direction and unit, the values
// taken from the grid, the arguments or the article, and the cells written back into the grid.
#include "StockPrueba.h"
#include "outside/controls/FlexGrid.h"

#include <functional>

namespace {

using prueba::ComparaFilas;
using prueba::Esperada;
using prueba::FilasStock;
using prueba::Linea;
using prueba::Posteo;
using prueba::StockPrueba;

// One stock row case: the direction, the cells of the grid line keyed by column, the configuration
// keys, the changes to the posting's arguments, the expected columns of the row and the expected
// grid cells.
struct CasoFila {
    const char* nombre;
    QString tc;  // "IR" comes in, "RM" goes out
    Linea linea;
    // Key and value pairs passed to PoneCfg before the posting, so the posting reads them.
    std::vector<std::pair<QString, QString>> claves;
    // Changes the Posteo arguments before PostaLinea posts the line.
    std::function<void(Posteo&)> argumentos;
    // Only the listed columns are compared; kF marks a column that must be absent from the row.
    Esperada esperada;
    std::map<long, QString> celdas;  // cells of the line after the posting
};

// Lets gtest name each parameter by its case name in test names and failure output.
void PrintTo(const CasoFila& c, std::ostream* os) {
    *os << c.nombre;
}

class FilaDeStock : public StockPrueba, public ::testing::WithParamInterface<CasoFila> {};

TEST_P(FilaDeStock, EscribeLaFilaYDevuelveLasCeldas) {
    const CasoFila& caso = GetParam();
    for (const auto& [clave, valor] : caso.claves) PoneCfg(clave, valor);
    Linea linea = caso.linea;
    // emplace keeps a cell the case already set. The case that puts "A2" in column 0 keeps it, and
    // only the others get "A1".
    linea.emplace(0, "A1");
    linea.emplace(1, "YERBA MATE");
    controles::FlexGrid g("MsFlexGridStock");
    const Posteo p = PostaLinea(g, linea, caso.tc, caso.argumentos);
    ASSERT_FALSE(p.HayError);
    // One grid line gives exactly one expected row here, since none of these cases has lots or
    // serials.
    ComparaFilas(p.SQLTemp, {caso.esperada});
    // The posted line sits in grid row 1.
    for (const auto& [c, t] : caso.celdas) EXPECT_EQ(g.TextMatrix(1, c), t) << "cell " << c;
    // Whatever the case, the text runs.
    CorreEnTransaccion(p.SQLTemp);
}

// Marks a column that must not appear in the row at all.
const QString kF = QStringLiteral("<falta>");

// Quantities carry the direction's sign. A missing base unit takes the line's unit,
// right-justified to four characters, with equivalence 1, and cells 76, 8 and 9 are written back.
// Column 8 is the coefficient: 2 CJ at 12 give 24 in the base. Weighed articles (column 76 "1" or
// "SI") use cell 74 as the base quantity, or leave both base columns out without a base unit.
// ConfirmaUDEquiv, lower case too, takes base unit and quantity from cells 9 and 10. Measures
// round half to even with the sign: 2.5 gives -2, 3.5 gives -4. Cell 16 "-1" exempts tax, and
// otherwise PIVA applies.
INSTANTIATE_TEST_SUITE_P(
    Casos, FilaDeStock,
    ::testing::Values(
        CasoFila{
            "entrante_sin_unidad_base",
            "IR",
            {{5, "UN"}, {7, "12"}},
            {},
            {},
            {{"Cantidad", "12"}, {"CantidadUD", "12"}, {"IdUnidadBase", "'  UN'"}, {"EQUIV_UDBASE", "1"}},
            {{76, "0"}, {8, "1"}, {9, "    "}}},
        CasoFila{"saliente_en_su_unidad_base",
                 "RM",
                 {{5, "UN"}, {7, "10"}, {41, "UN"}},
                 {},
                 {},
                 {{"Cantidad", "-10"}, {"CantidadUD", "-10"}, {"IdUnidadBase", "'  UN'"}},
                 {{74, "10"}}},
        CasoFila{"entrante_sin_cantidad_en_la_unidad_base",
                 "IR",
                 {{5, "UN"}, {7, "12"}, {41, "UN"}},
                 {},
                 {},
                 {{"Cantidad", "12"}, {"CantidadUD", "12"}},
                 {}},
        CasoFila{
            "entrante_con_cantidad_en_la_unidad_base",
            "IR",
            {{5, "CJ"}, {7, "2"}, {8, "12"}, {41, "UN"}, {74, "24"}},
            {},
            {},
            {{"Cantidad", "2"}, {"CantidadUD", "24"}, {"IdUnidadBase", "'  UN'"}, {"EQUIV_UDBASE", "12"}},
            {}},
        CasoFila{"saliente_con_conversion_no_toca_la_base",
                 "RM",
                 {{5, "CJ"}, {7, "2"}, {8, "12"}, {41, "UN"}, {74, "24"}},
                 {},
                 {},
                 {{"Cantidad", "-2"}, {"CantidadUD", "-24"}},
                 {{74, "24"}}},
        CasoFila{"pesable_sin_unidad_base",
                 "IR",
                 {{7, "3"}, {76, "1"}},
                 {},
                 {},
                 {{"Cantidad", "3"}, {"CantidadUD", kF}, {"IdUnidadBase", kF}},
                 {}},
        CasoFila{"pesable",
                 "RM",
                 {{7, "3"}, {41, "KG"}, {74, "2.5"}, {76, "SI"}},
                 {},
                 {},
                 {{"Cantidad", "-3"}, {"CantidadUD", "-2.5"}, {"IdUnidadBase", "'  KG'"}},
                 {}},
        CasoFila{"equivalencia_confirmada",
                 "IR",
                 {{5, "UN"}, {7, "24"}, {9, "CJ"}, {10, "2"}},
                 {{"ConfirmaUDEquiv", "si"}},
                 {},
                 {{"CantidadUD", "2"}, {"IdUnidadBase", "'  CJ'"}},
                 {{9, "  CJ"}}},
        CasoFila{"medidas_a_entero_par_con_el_signo",
                 "RM",
                 {{7, "1"}, {63, "2.5"}, {64, "3.5"}, {62, "7"}},
                 {},
                 {},
                 {{"CANT_BL", "-2"}, {"CANT_KG", "-4"}, {"CANT_M3", "-7"}},
                 {}},
        CasoFila{"iva_por_defecto_y_exento",
                 "IR",
                 {{7, "1"}, {16, "-1"}},
                 {{"PIVA", "21"}},
                 {},
                 {{"IVARI", "0"}},
                 {}},
        CasoFila{"iva_por_defecto", "IR", {{7, "1"}}, {{"PIVA", "21"}}, {}, {{"IVARI", "21"}}, {}},
        CasoFila{"costo_del_articulo_tambien_para_el_asiento",
                 "IR",
                 {{7, "2"}, {38, "0"}},
                 {},
                 {},
                 {{"Costo", "10"}},
                 {{38, "10"}}},
        CasoFila{"importes_y_referencias",
                 "IR",
                 {{4, "P-1"},
                  {7, "2"},
                  {11, "5"},
                  {12, "KG"},
                  {13, "3.25"},
                  {14, "100"},
                  {17, "82.64"},
                  {35, "4"},
                  {36, "9"},
                  {40, "1.5"},
                  {93, "0.5"},
                  {88, "1"}},
                 {},
                 [](Posteo& p) {
                     // An empty account given explicitly is written as an empty literal, while the
                     // last case, with its default arguments, has no CuentaProveedor column at
                     // all.
                     p.Cuenta = "";
                     // The technician is right-justified to four characters, as the expected "'
                     // 7'" shows.
                     p.IdTecnico = "7";
                     // The vendor code is quoted as given, without padding.
                     p.IdVendedor = "V1";
                     // The exchange rate is written as a plain number, 1.25, into ARTCOTIZACION.
                     p.ArtCotizacion = ado::Currency::FromDouble(1.25);
                 },
                 {{"IdPosicion", "'P-1'"},
                  {"PrecioVenta", "100"},
                  {"Importe_S_Iva", "82.64"},
                  {"Impuestos", "2"},
                  {"DtoItem", "5"},
                  {"Id_Origen", "4"},
                  {"IdOrigen", "'   9'"},
                  {"Importe_Ud", "3.25"},
                  {"Ud_Pr", "'  KG'"},
                  {"EnComodato", "1"},
                  {"CuentaProveedor", "''"},
                  {"IdTecnico", "'   7'"},
                  {"IdVendedor", "'V1'"},
                  {"ARTCOTIZACION", "1.25"}},
                 {}},
        CasoFila{"sin_tecnico_ni_origen_ni_cuenta",
                 "IR",
                 {{0, "A2"}, {7, "2"}},
                 {},
                 {},
                 {{"IdTecnico", kF}, {"IdOrigen", kF}, {"CuentaProveedor", kF}, {"IdVendedor", "''"}},
                 {}}));

// Texts from the operator or the database never change the statement: quotes are doubled where
// they are kept and a lot or observation reads back as it was typed.
TEST_F(StockPrueba, UnApostrofeNoRompeNiCambiaElLote) {
    controles::FlexGrid g("MsFlexGridStock");
    // The expected readings below show the article's description stored without its apostrophe,
    // while the lot (column 21) and the observation (column 87) are stored as typed.
    Grilla(g, {{{0, "A1"},
                {1, "D'ANGELO"},
                {5, "UN"},
                {7, "1"},
                {21, "L'1"},
                {87, "O'Brien');DELETE V_MV_STOCK--"}}});
    Posteo p;
    Posta(g, p);
    ASSERT_FALSE(p.HayError);
    CorreEnTransaccion(p.SQLTemp);
    const prueba::Filas filas = LeeFilas("SELECT NroLote, ControladoPor, Descripcion FROM V_MV_STOCK");
    ASSERT_EQ(filas.size(), 1u);
    // The lot is stored right-justified to 25 characters, hence the trim before comparing.
    EXPECT_EQ(filas[0][0].ToText().trimmed(), "L'1");
    // The observation lands in ControladoPor unchanged, quote, parenthesis and dashes included.
    EXPECT_EQ(filas[0][1].ToText(), "O'Brien');DELETE V_MV_STOCK--");
    EXPECT_EQ(filas[0][2].ToText(), "DANGELO");
}

TEST_F(StockPrueba, UnLoteDeMasDe25CaracteresSeRechazaSinCortarlo) {
    controles::FlexGrid g("MsFlexGridStock");
    // 30 characters, five over the 25 that the lot column holds.
    const QString largo = QString(30, u'7');
    Grilla(g, {{{0, "A1"}, {5, "UN"}, {7, "1"}, {21, largo}}});
    Operador().EsperaMensaje("El lote \"" + largo + "\" del artículo A1 tiene más de 25 caracteres.", 1,
                             "Atencion!");
    Posteo p;
    // A sentinel: the rejected posting must leave the caller's batch text exactly as it found it.
    p.SQLTemp = "antes";
    Posta(g, p);
    EXPECT_TRUE(p.HayError);
    EXPECT_EQ(p.SQLTemp, "antes");
}

TEST_F(StockPrueba, UnLoteYUnaSerieEnBlancoSonNulos) {
    controles::FlexGrid g("MsFlexGridStock");
    // A lot of blanks counts as no lot, and with no serial given the serial column is NULL as
    // well.
    Grilla(g, {{{0, "A1"}, {7, "1"}, {21, "   "}}});
    Posteo p;
    Posta(g, p);
    ComparaFilas(p.SQLTemp, {{{"NroLote", "NULL"}, {"NroSerie", "NULL"}}});
}

// A line split into lots or serials: each entry goes with its own quantity in the line's unit,
// and its share of the line's quantity in the base unit (converted once, by the caller), whichever
// the direction; a transfer's destination repeats the origin's entries.
struct CasoEntradasEnUnidades {
    const char* nombre;
    QString tc;
    // Cell 21 holds the entries; cell 22 holds their quantities in the line's unit, one per entry.
    Linea linea;
    std::vector<std::pair<QString, QString>> claves;
    std::vector<Esperada> filas;
    QString cantidadBase;  // cell 74 after the posting
};

void PrintTo(const CasoEntradasEnUnidades& c, std::ostream* os) {
    *os << c.nombre;
}

class EntradasEnUnidades : public StockPrueba,
                           public ::testing::WithParamInterface<CasoEntradasEnUnidades> {};

TEST_P(EntradasEnUnidades, CadaEntradaConSuCantidadYSuParteEnLaUnidadBase) {
    const CasoEntradasEnUnidades& caso = GetParam();
    for (const auto& [clave, valor] : caso.claves) PoneCfg(clave, valor);
    Linea linea = caso.linea;
    linea.emplace(0, "A1");
    controles::FlexGrid g("MsFlexGridStock");
    // Only transfers get a destination, deposit 2, no motive and the transfer flag. Other types
    // post with the default arguments.
    const Posteo p = PostaLinea(g, linea, caso.tc, [&](Posteo& a) {
        if (caso.tc != "TR") return;
        a.IdDepositoDestino = "2";
        a.IdMotivoStock = "";
        a.EsTransferencia = true;
    });
    ASSERT_FALSE(p.HayError);
    ComparaFilas(p.SQLTemp, caso.filas);
    EXPECT_EQ(g.TextMatrix(1, 74), caso.cantidadBase);
    CorreEnTransaccion(p.SQLTemp);
}

// In cell 21 it separates an entry's lot from its serial: "L1", then this mark, then "S1" gives
// lot L1 with serial S1.
const QString kY = QString(QChar(0xFF));

Esperada Entrada(const QString& lote, const QString& cantidad, const QString& enBase,
                 const QString& serie = QString()) {
    // Lot and serial are written as 25-character right-justified quoted literals, or NULL when
    // empty. "L1" becomes 23 blanks then L1.
    const auto literal = [](const QString& t) {
        return t.isEmpty() ? QStringLiteral("NULL") : "'" + t.rightJustified(25, u' ') + "'";
    };
    return {{"NroLote", literal(lote)},
            {"NroSerie", literal(serie)},
            {"Cantidad", cantidad},
            {"CantidadUD", enBase}};
}

// Flags as the transfer writes them: lots, no serials, sizes or expiry dates.
const Linea kConLotes = {{19, "NO"}, {20, "SI"}, {46, "NO"}, {61, "NO"}};

// insert never overwrites, so on a shared column the value already in linea, here kConLotes's,
// wins over mas.
Linea Con(Linea linea, const Linea& mas) {
    linea.insert(mas.begin(), mas.end());
    return linea;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, EntradasEnUnidades,
    ::testing::Values(
        CasoEntradasEnUnidades{"saliente_en_su_unidad_base",
                               "RM",
                               {{5, "UN"}, {7, "10"}, {41, "UN"}, {21, "|L1|L2|"}, {22, "|4|6|"}},
                               {},
                               {Entrada("L1", "-4", "-4"), Entrada("L2", "-6", "-6")},
                               "10"},
        CasoEntradasEnUnidades{
            "saliente_en_otra_unidad",
            "RM",
            {{5, "CJ"}, {7, "2"}, {8, "12"}, {41, "UN"}, {74, "24"}, {21, "|L1|L2|"}, {22, "|1|1|"}},
            {},
            {Entrada("L1", "-1", "-12"), Entrada("L2", "-1", "-12")},
            "24"},
        CasoEntradasEnUnidades{"saliente_en_otra_unidad_con_series",
                               "RM",
                               {{5, "CJ"},
                                {7, "2"},
                                {8, "12"},
                                {41, "UN"},
                                {74, "24"},
                                {21, "|L1" + kY + "S1|L1" + kY + "S2|"},
                                {22, "|1|1|"}},
                               {},
                               {Entrada("L1", "-1", "-12", "S1"), Entrada("L1", "-1", "-12", "S2")},
                               "24"},
        // No coefficient: the base quantity is the caller's conversion, for every entry alike.
        CasoEntradasEnUnidades{"saliente_sin_coeficiente",
                               "RM",
                               {{5, "CJ"}, {7, "3"}, {41, "UN"}, {74, "36"}, {21, "|L1|L2|"}, {22, "|1|2|"}},
                               {},
                               {Entrada("L1", "-1", "-12"), Entrada("L2", "-2", "-24")},
                               "36"},
        CasoEntradasEnUnidades{
            "pesable_saliente",
            "RM",
            {{5, "UN"}, {7, "2"}, {41, "KG"}, {74, "3.5"}, {76, "1"}, {21, "|L1|L2|"}, {22, "|1|1|"}},
            {},
            {Entrada("L1", "-1", "-1.75"), Entrada("L2", "-1", "-1.75")},
            "3.5"},
        CasoEntradasEnUnidades{"equivalencia_saliente",
                               "RM",
                               {{5, "UN"}, {7, "24"}, {9, "CJ"}, {10, "2"}, {21, "|L1|L2|"}, {22, "|18|6|"}},
                               {{"ConfirmaUDEquiv", "SI"}},
                               {Entrada("L1", "-18", "-1.5"), Entrada("L2", "-6", "-0.5")},
                               "24"},
        CasoEntradasEnUnidades{"entrante_en_otra_unidad_una_por_unidad",
                               "IR",
                               {{5, "CJ"}, {7, "2"}, {8, "12"}, {41, "UN"}, {74, "24"}, {21, "|L1|L2|"}},
                               {},
                               {Entrada("L1", "1", "12"), Entrada("L2", "1", "12")},
                               "24"},
        CasoEntradasEnUnidades{
            "transferencia_en_su_unidad_base",
            "TR",
            Con(kConLotes, {{5, "UN"}, {7, "10"}, {41, "UN"}, {21, "|L1|L2|"}, {22, "|4|6|"}}),
            {},
            {Entrada("L1", "-4", "-4"), Entrada("L2", "-6", "-6"), Entrada("L1", "4", "4"),
             Entrada("L2", "6", "6")},
            "10"},
        CasoEntradasEnUnidades{
            "transferencia_en_otra_unidad",
            "TR",
            Con(kConLotes,
                {{5, "CJ"}, {7, "2"}, {8, "12"}, {41, "UN"}, {74, "24"}, {21, "|L1|L2|"}, {22, "|1|1|"}}),
            {},
            {Entrada("L1", "-1", "-12"), Entrada("L2", "-1", "-12"), Entrada("L1", "1", "12"),
             Entrada("L2", "1", "12")},
            "24"},
        CasoEntradasEnUnidades{
            "transferencia_sin_coeficiente",
            "TR",
            Con(kConLotes, {{5, "CJ"}, {7, "3"}, {41, "UN"}, {74, "36"}, {21, "|L1|L2|"}, {22, "|1|2|"}}),
            {},
            {Entrada("L1", "-1", "-12"), Entrada("L2", "-2", "-24"), Entrada("L1", "1", "12"),
             Entrada("L2", "2", "24")},
            "36"}));

}  // namespace
