// A loaded row's equivalent quantity, unit price, price with VAT of a "B" voucher, and the
// discount, price list, loan mark and deposit of a sales line.
#include "outside/maker/Utilidades.h"
#include "outside/platform/Textos.h"
#include "vouchers/CargaComprobante.h"
#include "vouchers/GrillaArticulos.h"
#include "vouchers/NumerosCptes.h"

using Dovrant2::Utilidades;
using textos::Iguales;
namespace GA = GrillaArticulos;

void CargaComprobante::Importes() {
    // Nothing below zero is left to give, but for a returned quantity of a delivery note.
    if (!negada_ && Utilidades::TextoAMoneda(Celda(GA::Cantidad)) < ado::Currency() &&
        !(EsTipo("RM") && Cantidad() < 0 && CantAplic_ == 0))
        Pon(GA::Cantidad, QStringLiteral("0"));

    Pon(GA::UnidadEquivalente, TL("IdUnidadBase"));
    Pon(GA::CantidadEquivalente, programaEntregas_  ? NumeroParaCelda(CantPend_)
                                 : programaReparto_ ? Celda(GA::Cantidad)
                                                    : TL("CantidadUd"));

    const ado::Variant importe = L("Importe");
    const ado::Variant sinIva = L("Importe_S_IVA");
    if (a_.ConvertirMoneda)
        Pon(GA::Precio, Convertido(importe));
    else if (TC("CondicionIva") == QLatin1String("1") && !importe.IsNull() && !sinIva.IsNull() &&
             importe.ToCurrency() > sinIva.ToCurrency() && !PreciosFinales_)
        // A customer who discriminates VAT is shown the net price.
        Pon(GA::Precio, TL("Importe_S_IVA"));
    else
        Pon(GA::Precio, TL("Importe"));

    const ado::Variant exento = L("exento");
    if (!exento.IsNull() && !Verdadero(exento) && Iguales(letra_, QStringLiteral("B"))) {
        if (a_.ConvertirMoneda)
            Pon(GA::PrecioConIva, Convertido(importe));
        else if (PreciosFinales_)
            Pon(GA::PrecioConIva, importe.IsNull()
                                      ? QString()
                                      : (importe.ToCurrency() - L("Impuestos").ToCurrency()).ToString());
        else
            Pon(GA::PrecioConIva, TL("Importe"));
    }

    if (EsCompras_) return;
    Pon(GA::PorcentajeDescuento, TL("PorcDto"));
    Pon(GA::Lista, TL("IdLista"));
    Pon(GA::EnComodato, TC("EnComodato") == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0"));
    if (PideDepositoEnCptes_) Pon(GA::Deposito, TL("IdDeposito"));
}
