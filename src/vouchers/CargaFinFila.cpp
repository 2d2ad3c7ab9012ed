// The finish of a loaded row: the timber sale's pricing unit and price and the merge of a line into
// an earlier row of the same piece, the row's weight, volume and bundles, the proforma and exempt
// rules, and its quantities in the equivalent units worked out again.
#include "outside/maker/Utilidades.h"
#include "outside/platform/Textos.h"
#include "session/ModGlobal.h"
#include "vouchers/CargaComprobante.h"
#include "vouchers/GrillaArticulos.h"
#include "vouchers/NumerosCptes.h"
#include "vouchers/Stock.h"

#include <array>

using Dovrant2::Utilidades;
using textos::Iguales;
namespace GA = GrillaArticulos;

namespace {

// What two rows of one piece must share to be one row: everything a row carries that is not
// summed or averaged when they merge.
constexpr std::array kIguales = {
    GA::Codigo,
    GA::Unidad,
    GA::Espesor,
    GA::Ancho,
    GA::UnidadPrecio,
    GA::ImportePorUnidad,
    GA::NroLote,
    GA::NroSerie,
    GA::LoteOrigen,
    GA::LoteAduana,
    GA::Deposito,
    GA::PorcentajeDescuento,
    GA::Lista,
    GA::Iva,
    GA::EsExento,
    GA::SecuenciaOrigen,
    GA::UnidadLineaGrabada,
};

// Columns averaged by quantity when rows merge.
constexpr std::array kPromediadas = {GA::Costo, GA::Impuestos, GA::Itc};

}  // namespace

void CargaComprobante::FinFila() {
    // The proforma and exempt-by-law rules below may mark the row; a later line is compared with it
    // as it came from the voucher.
    comoVino_[fila_] = {Celda(GA::EsExento), Celda(GA::Iva)};
    if (!EsCompras_ && gMaderera) {
        Paso([&] {
            if (!pideMedidas_) {
                Oculta(GA::Ancho);
                Oculta(GA::Largo);
            }
            Pon(GA::UnidadPrecio, TL("Ud_Pr"));
            Pon(GA::ImportePorUnidad, a_.ConvertirMoneda ? Convertido(L("Importe_Ud")) : TL("Importe_Ud"));
        });
        Paso([&] { Une(); });
    }
    Paso([&] { Pesos(); });
    Paso([&] { Proforma(); });
    Paso([&] {
        controles::FlexGrid& g = a_.articulos;
        for (long col : {GA::CantidadM3, GA::CantidadBultos, GA::CantidadKg}) diario_.Guarda(g, fila_, col);
        diario_.PoneFila(g, fila_);
        RecalculaEquivalenciasFila(g);
    });
}

