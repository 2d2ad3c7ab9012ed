// The checks of the quantities typed in the detail grids: the received quantity (with its lots,
// serials or expiry date, its sales-unit columns and the consolidated row of its article) and the
// quantity in sales units of a weighed line.
#include "dialogs/FrmPerecedero.h"
#include "outside/controls/Conversiones.h"
#include "outside/controls/FlexGrid.h"
#include "outside/controls/TextBox.h"
#include "outside/operator/Operador.h"
#include "outside/platform/Textos.h"
#include "reception/CamposRecepcion.h"
#include "reception/ChequeosIngresorio.h"
#include "reception/DetalleRecepcion.h"
#include "reception/DocumentoRecepcion.h"
#include "reception/Frm_Mv_Ingresorio.h"
#include "session/Formatos.h"
#include "vouchers/ClsCmnCptes.h"
#include "vouchers/NumerosCptes.h"

#include <cmath>

namespace recepcion {

namespace {

using ado::Currency;
using controles::FlexGrid;
using textos::IgualesRecortados;

QString Celda(const FlexGrid& g, long fila, long col) {
    return g.TextMatrix(fila, col);
}

// A coefficient as the loaded lines write it (a point or the locale's sign).
double Coeficiente(const QString& Texto) {
    if (const auto n = controles::NumeroDeTexto(Texto.trimmed())) return *n;
    return 0;
}

bool MismaUnidad(const FlexGrid& g, long fila) {
    return IgualesRecortados(Celda(g, fila, col::UnidadVenta), Celda(g, fila, col::Unidad));
}

}  // namespace

void UnidadVentaPorCantidad(FlexGrid& g, long fila, const Currency& Cantidad, bool Grabando) {
    if (MismaUnidad(g, fila)) {
        g.SetTextMatrix(fila, col::Coeficiente, QStringLiteral("1"));
        g.SetTextMatrix(fila, col::CantidadVenta, TextoDeCantidad(Cantidad));
        return;
    }
    const QString operador = Celda(g, fila, col::TipoCoeficiente);
    // Nothing received is nothing in sales units either: a weight typed before would be left for
    // the differences to post.
    if (Cantidad == Currency()) {
        g.SetTextMatrix(fila, col::CantidadVenta, TextoDeCantidad(Cantidad));
        return;
    }
    // The operator types the sales quantity of a weighed line: it stands, and so it does while
    // saving.
    const bool tecleada = g.Celda(fila, col::CantidadVenta).colorFondo == colores::Editables;
    if (Grabando || tecleada) {
        const auto c = detalle::CoeficienteDeUnidades(operador, Cantidad,
                                                      CantidadDeCelda(Celda(g, fila, col::CantidadVenta)));
        if (c) g.SetTextMatrix(fila, col::Coeficiente, NumeroATexto(*c));
        return;
    }
    const double c = Coeficiente(Celda(g, fila, col::Coeficiente));
    if (Currency::FromDouble(c) == Currency()) return;
    g.SetTextMatrix(fila, col::CantidadVenta,
                    TextoDeCantidad(EnUnidadDeVenta(Cantidad, operador.trimmed(), c)));
}

void CoeficientePorUnidades(FlexGrid& g, long fila, const Currency& Unidades) {
    if (MismaUnidad(g, fila)) {
        g.SetTextMatrix(fila, col::Coeficiente, QStringLiteral("1"));
        return;
    }
    const auto c = detalle::CoeficienteDeUnidades(Celda(g, fila, col::TipoCoeficiente),
                                                  CantidadDeCelda(Celda(g, fila, col::Cantidad)), Unidades);
    if (c) g.SetTextMatrix(fila, col::Coeficiente, NumeroATexto(*c));
}

// ---- the checks

QString ChequeosIngresorio::ChequeaCantidad(controles::TextBox& Texto, const QString& Valor,
                                            PasosConManejo& paso) {
    FlexGrid& g = *f_.MSFlexGrid1;
    Currency q;
    if (!Valor.isEmpty()) {
        const auto cantidad = CantidadTecleada(Valor);
        if (!cantidad) return QStringLiteral("Debe Ingresar un Valor Numérico.");
        if (*cantidad < Currency()) return QStringLiteral("La cantidad no puede ser menor a 0.");
        q = *cantidad;
    }
    // Only the per-voucher grid's editor stands on a line of a note; the consolidated grid's rows
    // are the sums this check keeps.
    if (Texto.Name().compare(QLatin1String("txtEdit1"), Qt::CaseInsensitive) != 0) return QString();
    const long fila = g.Row();
    if (!Valor.isEmpty()) {
        bool grande = false;
        paso([&] { grande = CantidadDeCelda(Celda(g, fila, col::CantidadCpte)) < q; });
        // More than the note sent asks no lots, serials or expiry date.
        if (!grande) PideLotesSeriesYVencimiento(fila, q, paso);
        paso([&] { UnidadVentaPorCantidad(g, fila, q, f_.Estado.Grabando); });
    }
    paso([&] { ActualizaConsolidado(g, *f_.MSFlexGrid2, fila, q); });
    return QString();
}

void ChequeosIngresorio::PideLotesSeriesYVencimiento(long fila, const Currency& Cantidad,
                                                     PasosConManejo& paso) {
    FlexGrid& g = *f_.MSFlexGrid1;
    bool lote = false;
    bool serie = false;
    bool perecedero = false;
    paso([&] {
        lote = ConvierteBooleano(Celda(g, fila, col::PideLote).trimmed(), false);
        serie = ConvierteBooleano(Celda(g, fila, col::PideSerie).trimmed(), false);
        perecedero = ConvierteBooleano(Celda(g, fila, col::Perecedero).trimmed(), false);
    });
    if (lote || serie) {
        paso([&] {
            QString series;
            QString lotes;
            f_.Documento().CmnCptes().PideSerieLote(
                Celda(g, fila, col::Codigo), Cantidad.ToDouble(), Celda(g, fila, col::NroSerie),
                Celda(g, fila, col::NroLote), series, lotes, serie, lote, false);
            g.SetTextMatrix(fila, col::NroSerie, series);
            g.SetTextMatrix(fila, col::NroLote, lotes);
        });
    }
    // A line that receives nothing needs no expiry date.
    if (perecedero && Cantidad > Currency()) {
        paso([&] {
            FrmPerecedero dialogo(&f_);
            dialogo.PoneArticulo(Celda(g, fila, col::Codigo), Celda(g, fila, col::Descripcion));
            operador::EjecutaModal(dialogo);
            // The expiry date travels in the lot column.
            if (!dialogo.Fecha.trimmed().isEmpty()) g.SetTextMatrix(fila, col::NroLote, dialogo.Fecha);
        });
    }
}

QString ChequeosIngresorio::ChequeaCantidadUds(controles::TextBox& Texto, const QString& Valor,
                                               PasosConManejo& paso) {
    FlexGrid& g = *f_.MSFlexGrid1;
    const auto unidades = CantidadTecleada(Valor);
    if (!unidades) return QStringLiteral("Debe Ingresar un Valor Numérico.");
    const long fila = g.Row();
    Currency recibida;
    if (!paso([&] { recibida = CantidadDeCelda(Celda(g, fila, col::Cantidad)); })) return QString();
    if (!(recibida > Currency())) return QStringLiteral("Debe confirmar la cantidad ingresada.");
    if (!(*unidades > Currency())) return QStringLiteral("La cantidad debe ser mayor a 0.");
    // The editor writes the quantity itself; the consolidated grid counts received quantities only.
    if (Texto.Name().compare(QLatin1String("txtEdit1"), Qt::CaseInsensitive) == 0)
        paso([&] { CoeficientePorUnidades(g, fila, *unidades); });
    return QString();
}

}  // namespace recepcion
