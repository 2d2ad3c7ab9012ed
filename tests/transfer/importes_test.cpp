// What a transfer's trip is worth: an order line's amount is what one unit of the line costs, so the
// trip's amount is each line's quantity times it, the stock rows carry it as their price, and the
// trip report prints the trip's amount. Driven through the document as the operator drives it (the
// list, the detail, a quantity typed, GRABAR, the report asked for), read back with SQL.
#include "TransferenciaPrueba.h"
#include "outside/platform/Ajustes.h"
#include "transfer/ReportesTransferencia.h"
#include "vouchers/GrillasDetalle.h"

namespace {

using namespace prueba;
namespace col = GrillaDetalleTransferencia;

class ImportesPrueba : public TransferenciaPrueba {
  protected:
    void SetUp() override {
        TransferenciaPrueba::SetUp();
        transferencia::RegistraReportesTransferencia();
        plataforma::FijaAjuste("Reportes/CarpetaPdf", Carpeta() + "/pdf");
    }
};

TEST_F(ImportesPrueba, ElViajeValeCadaCantidadPorSuImporteUnitario) {
    // Orders 201 (24 bottles of oil at 100 each) and 204 (the 7 soft drinks left, at 600 each) from
    // deposit 1 to the annex on a new trip; 20 bottles go, and all 7 soft drinks.
    Documento();
    Lista("1");
    D().C("IdDepositoDestino").Texto = "3";
    DatosDelViaje();
    Marca(Fila(kOC201), true);
    Marca(Fila(kOC204), true);
    ASSERT_TRUE(D().SSTab1_Click(1));
    EXPECT_EQ(D().MSFlexGrid1.TextMatrix(FilaDe("100"), col::Importe), "100");
    EXPECT_EQ(D().MSFlexGrid1.TextMatrix(FilaDe("110"), col::Importe), "600");
    Edita("100", "20");
    // The wine and the televisions stay (no lots or serials to ask).
    Edita("101", "0");
    Edita("102", "0");
    EXPECT_EQ(D().MSFlexGrid1.TextMatrix(FilaDe("110"), col::Cantidad), "7");

    const QString tr = Texto("SUCURSAL") + Texto("NUMERO") + Texto("LETRA");
    const QString vj = Texto("SUCURSAL_REP") + Texto("NUMERO_REP") + Texto("LETRA_REP");
    Operador().EsperaMensajeQueContiene("¿Está seguro que desea Grabar la TR", operador::vbYes, "ATENCIÓN");
    Operador().EsperaMensajeQueContiene("Las siguientes Ordenes de Compra quedaron con Pendientes",
                                        operador::vbNo, "ATENCIÓN");
    EligePdf();  // the trip report the save offers for its new trip
    D().Pendrix1_click("GRABAR");
    const QString reporte = Pdf();
    ASSERT_FALSE(D().Estado.HuboError);

    // 20 x 100 + 7 x 600.
    const auto viaje = LeeFilas("SELECT TOTAL_IMPORTE FROM MV_VIAJES WHERE IDCOMPROBANTE = '" + vj + "'");
    ASSERT_EQ(viaje.size(), 1u);
    EXPECT_DOUBLE_EQ(viaje[0][0].ToDouble(), 6200);
    // Each row out of deposit 1 and into the annex at its line's unit amount.
    QStringList filas;
    for (const auto& f : LeeFilas("SELECT LTRIM(IdDeposito), LTRIM(IdArticulo), Cantidad, PrecioVenta FROM "
                                  "V_MV_STOCK WHERE TC = '  TR' AND IdComprobante = '" +
                                  tr + "' ORDER BY Id"))
        filas << QStringList{f[0].ToText(), f[1].ToText(), f[2].ToText(), f[3].ToText()}.join(' ');
    EXPECT_EQ(filas, (QStringList{"1 100 -20 100", "3 100 20 100", "1 110 -7 600", "3 110 7 600"}));
    // The trip report prints it.
    ExpectContiene(reporte, {"Importe: 6200.00"});
}

}  // namespace
