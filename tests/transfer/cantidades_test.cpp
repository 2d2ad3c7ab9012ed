// The checks of the quantities typed in the per-order grid, on the demo's orders 201 and 202: the
// quantity held to what the order allows, the lots, expiry date and sizes asked for it, the sales
// units that follow it, and the consolidated total of its article.
#include "LotesGuionados.h"
#include "TransferenciaPrueba.h"
#include "transfer/Existencias.h"
#include "vouchers/FormulariosCptes.h"
#include "vouchers/GrillasDetalle.h"

namespace {

using prueba::TransferenciaPrueba;
namespace col = GrillaDetalleTransferencia;
namespace con = GrillaConsolidado;

using prueba::LotesGuionados;
using prueba::RegistroLotesGuionados;

class CantidadesDeTransferencia : public TransferenciaPrueba {
  protected:
    void Carga(const QStringList& ordenes = {prueba::kOC201, prueba::kOC202}) {
        Documento();
        Lista("1");
        D().C(QStringLiteral("IdDepositoDestino")).Texto = "3";
        for (const QString& o : ordenes) Marca(Fila(o), true);
        D().SSTab1_Click(1);
    }
    controles::FlexGrid& G1() { return D().MSFlexGrid1; }
    controles::FlexGrid& G2() { return D().MSFlexGrid2; }
    long FilaDe(const QString& codigo, int cual = 1) {
        for (long r = 1; r < G1().Rows(); ++r)
            if (G1().TextMatrix(r, col::Codigo) == codigo && --cual == 0) return r;
        ADD_FAILURE() << codigo.toStdString();
        return 1;
    }
    // The operator's edit of a cell: the check, and the value into the cell once it passed.
    bool Edita(long fila, long columna, const QString& valor) {
        G1().SetRow(fila);
        G1().SetCol(columna);
        D().CampoValidaCelda(QStringLiteral("txtEdit1"),
                             transferencia::DocumentoTransferencia::CampoDeColumna(columna), valor);
        if (!D().Estado.HuboError) G1().SetTextMatrix(fila, columna, valor);
        return !D().Estado.HuboError;
    }
    QString C(long fila, long columna) { return G1().TextMatrix(fila, columna); }
    QString Consolidado(const QString& codigo) {
        for (long r = 1; r < G2().Rows(); ++r)
            if (G2().TextMatrix(r, con::Codigo) == codigo) return G2().TextMatrix(r, con::Cantidad);
        return "?";
    }
    void Rechazo(const QString& mensaje) {
        Operador().EsperaMensaje(mensaje, operador::vbOK, "Aviso al operador...");
    }

