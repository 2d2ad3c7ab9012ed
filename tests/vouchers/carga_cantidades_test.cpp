// Loading a stored voucher: the quantity of a line still to be delivered, each line's pending and
// applied quantities, the lines left out by the loop, and the kilogram rule.
#include "CargaPrueba.h"
#include "outside/platform/Ajustes.h"

namespace {

using operador::vbOK;
using prueba::CargaPrueba;
using prueba::Llamada;
namespace GA = GrillaArticulos;

class Cantidades : public CargaPrueba {
  protected:
    // A stock movement made from the line of the voucher, taking `cantidad` out (a negative one
    // brings it back); annulled when asked; in `unidad` (none when empty).
    void Movido(const Llamada& l, const QString& codigo, long idLinea, const QString& cantidad,
                bool anulado = false, const QString& unidad = QString()) {
        Inserta("V_MV_STOCK", {{"TC", R("RM")},
                               {"IdUnidad", unidad.isEmpty() ? QStringLiteral("NULL") : R(unidad)},
                               {"IdComprobante", T("000500000001R")},
                               {"IdComplemento", "1"},
                               {"Secuencia", "1"},
                               {"IdArticulo", R(codigo, 25)},
                               {"Cantidad", "-(" + cantidad + ")"},
                               {"Tc_Origen", R(l.tc)},
                               {"IdComprobante_Origen", T(l.numero)},
                               {"Id_Origen", QString::number(idLinea)},
                               {"Anulado", anulado ? "1" : "0"}});
    }
    // One `equiv` of the article is `coeficiente` `unidad`, as a conversion into a line's unit reads it.
    static void Equivalencia(const QString& codigo, const QString& unidad, const QString& equiv,
                             const QString& coeficiente) {
        Inserta("S_TA_EQUIV", {{"IdArticulo", R(codigo, 25)},
                               {"IDUNIDAD", R(unidad)},
                               {"IDUNIDAD_EQUIV", R(equiv)},
                               {"Coeficiente", coeficiente}});
    }
    // A line of another voucher made from the line, applying `cantidad` of it (in `unidad`; none
    // when empty).
    void Aplicado(const Llamada& l, const QString& tcOrigen, const QString& codigo, long idLinea,
                  const QString& cantidad, const QString& unidad = QString()) {
        Inserta("V_MV_CPTEINSUMOS", {{"TC", R("FC")},
                                     {"IdUnidad", unidad.isEmpty() ? QStringLiteral("NULL") : R(unidad)},
                                     {"IDCOMPROBANTE", T("000300000001A")},
                                     {"IdArticulo", R(codigo, 25)},
                                     {"Cantidad", cantidad},
                                     {"Tc_Origen", R(tcOrigen)},
                                     {"IdComprobante_Origen", T(l.numero)},
                                     {"Id_Origen", QString::number(idLinea)}});
    }
};

// ---- what is still to be delivered of a line

TEST_F(Cantidades, LoPendienteDeEntregarEsLaLineaMenosLoMovidoNuncaMenosDeCero) {
    struct Caso {
        const char* nombre;
        const char* linea;   // nullptr: the voucher has no line of the article
        const char* movido;  // nullptr: nothing moved
        double pendiente;
        double aplicado;
    };
    for (const Caso& c :
         {Caso{"Parcial", "10", "4", 6, 4}, Caso{"DeMas", "10", "12", 0, 12},
          Caso{"NadaMovido", "10", nullptr, 10, 0}, Caso{"SinLinea", nullptr, "3", 0, 3},
          Caso{"LineaSinCantidad", "NULL", "0", 0, 0}, Caso{"Devolucion", "10", "-4", 14, -4}}) {
        SCOPED_TRACE(c.nombre);
        Ejecuta(QStringList{"DELETE FROM V_MV_CPTEINSUMOS", "DELETE FROM V_MV_STOCK"});
        Llamada l;
        l.tc = "RM";
        if (c.linea) Linea("A1", c.linea, {}, l);
        if (c.movido) Movido(l, "A1", IdLinea("A1"), c.movido);
        double aplicado = -1;
        EXPECT_DOUBLE_EQ(cls->CantRepartoPend(" RM ", l.numero, "A1", &aplicado), c.pendiente);
        EXPECT_DOUBLE_EQ(aplicado, c.aplicado);
    }
}

TEST_F(Cantidades, CadaLineaSeComparaConLoMovidoDeEllaMisma) {
    Llamada l;
    l.tc = "RM";
    Linea("A1", "10", {}, l);
    Linea("A1", "5", {}, l);
    const long primera = IdLinea("A1");
    const long segunda = primera + 1;
    Movido(l, "A1", primera, "4");
    Movido(l, "A1", segunda, "9", true);  // annulled: it moved nothing
    double aplicado = -1;
    EXPECT_DOUBLE_EQ(cls->CantRepartoPend("RM", l.numero, "A1", &aplicado, primera), 6);
    EXPECT_DOUBLE_EQ(aplicado, 4);
    EXPECT_DOUBLE_EQ(cls->CantRepartoPend("RM", l.numero, "A1", &aplicado, segunda), 5);
    EXPECT_DOUBLE_EQ(aplicado, 0);
    EXPECT_DOUBLE_EQ(cls->CantRepartoPend("RM", l.numero, "A1", &aplicado), 11) << "the article: both lines";
    EXPECT_DOUBLE_EQ(cls->CantRepartoPend("NP", l.numero, "A1"), 0) << "another type's voucher";
}

// ---- pending and applied quantities of the line loop

struct CasoCantidades {
    const char* nombre;
    const char* tc;
    bool entregaParcial;  // "EntregaParcialRemito"
    bool descargaStock;   // "DescargaStockRemitos"
    const char* reparto;  // the header's IdReparto
    const char* cantidad;
    const char* preparada;
    const char* aFacturar;
    const char* movido;    // by the delivery runs
    const char* aplicado;  // by the vouchers made from the line
    double pendiente;
    double aplicada;
};
void PrintTo(const CasoCantidades& c, std::ostream* os) {
    *os << c.nombre;
}

class PendienteYAplicado : public Cantidades, public ::testing::WithParamInterface<CasoCantidades> {
  protected:
    void Prepara(const CasoCantidades& c) {
        PoneCfg("EntregaParcialRemito", c.entregaParcial ? "SI" : "NO");
        PoneCfg("DescargaStockRemitos", c.descargaStock ? "SI" : "NO");
        l.tc = c.tc;
        l.compras = QString(c.tc) == "OC";
        l.proveedor = l.compras ? "P1" : "";
        Cabecera({{"IdReparto", c.reparto}}, l);
        Linea("A1", c.cantidad, {{"Cantidadpreparada", c.preparada}, {"CANTIDADAFACTURAR", c.aFacturar}}, l);
        if (c.movido) Movido(l, "A1", IdLinea("A1", l), c.movido);
        if (c.aplicado) Aplicado(l, c.tc, "A1", IdLinea("A1", l), c.aplicado);
    }
    Llamada l;
};

TEST_P(PendienteYAplicado, LaFilaMuestraLoQueFaltaAplicar) {
    const CasoCantidades& c = GetParam();
    Prepara(c);
    ASSERT_TRUE(Carga(l));
    const double cantidad = QString(c.cantidad).toDouble();
    EXPECT_EQ(A(1, GA::RestoPorAplicar), NumeroParaCelda(cantidad - c.aplicada));
    const double mostrada = cantidad - c.aplicada;
    EXPECT_EQ(A(1, GA::Cantidad),
              NumeroParaCelda(mostrada < 0 && !(QString(c.tc) == "RM" && c.aplicada == 0) ? 0 : mostrada));
}

TEST_P(PendienteYAplicado, ElProgramaDeEntregasMuestraLoPendiente) {
    const CasoCantidades& c = GetParam();
    Prepara(c);
    EscribeAjustes("[Comprobantes]\nProgramasDeEntregas=Otro, Deposito\n");
    ASSERT_TRUE(Carga(l));
    EXPECT_EQ(A(1, GA::RestoPorAplicar), NumeroParaCelda(c.pendiente));
    EXPECT_EQ(A(1, GA::CantidadEquivalente), NumeroParaCelda(c.pendiente));
    // Nothing below zero is left to give, but a delivery note's returned line.
    const bool devuelta = QString(c.tc) == "RM" && QString(c.cantidad).toDouble() < 0 && c.aplicada == 0;
    EXPECT_EQ(A(1, GA::Cantidad), NumeroParaCelda(c.pendiente < 0 && !devuelta ? 0 : c.pendiente));
}

INSTANTIATE_TEST_SUITE_P(
    PorTipoYConfiguracion, PendienteYAplicado,
    ::testing::Values(
        // Partial deliveries of a note or order delivered in several runs.
        CasoCantidades{"RemitoEnRepartoParcial", "RM", true, false, "-1", "10", "NULL", "NULL", "4", nullptr,
                       6, 4},
        CasoCantidades{"RemitoEnRepartoDeMas", "RM", true, false, "-1", "10", "NULL", "NULL", "12", nullptr,
                       0, 10},
        CasoCantidades{"PedidoEnRepartoParcial", "NP", true, false, "-1", "10", "NULL", "NULL", "4", nullptr,
                       6, 4},
        // A returned line has nothing applied; what it has pending is its own quantity.
        CasoCantidades{"RemitoDevueltoPendienteSuCantidad", "RM", true, false, "-1", "-2", "NULL", "NULL",
                       nullptr, nullptr, -2, 0},
        CasoCantidades{"FacturaDevuelta", "FC", true, false, "0", "-2", "NULL", "NULL", nullptr, nullptr, -2,
                       0},
        // Without runs: what the vouchers made from the line applied of it.
        CasoCantidades{"RemitoAplicado", "RM", true, false, "0", "10", "NULL", "NULL", nullptr, "3", 0, 3},
        CasoCantidades{"RemitoNadaAplicado", "RM", true, false, "0", "10", "NULL", "NULL", nullptr, nullptr,
                       0, 0},
        // Invoices.
        CasoCantidades{"FacturaSinReparto", "FC", true, false, "0", "10", "NULL", "NULL", "4", nullptr, 10,
                       0},
        CasoCantidades{"FacturaEnReparto", "FC", true, false, "-1", "10", "NULL", "NULL", "4", nullptr, 6, 4},
        // Other sales types, and notes and orders without partial deliveries.
        CasoCantidades{"PreparadaParaFacturar", "PR", true, false, "0", "10", "4", "3", nullptr, nullptr, 6,
                       7},
        CasoCantidades{"PreparadaSinFacturar", "PR", true, false, "0", "10", "4", "0", nullptr, nullptr, 6,
                       4},
        CasoCantidades{"SinPreparar", "PR", true, false, "0", "10", "NULL", "NULL", nullptr, nullptr, 10, 0},
        CasoCantidades{"PreparadoDeMasNadaPendiente", "PR", true, false, "0", "10", "12", "0", nullptr,
                       nullptr, 0, 12},
        CasoCantidades{"PreparadoEnRepartoConDescarga", "PR", true, true, "-1", "10", "3", "NULL", nullptr,
                       nullptr, 7, 3},
        CasoCantidades{"RemitoSinEntregaParcialEnReparto", "RM", false, false, "-1", "10", "NULL", "NULL",
                       "4", nullptr, 6, 4},
        // More brought back than the line held: the pending quantity is limited to the line.
        CasoCantidades{"RemitoSinEntregaParcialDevuelto", "RM", false, false, "-1", "10", "NULL", "NULL",
                       "-4", nullptr, 10, 0},
        CasoCantidades{"RepartoDesconocido", "PR", true, false, "5", "10", "4", "3", nullptr, nullptr, 0, 0},
        CasoCantidades{"Compra", "OC", true, false, "-1", "10", "4", "3", nullptr, nullptr, 0, 0}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(Cantidades, LoAplicadoSeSumaPorLineaYPorElTipoDelComprobante) {
    PoneCfg("EntregaParcialRemito", "SI");
    Llamada l;
    l.tc = "RM";
    Cabecera({{"IdReparto", "0"}}, l);
    Linea("A1", "10", {}, l);
    Linea("A1", "10", {}, l);
    const long primera = IdLinea("A1", l);
    Aplicado(l, "RM", "A1", primera, "2");
    Aplicado(l, "RM", "A1", primera, "3");
    Aplicado(l, "NP", "A1", primera + 1, "4");  // an order of the same number is another voucher
    ASSERT_TRUE(Carga(l));
    EXPECT_EQ(A(1, GA::RestoPorAplicar), "5");
    EXPECT_EQ(A(2, GA::RestoPorAplicar), "10");
}

// What was applied or delivered of a line in another unit is taken off in the line's own unit.
TEST_F(Cantidades, LoAplicadoOEntregadoEnOtraUnidadSeDescuentaEnLaDeLaLinea) {
    struct Parte {
        const char* cantidad;
        const char* unidad;  // "": none
    };
    struct Caso {
        const char* nombre;
        bool entregado;  // by the delivery runs' stock movements, else by vouchers made from the line
        std::vector<Parte> partes;
        const char* resto;  // column 23
        const char* mensaje = nullptr;
    };
    const QString sinEquivalencia =
        "La línea del artículo A1 (CJ) tiene 3 LT %1, una unidad sin equivalencia con la suya: no se "
        "descuentan de lo que le queda.";
    const std::string aplicados = sinEquivalencia.arg("aplicados").toStdString();
    const std::string entregados = sinEquivalencia.arg("entregados").toStdString();
    for (const Caso& c :
         {Caso{"AplicadoEnSuUnidad", false, {{"3", "CJ"}}, "7"},
          Caso{"AplicadoSinUnidad", false, {{"3", ""}}, "7"},
          Caso{"AplicadoEnUnidades", false, {{"12", "UN"}}, "8"},
          Caso{"AplicadoEnDosUnidades", false, {{"1", "CJ"}, {"12", "un"}}, "7"},
          Caso{"AplicadoSinEquivalencia", false, {{"12", "UN"}, {"3", "LT"}}, "8", aplicados.c_str()},
          Caso{"EntregadoEnUnidades", true, {{"12", "UN"}}, "8"},
          Caso{"EntregadoSinEquivalencia", true, {{"3", "LT"}}, "10", entregados.c_str()}}) {
        SCOPED_TRACE(c.nombre);
        Ejecuta(QStringList{"DELETE FROM V_MV_CPTE", "DELETE FROM V_MV_CPTEINSUMOS", "DELETE FROM V_MV_STOCK",
                            "DELETE FROM S_TA_EQUIV", "DELETE FROM TA_CONFIGURACION"});
        PoneCfg("EntregaParcialRemito", "SI");
        Equivalencia("A1", "UN", "CJ", "6");  // a box holds 6 units
        Llamada l;
        l.tc = "RM";
        Cabecera({{"IdReparto", c.entregado ? "-1" : "0"}}, l);
        Linea("A1", "10", {{"IdUnidad", R("CJ")}}, l);
        const long id = IdLinea("A1", l);
        for (const Parte& p : c.partes) {
            if (c.entregado)
                Movido(l, "A1", id, p.cantidad, false, p.unidad);
            else
                Aplicado(l, "RM", "A1", id, p.cantidad, p.unidad);
        }
        if (c.mensaje) Operador().EsperaMensaje(c.mensaje, vbOK, "Aviso al operador");
        ASSERT_TRUE(Carga(l));
        EXPECT_EQ(A(1, GA::RestoPorAplicar), c.resto);
        EXPECT_EQ(A(1, GA::Cantidad), c.resto);
    }
}

// ---- lines the loop leaves out

TEST_F(Cantidades, EnUnRepartoCadaArticuloCargaSuPrimeraLinea) {
    Cabecera({{"IdReparto", "-1"}});
    Linea("A1", "1");
    Linea("A2", "2");
    Linea("A1", "3");
    Linea("A3", "4");
    ASSERT_TRUE(Carga());
    EXPECT_EQ(Codigos(), QStringList({"A1", "A2", "A3", ""}));
    EXPECT_EQ(A(3, GA::Cantidad), "4");
}

TEST_F(Cantidades, LaPrimeraLineaUsaLaUltimaFilaSiEstaLibre) {
    Cabecera();
    Linea("A2", "1");
    ClsCmnCptes dispone;
    Llamada l;
    dispone.InicializaGrids(&tareas, &articulos, &otros, &cajaTareas, nullptr, &cajaOtros, medidor, l.tc);
    ASSERT_TRUE(CargaSinDisponer(l));
    EXPECT_EQ(Codigos(), QStringList({"A2", ""}));
    // Loaded again after what the grid holds: the last row is the free one.
    ASSERT_TRUE(CargaSinDisponer(l));
    EXPECT_EQ(Codigos(), QStringList({"A2", "A2", ""}));
    articulos.SetTextMatrix(articulos.Rows() - 1, GA::Codigo, "Z9");
    ASSERT_TRUE(CargaSinDisponer(l));
    EXPECT_EQ(Codigos(), QStringList({"A2", "A2", "Z9", "A2", ""}));
}

TEST_F(Cantidades, UnArticuloDeOtraUnidadDeNegocioSeOmiteSalvoEnUnaProforma) {
    gRazonSocialPorUneg = true;
    gUNegocio = "   1";
    EscribeAjustes("[Articulos]\nProgramasPorUnidadDeNegocio=Deposito\n");
    Articulo("A1", {{"idTipo", R("1")}});
    Articulo("A2", {{"idTipo", R("2")}});
    Articulo("A3", {{"idTipo", R("1")}});
    Cabecera();
    Linea("A1", "1");
    Linea("A2", "1");
    Linea("A3", "1");
    Llamada l;
    l.destino = "FC";
    ASSERT_TRUE(Carga(l));
    EXPECT_EQ(Codigos(), QStringList({"A1", "A3", ""})) << "the next line takes the row left empty";
    Llamada proforma;
    proforma.destino = "FP";
    ASSERT_TRUE(Carga(proforma));
    EXPECT_EQ(Codigos(), QStringList({"A1", "A2", "A3", ""}));
}

// ---- the kilogram rule

struct CasoKilos {
    const char* nombre;
    const char* unidadKg;  // the configured kilogram unit
    const char* tc;
    const char* unidad;
    const char* base;
    const char* aplicado;
    const char* udMostrada;
    const char* cantidad;
    const char* bultos;
    int32_t idReparto = 0;                 // -98: quantities loaded negated
    const char* unidadAplicada = nullptr;  // of the line that applied it; nullptr: none
    const char* mensaje = nullptr;         // the operator is told
};
void PrintTo(const CasoKilos& c, std::ostream* os) {
    *os << c.nombre;
}

class ReglaDeKilos : public Cantidades, public ::testing::WithParamInterface<CasoKilos> {};

TEST_P(ReglaDeKilos, UnPedidoEnCajasDeUnArticuloPorKiloMuestraSuPeso) {
    const CasoKilos& c = GetParam();
    gUnidadKG = c.unidadKg;
    PoneCfg("EntregaParcialRemito", "SI");
    Articulo("A1", {{"PIDEEQUIVALENCIA", "1"}});  // its bundles as the line gives them
    Equivalencia("A1", "KG", "CJ", "2.5");        // a box is 2.5 kg
    Llamada l;
    l.tc = c.tc;
    l.idReparto = c.idReparto;
    Cabecera({{"IdReparto", "0"}}, l);
    Linea("A1", "5",
          {{"IdUnidad", R(c.unidad)},
           {"IdUnidadBase", R(c.base)},
           {"CANT_KG", "12.5"},
           {"Cant_BL", "9"},
           {"Equiv_UDBase", "2.5"}},
          l);
    if (c.aplicado) Aplicado(l, c.tc, "A1", IdLinea("A1"), c.aplicado, c.unidadAplicada);
    if (c.mensaje) Operador().EsperaMensaje(c.mensaje, vbOK, "Aviso al operador");
    ASSERT_TRUE(Carga(l));
    EXPECT_EQ(A(1, GA::Unidad), c.udMostrada);
    EXPECT_EQ(A(1, GA::UnidadLineaGrabada), QString(c.unidad).trimmed());
    EXPECT_EQ(A(1, GA::Cantidad), c.cantidad);
    EXPECT_EQ(A(1, GA::CantidadBultos), c.bultos);
}

INSTANTIATE_TEST_SUITE_P(
    PorUnidad, ReglaDeKilos,
    ::testing::Values(
        CasoKilos{"CajasDeKilos", "KG", "NP", "CJ", "KG", nullptr, "KG", "12.5", "5"},
        CasoKilos{"DescuentaLoAplicado", "KG", "NP", "CJ", "KG", "2", "KG", "7.5", "3"},
        CasoKilos{"EnKilos", "KG", "NP", "KG", "KG", "2", "KG", "3", "3"},
        CasoKilos{"UnidadDeKilosSinConfigurar", "", "NP", "CJ", "", nullptr, "CJ", "5", "9"},
        CasoKilos{"NoEsPedido", "KG", "RM", "CJ", "KG", nullptr, "CJ", "5", "9"},
        // Negated, the bundles are the quantity the row shows.
        CasoKilos{"NegadaDescuentaLoAplicado", "KG", "NP", "CJ", "KG", "2", "KG", "-3", "-3", -98},
        // An invoice made from the order in kilograms took 2 of its 5 boxes.
        CasoKilos{"AplicadoEnKilos", "KG", "NP", "CJ", "KG", "5", "KG", "7.5", "3", 0, "KG"},
        CasoKilos{"AplicadoEnUnidadSinEquivalencia", "KG", "NP", "CJ", "KG", "5", "KG", "12.5", "5", 0, "LT",
                  "La línea del artículo A1 (CJ) tiene 5 LT aplicados, una unidad sin "
                  "equivalencia con la suya: no se descuentan de lo que le queda."}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
