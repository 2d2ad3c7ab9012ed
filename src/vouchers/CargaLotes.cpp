// A loaded row's lot, serial and their origin, exempt mark, VAT rate, total with taxes, the
// quantity still to apply and the voucher it came from; the list price and supplier's code of a
// purchase line; and the measures of a timber sale, or their cells hidden.
#include "db/Instancias.h"
#include "outside/maker/Utilidades.h"
#include "outside/platform/Textos.h"
#include "session/Formatos.h"
#include "session/ModGlobal.h"
#include "vouchers/CargaComprobante.h"
#include "vouchers/GrillaArticulos.h"
#include "vouchers/NumerosCptes.h"

using Dovrant2::Utilidades;
using textos::Iguales;
namespace GA = GrillaArticulos;

void CargaComprobante::Lotes() {
    // An order's lines carry no lots or serials yet.
    if (!EsTipo("NP")) {
        Pon(GA::NroLote, TL("Nro_Lote"));
        Pon(GA::NroSerie, TL("Nro_Serie"));
        Pon(GA::LoteAduana, TL("ControladoPor"));
        Pon(GA::LoteOrigen, TL("IdOrigen"));
    }
    Pon(GA::EsExento, Verdadero(L("exento")) ? QStringLiteral("-1") : QStringLiteral("0"));
    if (!EsCompras_) {
        if (Utilidades::TextoAMoneda(TL("AlicIVA")) > ado::Currency()) Pon(GA::Iva, TL("AlicIVA"));
        // A final total already includes every tax.
        Pon(GA::TotalLinea,
            PreciosFinales_ ? Utilidades::TextoAMoneda(Celda(GA::Total)).ToString() : TotalConImpuestos());
    } else {
        const ado::Variant lista = L("Precio_Lista");
        if (!lista.IsNull())
            Pon(GA::PrecioLista, a_.ConvertirMoneda ? Convertido(lista) : Utilidades::CampoATexto(lista));
        Pon(GA::TotalLinea, TotalConImpuestos());
        Pon(GA::ArticuloProveedor, Utilidades::CampoATexto(L("CodigoArtProveedor")));
    }
    Pon(GA::RestoPorAplicar, NumeroParaCelda(programaEntregas_ ? CantPend_ : Cantidad() - CantAplic_));
    Pon(GA::ComprobanteFuente, a_.SucNroLetra.trimmed());

    pideMedidas_ = false;
    if (EsCompras_ || !gMaderera) return;
    QString pide = gDB->DatosTabla(QStringLiteral("V_MA_ARTICULOS"), Utilidades::CampoATexto(L("IdArticulo")),
                                   QStringLiteral("PIDEMEDIDAS"), QStringLiteral("IDARTICULO"),
                                   ado::Variant(8), QString(), true, false)
                       .ToText()
                       .trimmed();
    if (pide.isEmpty()) pide = QStringLiteral("FALSO");
    const bool medidas = ConvierteBooleano(pide, true);
    Pon(GA::PideMedidas, medidas ? QStringLiteral("1") : QStringLiteral("0"));
    if (medidas) {
        Pon(GA::Espesor, TL("Espesor"));
        Pon(GA::Ancho, TL("Ancho"));
        Pon(GA::UnidadLineaGrabada, TL("IdUnidad"));
        // Strips are sold by their length.
        if (Iguales(Celda(GA::Unidad), gMadTiras))
            Pon(GA::Largo, TL("Equiv_UDBase"));
        else
            Oculta(GA::Largo);
    } else {
        Oculta(GA::Espesor);
    }
    pideMedidas_ = medidas;
}

QString CargaComprobante::TotalConImpuestos() const {
    // The row's total with its internal and fuel taxes, per unit of its quantity.
    const auto m = [&](long col) { return Utilidades::TextoAMoneda(Celda(col)); };
    const ado::Currency cantidad = m(GA::Cantidad);
    return (m(GA::Total) + m(GA::Impuestos) * cantidad + m(GA::Itc) * cantidad).ToString();
}
