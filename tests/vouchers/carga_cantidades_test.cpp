// Loading a stored voucher: the quantity of a line still to be delivered, each line's pending and
// applied quantities, the lines left out by the loop, and the kilogram rule.
#include "CargaPrueba.h"
#include "outside/platform/Ajustes.h"

namespace {

using operador::vbOK;
using prueba::CargaPrueba;
using prueba::Llamada;
using prueba::Valores;
namespace GA = GrillaArticulos;

// The database the loader reads. This program's own; the family's, whose views give no more than
// the filters and quantities the loader reads of them, over the same rows; and a family's database
// whose views find what was delivered and applied through the vouchers' links (MV_APLICACION), with
// voucher lines and delivery runs' stock rows that do not name the line they were made from: nothing
// there tells the line or the unit of what the views count.
enum class Base { Embebida, Familia, SinUnidad };

const QString kVistaLineas = QStringLiteral(
    "CREATE VIEW VT_V_MV_CPTEINSUMOS_CONS2 AS "
    "SELECT TC, IDCOMPROBANTE, IdArticulo AS IDARTICULO, Cantidad FROM V_MV_CPTEINSUMOS");
const QStringList kSinVistas{"DROP VIEW VT_V_MV_CPTEINSUMOS_CONS2", "DROP VIEW VT_V_MV_Stock_Cons",
                             "DROP VIEW VT_V_MV_INSUMOS_APLICACION"};

class Cantidades : public CargaPrueba {
  protected:
    void PreparaBase(Base b) {
        base = b;
        if (b == Base::Familia)
            Ejecuta(
                kSinVistas +
                QStringList{kVistaLineas,
                            "CREATE VIEW VT_V_MV_Stock_Cons AS SELECT Tc_Origen AS TC, IdComprobante_Origen "
                            "AS IDCOMPROBANTE, IdArticulo AS IDARTICULO, -Cantidad AS CANTIDAD FROM "
                            "V_MV_STOCK WHERE Tc_Origen IS NOT NULL AND Anulado = 0",
                            "CREATE VIEW VT_V_MV_INSUMOS_APLICACION AS SELECT I.Tc_Origen AS TCO_ORIGEN, "
                            "I.IdComprobante_Origen AS IDCOMPROBANTEORIGEN, I.IdArticulo AS IDARTICULO, "
                            "I.Cantidad AS CantidadAplicada FROM V_MV_CPTEINSUMOS I WHERE I.Tc_Origen IS "
                            "NOT NULL AND NOT EXISTS (SELECT 1 FROM V_MV_CPTE C WHERE C.TC = I.TC AND "
                            "C.IDCOMPROBANTE = I.IDCOMPROBANTE AND C.IDCOMPLEMENTO = I.IDCOMPLEMENTO AND "
                            "C.ANULADA = 1)"});
        if (b == Base::SinUnidad)
            Ejecuta(
                kSinVistas +
                QStringList{"ALTER TABLE V_MV_CPTEINSUMOS DROP COLUMN Tc_Origen",
                            "ALTER TABLE V_MV_CPTEINSUMOS DROP COLUMN IdComprobante_Origen",
                            "ALTER TABLE V_MV_CPTEINSUMOS DROP COLUMN Id_Origen", kVistaLineas,
                            "CREATE VIEW VT_V_MV_Stock_Cons AS SELECT A.TCO_ORIGEN AS TC, "
                            "A.IDCOMPROBANTE_ORIGEN AS IDCOMPROBANTE, S.IdArticulo AS IDARTICULO, "
                            "-S.Cantidad AS CANTIDAD FROM MV_APLICACION A JOIN V_MV_STOCK S ON S.TC = A.TC "
                            "AND S.IdComprobante = A.IDCOMPROBANTE WHERE S.Anulado = 0",
                            "CREATE VIEW VT_V_MV_INSUMOS_APLICACION AS SELECT A.TCO_ORIGEN, "
                            "A.IDCOMPROBANTE_ORIGEN AS IDCOMPROBANTEORIGEN, I.IdArticulo AS IDARTICULO, "
                            "I.Cantidad AS CantidadAplicada FROM MV_APLICACION A JOIN V_MV_CPTEINSUMOS I ON "
                            "I.TC = A.TC AND I.IDCOMPROBANTE = A.IDCOMPROBANTE"});
    }
    // Each movement or applying voucher a number of its own.
    QString OtroNumero(const char* sucursal, const char* letra) {
        return QString("%1%2%3").arg(sucursal).arg(++numeros, 8, 10, QChar('0')).arg(letra);
    }
    void Enlaza(const QString& tc, const QString& numero, const Llamada& origen, const QString& tcOrigen) {
        Inserta("MV_APLICACION", {{"TC", R(tc)},
                                  {"IDCOMPROBANTE", T(numero)},
                                  {"TCO_ORIGEN", R(tcOrigen)},
                                  {"IDCOMPROBANTE_ORIGEN", T(origen.numero)}});
    }

