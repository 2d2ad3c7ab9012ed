// The transfer's reports as the form runs them: the question, the options dialog and the company
// formulas of every form's report, with the transfer's or the trip's selection.
#include "components/ReportesFormulario.h"
#include "outside/maker/Utilidades.h"
#include "transfer/DocumentoTransferencia.h"
#include "transfer/ReportesTransferencia.h"

namespace transferencia {

using Dovrant2::Utilidades;

// The report's selection comes from the callback passed to CorreReporte. It reads the form's
// current branch, number, letter and destination deposit each time it runs, not when this method
// starts.
void DocumentoTransferencia::MostrarReporteTransferencia() {
    AvisaAhora();
    ReporteFormulario reporte;
    reporte.Nombre = QStringLiteral("TR-OC");
    reporte.Variante = QStringLiteral("Parametros = 'TR - Detallado por Ordenes de Compra'");
    CorreReporte(reporte, [this]() -> std::optional<QString> {
        return SeleccionTransferencia(Texto(QStringLiteral("sucursal")), Texto(QStringLiteral("numero")),
                                      Texto(QStringLiteral("letra")),
                                      Texto(QStringLiteral("IdDepositoDestino")));
    });
}

// Detallado picks the report name and its variant together. The trip selection reads the "_rep"
// fields, not the transfer's own number.
void DocumentoTransferencia::MostrarReporteViaje(bool Detallado) {
    AvisaAhora();
    ReporteFormulario reporte;
    reporte.Nombre = Detallado ? QStringLiteral("V_MV_VIAJE_OC") : QStringLiteral("V_MV_VIAJE_OC_Cons");
    reporte.Variante = Detallado ? QStringLiteral("Parametros = 'Detallado por Ordenes de Compra'")
                                 : QStringLiteral("Parametros = 'Detalle Consolidado'");
    CorreReporte(reporte, [this]() -> std::optional<QString> {
        return SeleccionViaje(Texto(QStringLiteral("sucursal_rep")), Texto(QStringLiteral("numero_rep")),
                              Texto(QStringLiteral("letra_rep")));
    });
}

// The report runs as a handled step under the handler's name, so a failure is handled by the
// port's handler for that name.
void DocumentoTransferencia::cmdReporte_Click() {
    PasosConManejo paso(puerto_.Manejo(QStringLiteral("cmdReporte_Click")));
    paso([&] { MostrarReporteTransferencia(); });
}

// The consolidated trip report, i.e. MostrarReporteViaje with Detallado false.
void DocumentoTransferencia::cmdReporteCons_Click() {
    PasosConManejo paso(puerto_.Manejo(QStringLiteral("cmdReporteCons_Click")));
    paso([&] { MostrarReporteViaje(false); });
}

}  // namespace transferencia
