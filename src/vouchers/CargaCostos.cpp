// A loaded row's cost, price without VAT, internal and fuel taxes and total, converted with the
// voucher's exchange rate on request; for a sales line, whether its price list includes VAT and,
// under final prices, its final total and the unit price that comes from it.
#include "db/Instancias.h"
#include "db/Literales.h"
#include "outside/maker/Utilidades.h"
#include "session/Formatos.h"
#include "vouchers/CargaComprobante.h"
#include "vouchers/GrillaArticulos.h"
#include "vouchers/NumerosCptes.h"

using Dovrant2::Utilidades;
namespace GA = GrillaArticulos;

void CargaComprobante::Costos() {
    if (a_.ConvertirMoneda) {
        Pon(GA::Costo, Convertido(L("Costo")));
        Pon(GA::PrecioSinIva, Convertido(L("Importe_S_IVA")));
        Pon(GA::Impuestos, Convertido(L("Impuestos")));
        Pon(GA::Itc, NumeroParaCelda(Utilidades::TextoAMoneda(TL("iTC")).ToDouble() * cotizacion_));
        Pon(GA::Total, Convertido(L("Total")));
        return;
    }
    // A purchase is valued at the article's cost of today.
    Pon(GA::Costo,
        EsCompras_ ? gDB->DatosTabla(QStringLiteral("V_MA_ARTICULOS"),
                                     Utilidades::CampoATexto(L("IdArticulo")), QStringLiteral("Costo"),
                                     QStringLiteral("IdArticulo"), ado::Variant(8), QString(), true, false)
                         .ToText()
                   : TL("Costo"));
    Pon(GA::PrecioSinIva, TL("Importe_S_IVA"));
    Pon(GA::Impuestos, TL("Impuestos"));
    Pon(GA::Itc, TL("iTC"));
    Pon(GA::Total, TL("Total"));
    if (EsCompras_) return;

    const ado::Variant total = L("Total");
    if (!L("IdLista").IsNull()) {
        QString sql = "SELECT CONIVA FROM  VT_MA_PRECIOS_ARTICULOS WHERE IDARTICULO = " +
                      literales::Texto(Utilidades::CampoATexto(L("IdArticulo"))) +
                      " AND IDLISTA = " + literales::Codigo(Utilidades::CampoATexto(L("IdLista"))) +
                      " AND TIPOLISTA = 'V'";
        gDB->AbrirRecordset(sql, RsPrecios_);
        Pon(GA::ListaConIva, !RsPrecios_.BOF() && !RsPrecios_.EOF() && Verdadero(RsPrecios_("coniva").Value())
                                 ? QStringLiteral("-1")
                                 : QStringLiteral("0"));
        if (DestinoEs("NC") && EsTipo("FC")) return;
        const ado::Variant sinIva = L("Importe_S_IVA");
        const ado::Variant importe = L("Importe");
        if (!PreciosFinales_ || sinIva.IsNull() || importe.IsNull() ||
            sinIva.ToCurrency() != importe.ToCurrency())
            return;
        const ado::Currency conIva = TotalFinal();
        const ado::Currency neto = total.ToCurrency();
        if ((conIva < ado::Currency() ? -conIva : conIva) <= (neto < ado::Currency() ? -neto : neto)) return;
        Pon(GA::Total, TextoTotalFinal());
        PrecioUnitario(conIva);
        return;
    }
    if (!PreciosFinales_) return;
    Pon(GA::Total, TextoTotalFinal());
    if (!total.IsNull() && total.ToCurrency() > ado::Currency()) {
        // A discounted line keeps the price it was sold at.
        const ado::Variant descuento = L("PorcDto");
        if (!(Utilidades::EsNumero(descuento) && descuento.ToDouble() > 0))
            PrecioUnitario(total.ToCurrency());
    } else {
        PrecioUnitario(TotalFinal());
    }
}

void CargaComprobante::PrecioUnitario(ado::Currency total) {
    const double cantidad = Cantidad();
    if (cantidad == 0) {
        Avisa("La línea del artículo " + Codigo() +
              " no tiene cantidad: su precio unitario queda como estaba.");
        return;
    }
    Pon(GA::Precio,
        FmtMoneda((total / ado::Currency::FromDouble(cantidad)).ToString(), ado::Variant(-1), false));
}
