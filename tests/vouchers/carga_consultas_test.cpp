// Loading a stored voucher: which lines are read and in which order by configuration and
// destination, the destination's letter, the corrections of the stored lines of an order of point of
// sale 9999, and the loads refused before anything is read.
#include "CargaPrueba.h"

namespace {

using operador::vbOK;
using prueba::CargaPrueba;
using prueba::Filas;
using prueba::Llamada;

// Adds nothing to the shared fixture: it groups the tests of which lines, letter, tasks, header
// and refusals a load produces.
class CargaConsultas : public CargaPrueba {};

// ---- the lines query

struct CasoConsulta {
    const char* nombre;
    bool preparadas;  // "FacturaNPPreparadas"
    bool porCodigo;   // "OrdenaPorCodigo"
    const char* tc;
    // The type of voucher being made from the loaded one ("FC", "FP", "NC"); empty when the load
    // has no destination.
    const char* destino;
    QStringList codigos;  // the rows loaded, in order
};
// Google Test prints a parameter through PrintTo, so a failing case shows only its name.
void PrintTo(const CasoConsulta& c, std::ostream* os) {
    *os << c.nombre;
}

class ConsultaDeLineas : public CargaPrueba, public ::testing::WithParamInterface<CasoConsulta> {};

// Each case sets the two switches, then loads the same four lines of one voucher and compares the
// grid's codes, in row order.
TEST_P(ConsultaDeLineas, CargaLasLineasQueCorrespondenEnSuOrden) {
    const CasoConsulta& c = GetParam();
    if (c.preparadas) PoneCfg("FacturaNPPreparadas", "si");
    if (c.porCodigo) PoneCfg("OrdenaPorCodigo", "SI");
    Llamada l;
    l.tc = c.tc;
    l.destino = c.destino;
    Cabecera({}, l);
    // By id C3 C1 C2 C4; by pallets C2 C3 C1 C4; prepared to invoice only C3 and C4.
    Linea("C3", "5", {{"PALLETS", "2"}, {"Cantidadpreparada", "5"}, {"CANTIDADAFACTURAR", "5"}}, l);
    // Prepared 6 but 5 to invoice: with "FacturaNPPreparadas" on, the FC and FP cases leave this
    // line out along with C2, which has none to invoice.
    Linea("C1", "5", {{"PALLETS", "3"}, {"Cantidadpreparada", "6"}, {"CANTIDADAFACTURAR", "5"}}, l);
    Linea("C2", "5", {{"PALLETS", "1"}, {"Cantidadpreparada", "2"}, {"CANTIDADAFACTURAR", "0"}}, l);
    Linea("C4", "5", {{"PALLETS", "4"}, {"Cantidadpreparada", "3"}, {"CANTIDADAFACTURAR", "3"}}, l);

    ASSERT_TRUE(Carga(l));
    QStringList esperados = c.codigos;
    esperados << "";  // the empty row after the last line
    EXPECT_EQ(Codigos(), esperados);
}

// Taken together, the cases show that "FacturaNPPreparadas" orders an order's lines by pallets
// even when "OrdenaPorCodigo" is on. It filters them only for FC and FP; an NC destination gets
// all four. A delivery note (RM) keeps id order either way.
INSTANTIATE_TEST_SUITE_P(
    PorConfiguracionYDestino, ConsultaDeLineas,
    ::testing::Values(
        CasoConsulta{"PorId", false, false, "NP", "", {"C3", "C1", "C2", "C4"}},
        CasoConsulta{"PorIdFactura", false, false, "NP", "FC", {"C3", "C1", "C2", "C4"}},
        CasoConsulta{"PorCodigo", false, true, "NP", "", {"C1", "C2", "C3", "C4"}},
        CasoConsulta{"PorCodigoFactura", false, true, "NP", "FC", {"C1", "C2", "C3", "C4"}},
        CasoConsulta{"PreparadasPorPallets", true, false, "NP", "", {"C2", "C3", "C1", "C4"}},
        CasoConsulta{"PreparadasSoloLasListasParaFacturar", true, false, "NP", "FC", {"C3", "C4"}},
        CasoConsulta{"PreparadasProforma", true, false, "NP", "FP", {"C3", "C4"}},
        CasoConsulta{"PreparadasNotaDeCreditoTodas", true, false, "NP", "NC", {"C2", "C3", "C1", "C4"}},
        CasoConsulta{"PreparadasGananAlOrdenPorCodigo", true, true, "NP", "", {"C2", "C3", "C1", "C4"}},
        CasoConsulta{"PreparadasDeUnRemitoPorId", true, false, "RM", "FC", {"C3", "C1", "C2", "C4"}},
        CasoConsulta{"RemitoAProformaPorId", true, false, "RM", "FP", {"C3", "C1", "C2", "C4"}}),
    [](const auto& info) { return std::string(info.param.nombre); });

// The load writes the letter back into the call. An FC or FP with none gets "A", a letter already
// given is kept, and RM to FP or NP to NC stays empty.
TEST_F(CargaConsultas, UnaFacturaSinLetraRecibeLaA) {
    struct Caso {
        const char* tc;
        const char* destino;
        const char* letra;
        const char* devuelta;
    };
    for (const Caso& c : {Caso{"NP", "FC", "", "A"}, Caso{"NP", "FC", "B", "B"}, Caso{"NP", "FP", "", "A"},
                          Caso{"RM", "FP", "", ""}, Caso{"RM", "FC", "", "A"}, Caso{"NP", "NC", "", ""}}) {
        SCOPED_TRACE(std::string(c.tc) + " -> " + c.destino + " " + c.letra);
        Llamada l;
        l.tc = c.tc;
        // NP builds "000100000001X" and RM "000100000002X", so each type has its own voucher
        // across the cases.
        l.numero = QString("00010000%1X").arg(c.tc == QString("NP") ? 1 : 2, 4, 10, QChar('0'));
        l.destino = c.destino;
        l.letra = c.letra;
        // The header is inserted only the first time a number is used, so later cases of the same
        // type load the voucher already stored.
        if (LeeFilas("SELECT 1 FROM V_MV_CPTE WHERE IDCOMPROBANTE = " + T(l.numero)).empty()) Cabecera({}, l);
        ASSERT_TRUE(Carga(l));
        EXPECT_EQ(l.letra, c.devuelta);
    }
}

TEST_F(CargaConsultas, LasTareasYLosOtrosConceptosSeLeenDelMismoComprobante) {
    Llamada l;
    Cabecera({}, l);
    Tarea("T1", {}, l);
    Tarea("T2", {{"Descripcion", "'excluida'"}}, l);
    Observacion("Flete", {}, l);
    Observacion("No es otro concepto", {{"TIPO_OBS", "'OB'"}}, l);
    // Same type and number with complement 1: a second voucher whose task and concept must not
    // reach the grids.
    Llamada otra = l;
    otra.complemento = "1";
    Cabecera({}, otra);
    Tarea("T9", {}, otra);
    Observacion("De otro complemento", {}, otra);
    // Text appended to the task query; it leaves out T2, whose description is not null.
    l.whrTareas = " AND Descripcion IS NULL";

    ASSERT_TRUE(Carga(l));
    // Three rows: the title row, T1 and the trailing empty row. T2, T9 and the "OB" observation
    // are left out.
    EXPECT_EQ(tareas.Rows(), 3);
    EXPECT_EQ(tareas.TextMatrix(1, GrillaTareas::Codigo), "T1");
    EXPECT_EQ(otros.Rows(), 3);
    EXPECT_EQ(otros.TextMatrix(1, GrillaOtrosConceptos::Detalle), "Flete");
}

// ---- refused before anything is read

TEST_F(CargaConsultas, UnComplementoQueNoEsNumeroNiLlegaALaConsulta) {
    Cabecera();
    Linea("A1", "1");
    // The empty text, a condition-shaped text and a letter are each refused with the same message,
    // so the query is never built from them.
    for (const QString& complemento : {QString(), QString("0 OR 1=1"), QString("x")}) {
        SCOPED_TRACE(complemento.toStdString());
        Llamada l;
        l.complemento = complemento;
        Operador().EsperaMensaje("El complemento del comprobante NP 000100000042X no es un número (\"" +
                                     complemento + "\"): no se puede cargar.",
                                 vbOK, "Aviso al operador");
        EXPECT_FALSE(Carga(l));
        // Two rows are the title row and the empty one: nothing was loaded.
        EXPECT_EQ(articulos.Rows(), 2);
        EXPECT_EQ(A(1, GrillaArticulos::Codigo), "");
    }
}

TEST_F(CargaConsultas, UnaCompraSinProveedorSeRechazaYUnProveedorConComillaSeCarga) {
    Llamada l;
    l.tc = "OC";
    l.compras = true;
    l.proveedor = "O'Brien";
    Cabecera({}, l);
    Linea("A1", "2", {}, l);

    // A provider of spaces counts as none, so the load is refused.
    Llamada sinProveedor = l;
    sinProveedor.proveedor = "  ";
    Operador().EsperaMensaje(
        "No se indicó el proveedor del comprobante OC 000100000042X: no se puede cargar.", vbOK,
        "Aviso al operador");
    EXPECT_FALSE(Carga(sinProveedor));
    EXPECT_EQ(articulos.Rows(), 2);

    // The quote in "O'Brien" does not stop the purchase voucher from being found and loaded.
    ASSERT_TRUE(Carga(l));
    EXPECT_EQ(Codigos(), QStringList({"A1", ""}));
}

TEST_F(CargaConsultas, UnComprobanteQueNoExisteSeAvisaYNoCargaNada) {
    Operador().EsperaMensaje("No se encontró el comprobante NP 000100000042X.", vbOK, "Aviso al operador");
    Llamada l;
    // The load of a missing voucher leaves the call's delivery run as it was and each grid with
    // its title and empty rows.
    int32_t reparto = 7;
    l.idReparto = reparto;
    EXPECT_FALSE(Carga(l));
    EXPECT_EQ(l.idReparto, 7);
    EXPECT_EQ(tareas.Rows(), 2);
    EXPECT_EQ(articulos.Rows(), 2);
    EXPECT_EQ(otros.Rows(), 2);
}

// When the call carries a recordset, the load hands the header back in it, still open and
// positioned on the voucher.
TEST_F(CargaConsultas, LaCabeceraQuedaAbiertaParaQuienLaPide) {
    Cabecera({{"Nombre", "'Cliente uno'"}});
    Linea("A1", "1");
    ado::Recordset rs;
    Llamada l;
    l.cabecera = &rs;
    ASSERT_TRUE(Carga(l));
    ASSERT_EQ(rs.State(), ado::adStateOpen);
    EXPECT_EQ(rs("Nombre").Value().ToText(), "Cliente uno");
    Llamada sin;
    EXPECT_TRUE(Carga(sin)) << "without a recordset nothing is handed back";
}

// ---- the corrections of an order of point of sale 9999

class Correcciones : public CargaPrueba {
  protected:
    // Each correction test works on an order of point of sale 9999 with "CONDIVA" set to 1.
    void SetUp() override {
        CargaPrueba::SetUp();
        PoneCfg("CONDIVA", "1");
        l.numero = "999900000001X";
    }
    // Stored lines in insertion order; column 0 is impuestos, 1 IMPORTE, 2 TOTAL.
    Filas Guardadas() {
        return LeeFilas("SELECT impuestos, IMPORTE, TOTAL FROM V_MV_CPTEINSUMOS ORDER BY ID");
    }
    Llamada l;
};

// Lines with zero taxes take the article's 5. A line with 2 keeps them. Article A3 has 0 to give,
// and SINMAESTRO has no article row, so both stay at 0.
TEST_F(Correcciones, LosImpuestosInternosQueFaltanSeTomanDelArticulo) {
    Articulo("A1", {{"Impuestos", "5"}});
    Articulo("A2", {{"Impuestos", "5"}});
    Articulo("A3", {{"Impuestos", "0"}});
    Cabecera({{"CondicionIva", "1"}}, l);
    Linea("A1", "1", {{"Impuestos", "0"}, {"Importe", "10"}}, l);
    Linea("A2", "1", {{"Impuestos", "2"}, {"Importe", "10"}}, l);
    Linea("A3", "1", {{"Impuestos", "0"}, {"Importe", "10"}}, l);
    Linea("SINMAESTRO", "1", {{"Impuestos", "0"}, {"Importe", "10"}}, l);

    ASSERT_TRUE(Carga(l));
    const Filas f = Guardadas();
    ASSERT_EQ(f.size(), 4u);
    EXPECT_DOUBLE_EQ(f[0][0].ToDouble(), 5);
    EXPECT_DOUBLE_EQ(f[1][0].ToDouble(), 2) << "a line that has taxes keeps them";
    EXPECT_DOUBLE_EQ(f[2][0].ToDouble(), 0);
    EXPECT_DOUBLE_EQ(f[3][0].ToDouble(), 0);
    EXPECT_EQ(A(1, GrillaArticulos::Impuestos), "5") << "the load reads the corrected line";
}

struct CasoPrecioFinal {
    const char* nombre;
    const char* condicionIva;
    const char* importe;
    const char* exento;
    // Whether the load must rewrite the stored price and total. It also decides whether
    // Importe_S_IVA equals Importe, the net line that gets corrected.
    bool corrige;
    const char* cantidad = "3";
    const char* descuento = "0";
    // 100 with 21% VAT is 121, and 3 of them 363.
    double importeCorregido = 121;
    double totalCorregido = 363;
    // The loaded row's final total (columns 15 and 18): the line has none stored.
    const char* totalFinal = "363";
    const char* alicuota = "21";
};
void PrintTo(const CasoPrecioFinal& c, std::ostream* os) {
    *os << c.nombre;
}

class PrecioFinal : public Correcciones, public ::testing::WithParamInterface<CasoPrecioFinal> {};

TEST_P(PrecioFinal, UnaLineaNetaDeUnaFacturaASeGuardaConIva) {
    const CasoPrecioFinal& c = GetParam();
    PoneCfg("PreciosFinales", "SI");
    Cabecera({{"CondicionIva", c.condicionIva}}, l);
    Linea("A1", c.cantidad,
          {{"exento", c.exento},
           {"Importe_S_IVA", c.corrige ? c.importe : "100"},
           {"Importe", c.importe},
           {"AlicIVA", c.alicuota},
           {"PorcDto", c.descuento},
           {"TOTAL", "300"}},
          l);
    ASSERT_TRUE(Carga(l));
    const Filas f = Guardadas();
    ASSERT_EQ(f.size(), 1u);
    // An uncorrected line keeps its stored price and its stored total of 300.
    EXPECT_DOUBLE_EQ(f[0][1].ToDouble(), c.corrige ? c.importeCorregido : QString(c.importe).toDouble());
    EXPECT_DOUBLE_EQ(f[0][2].ToDouble(), c.corrige ? c.totalCorregido : 300);
    // A corrected line is priced with VAT: its VAT is not added again.
    EXPECT_EQ(A(1, GrillaArticulos::Total), c.totalFinal);
    EXPECT_EQ(A(1, GrillaArticulos::TotalLinea), c.totalFinal);
}

INSTANTIATE_TEST_SUITE_P(
    PorLetraYLinea, PrecioFinal,
    ::testing::Values(CasoPrecioFinal{"LetraA", "1", "100", "0", true},
                      // Not corrected, priced net: its net total with VAT.
                      CasoPrecioFinal{"LetraAConsumidorFinalNo", "3", "100", "0", false},
                      // Already priced with VAT: its price times its quantity.
                      CasoPrecioFinal{"YaConIva", "1", "110", "0", false, "3", "0", 0, 0, "330"},
                      CasoPrecioFinal{"Exenta", "1", "100", "1", false},
                      CasoPrecioFinal{"ExentoSinDato", "1", "100", "NULL", false},
                      // The total keeps the line's discount.
                      CasoPrecioFinal{"ConDescuento", "1", "100", "0", true, "3", "10", 121, 326.7, "326.7"},
                      // Worked out whole, then rounded to the column's four decimals; the load works the
                      // final total from the stored price, rounded.
                      CasoPrecioFinal{"RedondeaAlFinal", "1", "0.0833", "0", true, "1000", "0", 0.1008,
                                      100.793, "100.8"},
                      CasoPrecioFinal{"DiezYMedio", "1", "45.50", "0", true, "3", "0", 50.2775, 150.8325,
                                      "150.8325", "10.5"},
                      CasoPrecioFinal{"DiezYMedioConDescuento", "1", "45.50", "0", true, "3", "15", 50.2775,
                                      128.2076, "128.2076", "10.5"}),
    [](const auto& info) { return std::string(info.param.nombre); });

// Only the sales order at 9999 gets corrected. An order of point of sale 0001, a delivery note at
// 9999 and a purchase order at 9999 all leave the sales line's taxes at 0.
TEST_F(Correcciones, SoloUnPedidoDelPuntoDeVenta9999DeVentasSeCorrige) {
    Articulo("A1", {{"Impuestos", "5"}});
    struct Caso {
        const char* tc;
        const char* numero;
        bool compras;
    };
    for (const Caso& c : {Caso{"NP", "000100000001X", false}, Caso{"RM", "999900000001X", false},
                          Caso{"NP", "999900000001X", true}}) {
        SCOPED_TRACE(std::string(c.tc) + " " + c.numero + (c.compras ? " compras" : ""));
        // Both the sales and the purchase tables are emptied, so each case starts with only its
        // own voucher.
        Ejecuta(QStringList{"DELETE FROM V_MV_CPTE", "DELETE FROM V_MV_CPTEINSUMOS", "DELETE FROM C_MV_CPTE",
                            "DELETE FROM C_MV_CPTEINSUMOS"});
        Llamada v;
        v.tc = c.tc;
        v.numero = c.numero;
        Cabecera({}, v);
        Linea("A1", "1", {{"Impuestos", "0"}}, v);
        Llamada carga = v;
        if (c.compras) {
            // A purchase line with the same id as the sales line.
            carga.compras = true;
            carga.proveedor = "P1";
            Cabecera({}, carga);
            // Copies the sales line into the purchase lines with account P1. It gets the same
            // identity, yet the sales line must stay untouched.
            Ejecuta(
                "INSERT INTO C_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IdArticulo, Cantidad, Impuestos, Cuenta) "
                "SELECT TC, IDCOMPROBANTE, IdArticulo, Cantidad, Impuestos, 'P1' FROM V_MV_CPTEINSUMOS");
        }
        ASSERT_TRUE(Carga(carga));
        EXPECT_DOUBLE_EQ(LeeFilas("SELECT impuestos FROM V_MV_CPTEINSUMOS")[0][0].ToDouble(), 0);
    }
}

TEST_F(Correcciones, UnaCorreccionQueFallaNoDejaNingunaNiCargaNada) {
    PoneCfg("PreciosFinales", "SI");
    Articulo("A1", {{"Impuestos", "5"}});
    Cabecera({{"CondicionIva", "1"}}, l);
    // A narrower copy of the lines whose totals the second correction goes beyond.
    Ejecuta(QStringList{
        "DROP TABLE V_MV_CPTEINSUMOS",
        "CREATE TABLE V_MV_CPTEINSUMOS (ID int IDENTITY(1,1) NOT NULL PRIMARY KEY, TC varchar(4), "
        "IDCOMPROBANTE varchar(13), IDCOMPLEMENTO int, IdArticulo varchar(25), Descripcion "
        "varchar(100), IdUnidad varchar(4), IdUnidadBase varchar(4), Cuenta varchar(25), Cantidad "
        "decimal(18,4), Importe money, Importe_S_IVA money, Impuestos money, AlicIVA decimal(18,4), "
        "PorcDto decimal(18,4), "
        "exento bit, TOTAL money NULL CHECK (TOTAL < 300))"});
    Linea("A1", "1", {{"Impuestos", "0"}}, l);
    // Corrected, this line is 100 with 21% VAT, 121, and 3 of them make 363. That breaks the CHECK
    // after A1's taxes were already corrected, so both must be undone together.
    Linea("A2", "3", {{"exento", "0"}, {"Importe_S_IVA", "100"}, {"Importe", "100"}, {"AlicIVA", "21"}}, l);
    Operador().EsperaMensajeQueContiene(
        "No se pudieron corregir las líneas del pedido 999900000001X; no se corrigió ninguna y el pedido no "
        "se cargó.",
        vbOK, "Aviso al operador");

    EXPECT_FALSE(Carga(l));
    const Filas f = LeeFilas("SELECT impuestos, IMPORTE FROM V_MV_CPTEINSUMOS ORDER BY ID");
    EXPECT_DOUBLE_EQ(f[0][0].ToDouble(), 0) << "the first correction was taken back";
    // A2 keeps its net price of 100.
    EXPECT_DOUBLE_EQ(f[1][1].ToDouble(), 100);
    EXPECT_EQ(articulos.Rows(), 2);
    EXPECT_EQ(A(1, GrillaArticulos::Codigo), "");
    EXPECT_EQ(LeeFilas("SELECT COUNT(*) FROM AUX_ERR")[0][0].ToInt64(), 1)
        << "the failed batch leaves its row";
}

}  // namespace