    // A stock movement made from the line of the voucher, taking `cantidad` out (a negative one
    // brings it back); annulled when asked; in `unidad` (none when empty).
    void Movido(const Llamada& l, const QString& codigo, long idLinea, const QString& cantidad,
                bool anulado = false, const QString& unidad = QString()) {
        const bool sinOrigen = base == Base::SinUnidad;
        const QString numero = OtroNumero("0005", "R");
        Inserta("V_MV_STOCK", {{"TC", R("RM")},
                               {"IdUnidad", unidad.isEmpty() ? QStringLiteral("NULL") : R(unidad)},
                               {"IdComprobante", T(numero)},
                               {"IdComplemento", "1"},
                               {"Secuencia", "1"},
                               {"IdArticulo", R(codigo, 25)},
                               {"Cantidad", "-(" + cantidad + ")"},
                               {"Tc_Origen", sinOrigen ? QStringLiteral("NULL") : R(l.tc)},
                               {"IdComprobante_Origen", sinOrigen ? QStringLiteral("NULL") : T(l.numero)},
                               {"Id_Origen", sinOrigen ? QStringLiteral("NULL") : QString::number(idLinea)},
                               {"Anulado", anulado ? "1" : "0"}});
        if (sinOrigen) Enlaza("RM", numero, l, l.tc);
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
        const QString numero = OtroNumero("0003", "A");
        Valores v{{"TC", R("FC")},
                  {"IdUnidad", unidad.isEmpty() ? QStringLiteral("NULL") : R(unidad)},
                  {"IDCOMPROBANTE", T(numero)},
                  {"IdArticulo", R(codigo, 25)},
                  {"Cantidad", cantidad}};
        if (base == Base::SinUnidad) {
            Inserta("V_MV_CPTEINSUMOS", v);
            Enlaza("FC", numero, l, tcOrigen);
            return;
        }
        Inserta("V_MV_CPTEINSUMOS", Con(v, {{"Tc_Origen", R(tcOrigen)},
                                            {"IdComprobante_Origen", T(l.numero)},
                                            {"Id_Origen", QString::number(idLinea)}}));
    }
    // Whether the database tells each line's own part and its unit.
    bool PorLinea() const { return base != Base::SinUnidad; }

