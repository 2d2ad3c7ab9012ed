// The article grid as the layout leaves it: 101 columns, the header row and one empty row, and the
// headers and widths that the voucher type's system and the configuration give.
#include "CptesPrueba.h"
#include "outside/controls/TextBox.h"
#include "vouchers/ClsCmnCptes.h"

#include <QFontMetrics>
#include <map>
#include <utility>
#include <vector>

namespace {

using prueba::CptesPrueba;

// Expected header text and width for column col of the article grid; widths are in twips, so under
// the test measurer 1500 is the 15-character w(15).
struct Columna {
    long col;
    QString cabecera;
    long ancho;
};

// One layout scenario: the type handed to InicializaGrids, an optional V_TA_CPTE row to insert
// first, configuration keys, the dimension flag, and the columns to compare. Columns left out of
// esperadas are not checked by this test.
struct CasoGrilla {
    const char* nombre;
    // The cases show the type alone can hide columns: OP hides the amount columns even in VENTAS
    // with no key set. tipo_con_blancos shows ' IR ' still finds the '  IR' row, giving the STOCK
    // description width of 4520.
    QString tc;
    QString codigoSistema;  // the V_TA_CPTE row, when there is one
    // STOCK, VENTAS and COMPRAS appear here. In the IR STOCK case UD is 400 + 400 and Cant. is 600
    // + 700, while op_en_ventas gives 400 and 600. Column 93 keeps the width it had before the
    // layout only in the STOCK cases.
    QString sistema;
    // Values are compared ignoring case, since 'si' and 'SI' both switch a key on. Blanks depend
    // on the key: ' SI ' turns the purchase discount on, but ' SI' leaves the sales discount
    // column at 0.
    std::vector<std::pair<QString, QString>> claves;
    // Copied into gMaderera. It adds Espesor, Ancho, Largo (700 each), UD at 12, Importe at 13 and
    // ML/M2 at 87 only under VENTAS; the RM STOCK case keeps those columns hidden.
    bool maderera;
    // Worked example, OP in VENTAS with list and discount: code 1500 - 100 - 100 = 1300, and
    // description 2900 - 300 - 300 = 2300, as FC gives. OP then hides Importe (1100 - 100 = 1000)
    // and TOTAL (1000) and adds both to the description, giving 4300.
    std::vector<Columna> esperadas;
};

// Lets googletest print a failing parameter by its case name only, instead of dumping the struct's
// bytes.
void PrintTo(const CasoGrilla& caso, std::ostream* os) {
    *os << caso.nombre;
}

// What the fuel tax column holds before the layout: STOCK leaves it alone.
constexpr long kAnchoPrevio93 = 777;

class GrillaArticulos : public CptesPrueba, public ::testing::WithParamInterface<CasoGrilla> {};

TEST_P(GrillaArticulos, DejaCabecerasYUnaFilaVaciaConLosAnchosDelModo) {
    const CasoGrilla& caso = GetParam();
    // The row is inserted only when a code is given, so PR, DVPE, ZZ and the NombreArticulos cases
    // run with no system. The stored code keeps its leading blanks, as '  IR'.
    if (!caso.codigoSistema.isEmpty()) PoneSistema(caso.codigoSistema, caso.sistema);
    for (const auto& [clave, valor] : caso.claves) PoneCfg(clave, valor);
    // Set in every case, to false as well as true, so no case runs with the value the previous one
    // left.
    gMaderera = caso.maderera;

    // A grid that already holds lines, as the saves hand it in between vouchers.
    controles::FlexGrid grilla("MsFlexGridStock");
    // Three stale lines across 101 columns. The checks below require the layout to cut the grid
    // back to the header plus one blank row, not just to add rows.
    Llena(grilla, 101, {{"ART1", "Uno"}, {"ART2", "Dos"}, {"ART3", "Tres"}});
    // The STOCK cases expect to read this 777 back at column 93. The VENTAS cases expect 0, or
    // 1000 with TransporteCombustibles.
    grilla.SetColWidth(93, kAnchoPrevio93);
    controles::TextBox caja("txtEditStock");
    // Made visible so that the isHidden check below shows the layout hid it.
    caja.setVisible(true);

    ClsCmnCptes c;
    // Argument slots as these tests use them: task, article and other-concepts grids, then their
    // three edit boxes in the same order, then the width measurer and the type. Only the article
    // grid and its box are given here.
    c.InicializaGrids(nullptr, &grilla, nullptr, nullptr, &caja, nullptr, medidor, caso.tc);

    // ASSERT and not EXPECT, because the loops below index up to column 100 of row 1, which must
    // exist.
    ASSERT_EQ(grilla.Cols(), 101);
    ASSERT_EQ(grilla.Rows(), 2);
    // Every cell of row 1 must be blank, including those where the stale lines held codes and
    // descriptions.
    for (long col = 0; col < 101; ++col) EXPECT_EQ(grilla.TextMatrix(1, col), "") << "column " << col;
    // Only code and description get left-center alignment. The full-grid test below checks that
    // later columns stay flexAlignGeneral.
    EXPECT_EQ(grilla.ColAlignment(0), controles::flexAlignLeftCenter);
    EXPECT_EQ(grilla.ColAlignment(1), controles::flexAlignLeftCenter);
    EXPECT_TRUE(caja.isHidden());
    // A listed header of "" with width 0 checks that the column is both unnamed and hidden, not
    // just one of the two.
    for (const Columna& e : caso.esperadas) {
        EXPECT_EQ(grilla.TextMatrix(0, e.col), e.cabecera) << "header of column " << e.col;
        EXPECT_EQ(grilla.ColWidth(e.col), e.ancho) << "width of column " << e.col;
    }
}

using Claves = std::vector<std::pair<QString, QString>>;

// Widths at 100 twips to the character: w(n) is 100 n.
INSTANTIATE_TEST_SUITE_P(
    Casos, GrillaArticulos,
    ::testing::Values(
        CasoGrilla{"ir_en_stock_sin_claves",
                   "IR",
                   "  IR",
                   "STOCK",
                   {},
                   false,
                   {{0, "Código", 1500},
                    {1, "Descripción", 3900 + 1100 - 480},
                    {2, "Lista", 0},
                    {3, "", 0},
                    {5, "UD", 400 + 400},
                    {6, "Dep.", 0},
                    {7, "Cant.", 600 + 700},
                    {8, "AuxCoeficiente", 0},
                    {9, "", 0},
                    {11, "", 0},
                    {14, "Importe", 0},
                    {15, "Total", 0},
                    {18, "", 0},
                    {21, "AuxNroLote", 0},
                    {22, "AuxNroSerie", 0},
                    {24, "AuxTipoArticulo", 0},
                    {25, "AuxRubroArticulo", 0},
                    {31, "AuxStockDisponible", 0},
                    {33, "IVA", 1000},
                    {38, "", 0},
                    {40, "", 0},
                    {63, "Bl/Pq", 500},
                    {93, "", kAnchoPrevio93},
                    {97, "Cod.Proveedor", 1100},
                    {100, "AuxCodigoPercepcion", 0}}},
        // With the amounts hidden in STOCK the unit price is already 0 wide: the description only
        // loses the 480.
        CasoGrilla{"op_en_stock",
                   "OP",
                   "  OP",
                   "STOCK",
                   {},
                   false,
                   {{1, "Descripción", 3900 + 1100 - 480}, {14, "Importe", 0}, {18, "", 0}}},
        CasoGrilla{"op_en_ventas",
                   "OP",
                   "  OP",
                   "VENTAS",
                   {},
                   false,
                   {{1, "Descripción", 2900 + 1100 + 1000},
                    {5, "UD", 400},
                    {7, "Cant.", 600},
                    {11, "% Dto.", 0},
                    {14, "Importe", 0},
                    {15, "Total", 0},
                    {18, "TOTAL", 0},
                    {40, "Impuestos", 1000},
                    {93, "ITC", 0}}},
        CasoGrilla{"op_en_ventas_con_lista_y_descuento",
                   "OP",
                   "  OP",
                   "VENTAS",
                   Claves{{"V_ListaPreciosPorItemArticulos", "SI"}, {"V_DescuentoPorArticulos", "si"}},
                   false,
                   {{0, "Código", 1500 - 100 - 100},
                    {1, "Descripción", 2900 - 300 - 300 + (1100 - 100) + 1000},
                    {2, "Lista", 400},
                    {11, "% Dto.", 500},
                    {14, "Importe", 0}}},
        CasoGrilla{"fc_en_ventas_con_lista_y_descuento",
                   "FC",
                   "  FC",
                   "VENTAS",
                   Claves{{"V_ListaPreciosPorItemArticulos", "SI"}, {"V_DescuentoPorArticulos", "SI"}},
                   false,
                   {{0, "Código", 1300},
                    {1, "Descripción", 2300},
                    {2, "Lista", 400},
                    {11, "% Dto.", 500},
                    {14, "Importe", 1000},
                    {18, "TOTAL", 1000}}},
        CasoGrilla{
            "ot_sin_importes_oculta_tambien_el_deposito",
            "OT",
            "  OT",
            "VENTAS",
            Claves{{"NoMostrarImportesEnOT", "SI"}, {"PideDepositoEnCptes", "SI"}},
            false,
            {{1, "Descripción", 2900 + 1100 + 1000}, {6, "Dep.", 0}, {14, "Importe", 0}, {18, "TOTAL", 0}}},
        CasoGrilla{"ot_con_importes",
                   "OT",
                   "  OT",
                   "VENTAS",
                   Claves{{"PideDepositoEnCptes", "SI"}},
                   false,
                   {{1, "Descripción", 2900}, {6, "Dep.", 0}, {14, "Importe", 1100}}},
        CasoGrilla{"deposito_a_pedido",
                   "IR",
                   "  IR",
                   "STOCK",
                   Claves{{"PideDepositoEnCptes", "si"}},
                   false,
                   {{6, "Dep.", 400}}},
        CasoGrilla{"pr_nunca_muestra_deposito",
                   "PR",
                   "",
                   "",
                   Claves{{"PideDepositoEnCptes", "SI"}},
                   false,
                   {{6, "Dep.", 0}}},
        CasoGrilla{"nombre_de_articulos_en_mayusculas",
                   "IR",
                   "",
                   "",
                   Claves{{"NombreArticulos", "PRODUCTO DE LINEA"}},
                   false,
                   {{0, "Producto De Linea", 1500}}},
        CasoGrilla{"nombre_de_articulos_con_blancos_delante",
                   "IR",
                   "",
                   "",
                   Claves{{"NombreArticulos", "  aRTICULO"}},
                   false,
                   {{0, "  Articulo", 1500}}},
        CasoGrilla{"dvpe_muestra_lotes_y_series",
                   "DVPE",
                   "",
                   "",
                   {},
                   false,
                   {{21, "Nro. Lote", 1200}, {22, "Nro. Serie", 1300}}},
        CasoGrilla{"ventas_con_medidas",
                   "FC",
                   "  FC",
                   "VENTAS",
                   {},
                   true,
                   {{1, "Descripción", 2900},
                    {3, "Espesor", 700},
                    {4, "Ancho", 700},
                    {8, "Largo", 700},
                    {12, "UD", 400},
                    {13, "Importe", 900},
                    {14, "Importe", 0},
                    {87, "ML/M2", 1000}}},
        CasoGrilla{"ventas_sin_medidas",
                   "FC",
                   "  FC",
                   "VENTAS",
                   {},
                   false,
                   {{3, "", 0},
                    {4, "", 0},
                    {8, "AuxCoeficiente", 0},
                    {12, "", 0},
                    {13, "", 0},
                    {14, "Importe", 1100},
                    {87, "", 0}}},
        CasoGrilla{"medidas_solo_en_ventas",
                   "RM",
                   "  RM",
                   "STOCK",
                   {},
                   true,
                   {{3, "", 0}, {8, "AuxCoeficiente", 0}}},
        CasoGrilla{"equivalencia_de_unidades",
                   "IR",
                   "  IR",
                   "STOCK",
                   Claves{{"ConfirmaUDEquiv", "SI"}},
                   false,
                   {{9, "UDEquiv", 700}, {10, "Cant. Equiv", 900}}},
        CasoGrilla{"combustible_en_ventas",
                   "FC",
                   "  FC",
                   "VENTAS",
                   Claves{{"TransporteCombustibles", "SI"}},
                   false,
                   {{93, "ITC", 1000}}},
        CasoGrilla{"combustible_en_stock_no_se_toca",
                   "IR",
                   "  IR",
                   "STOCK",
                   Claves{{"TransporteCombustibles", "SI"}},
                   false,
                   {{93, "", kAnchoPrevio93}}},
        CasoGrilla{
            "descuento_de_compras_recortado",
            "OC",
            "  OC",
            "COMPRAS",
            Claves{{"ComprasDescuentoPorArticulo", " SI "}},
            false,
            {{0, "Código", 1400}, {1, "Descripción", 2600}, {11, "% Dto.", 500}, {14, "Importe", 1000}}},
        CasoGrilla{"descuento_de_ventas_sin_recortar",
                   "FC",
                   "  FC",
                   "VENTAS",
                   Claves{{"V_DescuentoPorArticulos", " SI"}},
                   false,
                   {{11, "% Dto.", 0}, {14, "Importe", 1100}}},
        // A type without its row has no system: no price list per line, the headers outside STOCK.
        CasoGrilla{"tipo_sin_fila",
                   "ZZ",
                   "",
                   "",
                   Claves{{"V_ListaPreciosPorItemArticulos", "SI"}},
                   false,
                   {{1, "Descripción", 2900}, {2, "Lista", 0}, {11, "% Dto.", 0}, {18, "TOTAL", 1000}}},
        CasoGrilla{"tipo_con_blancos_se_encuentra_recortado",
                   " IR ",
                   "  IR",
                   "STOCK",
                   {},
                   false,
                   {{1, "Descripción", 4520}}}),
    [](const auto& info) { return std::string(info.param.nombre); });

// The whole header row and every width in STOCK without keys: the readers address these columns by
// number, so a header or a width out of place is a fault even where no case above looks.
TEST_F(CptesPrueba, EnStockCadaColumnaTieneSuCabeceraYSoloLasVisiblesTienenAncho) {
    // The row code carries leading blanks while the type passed below is plain 'IR'; the layout
    // still comes out in STOCK.
    PoneSistema("  IR", "STOCK");
    // Every non-empty header the layout must write. A column missing from this map must read as an
    // empty QString, so an unexpected header anywhere also fails.
    const std::map<long, QString> cabeceras{{0, "Código"},
                                            {1, "Descripción"},
                                            {2, "Lista"},
                                            {5, "UD"},
                                            {6, "Dep."},
                                            {7, "Cant."},
                                            {8, "AuxCoeficiente"},
                                            {14, "Importe"},
                                            {15, "Total"},
                                            {16, "AuxEsExento"},
                                            {17, "AuxPrecioSinIVA"},
                                            {19, "AuxPideSerie"},
                                            {20, "AuxPidelote"},
                                            {21, "AuxNroLote"},
                                            {22, "AuxNroSerie"},
                                            {23, "AuxRestoPorAplicar"},
                                            {24, "AuxTipoArticulo"},
                                            {25, "AuxRubroArticulo"},
                                            {26, "AuxListaConIVA"},
                                            {27, "AuxPrecioConIVA"},
                                            {28, "AuxCantidadInsumo"},
                                            {29, "AuxImporteDescuentoArticulo"},
                                            {30, "AuxTipoCoeficiente"},
                                            {31, "AuxStockDisponible"},
                                            {32, "AuxStockMinimo"},
                                            {33, "IVA"},
                                            {34, "AuxCpteOrigen"},
                                            {35, "AuxIdCpteOrigen"},
                                            {36, "Lote_Origen"},
                                            {37, "Lote_Aduana"},
                                            {63, "Bl/Pq"},
                                            {83, "PideMedidas"},
                                            {84, "LargoAnt"},
                                            {88, "EnComodato"},
                                            {89, "MKBaseFamilia"},
                                            {90, "CodError"},
                                            {91, "Moneda"},
                                            {92, "Cotizacion"},
                                            {95, "AuxSecuenciaOrigen"},
                                            {96, "AuxRedondeoLinea"},
                                            {97, "Cod.Proveedor"},
                                            {98, "ColorDefault"},
                                            {99, "SexoDefault"},
                                            {100, "AuxCodigoPercepcion"}};
    // The only columns allowed a width. 1500 is w(15) and 4520 is the STOCK description worked out
    // in the cases above. Column 93 keeps the grid's default, because the grid is fresh and STOCK
    // leaves that column as found. All other columns must be exactly 0.
    const std::map<long, long> anchos{{0, 1500},
                                      {1, 3900 + 1100 - 480},
                                      {5, 800},
                                      {7, 1300},
                                      {33, 1000},
                                      {63, 500},
                                      {93, controles::FlexGrid::AnchoPorDefecto},
                                      {97, 1100}};
    // A fresh grid with no lines or widths set, unlike the parameterized test.
    controles::FlexGrid grilla;
    ClsCmnCptes c;
    // No article edit box is passed. The task and other-concepts grids raise error 91 without
    // their box, but the article grid is laid out here without one.
    c.InicializaGrids(nullptr, &grilla, nullptr, nullptr, nullptr, nullptr, medidor, "IR");
    ASSERT_EQ(grilla.Cols(), 101);
    for (long col = 0; col < 101; ++col) {
        const auto cabecera = cabeceras.find(col);
        EXPECT_EQ(grilla.TextMatrix(0, col), cabecera == cabeceras.end() ? QString() : cabecera->second)
            << "header of column " << col;
        const auto ancho = anchos.find(col);
        EXPECT_EQ(grilla.ColWidth(col), ancho == anchos.end() ? 0 : ancho->second)
            << "width of column " << col;
        // Columns 0 and 1 are left-center aligned; every column after them must keep the general
        // alignment.
        if (col > 1) {
            EXPECT_EQ(grilla.ColAlignment(col), controles::flexAlignGeneral) << col;
        }
    }
}

// Laying out twice with the same ClsCmnCptes and grid must repeat every header and width, and must
// clear what was typed in between.
TEST_F(CptesPrueba, UnaSegundaDisposicionSeguidaDaLoMismo) {
    PoneSistema("  TR", "STOCK");
    controles::FlexGrid grilla;
    ClsCmnCptes c;
    c.InicializaGrids(nullptr, &grilla, nullptr, nullptr, nullptr, nullptr, medidor, "TR");
    // Header and width of each column after the first layout, indexed by column number.
    std::vector<std::pair<QString, long>> primera;
    for (long col = 0; col < grilla.Cols(); ++col)
        primera.emplace_back(grilla.TextMatrix(0, col), grilla.ColWidth(col));
    // A code typed into the blank row, which the second layout must wipe.
    grilla.SetTextMatrix(1, 0, "ART1");
    c.InicializaGrids(nullptr, &grilla, nullptr, nullptr, nullptr, nullptr, medidor, "TR");
    // The column count is asserted because the loop below indexes primera, which holds one entry
    // per column of the first layout.
    ASSERT_EQ(grilla.Cols(), 101);
    ASSERT_EQ(grilla.Rows(), 2);
    EXPECT_EQ(grilla.TextMatrix(1, 0), "");
    for (long col = 0; col < grilla.Cols(); ++col) {
        EXPECT_EQ(grilla.TextMatrix(0, col), primera[static_cast<size_t>(col)].first) << col;
        EXPECT_EQ(grilla.ColWidth(col), primera[static_cast<size_t>(col)].second) << col;
    }
}

// With a form-based measurer, the widths come from the form's font instead of the test's 100 twips
// per character.
TEST_F(CptesPrueba, ConUnFormularioLosAnchosSonLosDeSuLetraEnTwips) {
    QWidget formulario;
    const controles::MedidaDeFormulario medida(formulario);
    controles::FlexGrid grilla;
    ClsCmnCptes c;
    c.InicializaGrids(nullptr, &grilla, nullptr, nullptr, nullptr, nullptr, medida, "IR");
    // The pixel advance of 15 'X' characters times 15 twips per pixel; for example, an advance of
    // 105 pixels gives 1575. Column 0 is the same 15-character column that measures w(15) = 1500
    // in the other tests.
    const long w15 = QFontMetrics(formulario.font()).horizontalAdvance(QString(15, 'X')) * 15L;
    // Guards against a font that measures nothing, which would let the equality below pass with a
    // zero width.
    EXPECT_GT(w15, 0);
    EXPECT_EQ(grilla.ColWidth(0), w15);
}

}  // namespace
