// The checks of the quantities typed in the detail grids: the received quantity (with its lots,
// serials or expiry date, its sales-unit columns and the consolidated row of its article) and the
// quantity in sales units of a weighed line.
#include "outside/controls/Conversiones.h"
#include "outside/controls/FlexGrid.h"
#include "outside/operator/Operador.h"
#include "outside/platform/Textos.h"
#include "reception/CamposRecepcion.h"
#include "reception/DetalleRecepcion.h"
#include "reception/DocumentoRecepcion.h"
#include "reception/FaltantesRecepcion.h"
#include "reception/ListasDelDialogo.h"
#include "session/Formatos.h"
#include "vouchers/ClsCmnCptes.h"
#include "vouchers/NumerosCptes.h"
#include "vouchers/Stock.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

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

std::optional<ColumnasDeVenta> UnidadVentaPorCantidad(const FlexGrid& g, long fila, const Currency& Cantidad,
                                                      bool VentaFija) {
    ColumnasDeVenta c;
    if (MismaUnidad(g, fila)) {
        c.Coeficiente = QStringLiteral("1");
        c.Venta = TextoDeCantidad(Cantidad);
        return c;
    }
    const QString operador = Celda(g, fila, col::TipoCoeficiente);
    // Nothing received is nothing in sales units either: a weight typed before would be left for
    // the differences to post.
    if (Cantidad == Currency()) {
        c.Venta = TextoDeCantidad(Cantidad);
        return c;
    }
    // A weight the operator typed since the quantity last changed stands, as it does while
    // saving; the coefficient follows it.
    if (VentaFija) {
        const auto k = detalle::CoeficienteDeUnidades(operador, Cantidad,
                                                      CantidadDeCelda(Celda(g, fila, col::CantidadVenta)));
        if (k) c.Coeficiente = NumeroATexto(*k);
        return c;
    }
    // Any other follows the quantity by the line's coefficient, the one a weight typed before set
    // included.
    const double k = Coeficiente(Celda(g, fila, col::Coeficiente));
    if (std::fabs(k) < 0.00005) return c;
    const bool divide = operador.trimmed() == QLatin1String("*");
    if (!detalle::CantidadCalculada(divide ? Cantidad.ToDouble() / k : Cantidad.ToDouble() * k))
        return std::nullopt;
    c.Venta = TextoDeCantidad(EnUnidadDeVenta(Cantidad, operador.trimmed(), k));
    return c;
}

