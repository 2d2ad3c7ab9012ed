#pragma once
// What the reception's field checks work out on the detail grids: a typed quantity, the sales-unit
// columns of a received line and the consolidated row of its article.
#include "outside/ado/Variant.h"
#include "vouchers/DetalleCptes.h"

#include <QString>
#include <optional>

namespace controles {
class FlexGrid;
}

namespace recepcion {

// A quantity as the operator types it (with a point or the locale's sign); nothing for a text that
// is no number or lies beyond what a quantity can hold.
using detalle::CantidadTecleada;

// What the sales-unit columns of the line `Fila` of the per-voucher grid become once `Cantidad`
// was received: the coefficient and the quantity in sales units, each when it changes.
struct ColumnasDeVenta {
    std::optional<QString> Coeficiente;
    std::optional<QString> Venta;
};
// The coefficient reads as the loaded lines write it: a line unit is `coefficient` sales units
// ("*": one sales unit is `coefficient` line units). With `VentaFija` (a weight the operator
// typed since the quantity last changed, or a save) the sales quantity stands and gives the
// coefficient; otherwise it follows the received quantity by the coefficient. A conversion that
// would divide by zero changes nothing; nothing at all when the quantity in sales units would reach
// the largest quantity.
std::optional<ColumnasDeVenta> UnidadVentaPorCantidad(const controles::FlexGrid& Detalle, long Fila,
                                                      const ado::Currency& Cantidad, bool VentaFija);
void EscribeColumnasDeVenta(controles::FlexGrid& Detalle, long Fila, const ColumnasDeVenta& Columnas);
// The coefficient of the line `Fila` once its quantity in sales units was typed; the received
// quantity must be above zero.
void CoeficientePorUnidades(controles::FlexGrid& Detalle, long Fila, const ado::Currency& Unidades);

// The consolidated row of the article and unit of the line `Fila`: the sum of that article's lines
// in the per-voucher grid, the line itself counted with `Cantidad`.
using detalle::ActualizaConsolidado;

}  // namespace recepcion
