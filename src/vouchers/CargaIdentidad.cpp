// A loaded row's article, description, units, sequence and quantity: the quantity the line still
// has to give, negated when the caller asks for it or a delivery note is credited.
#include "outside/maker/Utilidades.h"
#include "outside/platform/Textos.h"
#include "session/ModGlobal.h"
#include "vouchers/CargaComprobante.h"
#include "vouchers/GrillaArticulos.h"
#include "vouchers/NumerosCptes.h"

using textos::Iguales;
namespace GA = GrillaArticulos;

void CargaComprobante::Identidad() {
    Pon(GA::Codigo, Codigo());
    Pon(GA::Descripcion, TL("Descripcion"));
    const QString unidad = TL("IdUnidad");
    // An order line of an article weighed in kilograms, taken in another unit, shows its weight.
    const bool enKilos = BaseEnKilos() && !Iguales(unidad, gUnidadKG.trimmed());
    Pon(GA::Unidad, enKilos ? TL("IdUnidadBase") : unidad);
    Pon(GA::UnidadLineaGrabada, unidad);
    Pon(GA::SecuenciaOrigen, TL("Secuencia"));

    const bool negativa = bucle_.CantidadNegativa || (EsTipo("RM") && (DestinoEs("NC") || DestinoEs("NCFP")));
    double aplicada = CantAplic_;
    QString cantidad;
    if (negativa) {
        aplicada = -CantAplic_;
        cantidad = NumeroParaCelda(-Cantidad() - aplicada);
    } else if (programaEntregas_) {
        cantidad = NumeroParaCelda(CantPend_);
    } else if (enKilos) {
        // The weight still to give: what was applied, in the line's unit, is taken off in
        // proportion to the line's own weight.
        cantidad = TL("CANT_KG");
        if (CantAplic_ != 0) {
            const double total = Cantidad();
            if (total == 0)
                Avisa("La línea del artículo " + Codigo() +
                      " no tiene cantidad: su peso se carga sin descontar lo aplicado.");
            else
                cantidad = NumeroParaCelda(ado::NumeroInicial(cantidad) * (total - CantAplic_) / total);
        }
    } else {
        cantidad = NumeroParaCelda(Cantidad() - aplicada);
    }
    Pon(GA::Cantidad, cantidad);
    bucle_.CantidadNegativa = negativa;
    CantAplic_ = aplicada;
    negada_ = negativa;
}
