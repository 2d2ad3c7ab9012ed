#pragma once
// What the reception's field checks work out on the detail grids, apart from the window: a typed
// quantity, the sales-unit columns of a received line and the consolidated row of its article;
// and which text box is being left while a check runs.
#include "dialogs/CamposCabecera.h"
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

// The sales-unit columns of the line `Fila` of the per-voucher grid once `Cantidad` was received.
// The coefficient reads as the loaded lines write it: a line unit is `coefficient` sales units
// ("*": one sales unit is `coefficient` line units). A sales quantity the operator types (the
// weighed lines') stands and gives the coefficient, as it does while saving; any other follows the
// received quantity. A conversion that would divide by zero leaves the columns as they are.
void UnidadVentaPorCantidad(controles::FlexGrid& Detalle, long Fila, const ado::Currency& Cantidad,
                            bool Grabando);
// The coefficient of the line `Fila` once its quantity in sales units was typed; the received
// quantity must be above zero.
void CoeficientePorUnidades(controles::FlexGrid& Detalle, long Fila, const ado::Currency& Unidades);

// The consolidated row of the article and unit of the line `Fila`: the sum of that article's lines
// in the per-voucher grid, the line itself counted with `Cantidad`.
using detalle::ActualizaConsolidado;

// Which box is being left while a check runs (the header fields' own tracker).
using campos::FocoSaliente;

}  // namespace recepcion
