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

// A line's earlier lists, handed back by a cancelled dialog, for the quantity they were given for
// (`Dadas`: a dialog's last row of a quantity with a fraction takes the fraction), kept for another
// quantity as far as they still say what each unit came with: each lot covers the units it came
// with, never more than arrived, and the units beyond go without one. One lot alone covers the units
// it was given for: the list a unit each, blank after them, or, where a fraction of a unit falls
// under it, each entry with its quantity. Lots given one entry a unit, or serials (a serial is one
// unit), stay while they name no more units than the quantity (each serial on its unit with its own
// entry's lot); otherwise which units arrived is not known and nothing stays.
ListasDeFila ListasQueQuedan(const QString& Lotes, const QString& Series, const Currency& Dadas,
                             const Currency& Cantidad) {
    const std::vector<EntradaDeLista> entradas = EntradasDeListas(Lotes, Series, Dadas.ToDouble());
    QString lote;
    Currency delLote;
    long series = 0;
    long nombradas = 0;
    bool unLote = true;
    for (const EntradaDeLista& e : entradas) {
        if (!e.Serie.isEmpty()) ++series;
        if (!e.Lote.isEmpty()) {
            nombradas += FilasDeCantidad(e.Cantidad);
            if (!lote.isEmpty() && !IgualesRecortados(lote, e.Lote)) unLote = false;
            lote = e.Lote;
            delLote += Currency::FromDouble(e.Cantidad);
        }
    }
    const auto entero = [](const Currency& c) { return c.Raw() % Currency::kEscala == 0; };
    if (series == 0 && unLote && !lote.isEmpty()) {
        const Currency cubre = delLote < Cantidad ? delLote : Cantidad;
        if (entero(cubre)) {
            QString lista = QStringLiteral("|");
            for (long u = 0; Currency::FromEntero(u) < Cantidad; ++u)
                lista += (Currency::FromEntero(u) < cubre ? lote : QStringLiteral("-")) + u'|';
            return {lista, QString()};
        }
        std::vector<EntradaDeLista> partes{{lote, QString(), cubre.ToDouble()}};
        if (cubre < Cantidad) partes.push_back({QString(), QString(), (Cantidad - cubre).ToDouble()});
        return ListasConCantidades(partes);
    }
    // Serials, or several lots: each entry as it was given, while they name no more units than arrived.
    const long cuantas = series > 0 ? series : nombradas;
    if (cuantas == 0 || Currency::FromEntero(cuantas) > Cantidad) return {};
    Currency suma;
    bool enteras = true;
    for (const EntradaDeLista& e : entradas) {
        suma += Currency::FromDouble(e.Cantidad);
        enteras = enteras && entero(Currency::FromDouble(e.Cantidad));
    }
    if (enteras) return {Lotes, Series};
    std::vector<EntradaDeLista> partes = entradas;
    if (suma < Cantidad) partes.push_back({QString(), QString(), (Cantidad - suma).ToDouble()});
    return ListasConCantidades(partes);
}

long EntradasDe(const QString& Lotes, const QString& Series) {
    std::vector<QString> lotes;
    std::vector<QString> series;
    return std::max(ClsCmnCptes::DescomponeSerieLote(Lotes, lotes),
                    ClsCmnCptes::DescomponeSerieLote(Series, series));
}

// Whether the lists have the one entry a row the dialog shows for the quantity, as every list it
// gives back accepted has.
bool UnaEntradaPorFila(const QString& Lotes, const QString& Series, const Currency& Cantidad) {
    const long entradas = EntradasDe(Lotes, Series);
    return entradas > 0 && entradas == FilasDeCantidad(Cantidad.ToDouble());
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
            QString series;
            QString lotes;
            const QString seriesAntes = Celda(g, fila, col::NroSerie);
            const QString lotesAntes = Celda(g, fila, col::NroLote);
            // An entry holding a control character is refused in the dialog wherever it came
            // from: the save would refuse it, copies too.
            CmnCptes().PideSerieLote(Celda(g, fila, col::Codigo), Cantidad.ToDouble(), seriesAntes,
                                     lotesAntes, series, lotes, serie, lote, false, 0, false);
            // What the dialog answers is the line's, and what the operator last accepted stands (a
            // list given back as it was with a row a unit may have been accepted as shown). A
            // cancelled dialog gives back the line's earlier lists: where a dialog of the line was
            // accepted, what it gave stays while it makes up the quantity, and otherwise as far as it
            // says what each unit came with: a lot never covers more units than that dialog gave it,
            // nor more than arrived. Where none was, the lists are still the note's: they stay while
            // they make up the quantity or more arrived than the note sent (its entries cover what it
            // sent, and the save gives the units beyond none); fewer units than they name are told
            // apart only by one lot for the whole line.
            std::map<long, ListasDadas>& aceptadas = detalle_.ListasAceptadas();
            const auto dadas = aceptadas.find(fila);
            const bool devueltas = series == seriesAntes.trimmed() && lotes == lotesAntes.trimmed();
            const Currency enviada = CantidadDeCelda(Celda(g, fila, col::CantidadCpte));
            // Entries that do not take a unit each (a fraction of one under a lot) keep their
            // quantities beside the cell, for the save.
            QString cantidades;
            if (!devueltas || UnaEntradaPorFila(lotes, series, Cantidad)) {
                aceptadas[fila] = {lotes, series, Cantidad};
            } else if (dadas != aceptadas.end()) {
                const ListasDadas& d = dadas->second;
                const ListasDeFila quedan = d.Cantidad == Cantidad
                                                ? ListasDeFila{d.Lotes, d.Series}
                                                : ListasQueQuedan(d.Lotes, d.Series, d.Cantidad, Cantidad);
                series = quedan.Series;
                lotes = quedan.Lotes;
                cantidades = quedan.Cantidades;
            } else if (!ListasCubren(lotes, series, Cantidad.ToDouble()) && !(enviada < Cantidad)) {
                const ListasDeFila quedan = ListasQueQuedan(lotes, series, enviada, Cantidad);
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