void EscribeColumnasDeVenta(FlexGrid& g, long fila, const ColumnasDeVenta& Columnas) {
    if (Columnas.Coeficiente) g.SetTextMatrix(fila, col::Coeficiente, *Columnas.Coeficiente);
    if (Columnas.Venta) g.SetTextMatrix(fila, col::CantidadVenta, *Columnas.Venta);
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

QString DocumentoRecepcion::CampoDeColumna(long Columna) {
    if (Columna == col::Cantidad) return QStringLiteral("Cantidad");
    if (Columna == col::CantidadVenta) return QStringLiteral("CantidadUds");
    return QString();
}

void DocumentoRecepcion::CampoValidaCelda(const QString& Editor, const QString& DataField,
                                          const QString& Valor) {
    Aviso aviso(*this);
    EstadoIngresorio& e = Estado;
    e.HuboError = false;
    PasosConManejo paso(puerto_->Manejo(QStringLiteral("CAMPO_VALIDA")));
    const QString valor = Valor.trimmed();
    const QString campo = DataField.trimmed();
    // Only the per-voucher grid's editor stands on a line of a note; the consolidated grid's rows
    // are the sums these checks keep.
    const bool enDetalle = Editor.compare(QLatin1String("txtEdit1"), Qt::CaseInsensitive) == 0;
    QString mensaje;
    if (textos::Iguales(campo, "Cantidad"))
        mensaje = ChequeaCantidad(enDetalle, valor, paso);
    else if (textos::Iguales(campo, "CantidadUds"))
        mensaje = ChequeaCantidadUds(enDetalle, valor, paso);
    if (mensaje.isEmpty()) return;
    e.HuboError = true;
    // The editor keeps its box on its own cell.
    MsgBox(mensaje, operador::vbOKOnly | operador::vbCritical, QStringLiteral("Aviso al operador..."));
    if (e.Grabando) Ctl.Barra.Estado0B = true;
    e.HuboError = true;
}

QString DocumentoRecepcion::ChequeaCantidad(bool EnDetalle, const QString& Valor, PasosConManejo& paso) {
    FlexGrid& g = MSFlexGrid1;
    Currency q;
    if (!Valor.isEmpty()) {
        const auto cantidad = CantidadTecleada(Valor);
        if (!cantidad) return detalle::RechazoDeCantidad(Valor);
        if (*cantidad < Currency()) return QStringLiteral("La cantidad no puede ser menor a 0.");
        q = *cantidad;
    }
    if (!EnDetalle) return QString();
    const long fila = g.Row();
    if (Valor.isEmpty()) {
        // An emptied cell is nothing received, as a 0 typed: a weight left in it would reach the
        // differences row as the base of what went missing.
        paso([&] {
            detalle_.VentasTecleadas().erase(fila);
            if (const auto venta = UnidadVentaPorCantidad(g, fila, Currency(), false))
                EscribeColumnasDeVenta(g, fila, *venta);
        });
    } else {
        QString rechazo;
        bool otra = false;
        std::optional<ColumnasDeVenta> venta;
        std::set<long>& tecleadas = detalle_.VentasTecleadas();
        if (!paso([&] {
                rechazo = detalle::RechazoDeFraccion(g, fila, q);
                // A weight typed after the last change of the quantity stands while the quantity
                // stays (its check run again); a new quantity takes the weight with it.
                otra = CantidadDeCelda(Celda(g, fila, col::Cantidad)) != q;
                const bool fija = Estado.Grabando || (!otra && tecleadas.count(fila) != 0);
                venta = UnidadVentaPorCantidad(g, fila, q, fija);
                if (!venta) rechazo = detalle::kCantidadGrande;
            }))
            return QString();
        if (!rechazo.isEmpty()) return rechazo;
        if (otra && !Estado.Grabando) tecleadas.erase(fila);
        // Every unit received has its lot, serial or expiry date, those beyond what the note sent
        // too.
        PideLotesSeriesYVencimiento(fila, q, paso);
        if (venta) paso([&] { EscribeColumnasDeVenta(g, fila, *venta); });
    }
    paso([&] { ActualizaConsolidado(g, MSFlexGrid2, fila, q); });
    return QString();
}

void DocumentoRecepcion::PideLotesSeriesYVencimiento(long fila, const Currency& Cantidad,
                                                     PasosConManejo& paso) {
    FlexGrid& g = MSFlexGrid1;
    bool lote = false;
    bool serie = false;
    bool perecedero = false;
    bool talles = false;
    paso([&] {
        lote = ConvierteBooleano(Celda(g, fila, col::PideLote).trimmed(), false);
        serie = ConvierteBooleano(Celda(g, fila, col::PideSerie).trimmed(), false);
        perecedero = ConvierteBooleano(Celda(g, fila, col::Perecedero).trimmed(), false);
        talles = EsTalleDeFila(Celda(g, fila, col::PideTalle));
    });
    if (lote || serie) {
        AvisaAhora();
        paso([&] {
            // What the line stands on: the lists its last accepted dialog gave, for the quantity
            // they were given for; else its note's, as they loaded, for what the note sent (never
            // what a cancel or a 0 left in its cells). The dialog shows them at the new quantity.
            std::map<long, ListasDadas>& aceptadas = detalle_.ListasAceptadas();
            const auto dadas = aceptadas.find(fila);
            const bool delOperador = dadas != aceptadas.end();
            ListasDadas base;
            if (delOperador) {
                base = dadas->second;
            } else {
                const ListasDeFila remito = detalle_.ListasDelRemito(fila);
                base = {remito.Lotes, remito.Series, CantidadDeCelda(Celda(g, fila, col::CantidadCpte))};
            }
            // A size line's lot column holds the note's sizes, which the serial dialog neither
            // shows as lots nor gives back.
            if (talles && !lote) base.Lotes = Celda(g, fila, col::NroLote);
            QString series;
            QString lotes;
            bool aceptado = false;
            // An entry holding a control character is refused in the dialog wherever it came
            // from: the save would refuse it, copies too. Only entries the operator gave are told
            // as left out for want of rows.
            CmnCptes().PideSerieLote(Celda(g, fila, col::Codigo), Cantidad.ToDouble(), base.Series,
                                     base.Lotes, series, lotes, serie, lote, false, 0, false, delOperador,
                                     &aceptado);
            // Entries that do not take a unit each (a fraction of one under a lot) keep their
            // quantities beside the cell, for the save.
            QString cantidades;
            if (aceptado) {
                aceptadas[fila] = {lotes, series, Cantidad};
            } else {
                // Only Aceptar accepts: the line keeps what it stands on, as the dialog showed it
                // at this quantity; no lot covers more of a row than that row was given for.
                const ListasDeFila quedan = ListasMostradas(
                    FilasAceptadas(base.Lotes, base.Series, base.Cantidad, lote, serie), Cantidad);
                series = quedan.Series;
                lotes = quedan.Lotes;
                cantidades = quedan.Cantidades;
            }
            if (cantidades.isEmpty())
                detalle_.CantidadesDeListas().erase(fila);
            else
                detalle_.CantidadesDeListas()[fila] = {lotes, series, cantidades};
            g.SetTextMatrix(fila, col::NroSerie, series);
            // A size line's lot column holds the note's sizes, which the serial dialog does not
            // give back: its units keep them beside their serials.
            if (!talles || lote) g.SetTextMatrix(fila, col::NroLote, lotes);
        });
    }
    // A line that receives nothing needs no expiry date.
    if (perecedero && Cantidad > Currency()) {
        AvisaAhora();
        paso([&] {
            const QString fecha = puerto_->PideVencimiento(QString(), Celda(g, fila, col::Codigo),
                                                           Celda(g, fila, col::Descripcion));
            // The expiry date travels in the lot column.
            if (!fecha.trimmed().isEmpty()) g.SetTextMatrix(fila, col::NroLote, fecha);
        });
    }
}

QString DocumentoRecepcion::ChequeaCantidadUds(bool EnDetalle, const QString& Valor, PasosConManejo& paso) {
    FlexGrid& g = MSFlexGrid1;
    const auto unidades = CantidadTecleada(Valor);
    if (!unidades) return detalle::RechazoDeCantidad(Valor);
    const long fila = g.Row();
    Currency recibida;
    if (!paso([&] { recibida = CantidadDeCelda(Celda(g, fila, col::Cantidad)); })) return QString();
    if (!(recibida > Currency())) return QStringLiteral("Debe confirmar la cantidad ingresada.");
    if (!(*unidades > Currency())) return QStringLiteral("La cantidad debe ser mayor a 0.");
    // The editor writes the quantity itself; the consolidated grid counts received quantities only.
    if (EnDetalle)
        paso([&] {
            CoeficientePorUnidades(g, fila, *unidades);
            // The operator weighed it: the weight stands until the quantity changes.
            if (!Estado.Grabando) detalle_.VentasTecleadas().insert(fila);
        });
    return QString();
}

}  // namespace recepcion