void CargaComprobante::Une() {
    controles::FlexGrid& g = a_.articulos;
    const long ultima = g.Rows() - 1;
    const auto texto = [&](long fila, long col) { return g.TextMatrix(fila, col).trimmed(); };
    if (texto(ultima, GA::Codigo) == QLatin1String("*")) return;
    // A row of this load is compared as it came, before the rules marked it.
    const auto comparada = [&](long fila, long col) {
        const auto vino = comoVino_.find(fila);
        if (vino == comoVino_.end()) return texto(fila, col);
        if (col == GA::EsExento) return vino->second.first.trimmed();
        if (col == GA::Iva) return vino->second.second.trimmed();
        return texto(fila, col);
    };
    long fila = 0;
    for (long i = 1; i <= ultima - 1 && fila == 0; ++i) {
        bool iguales = true;
        for (long col : kIguales) iguales = iguales && Iguales(comparada(i, col), comparada(ultima, col));
        if (iguales) fila = i;
    }
    if (fila == 0) return;

    const auto d = [&](long f, long col) { return Utilidades::TextoADoble(g.TextMatrix(f, col)); };
    const auto m = [&](long f, long col) { return Utilidades::TextoAMoneda(g.TextMatrix(f, col)); };
    const ado::Currency cantidad = m(fila, GA::Cantidad) + m(ultima, GA::Cantidad);
    const double cantidadDoble = d(fila, GA::Cantidad) + d(ultima, GA::Cantidad);
    if (cantidad == ado::Currency() || cantidadDoble == 0) {
        Avisa("Las líneas del artículo " + texto(ultima, GA::Codigo) +
              " suman cantidad 0: se cargan en filas separadas.");
        return;
    }
    // Averages weighted by quantity; sums of totals. Everything is worked out before any cell
    // changes.
    const auto promedio = [&](long col) {
        return (m(fila, col) * m(fila, GA::Cantidad) + m(ultima, col) * m(ultima, GA::Cantidad)) / cantidad;
    };
    const double largo =
        Utilidades::TextoADoble(NumeroParaCelda(d(fila, GA::Coeficiente) * d(fila, GA::Cantidad) +
                                                d(ultima, GA::Coeficiente) * d(ultima, GA::Cantidad))) /
        cantidadDoble;
    const ado::Currency precio = promedio(GA::Precio);
    std::vector<std::pair<long, QString>> valores = {
        {GA::Coeficiente, NumeroParaCelda(largo)},
        {GA::LargoAnterior, ado::Currency::FromDouble(largo).ToString()},
        {GA::CantidadEquivalente,
         (m(ultima, GA::CantidadEquivalente) + m(fila, GA::CantidadEquivalente)).ToString()},
        {GA::Cantidad, cantidad.ToString()},
        {GA::Precio, precio.ToString()},
        {GA::Total, (m(ultima, GA::Total) + m(fila, GA::Total)).ToString()},
        {GA::TotalLinea, (m(ultima, GA::TotalLinea) + m(fila, GA::TotalLinea)).ToString()},
        {GA::PrecioSinIva, precio.ToString()},
    };
    for (long col : kPromediadas) valores.emplace_back(col, promedio(col).ToString());
    for (const auto& [col, valor] : valores) diario_.Escribe(g, fila, col, valor);
    diario_.QuitaUltimaFila(g);
    // What follows for this line goes into the row it joined.
    fila_ = fila;
    unida_ = true;
}

void CargaComprobante::Pesos() {
    // An order line kept in kilograms counts its bundles in its own unit: the units still to give,
    // negated with the row's quantity (what was applied is negated with it).
    const QString bultos = BaseEnKilos()
                               ? NumeroParaCelda(negada_ ? -Cantidad() - CantAplic_ : Cantidad() - CantAplic_)
                               : Utilidades::CampoATexto(L("Cant_BL"));
    const QString kilos = Utilidades::CampoATexto(L("CANT_KG"));
    const QString m3 = Utilidades::CampoATexto(L("CANT_M3"));
    if (!unida_) {
        Pon(GA::CantidadBultos, bultos);
        Pon(GA::CantidadKg, kilos);
        Pon(GA::CantidadM3, m3);
        return;
    }
    // The row joined holds the earlier lines' weights too.
    const auto suma = [&](long col, const QString& linea) {
        return (Utilidades::TextoAMoneda(Celda(col)) + Utilidades::TextoAMoneda(linea)).ToString();
    };
    Pon(GA::CantidadBultos, suma(GA::CantidadBultos, bultos));
    Pon(GA::CantidadKg, suma(GA::CantidadKg, kilos));
    Pon(GA::CantidadM3, suma(GA::CantidadM3, m3));
}

void CargaComprobante::Proforma() {
    // Without the article in the master there is nothing to tell.
    if (!articuloHallado_) return;
    if (DestinoEs("FP") || DestinoEs("NCFP")) {
        const QString marca = QStringLiteral("PROFORMA");
        if (Iguales(descripAbrev_, marca))
            Pon(GA::EsExento, QStringLiteral("1"));
        else if (descripAbrev_.size() > marca.size() && Iguales(descripAbrev_.left(marca.size()), marca))
            Pon(GA::Iva, descripAbrev_.mid(marca.size()));
    }
    if (TC("CondicionIva") == QLatin1String("3") && Iguales(procedencia_, QStringLiteral("EXENTO LEY")))
        Pon(GA::EsExento, QStringLiteral("1"));
}
