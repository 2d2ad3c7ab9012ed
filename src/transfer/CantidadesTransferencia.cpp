// The checks of the quantities typed in the per-order grid: the quantity to transfer (held to what
// the order still allows, with its lots, serials, expiry date and sizes, its sales units and the
// consolidated total of its article), the quantity in sales units of a weighed line and the units
// per bundle.
#include "dialogs/CamposCabecera.h"
#include "dialogs/FrmPerecedero.h"
#include "outside/controls/FlexGrid.h"
#include "outside/operator/Operador.h"
#include "outside/platform/Textos.h"
#include "session/Formatos.h"
#include "session/ModGlobal.h"
#include "transfer/DocumentoTransferencia.h"
#include "vouchers/ClsCmnCptes.h"
#include "vouchers/GrillasDetalle.h"
#include "vouchers/NumerosCptes.h"
#include "vouchers/Stock.h"

namespace transferencia {

using ado::Currency;
using controles::FlexGrid;
using textos::Iguales;
using textos::IgualesRecortados;

namespace col = ::GrillaDetalleTransferencia;

namespace {

const QString kNoNumerico = QStringLiteral("Debe Ingresar un Valor Numérico.");
const QString kNegativa = QStringLiteral("La cantidad no puede ser menor a 0.");

// Two decimals, as the coefficients are shown.
QString DosDecimales(double Valor) {
    return FmtMoneda(NumeroParaCelda(Valor), 2, false);
}

bool Bandera(const FlexGrid& g, long Fila, long Columna) {
    return ConvierteBooleano(g.TextMatrix(Fila, Columna).trimmed(), false);
}

}  // namespace

void DocumentoTransferencia::CampoValidaCelda(const QString& Editor, const QString& DataField,
                                              const QString& Valor) {
    Aviso aviso(*this);
    Estado.HuboError = false;
    PasosConManejo paso = campos::PasosCampoValida();
    const bool enDetalle = Iguales(Editor, QStringLiteral("txtEdit1"));
    const QString valor = Valor.trimmed();
    QString mensaje;
    if (Iguales(DataField, QStringLiteral("Cantidad")))
        mensaje = ChequeaCantidad(enDetalle, valor, paso);
    else if (Iguales(DataField, QStringLiteral("CantidadUds")))
        mensaje = ChequeaCantidadUds(enDetalle, valor, paso);
    else if (Iguales(DataField, QStringLiteral("AuxCoeficiente")))
        mensaje = ChequeaCoeficiente(valor, paso);
    // A check that the error dialog left did not accept the value.
    if (paso.Salio()) {
        Estado.HuboError = true;
        return;
    }
    if (mensaje.isEmpty()) return;
    Estado.HuboError = true;
    MsgBox(mensaje, operador::vbOKOnly | operador::vbCritical, QStringLiteral("Aviso al operador..."));
    if (Estado.Grabando) Ctl.Barra.Estado0B = true;
}

QString DocumentoTransferencia::ChequeaCantidad(bool EnDetalle, const QString& Valor, PasosConManejo& paso) {
    FlexGrid& g = MSFlexGrid1;
    Currency q;
    if (!Valor.isEmpty()) {
        const auto cantidad = detalle::CantidadTecleada(Valor);
        if (!cantidad) return kNoNumerico;
        if (*cantidad < Currency()) return kNegativa;
        q = *cantidad;
    }
    const long fila = g.Row();
    if (!Valor.isEmpty() && EnDetalle) {
        bool excede = false;
        bool exenta = false;
        paso([&] {
            excede = detalle::CantidadDeCelda(g.TextMatrix(fila, col::CantidadCpte)) < q;
            // Continuing a trip, or weighing in kilograms, a line may go beyond its order.
            exenta = ModoViaje() || Iguales(g.TextMatrix(fila, col::Unidad), gUnidadKG);
        });
        if (excede && !exenta)
            return QStringLiteral(
                "La cantidad definida no puede superar a la cantidad establecida en la Orden de Compra.");
        if (!excede) PideDatosDeLinea(fila, q, paso);
        paso([&] { SincronizaUnidadVenta(fila, q, Valor); });
    }
    paso([&] { detalle::ActualizaConsolidado(g, MSFlexGrid2, fila, q); });
    return QString();
}

void DocumentoTransferencia::PideDatosDeLinea(long Fila, const Currency& Cantidad, PasosConManejo& paso) {
    FlexGrid& g = MSFlexGrid1;
    const auto celda = [&](long c) { return g.TextMatrix(Fila, c); };
    bool lote = false;
    bool serie = false;
    bool perecedero = false;
    bool talle = false;
    paso([&] {
        lote = Bandera(g, Fila, col::PideLote);
        serie = Bandera(g, Fila, col::PideSerie);
        perecedero = Bandera(g, Fila, col::Perecedero);
        talle = Bandera(g, Fila, col::PideTalle);
    });
    if (lote || serie) {
        paso([&] {
            QString series;
            QString lotes;
            AvisaAhora();
            CmnCptes().PideSerieLote(celda(col::Codigo), Cantidad.ToDouble(), celda(col::NroSerie),
                                     celda(col::NroLote), series, lotes, serie, lote, false);
            g.SetTextMatrix(Fila, col::NroSerie, series);
            g.SetTextMatrix(Fila, col::NroLote, lotes);
        });
    }
    // A line that moves nothing needs no expiry date.
    if (perecedero && Cantidad > Currency()) {
        paso([&] {
            // The date travels in the lot column.
            AvisaAhora();
            const QString fecha = puerto_.PideVencimiento(FrmPerecedero::FechaParaMostrar(celda(col::NroLote)),
                                                          celda(col::Codigo), celda(col::Descripcion));
            if (!fecha.trimmed().isEmpty()) g.SetTextMatrix(Fila, col::NroLote, fecha);
        });
    }
    if (talle) {
        paso([&] {
            QString combinaciones = celda(col::NroLote);
            QString cantidades = celda(col::NroSerie);
            AvisaAhora();
            puerto_.PideTalles(celda(col::Codigo), Cantidad.ToDouble(), combinaciones, cantidades);
            g.SetTextMatrix(Fila, col::NroLote, combinaciones);
            g.SetTextMatrix(Fila, col::NroSerie, cantidades);
        });
    }
}

void DocumentoTransferencia::SincronizaUnidadVenta(long Fila, const Currency& Cantidad,
                                                   const QString& Tecleada) {
    FlexGrid& g = MSFlexGrid1;
    const auto celda = [&](long c) { return g.TextMatrix(Fila, c); };
    if (IgualesRecortados(celda(col::UnidadVenta), celda(col::Unidad))) {
        g.SetTextMatrix(Fila, col::Coeficiente, QStringLiteral("1"));
        g.SetTextMatrix(Fila, col::CantidadVenta, Tecleada);
        return;
    }
    // A weighed line's weight the operator typed stands; its coefficient follows it.
    if (ventasTecleadas_.count(Fila) != 0) {
        if (Cantidad != Currency())
            g.SetTextMatrix(Fila, col::Coeficiente,
                            DosDecimales(detalle::CantidadDeCelda(celda(col::CantidadVenta)).ToDouble() /
                                         Cantidad.ToDouble()));
        return;
    }
    // As the stock rows convert it, so that what is posted in the sales unit is what moves.
    QString origen = celda(col::Unidad).trimmed();
    const double enVenta = ConvierteCantidadUnidad(celda(col::Codigo).trimmed(), origen, Cantidad.ToDouble(),
                                                   celda(col::UnidadVenta).trimmed());
    g.SetTextMatrix(Fila, col::CantidadVenta, detalle::TextoDeCantidad(Currency::FromDouble(enVenta)));
}

QString DocumentoTransferencia::ChequeaCantidadUds(bool EnDetalle, const QString& Valor,
                                                   PasosConManejo& paso) {
    FlexGrid& g = MSFlexGrid1;
    const auto unidades = detalle::CantidadTecleada(Valor);
    if (!unidades) return kNoNumerico;
    const long fila = g.Row();
    Currency cantidad;
    if (!paso([&] { cantidad = detalle::CantidadDeCelda(g.TextMatrix(fila, col::Cantidad)); }))
        return QString();
    if (!(cantidad > Currency())) return QStringLiteral("Debe confirmar la cantidad ingresada.");
    if (!(*unidades > Currency())) return QStringLiteral("La cantidad debe ser mayor a 0.");
    if (!EnDetalle) return QString();
    paso([&] {
        if (IgualesRecortados(g.TextMatrix(fila, col::UnidadVenta), g.TextMatrix(fila, col::Unidad))) {
            g.SetTextMatrix(fila, col::Coeficiente, QStringLiteral("1"));
            return;
        }
        // The sales units one line unit holds, whichever way the equivalence is stored.
        g.SetTextMatrix(fila, col::Coeficiente, DosDecimales(unidades->ToDouble() / cantidad.ToDouble()));
        // The operator weighed it: later changes of the quantity leave the weight as typed.
        if (!Estado.Grabando && g.Celda(fila, col::CantidadVenta).colorFondo == colores::Editables)
            ventasTecleadas_.insert(fila);
    });
    return QString();
}

QString DocumentoTransferencia::ChequeaCoeficiente(const QString& Valor, PasosConManejo& paso) {
    if (Valor.isEmpty()) return QString();
    const auto coeficiente = detalle::CantidadTecleada(Valor);
    if (!coeficiente) return kNoNumerico;
    if (*coeficiente < Currency()) return kNegativa;
    FlexGrid& g = MSFlexGrid1;
    const long fila = g.Row();
    paso([&] {
        const QString cantidad = g.TextMatrix(fila, col::Cantidad).trimmed();
        if (ventasTecleadas_.count(fila) != 0 ||
            IgualesRecortados(g.TextMatrix(fila, col::UnidadVenta), g.TextMatrix(fila, col::Unidad)))
            return;
        SincronizaUnidadVenta(fila, detalle::CantidadDeCelda(cantidad), cantidad);
    });
    return QString();
}

}  // namespace transferencia