    Base base = Base::Embebida;
    int numeros = 0;
};

// The same cases on each database the loader may read.
class EnCadaBase : public Cantidades, public ::testing::WithParamInterface<Base> {
  protected:
    void SetUp() override {
        Cantidades::SetUp();
        PreparaBase(GetParam());
    }
};

std::string NombreDeBase(const ::testing::TestParamInfo<Base>& info) {
    switch (info.param) {
        case Base::Embebida:
            return "Embebida";
        case Base::Familia:
            return "Familia";
        case Base::SinUnidad:
            return "SinUnidad";
    }
    return "";
}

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

// Where the database cannot tell the line a movement was made from, the article as the views count it.
TEST_P(EnCadaBase, CadaLineaSeComparaConLoMovidoDeEllaMisma) {
    Llamada l;
    l.tc = "RM";
    Linea("A1", "10", {}, l);
    Linea("A1", "5", {}, l);
    const long primera = IdLinea("A1");
    const long segunda = primera + 1;
    Movido(l, "A1", primera, "4");
    Movido(l, "A1", segunda, "9", true);  // annulled: it moved nothing
    double aplicado = -1;
    EXPECT_DOUBLE_EQ(cls->CantRepartoPend("RM", l.numero, "A1", &aplicado, primera), PorLinea() ? 6 : 11);
    EXPECT_DOUBLE_EQ(aplicado, 4);
    EXPECT_DOUBLE_EQ(cls->CantRepartoPend("RM", l.numero, "A1", &aplicado, segunda), PorLinea() ? 5 : 11);
    EXPECT_DOUBLE_EQ(aplicado, PorLinea() ? 0 : 4);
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

TEST_P(EnCadaBase, LoAplicadoSeSumaPorLineaYPorElTipoDelComprobante) {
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
    EXPECT_EQ(A(2, GA::RestoPorAplicar), PorLinea() ? "10" : "5") << "else the article's, on each line";
}

// What was applied or delivered of a line in another unit is taken off in the line's own unit; where
// the database cannot tell the unit, as it is, and the load still runs.
TEST_P(EnCadaBase, LoAplicadoOEntregadoEnOtraUnidadSeDescuentaEnLaDeLaLinea) {
    struct Parte {
        const char* cantidad;
        const char* unidad;  // "": none
    };
    struct Caso {
        const char* nombre;
        bool entregado;  // by the delivery runs' stock movements, else by vouchers made from the line
        std::vector<Parte> partes;
        const char* resto;         // column 23
        const char* restoTalCual;  // without the unit: what was applied or delivered, as it is
        const char* mensaje = nullptr;
    };
    const QString sinEquivalencia =
        "La línea del artículo A1 (CJ) tiene 3 LT %1, una unidad sin equivalencia con la suya: no se "
        "descuentan de lo que le queda.";
    const std::string aplicados = sinEquivalencia.arg("aplicados").toStdString();
    const std::string entregados = sinEquivalencia.arg("entregados").toStdString();
    for (const Caso& c :
         {Caso{"AplicadoEnSuUnidad", false, {{"3", "CJ"}}, "7", "7"},
          Caso{"AplicadoSinUnidad", false, {{"3", ""}}, "7", "7"},
          Caso{"AplicadoEnUnidades", false, {{"6", "UN"}}, "9", "4"},
          Caso{"AplicadoEnDosUnidades", false, {{"1", "CJ"}, {"6", "un"}}, "8", "3"},
          Caso{"AplicadoSinEquivalencia", false, {{"6", "UN"}, {"3", "LT"}}, "9", "1", aplicados.c_str()},
          Caso{"EntregadoEnUnidades", true, {{"6", "UN"}}, "9", "4"},
          Caso{"EntregadoSinEquivalencia", true, {{"3", "LT"}}, "10", "7", entregados.c_str()}}) {
        SCOPED_TRACE(c.nombre);
        Ejecuta(QStringList{"DELETE FROM V_MV_CPTE", "DELETE FROM V_MV_CPTEINSUMOS", "DELETE FROM V_MV_STOCK",
                            "DELETE FROM MV_APLICACION", "DELETE FROM S_TA_EQUIV",
                            "DELETE FROM TA_CONFIGURACION"});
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
        if (c.mensaje && PorLinea()) Operador().EsperaMensaje(c.mensaje, vbOK, "Aviso al operador");
        ASSERT_TRUE(Carga(l));
        EXPECT_EQ(A(1, GA::RestoPorAplicar), PorLinea() ? c.resto : c.restoTalCual);
        EXPECT_EQ(A(1, GA::Cantidad), PorLinea() ? c.resto : c.restoTalCual);
    }
}

INSTANTIATE_TEST_SUITE_P(PorBase, EnCadaBase,
                         ::testing::Values(Base::Embebida, Base::Familia, Base::SinUnidad), NombreDeBase);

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
