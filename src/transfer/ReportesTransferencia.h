#pragma once
// The transfer's reports: the transfer by purchase order ("TR-OC") and its trip, detailed by order
// ("V_MV_VIAJE_OC") or consolidated per article ("V_MV_VIAJE_OC_Cons"), laid out from what the
// posting left in the database; and the selection formulas the form runs them with.
#include "outside/maker/Reportes.h"

#include <QString>

namespace transferencia {

// The transfer report names {v_mv_stock.tc}, {v_mv_stock.idcomprobante} and
// {v_mv_stock.iddeposito}: the type and deposit compare as typed or as stored (right-aligned).
Dovrant2::DefinicionReporte DefinicionReporteTransferencia();
// The trip reports name {mv_viajes.idcomprobante} and {v_mv_stock.tc_origen}.
Dovrant2::DefinicionReporte DefinicionReporteViaje(bool Consolidado);

// The SELECTs the reports read their rows with, a selection's WHERE (over S, the trip's also over V)
// appended when there is one: the transfers' own rows into their destination, their differences,
// a trip's transfers (and their differences). The same text runs on SQL Server and on the embedded engine.
QString ConsultaReporteTransferencia(const QString& Where);
QString ConsultaReporteDiferencias(const QString& Where);
QString ConsultaReporteViaje(const QString& Where);
// What a trip's transfers sent to their differences deposits, which the trip did not carry.
QString ConsultaReporteDiferenciasDeViaje(const QString& Where);

// Puts the three layouts in the report library's registry; the program does it at start.
void RegistraReportesTransferencia();

// "{v_mv_stock.tc} = 'TR' and {v_mv_stock.Idcomprobante} = '...' AND {v_mv_stock.IDDEPOSITO} = '...'"
// from the header's texts as shown; every value with its apostrophes doubled.
QString SeleccionTransferencia(const QString& Sucursal, const QString& Numero, const QString& Letra,
                               const QString& Deposito);
// "{mv_viajes.Idcomprobante} ='...' and {v_mv_stock.tc_origen} = 'OC'" from the trip frame's texts.
QString SeleccionViaje(const QString& Sucursal, const QString& Numero, const QString& Letra);

}  // namespace transferencia
