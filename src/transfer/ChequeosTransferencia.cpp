// The checks before a transfer is posted: the header fields again, what the save would write of
// them, then every line of the per-order grid with the lots, serials, expiry date and sizes it still
// lacks. One refusal, one message; the save runs only when nothing was refused.
#include "outside/operator/Operador.h"
#include "session/ModGlobal.h"
#include "transfer/DocumentoTransferencia.h"
#include "vouchers/ClsCmnCptes.h"
#include "vouchers/DetalleCptes.h"
#include "vouchers/GrillasDetalle.h"

#include <optional>

namespace transferencia {

using ado::Currency;
using detalle::CantidadDeCelda;
using detalle::CantidadTecleada;
namespace col = GrillaDetalleTransferencia;

namespace {

const QString kAvisoOperador = QStringLiteral("Aviso al operador...");

// A flag cell as the grids write it; a blank one (an article missing from the master) is off.
bool Bandera(const QString& Texto) {
    const QString t = Texto.trimmed();
    return t == QLatin1String("1") || t == QLatin1String("-1") ||
           t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
           t.compare(QLatin1String("verdadero"), Qt::CaseInsensitive) == 0;
}

// The first field the save would write cut or changed: longer than its column, or holding a
// character no column keeps.
std::optional<QString> CampoQueNoEntra(const std::vector<Campo>& Campos) {
    for (const Campo& c : Campos) {
        if (c.Texto.contains(QChar(0)))
            return QStringLiteral("El campo %1 contiene caracteres no válidos.").arg(c.DataField);
        if (c.MaxLength > 0 && c.Texto.size() > c.MaxLength)
            return QStringLiteral("El campo %1 admite hasta %2 caracteres.")
                .arg(c.DataField)
                .arg(c.MaxLength);
    }
    return std::nullopt;
}

}  // namespace

bool DocumentoTransferencia::Datosvalidos() {
    Aviso aviso(*this);
    Estado.HuboError = false;
    const auto rechaza = [&](const QString& mensaje) {
        Estado.HuboError = true;
        MsgBox(mensaje, operador::vbCritical, kAvisoOperador);
        return false;
    };

    // Nothing the save would write may be cut or changed on the way.
    if (const auto mensaje = CampoQueNoEntra(campos_)) return rechaza(*mensaje);
    // A transfer into the deposit it comes from moves nothing.
    const QString origen = Texto(QStringLiteral("IdDepositoOrigen")).trimmed();
    if (!origen.isEmpty() &&
        origen.compare(Texto(QStringLiteral("IdDepositoDestino")).trimmed(), Qt::CaseInsensitive) == 0) {
        Estado.HuboError = true;
        MsgBox(QStringLiteral("Los depósitos Origen y Destino deberian ser diferentes."),
               operador::vbInformation, QStringLiteral("Atención"));
        return false;
    }

    for (int16_t i = 0; i < static_cast<int16_t>(campos_.size()); ++i) {
        CampoValida(i);
        if (Estado.HuboError) return false;
    }

    ClsCmnCptes& listas = CmnCptes();
    const long filas = MSFlexGrid1.Rows();
    for (long r = 1; r < filas; ++r) {
        MSFlexGrid1.SetRow(r);
        const auto celda = [&](long c) { return MSFlexGrid1.TextMatrix(r, c); };
        const QString texto = celda(col::Cantidad).trimmed();
        if (texto.isEmpty()) continue;
        const std::optional<Currency> cantidad = CantidadTecleada(texto);
        if (!cantidad) return rechaza(detalle::RechazoDeCantidad(texto));
        if (*cantidad < Currency()) return rechaza(QStringLiteral("La cantidad no puede ser menor a 0."));
        const QString linea =
            QStringLiteral("%1 - %2").arg(celda(col::Codigo).trimmed(), celda(col::Descripcion).trimmed());
        // One rule with the cell editor: beyond what the order allows only in the kilogram unit (up
        // to what the origin holds of the order's goods) or on a continued trip; whole units on a
        // line with lots or serials.
        const bool kilos =
            !gUnidadKG.isEmpty() && celda(col::Unidad).trimmed().compare(gUnidadKG, Qt::CaseInsensitive) == 0;
        const bool excede = *cantidad > CantidadDeCelda(celda(col::CantidadCpte));
        if (!kilos && !ModoViaje() && excede)
            return rechaza(QStringLiteral(
                "La cantidad definida no puede superar a la cantidad establecida en la Orden de Compra."));
        if (kilos && !ModoViaje() && excede) {
            const Currency hay = KilosDisponibles(r);
            if (*cantidad > hay)
                return rechaza(
                    QStringLiteral("La cantidad definida del artículo %1 no puede superar lo que el "
                                   "depósito de origen tiene de la Orden de Compra (%2).")
                        .arg(linea, detalle::TextoDeCantidad(hay)));
        }
        if (const QString fraccion = detalle::RechazoDeFraccion(MSFlexGrid1, r, *cantidad);
            !fraccion.isEmpty())
            return rechaza(fraccion + QStringLiteral("\r\nArtículo: ") + linea + '.');

        const bool lotes = Bandera(celda(col::PideLote));
        const bool series = Bandera(celda(col::PideSerie));
        const bool perecedero = Bandera(celda(col::Perecedero));
        const bool talles = Bandera(celda(col::PideTalle));
        if (!lotes && !series && !perecedero && !talles) continue;
        const double unidades = cantidad->ToDouble();
        const QString articulo = celda(col::Codigo);
        const auto pide = [&](bool conTalle) {
            QString serie;
            QString lote;
            AvisaAhora();
            listas.PideSerieLote(articulo, unidades, celda(col::NroSerie), celda(col::NroLote), serie, lote,
                                 series, lotes || perecedero, conTalle);
            MSFlexGrid1.SetTextMatrix(r, col::NroSerie, serie);
            MSFlexGrid1.SetTextMatrix(r, col::NroLote, lote);
        };
        if (lotes && listas.Cantidad_Series_Lotes(celda(col::NroLote)) != unidades) pide(talles);
        if (perecedero && unidades > 0 && celda(col::NroLote).trimmed().isEmpty()) {
            ChequeaVencimiento(r);
            if (Estado.HuboError) return false;
        }
        // Never posted with fewer or more lots or serials than units: the operator is told which line.
        if (lotes && listas.Cantidad_Series_Lotes(celda(col::NroLote)) != unidades)
            return rechaza(
                QStringLiteral("Los lotes cargados no coinciden con la cantidad a transferir del artículo ") +
                linea + ".");
        if (series && listas.Cantidad_Series_Lotes(celda(col::NroSerie)) != unidades) pide(false);
        if (series && listas.Cantidad_Series_Lotes(celda(col::NroSerie)) != unidades)
            return rechaza(
                QStringLiteral(
                    "Las series cargadas no coinciden con la cantidad a transferir del artículo ") +
                linea + ".");
        if (talles && unidades > 0 && celda(col::NroLote).isEmpty())
            return rechaza(QStringLiteral("Debe Informar los talles para ") + articulo + " - " +
                           celda(col::Descripcion));
    }
    return !Estado.HuboError;
}

void DocumentoTransferencia::ChequeaVencimiento(long Fila) {
    // The line's own quantity, checked as the cell editor checks it: the check asks the date.
    MSFlexGrid1.SetRow(Fila);
    MSFlexGrid1.SetCol(col::Cantidad);
    CampoValidaCelda(QStringLiteral("txtEdit1"), QStringLiteral("Cantidad"),
                     MSFlexGrid1.TextMatrix(Fila, col::Cantidad));
}

}  // namespace transferencia
