// The transfer's reports as the operator prints them from the form: the transfer by purchase order
// and its trip, detailed and consolidated, each sent to a PDF file and read back as a person's PDF
// reader shows it.
#include "PdfPrueba.h"
#include "TransferenciaPrueba.h"
#include "outside/platform/Ajustes.h"
#include "session/ModGlobal.h"
#include "transfer/ReportesTransferencia.h"

#include <QRegularExpression>

namespace {

using namespace prueba;

class ReportesTransferenciaPrueba : public TransferenciaPrueba {
  protected:
    void SetUp() override {
        TransferenciaPrueba::SetUp();
        transferencia::RegistraReportesTransferencia();
        plataforma::FijaAjuste("Reportes/CarpetaPdf", Carpeta() + "/pdf");
    }

    void Transferencia(const QString& numero, const QString& destino) {
        D().C("SUCURSAL").Texto = numero.left(4);
        D().C("NUMERO").Texto = numero.mid(4, 8);
        D().C("LETRA").Texto = numero.right(1);
        D().C("IdDepositoDestino").Texto = destino;
    }
    void Viaje(const QString& numero) {
        D().C("SUCURSAL_REP").Texto = numero.left(4);
        D().C("NUMERO_REP").Texto = numero.mid(4, 8);
        D().C("LETRA_REP").Texto = numero.right(1);
    }
};

TEST_F(ReportesTransferenciaPrueba, LaTransferenciaPorOrdenDeCompraConElDepositoComoSeTeclea) {
    Documento();
    // The destination typed as one digit selects the deposit stored right-aligned.
    Transferencia(kTR1, "3");
    EligePdf();
    D().cmdReporte_Click();
    const QString texto = Pdf();
    ExpectContiene(texto, {"TRANSFERENCIA ENTRE DEPÓSITOS", "TR - Detallado por Ordenes de Compra",
                           "Página 1 de 1", "Transferencia TR 0001-00000001-X Fecha: 07/12/2026",
                           "Orden de Compra OC 0001-00000204-X Proveedor: 2002 LACTEOS PAMPA",
                           "110 GASEOSA COLA 2.25 L UN 5.00", "Total OC UN 5.00"});
    // Only what went into the destination: the rows out of the origin are not listed.
    EXPECT_FALSE(texto.contains("-5.00"));
}

TEST_F(ReportesTransferenciaPrueba, OtroDepositoUOtraTransferenciaNoMuestranNada) {
    Documento();
    Transferencia(kTR1, "1");
    EligePdf();
    D().cmdReporte_Click();
    const QString texto = Pdf();
    EXPECT_TRUE(texto.contains("No hay movimientos para la selección.")) << texto.toStdString();
    EXPECT_FALSE(texto.contains("GASEOSA"));
}

TEST_F(ReportesTransferenciaPrueba, ElViajeDetalladoYConsolidadoConLasTransferenciasQueSeLeAgregaron) {
    Documento();
    // A later transfer continued the open trip 602 from the annex into deposit 1: its rows carry
    // the trip.
    Ejecuta(
        "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, "
        "IDDEPOSITO_DESTINO, IdArticulo, Descripcion, IdUnidad, Cantidad, CuentaProveedor, Tc_Origen, "
        "IdComprobante_Origen, IDVIAJE) VALUES ('  TR', '000100000003X', 1, 2, '10/12/2026', '   1', '   3', "
        "'                      100', 'ACEITE DE GIRASOL 1.5 L', '  UN', 4, '2001', '  OC', '000100000201X', "
        "'000100000602X')");
    // And a perishable: its lot is its expiry date.
    Ejecuta(
        "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, Fecha, IdDeposito, "
        "IDDEPOSITO_DESTINO, IdArticulo, Descripcion, NroLote, IdUnidad, Cantidad, CuentaProveedor, "
        "Tc_Origen, "
        "IdComprobante_Origen, IDVIAJE) VALUES ('  TR', '000100000003X', 1, 3, '10/12/2026', '   1', '   3', "
        "'                      104', 'YOGUR BEBIBLE FRUTILLA 1 L', '20261231', '  UN', 6, '2002', '  OC', "
        "'000100000202X', '000100000602X')");
    Viaje(kVJ602);
    EligePdf();
    D().MostrarReporteViaje(true);
    QString texto = Pdf();
    ExpectContiene(texto,
                   {"VIAJE DE TRANSFERENCIAS", "Detallado por Ordenes de Compra",
                    "Viaje VJ 0001-00000602-X Fecha: 09/12/2026 Abierto", "Vehículo: AC456EF",
                    "Chofer: 2 PEREZ MARIA", "Precinto: PR-0602", "Observaciones: SIGUE AL DEPOSITO CENTRAL",
                    "Transferencia TR 0001-00000002-X", "Orden de Compra OC 0002-00000203-A",
                    "100 ACEITE DE GIRASOL 1.5 L UN 10.00", "Transferencia TR 0001-00000003-X",
                    "Orden de Compra OC 0001-00000201-X", "100 ACEITE DE GIRASOL 1.5 L UN 4.00",
                    "104 YOGUR BEBIBLE FRUTILLA 1 L UN 31/12/2026 6.00"});
    // Each datum of the trip under its own caption.
    ExpectContiene(texto, {"Unidad de negocio destino: 1 CASA CENTRAL Vehículo: AC456EF"});
    EXPECT_FALSE(texto.contains("20261231"));
    EXPECT_FALSE(texto.contains(QRegularExpression("destino: *Vehículo")));

    EligePdf();
    D().cmdReporteCons_Click();
    texto = Pdf();
    // The deposit under its own heading, whole; each unit's total: the trip's, what it carried;
    // where the continuation took goods on, apart.
    ExpectContiene(texto, {"Detalle Consolidado", "Código Descripción UD Depósito Cantidad",
                           "100 ACEITE DE GIRASOL 1.5 L UN 3 DEPOSITO ANEXO 10.00", "Total viaje UN 10.00",
                           "Continuación del viaje a otros depósitos",
                           "100 ACEITE DE GIRASOL 1.5 L UN 1 DEPOSITO CENTRAL 4.00",
                           "104 YOGUR BEBIBLE FRUTILLA 1 L UN 1 DEPOSITO CENTRAL 6.00", "Total UN 10.00"});
    EXPECT_LT(texto.indexOf("Total viaje"), texto.indexOf("Continuación del viaje"));
    EXPECT_FALSE(texto.contains("Dep. "));
    EXPECT_FALSE(texto.contains("Orden de Compra"));
}

TEST_F(ReportesTransferenciaPrueba, LasSeleccionesComoLasEscribeElFormulario) {
    // No blank after the trip's equals sign, one after the transfer's; an apostrophe stays inside
    // its text.
    EXPECT_EQ(transferencia::SeleccionViaje("0001", "00000602", "X"),
              "{mv_viajes.Idcomprobante} ='000100000602X' and {v_mv_stock.tc_origen} = 'OC'");
    EXPECT_EQ(transferencia::SeleccionTransferencia("0001", "0000'001", "X", " 3"),
              "{v_mv_stock.tc} = 'TR' and {v_mv_stock.Idcomprobante} = '00010000''001X' AND "
              "{v_mv_stock.IDDEPOSITO} = '3'");
}

// The perishable flag is a bit: SQL Server refuses MAX (or any aggregate) over it, which the
// embedded engine lets through. Every report reads it as it is, from the master joined to its rows;
// the texts, with the selections the form gives, still run here.
TEST_F(ReportesTransferenciaPrueba, ElPerecederoSeLeeSinAgregadoSobreElBit) {
    Documento();
    const QRegularExpression agregado(QStringLiteral(R"((MAX|MIN|SUM|AVG)\s*\([^()]*PERECEDERO)"),
                                      QRegularExpression::CaseInsensitiveOption);
    const QString transferencia = "LTRIM(S.TC) = 'TR' AND S.IDCOMPROBANTE = '" + kTR1 + "'";
    const QString viaje = "V.IDCOMPROBANTE = '" + kVJ602 + "'";
    // Each text, and how many rows it reads here (the demo's first transfer sent no differences).
    for (const auto& [sql, filas] : {std::pair{transferencia::ConsultaReporteTransferencia(transferencia), 1},
                                     std::pair{transferencia::ConsultaReporteDiferencias(transferencia), 0},
                                     std::pair{transferencia::ConsultaReporteViaje(viaje), 1}}) {
        EXPECT_FALSE(agregado.match(sql).hasMatch()) << sql.toStdString();
        EXPECT_TRUE(sql.contains("LEFT JOIN V_MA_ARTICULOS")) << sql.toStdString();
        EXPECT_EQ(LeeFilas(sql).size(), static_cast<size_t>(filas)) << sql.toStdString();
    }
}

TEST_F(ReportesTransferenciaPrueba, NoEsLaPreguntaNoCorreNada) {
    Documento();
    Operador().EsperaMensaje("¿Desea visualizar un reporte con la información Almacenada?", operador::vbNo,
                             "ATENCIÓN");
    D().MostrarReporteViaje(false);
    EXPECT_FALSE(Operador().Pendientes());
    EXPECT_TRUE(gReportes->UltimoArchivo().isEmpty());
}

}  // namespace