    LotesGuionados lotes;
    RegistroLotesGuionados registro{lotes};
};

TEST_F(CantidadesDeTransferencia, LaCantidadSeRechazaSinTocarLaLinea) {
    Carga();
    const long aceite = FilaDe("100");
    struct Caso {
        const char* valor;
        const char* mensaje;
    };
    const Caso casos[] = {
        {"-1", "La cantidad no puede ser menor a 0."},
        {"abc", "Debe Ingresar un Valor Numérico."},
        {"1e400", "Debe Ingresar un Valor Numérico."},
        {"25", "La cantidad definida no puede superar a la cantidad establecida en la Orden de Compra."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.valor);
        Rechazo(c.mensaje);
        EXPECT_FALSE(Edita(aceite, col::Cantidad, c.valor));
        EXPECT_EQ(C(aceite, col::Cantidad), "24");
        EXPECT_EQ(C(aceite, col::CantidadVenta), "24");
        EXPECT_EQ(Consolidado("100"), "");
    }
}

TEST_F(CantidadesDeTransferencia, LaCantidadAceptadaLlevaUnidadesDeVentaYTotal) {
    Carga();
    const long aceite = FilaDe("100");
    EXPECT_TRUE(Edita(aceite, col::Cantidad, "20"));
    EXPECT_EQ(C(aceite, col::Coeficiente), "1");
    EXPECT_EQ(C(aceite, col::CantidadVenta), "20");
    EXPECT_EQ(Consolidado("100"), "20");
    // Blank: accepted, counting nothing.
    EXPECT_TRUE(Edita(aceite, col::Cantidad, ""));
    EXPECT_EQ(Consolidado("100"), "0");
    EXPECT_EQ(C(aceite, col::CantidadVenta), "20");
}

TEST_F(CantidadesDeTransferencia, ElTotalConsolidadoSumaLasLineasDelArticuloYUnidad) {
    const QString oc = QStringLiteral("000100000209X");
    Ejecuta(
        {"INSERT INTO C_MV_CPTE (TC, IDCOMPROBANTE, SUCURSAL, NUMERO, LETRA, FECHA, CUENTA, NOMBRE, Importe) "
         "VALUES ('  OC', '" +
             oc + "', '0001', '00000209', 'X', '01/12/2026', '2001', 'X', 0)",
         "INSERT INTO C_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IdArticulo, Descripcion, IdUnidad, Cantidad, "
         "IdUnidadBase, Cuenta) VALUES ('  OC', '" +
             oc + "', '                      100', 'ACEITE', '  UN', 9, '  UN', '2001')",
         "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, "
         "IdArticulo, "
         "IdUnidad, Cantidad, CantidadUD, CuentaProveedor, Tc_Origen, IdComprobante_Origen) VALUES ('  RC', "
         "'000100000399R', 1, 1, '06/12/2026', '   1', '                      100', '  UN', 9, 9, '2001', "
         "'  OC', '" +
             oc + "')"});
    Carga({prueba::kOC201, oc});
    EXPECT_TRUE(Edita(FilaDe("100", 1), col::Cantidad, "3"));
    EXPECT_TRUE(Edita(FilaDe("100", 2), col::Cantidad, "5"));
    EXPECT_EQ(Consolidado("100"), "8");
    EXPECT_TRUE(Edita(FilaDe("100", 1), col::Cantidad, "4"));
    EXPECT_EQ(Consolidado("100"), "9");
}

TEST_F(CantidadesDeTransferencia, MasQueLaOrdenSoloEnKilosYNuncaMasQueElViaje) {
    PoneCfg("UNIDADDEMEDIDA_KG", "KG");
    Carga();
    // A line kept in kilograms may go beyond what the load proposed (weights vary), never beyond
    // what the origin holds of the order's goods: here no kilogram of them.
    const long vino = FilaDe("101");
    G1().SetTextMatrix(vino, col::Unidad, "KG");
    Rechazo(
        "La cantidad definida no puede superar lo que el depósito de origen tiene de la Orden de Compra "
        "(0).");
    EXPECT_FALSE(Edita(vino, col::Cantidad, "30"));
    // Another reception brought 40 kg of them since the load: above its limit, it asks no lots.
    Ejecuta(QStringLiteral(
        "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, IdArticulo, "
        "IdUnidad, Cantidad, CantidadUD, IdUnidadBase, CuentaProveedor, Tc_Origen, IdComprobante_Origen) "
        "VALUES "
        "('  RC', '000100000399R', 1, 1, '08/12/2026', '   1', '                      101', '  KG', 40, 40, "
        "'  KG', '2001', '  OC', '000100000201X')"));
    EXPECT_TRUE(Edita(vino, col::Cantidad, "30"));
    EXPECT_TRUE(lotes.pedidos.isEmpty());
    EXPECT_EQ(C(vino, col::NroLote), "|L2501|L2502|");
    // Continuing a trip, no line goes beyond what the trip still holds, not even in kilograms.
    D().Ctl.CmbLista << QStringLiteral("VJ-000100000602X (1)");
    D().Ctl.CmbListaIndice = static_cast<int>(D().Ctl.CmbLista.size()) - 1;
    Rechazo(transferencia::kMasQueElViaje);
    EXPECT_FALSE(Edita(FilaDe("100"), col::Cantidad, "99"));
    Rechazo(transferencia::kMasQueElViaje);
    EXPECT_FALSE(Edita(vino, col::Cantidad, "31"));
}

TEST_F(CantidadesDeTransferencia, LotesYSeriesSePidenPorLaCantidad) {
    Carga();
    const long vino = FilaDe("101");
    lotes.lotes = "|L2501|L2501|";
    EXPECT_TRUE(Edita(vino, col::Cantidad, "2"));
    EXPECT_EQ(lotes.pedidos, QStringList{"101 2 0 1 |8|4| |L2501|L2502|"});
    EXPECT_EQ(C(vino, col::NroLote), "|L2501|L2501|");
    EXPECT_EQ(C(vino, col::NroSerie), "");
    // Nothing to transfer: no dialog, no lots.
    EXPECT_TRUE(Edita(vino, col::Cantidad, "0"));
    EXPECT_EQ(lotes.pedidos.size(), 1);
    EXPECT_EQ(C(vino, col::NroLote), "");
    EXPECT_EQ(C(vino, col::CantidadVenta), "0");
    const long tv = FilaDe("102");
    lotes.series = "|TV-0002|";
    lotes.lotes.clear();
    EXPECT_TRUE(Edita(tv, col::Cantidad, "1"));
    EXPECT_EQ(C(tv, col::NroSerie), "|TV-0002|");
}

TEST_F(CantidadesDeTransferencia, ElVencimientoSeMuestraYSeGuardaComoAnioMesDia) {
    // Deposit 1 holds the yoghurt by two dates.
    Ejecuta(QStringList{
        "UPDATE V_MV_STOCK SET NroLote = '                 20271231', Cantidad = 20 WHERE TC = '  RC' AND "
        "IdArticulo = '                      104'",
        "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, IdArticulo, "
        "NroLote, IdUnidad, Cantidad, CantidadUD, CuentaProveedor, Tc_Origen, IdComprobante_Origen) VALUES "
        "('  RC', "
        "'000100000302R', 1, 9, '06/12/2026', '   1', '                      104', '                 "
        "20280115', "
        "'  UN', 10, 10, '2002', '  OC', '" +
            prueba::kOC202 + "')"});
    Carga();
    const long yogur = FilaDe("104");
    // The first date held that covers the quantity is proposed.
    puerto.Vencimientos = {"20280115", "", "20271231", "20290101", ""};
    EXPECT_TRUE(Edita(yogur, col::Cantidad, "25"));
    EXPECT_EQ(C(yogur, col::NroLote), "20280115");
    // Cancelled: the date stays.
    EXPECT_TRUE(Edita(yogur, col::Cantidad, "6"));
    EXPECT_EQ(C(yogur, col::NroLote), "20280115");
    EXPECT_TRUE(Edita(yogur, col::Cantidad, "7"));
    EXPECT_EQ(C(yogur, col::NroLote), "20271231");
    // A date the deposit does not hold goes when the box is cancelled.
    EXPECT_TRUE(Edita(yogur, col::Cantidad, "7"));
    EXPECT_EQ(C(yogur, col::NroLote), "20290101");
    EXPECT_TRUE(Edita(yogur, col::Cantidad, "7"));
    EXPECT_EQ(C(yogur, col::NroLote), "");
    EXPECT_EQ(puerto.VencimientosMostrados,
              (QStringList{"31/12/2027", "15/01/2028", "15/01/2028", "31/12/2027", "01/01/2029"}));
    // Each box names the line's article.
    EXPECT_EQ(puerto.VencimientosArticulos.value(0), "104 - YOGUR BEBIBLE FRUTILLA 1 L");
    // A line that moves nothing is asked no date.
    EXPECT_TRUE(Edita(yogur, col::Cantidad, "0"));
    EXPECT_EQ(puerto.VencimientosMostrados.size(), 5);
}

TEST_F(CantidadesDeTransferencia, LosTallesSePidenYUnCancelarDejaLaLinea) {
    Carga();
    const long aceite = FilaDe("100");
    G1().SetTextMatrix(aceite, col::PideTalle, "1");
    puerto.Talles = {std::pair{QStringLiteral("|40-AZUL-H|42-AZUL-H|"), QStringLiteral("|2|3|")},
                     std::nullopt};
    EXPECT_TRUE(Edita(aceite, col::Cantidad, "5"));
    EXPECT_EQ(C(aceite, col::NroLote), "|40-AZUL-H|42-AZUL-H|");
    EXPECT_EQ(C(aceite, col::NroSerie), "|2|3|");
    EXPECT_TRUE(Edita(aceite, col::Cantidad, "5"));
    EXPECT_EQ(C(aceite, col::NroLote), "|40-AZUL-H|42-AZUL-H|");
    EXPECT_EQ(C(aceite, col::NroSerie), "|2|3|");
    EXPECT_EQ(puerto.TallesPedidos, (QStringList{"100 5  ", "100 5 |40-AZUL-H|42-AZUL-H| |2|3|"}));
}

// The cheese: bought by the unit, kept and weighed by the kilogram (4.5 kg a unit).
TEST_F(CantidadesDeTransferencia, ElPesoDeUnaLineaPesableSigueALaCantidadYALasUnidadesPorBulto) {
    Carga();
    const long queso = FilaDe("105");
    // It perishes too: its expiry date is asked, and left.
    puerto.Vencimientos = {"", ""};
    EXPECT_TRUE(Edita(queso, col::Cantidad, "2"));
    EXPECT_EQ(C(queso, col::CantidadVenta), "9");
    EXPECT_EQ(C(queso, col::Coeficiente), "4.5");
    // The units per bundle typed drive the weight.
    EXPECT_TRUE(Edita(queso, col::Coeficiente, "5"));
    EXPECT_EQ(C(queso, col::CantidadVenta), "10.00");
    // The weight weighed stands; the coefficient follows it.
    EXPECT_TRUE(Edita(queso, col::CantidadVenta, "9.5"));
    EXPECT_EQ(C(queso, col::Coeficiente), "4.75");
    // Until the quantity changes: the new one takes its weight by what that one weighed a unit.
    EXPECT_TRUE(Edita(queso, col::Cantidad, "3"));
    EXPECT_EQ(C(queso, col::CantidadVenta), "14.25");
    EXPECT_EQ(C(queso, col::Coeficiente), "4.75");
}

TEST_F(CantidadesDeTransferencia, LasUnidadesDeVentaYElCoeficienteSeRechazan) {
    Carga();
    const long queso = FilaDe("105");
    struct Caso {
        long columna;
        const char* cantidad;  // in the line before
        const char* valor;
        const char* mensaje;
    };
    const Caso casos[] = {
        {col::CantidadVenta, "2", "", "Debe Ingresar un Valor Numérico."},
        {col::CantidadVenta, "2", "x", "Debe Ingresar un Valor Numérico."},
        {col::CantidadVenta, "0", "5", "Debe confirmar la cantidad ingresada."},
        {col::CantidadVenta, "2", "0", "La cantidad debe ser mayor a 0."},
        {col::Coeficiente, "2", "-1", "La cantidad no puede ser menor a 0."},
        {col::Coeficiente, "2", "x", "Debe Ingresar un Valor Numérico."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.valor);
        G1().SetTextMatrix(queso, col::Cantidad, c.cantidad);
        const QString antes = C(queso, col::Coeficiente) + C(queso, col::CantidadVenta);
        Rechazo(c.mensaje);
        EXPECT_FALSE(Edita(queso, c.columna, c.valor));
        EXPECT_EQ(C(queso, col::Coeficiente) + C(queso, col::CantidadVenta), antes);
    }
    // A blank coefficient is no change.
    EXPECT_TRUE(Edita(queso, col::Coeficiente, ""));
}

}  // namespace
