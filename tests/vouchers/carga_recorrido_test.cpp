// Whole loads: a sales order into the grids of the invoice to be made from it, and a purchase
// order as it is.
#include "CargaPrueba.h"

namespace {

using prueba::CargaPrueba;
using prueba::Llamada;
namespace GA = GrillaArticulos;
namespace GT = GrillaTareas;
namespace GO = GrillaOtrosConceptos;

class CargaRecorrido : public CargaPrueba {};

TEST_F(CargaRecorrido, UnPedidoSeCargaParaFacturarloConLoQueLeFalta) {
    PoneCfg("CONDIVA", "1");
    PoneCfg("EntregaParcialRemito", "SI");
    PoneCfg("PideDepositoEnCptes", "SI");
    // The stored type code carries leading spaces. The grid shows the type's description, Reventa,
    // for both articles.
    Ejecuta("INSERT INTO V_ta_TipoArticulo (Tipo, Descripcion) VALUES ('  T1', 'Reventa')");
    Ejecuta("INSERT INTO MA_CUENTAS (Codigo, Titulo) VALUES ('4105', 0)");
    // USALOTE 1 shows as PideLote -1, and the account 1.1.6 comes from the article master. A2,
    // with no USALOTE, shows 0.
    Articulo("A1", {{"idTipo", R("T1")}, {"TasaIVA", "21"}, {"USALOTE", "1"}, {"CuentaContable", "'1.1.6'"}});
    Articulo("A2", {{"idTipo", R("T1")}, {"TasaIVA", "10.5"}, {"codigobarra", "'7790001'"}});
    // Price list 1 stores CONIVA 0, which shows as ListaConIva 0 on A1's line. That line names
    // list 1, while A2 names none.
    Inserta("V_MA_PRECIOS",
            {{"IDLISTA", R("1")}, {"TIPOLISTA", "'V'"}, {"IDARTICULO", R("A1", 25)}, {"CONIVA", "0"}});

    Llamada l;
    l.numero = "000200000015X";
    l.destino = "FC";
    // CondicionIva 1 is the customer who discriminates VAT. Precio then shows the net
    // Importe_S_IVA (100 and 50) and PrecioConIva stays empty.
    Cabecera({{"CondicionIva", "1"}, {"IdReparto", "0"}, {"EnComodato", "0"}}, l);
    // Horas 45 shows as 00:45, and ValorHora 2500 becomes the task's Importe, 2500.00.
    Tarea("FLETE",
          {{"Descripcion", "'Flete a obra'"}, {"Horas", "45"}, {"ValorHora", "2500"}, {"Total", "1875"}}, l);
    // Ten units are ordered, but the FC row inserted below already applied 4, so Cantidad and
    // RestoPorAplicar both show the 6 that are left.
    Linea("A1", "10",
          {{"SECUENCIA", "1"},
           {"Importe", "121"},
           {"Importe_S_IVA", "100"},
           {"AlicIVA", "21"},
           {"Impuestos", "0"},
           {"Total", "1000"},
           {"TotalFinal", "1210"},
           {"Costo", "60"},
           {"IdLista", R("1")},
           {"PorcDto", "0"},
           {"IdDeposito", R("3")}},
          l);
    // A2 is stored in CJ with 12 base units each. The grid shows Coeficiente 12, equivalent unit
    // UN and CantidadEquivalente 24, while Cantidad stays 2.
    Linea("A2", "2",
          {{"SECUENCIA", "2"},
           {"IdUnidad", R("CJ")},
           {"Equiv_UDBase", "12"},
           {"CantidadUd", "24"},
           {"Importe", "55.25"},
           {"Importe_S_IVA", "50"},
           {"AlicIVA", "10.5"},
           {"Total", "100"},
           {"IdDeposito", R("3")}},
          l);
    // The detail starts with 4105, an account with Titulo 0, so the concept's Cuenta column
    // proposes 4105.
    Observacion("4105 Gastos de envío", {{"Importe", "121"}, {"Importe_S_IVA", "100"}}, l);
    // An invoice already took 4 of the first line.
    Inserta("V_MV_CPTEINSUMOS", {{"TC", R("FC")},
                                 {"IDCOMPROBANTE", T("000200000009A")},
                                 {"IdArticulo", R("A1", 25)},
                                 {"Cantidad", "4"},
                                 {"Tc_Origen", R("NP")},
                                 {"IdComprobante_Origen", T(l.numero)},
                                 {"Id_Origen", QString::number(IdLinea("A1"))}});
    ado::Recordset cabecera;
    l.cabecera = &cabecera;

    // The load hands back letter A, a delivery run of 0 read from the header, and the header
    // recordset open on the loaded voucher.
    ASSERT_TRUE(Carga(l));

    EXPECT_EQ(l.letra, "A");
    EXPECT_EQ(l.idReparto, 0);
    ASSERT_EQ(cabecera.State(), ado::adStateOpen);
    EXPECT_EQ(cabecera("IDCOMPROBANTE").Value().ToText(), "000200000015X");

    ASSERT_EQ(tareas.Rows(), 3);
    EXPECT_EQ(tareas.TextMatrix(1, GT::Codigo), "FLETE");
    EXPECT_EQ(tareas.TextMatrix(1, GT::Cantidad), "00:45");
    EXPECT_EQ(tareas.TextMatrix(1, GT::Importe), "2500.00");

    ASSERT_EQ(Codigos(), QStringList({"A1", "A2", ""}));
    const struct {
        long col;
        const char* a1;
        const char* a2;
    } celdas[] = {
        {GA::Descripcion, "Art A1", "Art A2"},
        {GA::Unidad, "UN", "CJ"},
        {GA::Cantidad, "6", "2"},  // what is left to invoice
        {GA::RestoPorAplicar, "6", "2"},
        {GA::Coeficiente, "1", "12"},
        {GA::UnidadEquivalente, "UN", "UN"},
        {GA::CantidadEquivalente, "", "24"},
        {GA::Precio, "100", "50"},  // a customer who discriminates VAT sees net prices
        {GA::PrecioConIva, "", ""},
        {GA::PrecioSinIva, "100", "50"},
        {GA::Total, "1000", "100"},
        {GA::TotalLinea, "1000", "100"},
        {GA::Iva, "21", "10.5"},
        {GA::EsExento, "0", "0"},
        {GA::Lista, "1", ""},
        {GA::ListaConIva, "0", ""},
        {GA::PorcentajeDescuento, "0", ""},
        {GA::Deposito, "3", "3"},
        {GA::EnComodato, "0", "0"},
        {GA::Costo, "60", ""},
        {GA::DescripcionTipoArticulo, "Reventa", "Reventa"},
        {GA::PideLote, "-1", "0"},
        {GA::CuentaContable, "1.1.6", ""},
        {GA::CodigoBarras, "", "7790001"},
        {GA::SecuenciaOrigen, "1", "2"},
        {GA::ComprobanteFuente, "000200000015X", "000200000015X"},
        {GA::UnidadLineaGrabada, "UN", "CJ"},
        {GA::UnidadBase, "UN", "UN"},
    };
    // Each listed column is checked on both rows, and the message names the article and column
    // that differ.
    for (const auto& c : celdas) {
        EXPECT_EQ(A(1, c.col), c.a1) << "A1, column " << c.col;
        EXPECT_EQ(A(2, c.col), c.a2) << "A2, column " << c.col;
    }

    ASSERT_EQ(otros.Rows(), 3);
    EXPECT_EQ(otros.TextMatrix(1, GO::Detalle), "4105 Gastos de envío");
    EXPECT_EQ(otros.TextMatrix(1, GO::Importe), "121.00");
    EXPECT_EQ(otros.TextMatrix(1, GO::Cuenta), "4105");
}

TEST_F(CargaRecorrido, UnaOrdenDeCompraSeCargaComoEsta) {
    Articulo("B1", {{"Costo", "7.5"}, {"TasaIVA", "21"}});
    Articulo("B2", {{"Costo", "3"}});
    Llamada l;
    l.tc = "OC";
    l.numero = "000100000777X";
    l.compras = true;
    l.proveedor = "PROV1";
    // A delivery run passed in by the caller, which a purchase must leave unchanged even though
    // its header stores -1.
    l.idReparto = 9;
    Cabecera({{"CondicionIva", "1"}, {"IdReparto", "-1"}}, l);
    Tarea("DESCARGA", {{"Horas", "30"}, {"ValorHora", "100"}}, l);
    // The line's Costo of 6 is not shown: the grid takes the master's 7.5. TotalLinea of 102
    // matches Total 96 plus 6, which is Impuestos of 0.5 times the 12 units.
    Linea("B1", "12",
          {{"Importe", "8"},
           {"Importe_S_IVA", "8"},
           {"Costo", "6"},
           {"Total", "96"},
           {"Impuestos", "0.5"},
           {"Precio_Lista", "9"},
           {"CodigoArtProveedor", "'P-B1'"},
           {"IdUnidad", R("CJ")},
           {"Equiv_UDBase", "6"}},
          l);
    // B2 has no TasaIVA or unit of its own in the master, so its Iva is 0 and its Coeficiente is
    // 1.
    Linea("B2", "5", {{"Importe", "3"}, {"Total", "15"}}, l);
    Observacion("Flete del proveedor", {{"Importe", "50"}}, l);
    // Another supplier's order of the same number is another voucher.
    Llamada otro = l;
    otro.proveedor = "PROV2";
    otro.complemento = "1";
    Cabecera({}, otro);
    Linea("B9", "1", {}, otro);

    ASSERT_TRUE(Carga(l));

    EXPECT_EQ(l.idReparto, 9) << "a purchase has no delivery run";
    ASSERT_EQ(tareas.Rows(), 3);
    EXPECT_EQ(tareas.TextMatrix(1, GT::Codigo), "DESCARGA");
    EXPECT_EQ(tareas.TextMatrix(1, GT::Cantidad), "00:30");
    ASSERT_EQ(Codigos(), QStringList({"B1", "B2", ""}));
    const struct {
        long col;
        const char* b1;
        const char* b2;
    } celdas[] = {
        {GA::Cantidad, "12", "5"},  // nothing pending or applied on a purchase
        {GA::RestoPorAplicar, "12", "5"},
        {GA::Precio, "8", "3"},
        {GA::Costo, "7.5", "3"},  // the master's cost
        {GA::Coeficiente, "6", "1"},
        {GA::Total, "96", "15"},
        {GA::TotalLinea, "102", "15"},
        {GA::PrecioLista, "9", ""},
        {GA::ArticuloProveedor, "P-B1", ""},
        {GA::Iva, "21", "0"},
        {GA::Lista, "", ""},
        {GA::EnComodato, "", ""},
        {GA::ComprobanteFuente, "000100000777X", "000100000777X"},
    };
    for (const auto& c : celdas) {
        EXPECT_EQ(A(1, c.col), c.b1) << "B1, column " << c.col;
        EXPECT_EQ(A(2, c.col), c.b2) << "B2, column " << c.col;
    }
    ASSERT_EQ(otros.Rows(), 3);
    EXPECT_EQ(otros.TextMatrix(1, GO::Importe), "50.00");
}

}  // namespace
