// A loaded row's article data from the master (type, presentation, flags, bar code, accounts, VAT
// rate) and, from the stored line, its unit coefficient, base unit and presentation.
#include "db/Instancias.h"
#include "outside/maker/Utilidades.h"
#include "outside/platform/Textos.h"
#include "session/ModGlobal.h"
#include "vouchers/CargaComprobante.h"
#include "vouchers/GrillaArticulos.h"
#include "vouchers/NumerosCptes.h"

using Dovrant2::Utilidades;
using textos::Iguales;
namespace GA = GrillaArticulos;

void CargaComprobante::Maestro() {
    Paso([&] {
        articuloHallado_ = false;
        descripAbrev_.clear();
        procedencia_.clear();
        int16_t modo = 1;
        const bool hallado = BuscaArticuloDeLinea(modo);
        if (hallado) {
            const auto campo = [&](const char* nombre) { return RsArticulo_(nombre).Value(); };
            const auto texto = [&](const char* nombre) {
                return Utilidades::CampoATexto(campo(nombre)).trimmed();
            };
            const auto bandera = [&](const char* nombre) {
                return Verdadero(campo(nombre)) ? QStringLiteral("-1") : QStringLiteral("0");
            };
            // The type is kept in the table by its code, "Tipo".
            Pon(GA::DescripcionTipoArticulo,
                gDB->DatosTabla(QStringLiteral("V_TA_TipoArticulo"), Utilidades::CampoATexto(campo("idTipo")),
                                QStringLiteral("Descripcion"), QStringLiteral("Tipo"), ado::Variant(8),
                                QString(), true, false)
                    .ToText());
            Pon(GA::Presentacion, texto("Presentacion"));
            Pon(GA::EsExento, bandera("exento"));
            Pon(GA::PideSerie, bandera("UsaSerie"));
            Pon(GA::PideLote, gAsignacionAutomaticaDeLoteING || gAsignacionAutomaticaDeLoteINGOP
                                  ? QStringLiteral("-1")
                                  : bandera("UsaLote"));
            Pon(GA::Perecedero, bandera("Perecedero"));
            Pon(GA::Coeficiente, QStringLiteral("1"));
            Pon(GA::TipoCoeficiente, QStringLiteral("*"));
            Pon(GA::PideTalle, bandera("UsaTalle"));
            Pon(GA::PideEquivalencia, bandera("PIDEEQUIVALENCIA"));
            Pon(GA::Pesable, bandera("Pesable"));
            Pon(GA::CodigoBarras, texto("CodigoBarra"));
            Pon(GA::CuentaContable, texto("CuentaContable"));
            Pon(GA::CodProveedor, texto("CodigoArtProveedor"));
            // An article without a rate of its own takes the default one.
            const QString tasa = Utilidades::CampoATexto(campo("TasaIVA"));
            Pon(GA::Iva, Utilidades::TextoAMoneda(tasa) == ado::Currency() ? NumeroParaCelda(PIVA_) : tasa);
            Pon(GA::PrecioSinIvaGrabado, TL("Importe_S_IVA"));
            // The finish reads these after the master row is gone.
            descripAbrev_ = texto("Descripabrev");
            procedencia_ = texto("procedencia");
        }
        gDB->CierraRecordset(RsArticulo_);
        articuloHallado_ = hallado;
    });
    Paso([&] {
        // The coefficient is Equiv_UDBase, base units per line unit, on both sides; CantidadUd is
        // the line's quantity in base units, which the equivalent quantity shows.
        const ado::Variant equivalencia = L("Equiv_UDBase");
        if (equivalencia.IsNull())
            Pon(GA::Coeficiente, QStringLiteral("1"));
        else if (!Iguales(TL("IdUnidadBase"), TL("IdUnidad")))
            Pon(GA::Coeficiente, TL("Equiv_UDBase"));
        Pon(GA::UnidadBase, L("IdUnidadBase").IsNull() ? Celda(GA::Unidad) : TL("IdUnidadBase"));
        if (!L("Presentacion").IsNull()) Pon(GA::Presentacion, TL("Presentacion"));
    });
}
