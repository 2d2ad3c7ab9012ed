// Loading a stored voucher: what each column of a loaded article row holds, by voucher letter,
// currency conversion, final prices and side; the article master's data; the measures of a timber
// sale; the proforma and exempt rules.
#include "CargaPrueba.h"

namespace {

using operador::vbOK;
using prueba::CargaPrueba;
using prueba::Llamada;
using prueba::Valores;
namespace GA = GrillaArticulos;

// Adds nothing to CargaPrueba; it only groups the row tests under their own suite name, and Google
// Test builds a fresh fixture for each test.
class CargaFilas : public CargaPrueba {};

// ---- unit price and price with VAT by letter

struct CasoLetra {
    // Also becomes the generated test's name, so it must be unique across the cases and made only
    // of letters, digits and underscores.
    const char* nombre;
    const char* condivaEmisor;  // nullptr: the key is missing
    // Written into the header's CondicionIva; the A cases use "1" and the B and C cases use "3".
    const char* condicionCliente;
    // When true, the case turns on the PreciosFinales setting before the header is written.
    bool preciosFinales;
    // Passed to the load call; with the header's Cotizacion of 2 it doubles the amounts, as in
    // BConvertido where 121 becomes 242.
    bool convertir;
    // Raw SQL for the line's exento column, so "NULL" stores no value; the tests expect it to act
    // like "1" and leave the VAT price empty.
    const char* exento;
    // The line's stored Importe; the net price stored beside it is 100, so 121 is a price with 21
    // percent VAT.
    const char* importe;
    const char* precio;  // column 14
    const char* conIva;  // column 27; "" untouched
};
// Google Test finds this overload by argument lookup and prints only the case name in failure
// messages instead of the struct's raw bytes.
void PrintTo(const CasoLetra& c, std::ostream* os) {
    *os << c.nombre;
}

// Runs the one test below once for each CasoLetra of the instantiation.
class PrecioPorLetra : public CargaPrueba, public ::testing::WithParamInterface<CasoLetra> {};

TEST_P(PrecioPorLetra, ElPrecioYElPrecioConIvaSegunLaLetra) {
    const CasoLetra& c = GetParam();
    // Leaving CONDIVA unset is its own case, and it is expected to behave like an emitter with
    // condition "2".
    if (c.condivaEmisor) PoneCfg("CONDIVA", c.condivaEmisor);
    if (c.preciosFinales) PoneCfg("PreciosFinales", "SI");
    // Cotizacion is 2 in every case, so only the convertir flag decides whether the amounts are
    // doubled.
    Cabecera({{"CondicionIva", c.condicionCliente}, {"Cotizacion", "2"}});
    // A discounted line keeps the price of this step under final prices too.
    Linea("A1", "1",
          {{"exento", c.exento},
           {"Importe", c.importe},
           {"Importe_S_IVA", "100"},
           {"Impuestos", "1.5"},
           {"PorcDto", "10"},
           {"Total", "1"}});
    Llamada l;
    l.convertir = c.convertir;
    // The assertion stops the case if the load fails, so the column checks never read a grid that
    // was not filled.
    ASSERT_TRUE(Carga(l));
    // For an A voucher without final prices the net 100 is shown; under final prices, or for B and
    // C, the stored 121 stays, and it is doubled when converted.
    EXPECT_EQ(A(1, GA::Precio), c.precio);
    // Among these cases only non-exempt B lines fill this column: 121 as stored, 119.5 under final
    // prices (121 less the 1.5 of Impuestos), and 242 when converted.
    EXPECT_EQ(A(1, GA::PrecioConIva), c.conIva);
}

// The lambda makes each case's nombre the suffix of its test name, such as
// PorCondicion/PrecioPorLetra.ElPrecioYElPrecioConIvaSegunLaLetra/BConvertido.
INSTANTIATE_TEST_SUITE_P(
    PorCondicion, PrecioPorLetra,
    ::testing::Values(
        CasoLetra{"ANeto", "1", "1", false, false, "0", "121", "100", ""},
        CasoLetra{"AConPreciosFinales", "1", "1", true, false, "0", "121", "121", ""},
        CasoLetra{"AYaNeto", "1", "1", false, false, "0", "100", "100", ""},
        CasoLetra{"B", "1", "3", false, false, "0", "121", "121", "121"},
        CasoLetra{"BConPreciosFinalesSinImpuestos", "1", "3", true, false, "0", "121", "121", "119.5"},
        CasoLetra{"BExento", "1", "3", false, false, "1", "121", "121", ""},
        CasoLetra{"BExentoSinDato", "1", "3", false, false, "NULL", "121", "121", ""},
        CasoLetra{"BConvertido", "1", "3", false, true, "0", "121", "242", "242"},
        CasoLetra{"C", "2", "3", false, false, "0", "121", "121", ""},
        CasoLetra{"SinCondicionDelEmisorEsC", nullptr, "3", false, false, "0", "121", "121", ""}),
    [](const auto& info) { return std::string(info.param.nombre); });

// ---- costs, taxes and totals

TEST_F(CargaFilas, ConConversionLosImportesSeMultiplicanPorLaCotizacion) {
    // Final prices are on here, and the expected Total is still just the stored 121 times the
    // Cotizacion of 2.
    PoneCfg("PreciosFinales", "SI");
    Cabecera({{"Cotizacion", "2"}});
    Linea("A1", "1",
          {{"Costo", "10"},
           {"Importe_S_IVA", "50"},
           {"Impuestos", "1.5"},
           {"iTC", "0.25"},
           {"Total", "121"},
           {"IdLista", R("3")}});
    // List 3 holds A1 with VAT included, so an empty ListaConIva below comes from the conversion
    // and not from a missing list row.
    Inserta("V_MA_PRECIOS",
            {{"IDLISTA", R("3")}, {"TIPOLISTA", "'V'"}, {"IDARTICULO", R("A1", 25)}, {"CONIVA", "1"}});
    Llamada l;
    l.convertir = true;
    ASSERT_TRUE(Carga(l));
    // Each amount is the stored one times 2: cost 10, net 50, taxes 1.5, iTC 0.25 and total 121.
    EXPECT_EQ(A(1, GA::Costo), "20");
    EXPECT_EQ(A(1, GA::PrecioSinIva), "100");
    EXPECT_EQ(A(1, GA::Impuestos), "3");
    EXPECT_EQ(A(1, GA::Itc), "0.5");
    EXPECT_EQ(A(1, GA::Total), "242");
    EXPECT_EQ(A(1, GA::ListaConIva), "") << "with conversion the list is not looked at";
}

// Three lines of the same article differ only in their list, so the flag comes from the list rows.
TEST_F(CargaFilas, UnaListaDePreciosDiceSiIncluyeIva) {
    // The lookup matches on list, type 'V' and article, so each list row is written with all
    // three.
    Inserta("V_MA_PRECIOS",
            {{"IDLISTA", R("3")}, {"TIPOLISTA", "'V'"}, {"IDARTICULO", R("A1", 25)}, {"CONIVA", "1"}});
    Inserta("V_MA_PRECIOS",
            {{"IDLISTA", R("4")}, {"TIPOLISTA", "'V'"}, {"IDARTICULO", R("A1", 25)}, {"CONIVA", "0"}});
    Cabecera();
    // Only the first line carries amounts; final prices are off, so its TotalFinal of 242 must not
    // replace the stored Total of 200.
    Linea("A1", "2", {{"IdLista", R("3")}, {"Importe", "100"}, {"Total", "200"}, {"TotalFinal", "242"}});
    Linea("A1", "2", {{"IdLista", R("4")}});
    Linea("A1", "2", {{"IdLista", R("5")}});
    ASSERT_TRUE(Carga());
    // A list whose CONIVA is 1 loads as "-1" and one with 0 loads as "0"; an article missing from
    // the list also gives "0".
    EXPECT_EQ(A(1, GA::ListaConIva), "-1");
    EXPECT_EQ(A(2, GA::ListaConIva), "0");
    EXPECT_EQ(A(3, GA::ListaConIva), "0") << "a list without the article";
    EXPECT_EQ(A(1, GA::Lista), "3");
    EXPECT_EQ(A(1, GA::Precio), "100") << "without final prices the stored amounts stay";
    EXPECT_EQ(A(1, GA::Total), "200");
}

// One load under final prices: the stored amounts of a two-unit line at 21 percent VAT, and the
// columns expected from them.
struct CasoFinal {
    const char* nombre;
    // Raw SQL for IdLista: a padded list code present in V_MA_PRECIOS, or "NULL" for a line
    // without a list.
    const char* lista;
    const char* total;
    // "NULL" is a line saved without its final total, which the load then works out.
    const char* totalFinal;
    const char* dto;
    // The voucher type of the call; with destino it selects the case of a credit note made from an
    // invoice.
    const char* tc;
    const char* destino;
    // Expected in both Total and TotalLinea.
    const char* columna15;
    const char* columna14;
    const char* importe = "100";  // the price; above the net price of 100, priced with VAT
};
void PrintTo(const CasoFinal& c, std::ostream* os) {
    *os << c.nombre;
}

class PreciosFinales : public CargaPrueba, public ::testing::WithParamInterface<CasoFinal> {};

TEST_P(PreciosFinales, ElTotalFinalYElPrecioQueSaleDeEl) {
    const CasoFinal& c = GetParam();
    PoneCfg("PreciosFinales", "SI");
    // List 1 exists for A1 with no CONIVA given, and the cases with a list point at it.
    Inserta("V_MA_PRECIOS", {{"IDLISTA", R("1")}, {"TIPOLISTA", "'V'"}, {"IDARTICULO", R("A1", 25)}});
    Llamada l;
    l.tc = c.tc;
    l.destino = c.destino;
    // The header gets the call too, so it is saved with the case's voucher type and destination.
    Cabecera({{"CondicionIva", "1"}}, l);
    Linea("A1", "2",
          {{"IdLista", c.lista},
           {"Importe_S_IVA", "100"},
           {"Importe", c.importe},
           {"AlicIVA", "21"},
           {"Total", c.total},
           {"TotalFinal", c.totalFinal},
           {"PorcDto", c.dto}},
          l);
    ASSERT_TRUE(Carga(l));
    // A missing final total is the net total plus 21 percent: 200 gives 242 and a discounted 180
    // gives 217.8; with a price of 121 that already holds VAT, 121 less 10 percent times 2 also
    // gives 217.8.
    EXPECT_EQ(A(1, GA::Total), c.columna15);
    // With a list and a final total above the total (242 over 200), the price is 242 / 2 = 121.00.
    // A final total no higher than the total keeps 100, FC to NC keeps 200 and 100, and without a
    // list a total of 200 gives 100.00.
    EXPECT_EQ(A(1, GA::Precio), c.columna14);
    EXPECT_EQ(A(1, GA::TotalLinea), c.columna15) << "a final total already holds every tax";
}

INSTANTIATE_TEST_SUITE_P(
    ConYSinLista, PreciosFinales,
    ::testing::Values(
        CasoFinal{"ConLista", "'   1'", "200", "242", "0", "NP", "", "242", "121.00"},
        CasoFinal{"ConListaNotaDeCreditoDeFactura", "'   1'", "200", "242", "0", "FC", "NC", "200", "100"},
        CasoFinal{"ConListaFinalNoMayor", "'   1'", "242", "242", "0", "NP", "", "242", "100"},
        CasoFinal{"SinListaDelTotal", "NULL", "200", "242", "0", "NP", "", "242", "100.00"},
        CasoFinal{"SinListaConDescuento", "NULL", "200", "242", "10", "NP", "", "242", "100"},
        CasoFinal{"SinListaSinTotal", "NULL", "0", "242", "0", "NP", "", "242", "121.00"},
        // A line saved without its final total: worked out from its net price and rate.
        CasoFinal{"SinListaSinTotalFinal", "NULL", "0", "NULL", "0", "NP", "", "242", "121.00"},
        CasoFinal{"ConListaSinTotalFinal", "'   1'", "200", "NULL", "0", "NP", "", "242", "121.00"},
        // Without it, a discounted line's final total is its discounted net total with VAT.
        CasoFinal{"SinListaConDescuentoSinTotalFinal", "NULL", "180", "NULL", "10", "NP", "", "217.8", "100"},
        CasoFinal{"ConListaConDescuentoSinTotalFinal", "'   1'", "180", "NULL", "10", "NP", "", "217.8",
                  "108.90"},
        CasoFinal{"SinListaSinTotalesConDescuento", "NULL", "0", "NULL", "10", "NP", "", "217.8", "108.90"},
        // Priced with VAT, its total already holds it: its price less its discount, times its quantity.
        CasoFinal{"SinListaConIvaSinTotalFinal", "NULL", "242", "NULL", "0", "NP", "", "242", "121.00",
                  "121"},
        CasoFinal{"SinListaConIvaConDescuentoSinTotalFinal", "NULL", "217.8", "NULL", "10", "NP", "", "217.8",
                  "121", "121"}),
    [](const auto& info) { return std::string(info.param.nombre); });

// The price would come from the final total divided by the quantity; with a quantity of 0 the load
// warns and keeps the stored price of 100.
TEST_F(CargaFilas, UnaLineaSinCantidadNoDivideYSeAvisa) {
    PoneCfg("PreciosFinales", "SI");
    Cabecera();
    Linea("A1", "0", {{"Importe", "100"}, {"Total", "0"}, {"TotalFinal", "242"}});
    Operador().EsperaMensaje(
        "La línea del artículo A1 no tiene cantidad: su precio unitario queda como estaba.", vbOK,
        "Aviso al operador");
    ASSERT_TRUE(Carga());
    EXPECT_EQ(A(1, GA::Precio), "100");
    // Under final prices the Total column still shows the final 242.
    EXPECT_EQ(A(1, GA::Total), "242");
}

// A line total for 4 units: 100 plus taxes 2 and iTC 0.5 per unit gives 100 + 2.5 × 4 = 110. A
// sale under final prices keeps 100, while a purchase adds the taxes even then.
TEST_F(CargaFilas, ElTotalConImpuestosSumaLosInternosPorUnidad) {
    struct Caso {
        const char* nombre;
        bool compras;
        bool preciosFinales;
        const char* total18;
    };
    for (const Caso& c :
         {Caso{"Venta", false, false, "110"}, Caso{"VentaConPreciosFinales", false, true, "100"},
          Caso{"CompraConPreciosFinales", true, true, "110"}}) {
        SCOPED_TRACE(c.nombre);
        // Each case clears the vouchers and the settings, so the previous case's voucher and its
        // PreciosFinales setting do not carry into the next.
        Ejecuta(QStringList{"DELETE FROM V_MV_CPTE", "DELETE FROM V_MV_CPTEINSUMOS", "DELETE FROM C_MV_CPTE",
                            "DELETE FROM C_MV_CPTEINSUMOS", "DELETE FROM TA_CONFIGURACION"});
        if (c.preciosFinales) PoneCfg("PreciosFinales", "SI");
        Llamada l;
        // OC with compras set and a supplier makes the voucher a purchase; NP is the sale.
        l.tc = c.compras ? "OC" : "NP";
        l.compras = c.compras;
        l.proveedor = "P1";
        Cabecera({}, l);
        Linea("A1", "4", {{"Total", "100"}, {"TotalFinal", "100"}, {"Impuestos", "2"}, {"iTC", "0.5"}}, l);
        ASSERT_TRUE(Carga(l));
        EXPECT_EQ(A(1, GA::TotalLinea), c.total18);
    }
}

TEST_F(CargaFilas, UnaCompraSeValuaAlCostoDelMaestroYLlevaSuListaYCodigo) {
    // The master's cost of 12.5 is what the first line must show over its own 10.
    Articulo("A1", {{"Costo", "12.5"}});
    Llamada l;
    l.tc = "OC";
    l.compras = true;
    l.proveedor = "P1";
    Cabecera({{"Cotizacion", "2"}}, l);
    Linea("A1", "1",
          {{"Costo", "10"},
           {"Precio_Lista", "50"},
           {"CodigoArtProveedor", "' PR-1'"},
           {"PorcDto", "5"},
           {"IdLista", R("1")},
           {"IdUnidad", R("CJ")},
           {"Equiv_UDBase", "NULL"}},
          l);
    // An article missing from the master shows no cost even though the line stores 10, and a NULL
    // list price shows as empty.
    Linea("SINMAESTRO", "1", {{"Costo", "10"}, {"Precio_Lista", "NULL"}}, l);
    ASSERT_TRUE(Carga(l));
    EXPECT_EQ(A(1, GA::Costo), "12.5");
    EXPECT_EQ(A(2, GA::Costo), "");
    EXPECT_EQ(A(1, GA::PrecioLista), "50");
    EXPECT_EQ(A(2, GA::PrecioLista), "");
    // The supplier code keeps its leading space, while the presentation and lot origin fields
    // elsewhere are expected trimmed.
    EXPECT_EQ(A(1, GA::ArticuloProveedor), " PR-1");
    EXPECT_EQ(A(1, GA::Coeficiente), "1") << "a line without coefficient counts one to one";
    // In a purchase the discount, list, EnComodato and depot columns stay blank, even though the
    // line stores a discount and a list.
    for (long col : {GA::PorcentajeDescuento, GA::Lista, GA::EnComodato, GA::Deposito})
        EXPECT_EQ(A(1, col), "") << "column " << col;

    // The same voucher is loaded again with conversion: the list price of 50 times the Cotizacion
    // of 2.
    l.convertir = true;
    ASSERT_TRUE(Carga(l));
    EXPECT_EQ(A(1, GA::PrecioLista), "100");
}

// ---- lots, VAT, the voucher it came from

TEST_F(CargaFilas, LosLotesNoVienenDeUnPedido) {
    // Lot, serial, customs and origin values as quoted SQL; the origin is padded and expected
    // trimmed.
    const Valores lotes{
        {"Nro_Lote", "'L1'"}, {"Nro_Serie", "'S1'"}, {"CONTROLADOPOR", "'ADU'"}, {"IdOrigen", "'  AR'"}};
    // The lowercase "np" checks that the order type is compared without case.
    for (const char* tc : {"NP", "np", "RM"}) {
        SCOPED_TRACE(tc);
        // Each round writes a new voucher into the same tables, so the old lines are removed
        // first.
        Ejecuta(QStringList{"DELETE FROM V_MV_CPTE", "DELETE FROM V_MV_CPTEINSUMOS"});
        Llamada l;
        l.tc = tc;
        Cabecera({}, l);
        Linea("A1", "1", lotes, l);
        // A2 carries no lot data; only the first row is checked.
        Linea("A2", "1", {}, l);
        ASSERT_TRUE(Carga(l));
        const bool pedido = QString(tc).compare("NP", Qt::CaseInsensitive) == 0;
        EXPECT_EQ(A(1, GA::NroLote), pedido ? "" : "L1");
        EXPECT_EQ(A(1, GA::NroSerie), pedido ? "" : "S1");
        EXPECT_EQ(A(1, GA::LoteAduana), pedido ? "" : "ADU");
        EXPECT_EQ(A(1, GA::LoteOrigen), pedido ? "" : "AR");
        // The source voucher column is expected to hold the same value for orders and delivery
        // notes alike.
        EXPECT_EQ(A(1, GA::ComprobanteFuente), "000100000042X");
    }
}

// The first line's rate of 0 gives way to the master's 21, and the second line's 10.5 is kept.
TEST_F(CargaFilas, ElIvaDeLaLineaGanaAlDelArticuloSoloSiTiene) {
    Articulo("A1", {{"TasaIVA", "21"}});
    Cabecera();
    Linea("A1", "1", {{"AlicIVA", "0"}, {"exento", "1"}});
    Linea("A1", "1", {{"AlicIVA", "10.5"}});
    ASSERT_TRUE(Carga());
    EXPECT_EQ(A(1, GA::Iva), "21");
    EXPECT_EQ(A(2, GA::Iva), "10.5");
    // Yes/no columns load true as "-1" and false as "0".
    EXPECT_EQ(A(1, GA::EsExento), "-1") << "the line's own exempt mark";
    EXPECT_EQ(A(2, GA::EsExento), "0");
}

// ---- the article master

TEST_F(CargaFilas, ElMaestroDaLasMarcasCuentasYTasaDelArticulo) {
    // Set before the fixture object is built, because that is when the default rate is read.
    PoneCfg("PIVA", "10.5");
    cls.emplace();  // reads the default rate when it is made
    // The padded type code matches the article's idTipo, so the row can show the type's
    // description "Insumo".
    Ejecuta("INSERT INTO V_ta_TipoArticulo (Tipo, Descripcion) VALUES ('  T1', 'Insumo')");
    // Padded text fields are expected trimmed, NULL flags load as "0", and a TasaIVA of 0 counts
    // as no rate.
    Articulo("A1", {{"idTipo", R("T1")},
                    {"Presentacion", "' Caja x 12 '"},
                    {"exento", "1"},
                    {"USASERIE", "1"},
                    {"USALOTE", "0"},
                    {"PERECEDERO", "NULL"},
                    {"UsaTalle", "NULL"},
                    {"PIDEEQUIVALENCIA", "1"},
                    {"PESABLE", "1"},
                    {"codigobarra", "' 779 '"},
                    {"CuentaContable", "'1.1.5'"},
                    {"CodigoArtProveedor", "'P-9'"},
                    {"TasaIVA", "0"}});
    Cabecera();
    // A box of 12 base units, with a quantity of 12 in base units.
    Linea("A1", "1",
          {{"Importe_S_IVA", "12.5"},
           {"IdUnidad", R("CJ")},
           {"IdUnidadBase", R("UN")},
           {"Equiv_UDBase", "12"},
           {"CantidadUd", "12"},
           {"Presentacion", "NULL"}});
    // No base unit and no coefficient, but a presentation of its own.
    Linea("A1", "1", {{"IdUnidadBase", "NULL"}, {"Presentacion", "'Suelto'"}, {"Equiv_UDBase", "NULL"}});
    // Only a coefficient of 6 is given, and the row is still expected to show 1.
    Linea("A1", "1", {{"Equiv_UDBase", "6"}});
    Linea("SINMAESTRO", "1", {{"Equiv_UDBase", "NULL"}});
    ASSERT_TRUE(Carga());
    EXPECT_EQ(A(1, GA::DescripcionTipoArticulo), "Insumo");
    EXPECT_EQ(A(1, GA::Presentacion), "Caja x 12");
    EXPECT_EQ(A(2, GA::Presentacion), "Suelto") << "the line's own presentation wins";
    EXPECT_EQ(A(1, GA::PideSerie), "-1");
    EXPECT_EQ(A(1, GA::PideLote), "0");
    EXPECT_EQ(A(1, GA::Perecedero), "0");
    EXPECT_EQ(A(1, GA::PideTalle), "0");
    EXPECT_EQ(A(1, GA::PideEquivalencia), "-1");
    EXPECT_EQ(A(1, GA::Pesable), "-1");
    EXPECT_EQ(A(1, GA::CodigoBarras), "779");
    EXPECT_EQ(A(1, GA::CuentaContable), "1.1.5");
    EXPECT_EQ(A(1, GA::CodProveedor), "P-9");
    EXPECT_EQ(A(1, GA::Iva), "10.5") << "an article without rate takes the default one";
    EXPECT_EQ(A(1, GA::PrecioSinIvaGrabado), "12.5");
    EXPECT_EQ(A(1, GA::TipoCoeficiente), "*");
    // The coefficient is base units per line unit; the quantity in base units is the other column.
    EXPECT_EQ(A(1, GA::Coeficiente), "12");
    EXPECT_EQ(A(1, GA::CantidadEquivalente), "12");
    EXPECT_EQ(A(1, GA::UnidadEquivalente), "UN");
    EXPECT_EQ(A(1, GA::UnidadBase), "UN");
    EXPECT_EQ(A(2, GA::Coeficiente), "1") << "a line without coefficient";
    EXPECT_EQ(A(2, GA::UnidadBase), "UN") << "without base unit, the row's unit";
    EXPECT_EQ(A(3, GA::Coeficiente), "1") << "a line in its base unit";
    EXPECT_EQ(A(4, GA::Coeficiente), "1");
    EXPECT_EQ(A(4, GA::PideSerie), "") << "an article missing from the master gives no flags";
}

TEST_F(CargaFilas, ConLotesAutomaticosTodoArticuloPideLote) {
    // With automatic lot assignment on, the row asks for a lot even though the master's USALOTE is
    // 0.
    gAsignacionAutomaticaDeLoteINGOP = true;
    Articulo("A1", {{"USALOTE", "0"}});
    Cabecera();
    Linea("A1", "1");
    ASSERT_TRUE(Carga());
    EXPECT_EQ(A(1, GA::PideLote), "-1");
}

// ---- quantities loaded negated

TEST_F(CargaFilas, UnRemitoParaUnaNotaDeCreditoCargaSusCantidadesNegativas) {
    // With partial delivery on, the loaded quantity of A1 is its 10 less the 4 already taken by
    // the invoice line below.
    PoneCfg("EntregaParcialRemito", "SI");
    struct Caso {
        const char* tc;
        const char* destino;
        int32_t reparto;
    };
    // The order to invoice case carries a reparto of -98, and its quantities are expected negated
    // as well.
    for (const Caso& c : {Caso{"RM", "NC", 0}, Caso{"RM", "NCFP", 0}, Caso{"NP", "FC", -98}}) {
        SCOPED_TRACE(std::string(c.tc) + " " + c.destino);
        Ejecuta(QStringList{"DELETE FROM V_MV_CPTE", "DELETE FROM V_MV_CPTEINSUMOS"});
        Llamada l;
        l.tc = c.tc;
        l.destino = c.destino;
        l.idReparto = c.reparto;
        // The header's own IdReparto is 0, whatever the call carries.
        Cabecera({{"IdReparto", "0"}}, l);
        Linea("A1", "10", {}, l);
        Linea("A2", "3", {}, l);
        // An invoice line that points back at this voucher's A1 line through type, number and line
        // id, taking 4 of its 10.
        Inserta("V_MV_CPTEINSUMOS", {{"TC", R("FC")},
                                     {"IDCOMPROBANTE", T("000300000001A")},
                                     {"IdArticulo", R("A1", 25)},
                                     {"Cantidad", "4"},
                                     {"Tc_Origen", R(c.tc)},
                                     {"IdComprobante_Origen", T(l.numero)},
                                     {"Id_Origen", QString::number(IdLinea("A1"))}});
        ASSERT_TRUE(Carga(l));
        // 10 - 4 = 6, loaded as -6; nothing was taken from A2, so its 3 becomes -3.
        EXPECT_EQ(A(1, GA::Cantidad), "-6");
        EXPECT_EQ(A(2, GA::Cantidad), "-3") << "negated for every line of the call";
    }
}

// ---- the timber trade's measures

class Maderera : public CargaPrueba {
  protected:
    // The base setup runs first, then the timber globals are set; "TI" is the strip unit for these
    // tests.
    void SetUp() override {
        CargaPrueba::SetUp();
        gMaderera = true;
        gMadTiras = "TI";
    }
    // The text colour of a grid cell; the tests read 0 as shown and 0xFFFFFF as hidden.
    long Color(long fila, long col) const { return articulos.Celda(fila, col).colorTexto; }
};

// PIDEMEDIDAS is read without case ('SI' and 'si' both ask), while 'NO' and NULL load as "0".
TEST_F(Maderera, LasMedidasSeMuestranOSeOcultanSegunElArticulo) {
    Articulo("TIRA", {{"PIDEMEDIDAS", "'SI'"}});
    Articulo("TABLA", {{"PIDEMEDIDAS", "'si'"}});
    Articulo("CLAVO", {{"PIDEMEDIDAS", "'NO'"}});
    Articulo("TORNILLO", {{"PIDEMEDIDAS", "NULL"}});
    Cabecera();
    const Valores medidas{{"Espesor", "2"},
                          {"Ancho", "10"},
                          {"Equiv_UDBase", "3.5"},
                          {"Ud_Pr", R("M2")},
                          {"Importe_Ud", "100"}};
    // Only TIRA's unit matches gMadTiras, so its Equiv_UDBase of 3.5 is shown as its length.
    Linea("TIRA", "1", prueba::CargaPrueba::Con(medidas, {{"IdUnidad", R("TI")}}));
    Linea("TABLA", "1", prueba::CargaPrueba::Con(medidas, {{"IdUnidad", R("M2")}}));
    Linea("CLAVO", "1", medidas);
    Linea("TORNILLO", "1", medidas);
    ASSERT_TRUE(Carga());
    EXPECT_EQ(A(1, GA::PideMedidas), "1");
    EXPECT_EQ(A(1, GA::Espesor), "2");
    EXPECT_EQ(A(1, GA::Ancho), "10");
    EXPECT_EQ(A(1, GA::UnidadLineaGrabada), "TI");
    EXPECT_EQ(A(1, GA::Largo), "3.5") << "strips are sold by their length";
    EXPECT_EQ(A(1, GA::UnidadPrecio), "M2");
    EXPECT_EQ(A(1, GA::ImportePorUnidad), "100");
    EXPECT_EQ(Color(1, GA::Largo), 0);
    EXPECT_EQ(A(2, GA::PideMedidas), "1");
    // TABLA asks for measures too, but in M2 its length cell is hidden while its thickness stays
    // shown.
    EXPECT_EQ(Color(2, GA::Largo), 0xFFFFFF) << "another unit keeps its coefficient out of sight";
    EXPECT_EQ(Color(2, GA::Espesor), 0);
    // Rows of articles that do not ask for measures hide all three measure cells.
    for (long fila : {3L, 4L}) {
        EXPECT_EQ(A(fila, GA::PideMedidas), "0");
        for (long col : {GA::Espesor, GA::Ancho, GA::Largo}) EXPECT_EQ(Color(fila, col), 0xFFFFFF) << col;
    }
}

TEST_F(Maderera, SinMaderaOEnUnaCompraNoHayMedidas) {
    Articulo("TIRA", {{"PIDEMEDIDAS", "'SI'"}});
    Llamada compra;
    compra.tc = "OC";
    compra.compras = true;
    compra.proveedor = "P1";
    Cabecera({}, compra);
    Linea("TIRA", "1", {{"Espesor", "2"}, {"Ud_Pr", R("M2")}}, compra);
    // A purchase loads no measure columns, even for an article that asks for them.
    ASSERT_TRUE(Carga(compra));
    EXPECT_EQ(A(1, GA::PideMedidas), "");
    EXPECT_EQ(A(1, GA::Espesor), "");
    EXPECT_EQ(A(1, GA::UnidadPrecio), "");
    // With timber mode off, a sale of the same article loads none either.
    gMaderera = false;
    Cabecera();
    Linea("TIRA", "1", {{"Espesor", "2"}, {"Ud_Pr", R("M2")}});
    ASSERT_TRUE(Carga());
    EXPECT_EQ(A(1, GA::PideMedidas), "");
    EXPECT_EQ(A(1, GA::UnidadPrecio), "");
}

class UnionDeFilas : public Maderera {
  protected:
    // A piece of A1 in square metres, 2 by 10, at 100 the square metre.
    void Pieza(const QString& codigo, const QString& cantidad, const QString& largo, const QString& precio,
               const QString& total, const Valores& extra = {}, const Llamada& l = Llamada()) {
        // Quantity, length, price and total vary per piece; extra is applied over these defaults,
        // which the tests use to change Cant_BL or one compared field.
        Linea(codigo, cantidad,
              Con({{"IdUnidad", R("M2")},
                   {"Espesor", "2"},
                   {"Ancho", "10"},
                   {"Equiv_UDBase", largo},
                   {"Ud_Pr", R("M2")},
                   {"Importe_Ud", "100"},
                   {"Importe", precio},
                   {"Total", total},
                   {"Cant_BL", "1.5"}},
                  extra),
              l);
    }
    void SetUp() override {
        Maderera::SetUp();
        // M2 becomes the strip unit, so each piece's Equiv_UDBase is shown as its length.
        gMadTiras = "M2";
        // Bundles as the lines give them, not worked out from equivalences.
        for (const char* a : {"A1", "B1", "*"})
            Articulo(a, {{"PIDEMEDIDAS", "'SI'"}, {"PIDEEQUIVALENCIA", "1"}});
    }
};

// Three pieces of length 2 at 50 and one of length 4 at 70 merge into one row of 4.
TEST_F(UnionDeFilas, DosPiezasIgualesQuedanEnUnaFila) {
    Cabecera();
    Pieza("A1", "3", "2", "50", "150");
    Pieza("A1", "1", "4", "70", "70");
    ASSERT_TRUE(Carga());
    // One A1 row followed by an empty one, so the second line added no row.
    EXPECT_EQ(Codigos(), QStringList({"A1", ""}));
    EXPECT_EQ(A(1, GA::Cantidad), "4");
    // The length is weighted by quantity: (3 × 2 + 1 × 4) / 4 = 2.5.
    EXPECT_EQ(A(1, GA::Largo), "2.5");
    EXPECT_EQ(A(1, GA::LargoAnterior), "2.5");
    // The price is the summed total over the summed quantity: (150 + 70) / 4 = 55.
    EXPECT_EQ(A(1, GA::Precio), "55");
    EXPECT_EQ(A(1, GA::PrecioSinIva), "55");
    EXPECT_EQ(A(1, GA::Total), "220");
    EXPECT_EQ(A(1, GA::TotalLinea), "220");
    EXPECT_EQ(A(1, GA::CantidadBultos), "3") << "the bundles of both lines";
}

// Each case changes one field of the second piece; any such difference keeps two rows, and the "*"
// article is not merged at all.
TEST_F(UnionDeFilas, SoloSeUnenLasPiezasIgualesEnTodoLoQueNoSeSuma) {
    struct Caso {
        const char* nombre;
        const char* codigo;
        Valores distinto;
    };
    for (const Caso& c :
         {Caso{"OtroAncho", "A1", {{"Ancho", "12"}}},
          Caso{"OtroPrecioPorUnidad", "A1", {{"Importe_Ud", "90"}}},
          Caso{"OtroLote", "A1", {{"Nro_Lote", "'L2'"}}},
          Caso{"OtroDeposito", "A1", {{"IdDeposito", R("2")}}},
          Caso{"OtroDescuento", "A1", {{"PorcDto", "5"}}}, Caso{"OtraLista", "A1", {{"IdLista", R("2")}}},
          Caso{"OtroIva", "A1", {{"AlicIVA", "10.5"}}}, Caso{"Exenta", "A1", {{"exento", "1"}}},
          Caso{"OtraSecuencia", "A1", {{"SECUENCIA", "2"}}}, Caso{"Comodin", "*", {}}}) {
        SCOPED_TRACE(c.nombre);
        Ejecuta(QStringList{"DELETE FROM V_MV_CPTE", "DELETE FROM V_MV_CPTEINSUMOS",
                            "DELETE FROM TA_CONFIGURACION"});
        // The settings were just deleted, so the depot setting is put back for the OtroDeposito
        // case to matter.
        PoneCfg("PideDepositoEnCptes", "SI");
        // A delivery note's lines carry their lots.
        Llamada l;
        l.tc = "RM";
        Cabecera({}, l);
        // Both pieces share sequence 1, so only the case's field tells them apart; OtraSecuencia
        // overrides it with 2.
        Pieza(c.codigo, "3", "2", "50", "150", {{"SECUENCIA", "1"}}, l);
        Pieza(c.codigo, "1", "4", "70", "70", Con({{"SECUENCIA", "1"}}, c.distinto), l);
        ASSERT_TRUE(Carga(l));
        // Unmerged pieces give this row count, and their quantities of 3 and 1 stay untouched.
        EXPECT_EQ(articulos.Rows(), 4);
        EXPECT_EQ(A(1, GA::Cantidad), "3");
        EXPECT_EQ(A(2, GA::Cantidad), "1");
    }
}

// An article under the proforma or exempt-by-law rule, and how it marks its row (columns 16, 33).
struct CasoRegla {
    // Written into the article's Descripabrev: "PROFORMA", optionally followed by a rate.
    const char* nombre;
    const char* abreviada;
    // Written into PROCEDENCIA; "EXENTO LEY" is the exempt-by-law mark.
    const char* procedencia;
    // The customer's VAT condition on the header.
    const char* condicionIva;
    // The destination type of the load call.
    const char* destino;
    // The expected EsExento value of the row.
    const char* exento;
    const char* iva;
};

// The proforma and exempt-by-law rules mark the row after the merge: two pieces that come alike from
// the voucher are one row, marked as the rules say.
TEST_F(UnionDeFilas, LasPiezasSeComparanComoVienenAntesDeLasReglasDeProformaYExentos) {
    for (const CasoRegla& c : {CasoRegla{"Proforma", "PROFORMA", "", "1", "FP", "1", "21"},
                               CasoRegla{"ProformaConTasa", "PROFORMA10.5", "", "1", "FP", "0", "10.5"},
                               CasoRegla{"ExentoPorLey", "", "EXENTO LEY", "3", "", "1", "21"}}) {
        SCOPED_TRACE(c.nombre);
        // The articles are updated, not deleted, so the fixture's measure flags stay and the
        // pieces can still merge.
        Ejecuta(QStringList{"DELETE FROM V_MV_CPTE", "DELETE FROM V_MV_CPTEINSUMOS",
                            "UPDATE V_MA_ARTICULOS SET TasaIVA = 21, Descripabrev = " + T(c.abreviada) +
                                ", PROCEDENCIA = " + T(c.procedencia)});
        Cabecera({{"CondicionIva", c.condicionIva}});
        // Both pieces are saved as not exempt, so they compare equal and only the merged row gets
        // the rule's mark.
        Pieza("A1", "3", "2", "50", "150", {{"exento", "0"}});
        Pieza("A1", "1", "4", "70", "70", {{"exento", "0"}});
        Llamada l;
        l.destino = c.destino;
        ASSERT_TRUE(Carga(l));
        EXPECT_EQ(Codigos(), QStringList({"A1", ""}));
        EXPECT_EQ(A(1, GA::Cantidad), "4");
        // PROFORMA with FP marks the row exempt at 21, and PROFORMA10.5 leaves it not exempt at
        // 10.5.
        EXPECT_EQ(A(1, GA::EsExento), c.exento);
        EXPECT_EQ(A(1, GA::Iva), c.iva);
    }
}

TEST_F(UnionDeFilas, UnaPiezaSeUneALaSuyaSinTocarLaFilaDeOtraLinea) {
    Cabecera();
    Pieza("A1", "3", "2", "50", "150", {{"Cant_BL", "1"}});
    // The B1 piece sits between the two A1 pieces.
    Pieza("B1", "1", "2", "50", "50", {{"Cant_BL", "7"}});
    Pieza("A1", "1", "4", "70", "70", {{"Cant_BL", "2"}});
    ASSERT_TRUE(Carga());
    EXPECT_EQ(Codigos(), QStringList({"A1", "B1", ""}));
    EXPECT_EQ(A(1, GA::Cantidad), "4");
    // The merged row's bundles are 1 + 2 = 3, while the B1 row keeps its own 7.
    EXPECT_EQ(A(1, GA::CantidadBultos), "3");
    EXPECT_EQ(A(2, GA::Cantidad), "1");
    EXPECT_EQ(A(2, GA::CantidadBultos), "7") << "the steps after the merge write the row merged into";
}

TEST_F(UnionDeFilas, PiezasQueSumanCeroNoSeUnenYSeAvisa) {
    Llamada l;
    l.tc = "RM";
    Cabecera({}, l);
    Pieza("A1", "5", "2", "50", "250", {}, l);
    // 5 and -5 sum to 0, so the load warns and keeps the pieces in separate rows.
    Pieza("A1", "-5", "2", "50", "-250", {}, l);
    Operador().EsperaMensaje("Las líneas del artículo A1 suman cantidad 0: se cargan en filas separadas.",
                             vbOK, "Aviso al operador");
    ASSERT_TRUE(Carga(l));
    EXPECT_EQ(Codigos(), QStringList({"A1", "A1", ""}));
    EXPECT_EQ(A(2, GA::Cantidad), "-5");
}

// ---- the row's quantities in the bundle, volume and weight units

TEST_F(CargaFilas, LasCantidadesEnBultosVolumenYPesoSeRecalculanDeLaFila) {
    // The unit codes the load is expected to use for bundles, volume and weight.
    gUnidadBL = "BL";
    gUnidadM3 = "M3";
    gUnidadKG = "KG";
    struct Caso {
        const char* nombre;
        const char* pideEquivalencia;  // the bundles as the line gives them
        const char* base;              // the line's base unit (column 9)
        const char* m3;                // column 62
        const char* bultos;            // column 63
        const char* kilos;             // column 64
    };
    // From the box equivalences, 4 boxes give 4 × 0.5 = 2 m³, 4 × 0.25 = 1 bundle and 4 × 2.5 = 10
    // kg. With PIDEEQUIVALENCIA 1 the line's 97 bundles stay, and a KG base gives the line's 11
    // base units as the weight.
    for (const Caso& c : {Caso{"DeLasEquivalencias", "0", "CJ", "2", "1", "10"},
                          Caso{"ConLosBultosDeLaLinea", "1", "CJ", "2", "97", "10"},
                          Caso{"EnSuBaseDeKilos", "0", "KG", "2", "1", "11"}}) {
        SCOPED_TRACE(c.nombre);
        // Deleting the articles lets each case write A1 with its own flag, and the equivalences
        // are cleared so each case inserts them fresh.
        Ejecuta(QStringList{"DELETE FROM V_MV_CPTE", "DELETE FROM V_MV_CPTEINSUMOS",
                            "DELETE FROM V_MA_ARTICULOS", "DELETE FROM S_TA_EQUIV"});
        Articulo("A1", {{"PIDEEQUIVALENCIA", c.pideEquivalencia}});
        // A box is 2.5 kg, half a cubic metre and a quarter of a bundle.
        for (const auto& [equiv, coeficiente] :
             {std::pair{"KG", "2.5"}, std::pair{"M3", "0.5"}, std::pair{"BL", "0.25"}})
            Inserta("S_TA_EQUIV", {{"IdArticulo", R("A1", 25)},
                                   {"IDUNIDAD", R("CJ")},
                                   {"IDUNIDAD_EQUIV", R(equiv)},
                                   {"Coeficiente", coeficiente}});
        // A delivery note: an order kept in kilograms would show its weight instead.
        Llamada l;
        l.tc = "RM";
        Cabecera({}, l);
        // The stored volume of 98 and weight of 99 never show, because those columns are
        // recomputed from the row.
        Linea("A1", "4",
              {{"IdUnidad", R("CJ")},
               {"IdUnidadBase", R(c.base)},
               {"CantidadUd", "11"},
               {"CANT_M3", "98"},
               {"Cant_BL", "97"},
               {"CANT_KG", "99"}},
              l);
        ASSERT_TRUE(Carga(l));
        EXPECT_EQ(A(1, GA::CantidadM3), c.m3);
        EXPECT_EQ(A(1, GA::CantidadBultos), c.bultos);
        EXPECT_EQ(A(1, GA::CantidadKg), c.kilos);
    }
}

// ---- proforma and exempt articles

TEST_F(CargaFilas, LasProformasYLosExentosPorLeyMarcanLaFila) {
    // 'proforma' in lowercase and 'Exento Ley' in mixed case still apply. NCFP acts like FP and FC
    // does not, and the exempt-by-law rule needs customer condition "3".
    for (const CasoRegla& c : {CasoRegla{"Proforma", "proforma", "", "1", "FP", "1", "21"},
                               CasoRegla{"ProformaConTasa", "PROFORMA10.5", "", "1", "NCFP", "0", "10.5"},
                               CasoRegla{"ProformaEnFactura", "PROFORMA", "", "1", "FC", "0", "21"},
                               CasoRegla{"ExentoPorLey", "", "Exento Ley", "3", "", "1", "21"},
                               CasoRegla{"ExentoPorLeyResponsable", "", "EXENTO LEY", "1", "", "0", "21"}}) {
        SCOPED_TRACE(c.nombre);
        Ejecuta(QStringList{"DELETE FROM V_MV_CPTE", "DELETE FROM V_MV_CPTEINSUMOS",
                            "DELETE FROM V_MA_ARTICULOS"});
        // The article gets a rate of 21, so each mark is checked against a known rate.
        Articulo("A1",
                 {{"Descripabrev", T(c.abreviada)}, {"PROCEDENCIA", T(c.procedencia)}, {"TasaIVA", "21"}});
        Cabecera({{"CondicionIva", c.condicionIva}});
        // The line is saved as not exempt, so any mark must come from the article's rules.
        Linea("A1", "1", {{"exento", "0"}});
        Llamada l;
        l.destino = c.destino;
        ASSERT_TRUE(Carga(l));
        EXPECT_EQ(A(1, GA::EsExento), c.exento);
        EXPECT_EQ(A(1, GA::Iva), c.iva);
    }
}

}  // namespace
