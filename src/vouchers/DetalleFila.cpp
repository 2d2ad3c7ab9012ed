// The row under the cursor of a voucher grid, shown in the form's status bar.
#include "outside/controls/FlexGrid.h"
#include "outside/controls/StatusBar.h"
#include "outside/maker/Utilidades.h"
#include "session/ManejoErrores.h"
#include "vouchers/ClsCmnCptes.h"
#include "vouchers/GrillaArticulos.h"
#include "vouchers/NumerosCptes.h"

namespace {

// The current row's columns 0 and 1, each trimmed, joined by " - ": cells "A12 " and " Tornillo"
// give "A12 - Tornillo".
QString CodigoYDescripcion(const controles::FlexGrid& grilla) {
    const long fila = grilla.Row();
    return grilla.TextMatrix(fila, 0).trimmed() + " - " + grilla.TextMatrix(fila, 1).trimmed();
}

}  // namespace

void ClsCmnCptes::MuestraDetalle(const QString& Detalle, controles::StatusBar& StatB, int32_t Columna) {
    StatB.Panels(Columna).SetText(Detalle);
}

// The task grid's code and description always go to panel 4.
void ClsCmnCptes::MuestraDetalleTareas(const controles::FlexGrid& MSFlexGrid1, controles::StatusBar& StatB) {
    MuestraDetalle(CodigoYDescripcion(MSFlexGrid1), StatB, 4);
}

void ClsCmnCptes::MuestraDetalleArticulos(const controles::FlexGrid& MSFlexGrid2, controles::StatusBar& StatB,
                                          int32_t Columna) {
    // Each status bar and grid access below is a separate step of `paso`, run under the
    // IgnoraErrores handling.
    PasosConManejo paso(IgnoraErrores);
    paso([&] { MuestraDetalle(CodigoYDescripcion(MSFlexGrid2), StatB, Columna); });
    long paneles = 0;
    paso([&] { paneles = StatB.PanelCount(); });
    // Panels are numbered from 1 to PanelCount. The first whose key is "Stock", in any case, gets
    // the stock text and the search stops. With no such panel, only the code and description are
    // shown.
    for (long i = 1; i <= paneles; ++i) {
        bool esStock = false;
        paso([&] {
            esStock = StatB.Panels(i).Key().compare(QLatin1String("Stock"), Qt::CaseInsensitive) == 0;
        });
        if (!esStock) continue;
        paso([&] {
            // The current row's available-stock cell, read as a number and written back through
            // NumeroATexto after "Stock: ".
            const double stock = Dovrant2::Utilidades::TextoADoble(
                MSFlexGrid2.TextMatrix(MSFlexGrid2.Row(), GrillaArticulos::StockDisponible).trimmed());
            MuestraDetalle("Stock: " + NumeroATexto(stock), StatB, static_cast<int32_t>(i));
        });
        break;
    }
}

// Only column 0 of the other-concepts grid is shown, in panel 4.
void ClsCmnCptes::MuestraDetalleOtrosConceptos(const controles::FlexGrid& MSFlexGrid3,
                                               controles::StatusBar& StatB) {
    MuestraDetalle(MSFlexGrid3.TextMatrix(MSFlexGrid3.Row(), 0).trimmed(), StatB, 4);
}
