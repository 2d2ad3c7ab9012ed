#pragma once
// The columns of the voucher grids other than the article grid (GrillaArticulos.h): the task and
// other-concepts grids of a voucher, which the stored-voucher loader fills, at the end.
//
// The columns of the two detail grids both main forms show: the per-voucher grid (a header row per
// voucher, then its article, task and observation rows) and the consolidated grid (one row per
// article and unit, per task and per observation). Columns 0 to 13 of the per-voucher grid and the
// whole consolidated grid are alike in both forms; each form arranges columns 14 to 21 its own way.

namespace GrillaDetalleCptes {

constexpr long TC = 0;           // on the voucher's header row
constexpr long Numero = 1;       // the 13-character voucher number, on the header row
constexpr long Codigo = 2;       // article or task code
constexpr long Descripcion = 3;  // the text itself on an observation row
constexpr long Unidad = 4;
constexpr long CantidadCpte = 5;  // the line's quantity as the voucher gives it; hours on a task row
constexpr long Cantidad = 6;      // the quantity the operator takes in or sends: the editable cell
constexpr long Importe = 7;
constexpr long Tipo = 8;  // the row kind: "CPTE", "A", "S", "T"
constexpr long PideLote = 9;
constexpr long PideSerie = 10;
constexpr long NroLote = 11;   // lots as a pipe list, the expiry date "YYYYMMDD", or the sizes
constexpr long NroSerie = 12;  // serials as a pipe list, or the quantities of the sizes
constexpr long Perecedero = 13;

constexpr long Columnas = 22;

}  // namespace GrillaDetalleCptes

// Columns 14 to 21 as the reception arranges them; 0 to 13 through the shared names.
namespace GrillaDetalleRecepcion {
using namespace GrillaDetalleCptes;

constexpr long Proveedor = 14;  // the supplier account a collector import brings
constexpr long PideTalle = 15;
constexpr long InsumosPorPorcentaje = 16;
constexpr long UnidadVenta = 17;
constexpr long TipoCoeficiente = 18;  // "*", "/" or "1": how a line unit becomes sales units
constexpr long Coeficiente = 19;
constexpr long CantidadVenta = 20;  // the quantity in sales units
constexpr long Pesable = 21;

}  // namespace GrillaDetalleRecepcion

// Columns 14 to 21 as the transfer arranges them; 0 to 13 through the shared names.
namespace GrillaDetalleTransferencia {
using namespace GrillaDetalleCptes;

constexpr long PideTalle = 14;
constexpr long InsumosPorPorcentaje = 15;
constexpr long UnidadVenta = 16;
constexpr long TipoCoeficiente =
    17;                             // "/" or "*": the equivalence between the line's unit and the sales unit
constexpr long Coeficiente = 18;    // units per bundle
constexpr long CantidadVenta = 19;  // the quantity in sales units
constexpr long Pesable = 20;        // the master's weighed flag, without a header
constexpr long Proveedor = 21;      // the order's supplier account

}  // namespace GrillaDetalleTransferencia

namespace GrillaConsolidado {

constexpr long TituloCptes = 0;        // "RMs" or "OCs" on the caption row; its colour, the row kind
constexpr long TituloConsolidado = 1;  // "Consolidado" on the caption row
constexpr long Codigo = 2;
constexpr long Descripcion = 3;
constexpr long Unidad = 4;
constexpr long CantidadCpte = 5;  // summed over the vouchers
constexpr long Cantidad = 6;      // summed over the vouchers
constexpr long Tipo = 7;          // "A", "S", "T"

constexpr long Columnas = 8;
// A stored transfer viewed adds the quantity in sales units its rows moved (loose units too).
constexpr long CantidadVenta = 8;

}  // namespace GrillaConsolidado

// The task grid of a voucher (24 columns): a task per row; the hours are shown as hours and minutes.
namespace GrillaTareas {

constexpr long Codigo = 0;
constexpr long Descripcion = 1;
constexpr long Cantidad = 2;  // hours and minutes
constexpr long Importe = 3;   // price per hour
constexpr long Total = 4;
constexpr long EsExento = 5;
constexpr long ImporteSinIva = 6;
constexpr long ObservacionAdicional = 7;
constexpr long FechaInicio = 8;  // estimated
constexpr long FechaFin = 9;
constexpr long IdTecnico = 10;
constexpr long CodigoOriginal = 11;  // the task code as stored
constexpr long FechaRealInicio = 12;
constexpr long FechaRealFin = 13;
constexpr long CuentaContable = 14;
constexpr long Prioridad = 15;
constexpr long Usuario = 16;
constexpr long FechaPresentacion = 17;
constexpr long FechaEmision = 18;
constexpr long NroExpediente = 19;
constexpr long FechaEntrega = 20;
constexpr long TasaIva = 23;

constexpr long Columnas = 24;

}  // namespace GrillaTareas

// The other-concepts grid of a voucher: free lines with an amount and an account.
namespace GrillaOtrosConceptos {

constexpr long Detalle = 0;
constexpr long ImporteSinIva = 1;
constexpr long Importe = 2;
constexpr long Cuenta = 3;

}  // namespace GrillaOtrosConceptos
