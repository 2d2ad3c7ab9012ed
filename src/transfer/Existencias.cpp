#include "transfer/Existencias.h"

#include "db/Instancias.h"
#include "db/Literales.h"
#include "outside/ado/Recordset.h"
#include "outside/maker/Utilidades.h"
#include "transfer/SentenciasTransferencia.h"
#include "vouchers/ClsCmnCptes.h"
#include "vouchers/DetalleCptes.h"

#include <algorithm>

namespace transferencia {

using ado::Currency;
using Dovrant2::Utilidades;
using literales::Codigo;
using literales::Texto;

namespace {

const QChar kMarca = QChar(0xFF);

// The orders of one read: a few hundred to a statement.
constexpr int kOrdenesPorLectura = 200;

QString Llave(const QString& Texto) {
    return Texto.trimmed().toCaseFolded();
}

bool MismoGrupo(const Entrada& g, const QString& Lote, const QString& Serie) {
    return Llave(g.Lote) == Llave(Lote) && Llave(g.Serie) == Llave(Serie);
}

// Adds a group to a list, or its quantity to the same group already there.
void Agrega(std::vector<Entrada>& Lista, const Entrada& e) {
    const auto it = std::find_if(Lista.begin(), Lista.end(),
                                 [&](const Entrada& g) { return MismoGrupo(g, e.Lote, e.Serie); });
    if (it == Lista.end()) {
        Lista.push_back(e);
    } else {
        it->Cantidad += e.Cantidad;
        it->CantidadUd += e.CantidadUd;
    }
}

Currency Positiva(const Currency& c) {
    return c > Currency() ? c : Currency();
}

QString TextoDe(const ado::Recordset& rs, const char* campo) {
    return Utilidades::CampoATexto(rs(QString::fromLatin1(campo)).Value());
}

}  // namespace

QString SelectExistencias(const QStringList& Ordenes, const QString& Deposito, const ViajeContinuado* Viaje,
                          const QString& Bloqueo) {
    QStringList ordenes;
    for (const QString& o : Ordenes) ordenes << Texto(o);
    // Lots and serials as kept, without the blanks that align them; none is ''.
    const QString lote = QStringLiteral("LTRIM(RTRIM(ISNULL(NroLote, '')))");
    const QString serie = QStringLiteral("LTRIM(RTRIM(ISNULL(NroSerie, '')))");
    QString delViaje;
    QString disponible = QStringLiteral("E.CANTIDAD");
    if (Viaje) {
        // The trip's own rows there: its transfer's, and those of the transfers made on it since.
        delViaje = ", SUM(CASE WHEN TC = " + kTR + " AND (IdComprobante = " + Texto(Viaje->Transferencia) +
                   " OR IdViaje = " + Texto(Viaje->Viaje) + ") THEN Cantidad ELSE 0 END) AS VIAJE";
        disponible = QStringLiteral("CASE WHEN E.VIAJE < E.CANTIDAD THEN E.VIAJE ELSE E.CANTIDAD END");
    }
    return "SELECT E.IDCOMPROBANTE_ORIGEN, E.IDARTICULO, E.IDUNIDAD, E.NROLOTE, E.NROSERIE, " + disponible +
           " AS DISPONIBLE, E.CANTIDADUD AS DISPONIBLEUD FROM (SELECT IdComprobante_Origen AS "
           "IDCOMPROBANTE_ORIGEN, IdArticulo AS IDARTICULO, IdUnidad AS IDUNIDAD, " +
           lote + " AS NROLOTE, " + serie +
           " AS NROSERIE, SUM(Cantidad) AS CANTIDAD, SUM(CantidadUD) AS CANTIDADUD" + delViaje +
           " FROM V_MV_STOCK" + Bloqueo + " WHERE IdDeposito = " + Codigo(Deposito) +
           " AND Tc_Origen = " + kOC + " AND IdComprobante_Origen IN (" + ordenes.join(',') +
           ") AND Anulado = 0 GROUP BY IdComprobante_Origen, IdArticulo, IdUnidad, " + lote + ", " + serie +
           ") E";
}

QString Existencias::Clave(const QString& Orden, const QString& Articulo, const QString& Unidad) {
    return Llave(Orden) + u'\n' + Llave(Articulo) + u'\n' + Llave(Unidad);
}

bool Existencias::Lee(const QStringList& Ordenes, const QString& Deposito, const ViajeContinuado* Viaje,
                      PasosConManejo& paso) {
    grupos_.clear();
    ado::Recordset rs;
    for (qsizetype desde = 0; desde < Ordenes.size(); desde += kOrdenesPorLectura) {
        QString sql = SelectExistencias(Ordenes.mid(desde, kOrdenesPorLectura), Deposito, Viaje) +
                      " ORDER BY E.IDCOMPROBANTE_ORIGEN, E.IDARTICULO, E.IDUNIDAD, E.NROLOTE, E.NROSERIE";
        if (!paso([&] {
                gDB->AbrirRecordset(sql, rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
            }) ||
            !detalle::RecorreFilas(paso, rs, [&] {
                Suma(TextoDe(rs, "IDCOMPROBANTE_ORIGEN"), TextoDe(rs, "IDARTICULO"), TextoDe(rs, "IDUNIDAD"),
                     Entrada{TextoDe(rs, "NROLOTE").trimmed(), TextoDe(rs, "NROSERIE").trimmed(),
                             Utilidades::TextoAMoneda(TextoDe(rs, "DISPONIBLE")),
                             Utilidades::TextoAMoneda(TextoDe(rs, "DISPONIBLEUD"))});
            }))
            return false;
    }
    return true;
}

void Existencias::Suma(const QString& Orden, const QString& Articulo, const QString& Unidad,
                       const Entrada& Grupo) {
    Agrega(grupos_[Clave(Orden, Articulo, Unidad)], Grupo);
}

void Existencias::Pon(const QString& Orden, const QString& Articulo, const QString& Unidad,
                      std::vector<Entrada> Grupos) {
    const QString clave = Clave(Orden, Articulo, Unidad);
    if (Grupos.empty())
        grupos_.remove(clave);
    else
        grupos_.insert(clave, std::move(Grupos));
}

const std::vector<Entrada>& Existencias::Grupos(const QString& Orden, const QString& Articulo,
                                                const QString& Unidad) const {
    static const std::vector<Entrada> ninguno;
    const auto it = grupos_.constFind(Clave(Orden, Articulo, Unidad));
    return it == grupos_.cend() ? ninguno : *it;
}

Currency Existencias::Total(const QString& Orden, const QString& Articulo, const QString& Unidad) const {
    Currency total;
    for (const Entrada& g : Grupos(Orden, Articulo, Unidad)) total += Positiva(g.Cantidad);
    return total;
}

Currency Existencias::TotalUd(const QString& Orden, const QString& Articulo, const QString& Unidad) const {
    Currency total;
    for (const Entrada& g : Grupos(Orden, Articulo, Unidad))
        if (g.Cantidad > Currency()) total += g.CantidadUd;
    return total;
}

std::vector<Entrada>* Existencias::Tomables(const QString& Orden, const QString& Articulo,
                                            const QString& Unidad) {
    const auto it = grupos_.find(Clave(Orden, Articulo, Unidad));
    return it == grupos_.end() ? nullptr : &*it;
}

Entrada* Existencias::Grupo(const QString& Orden, const QString& Articulo, const QString& Unidad,
                            const QString& Lote, const QString& Serie) {
    const auto it = grupos_.find(Clave(Orden, Articulo, Unidad));
    if (it == grupos_.end()) return nullptr;
    const auto g =
        std::find_if(it->begin(), it->end(), [&](const Entrada& e) { return MismoGrupo(e, Lote, Serie); });
    return g == it->end() ? nullptr : &*g;
}

const Entrada* Existencias::Grupo(const QString& Orden, const QString& Articulo, const QString& Unidad,
                                  const QString& Lote, const QString& Serie) const {
    const std::vector<Entrada>& grupos = Grupos(Orden, Articulo, Unidad);
    const auto g = std::find_if(grupos.begin(), grupos.end(),
                                [&](const Entrada& e) { return MismoGrupo(e, Lote, Serie); });
    return g == grupos.end() ? nullptr : &*g;
}

bool Existencias::ConLote(const QString& Orden, const QString& Articulo, const QString& Unidad) const {
    const std::vector<Entrada>& g = Grupos(Orden, Articulo, Unidad);
    return std::any_of(g.begin(), g.end(),
                       [](const Entrada& e) { return !e.Lote.isEmpty() && e.Cantidad > Currency(); });
}

std::vector<Entrada> EntradasDeLinea(ClsCmnCptes& Listas, const QString& Lotes, const QString& Series,
                                     const Currency& Cantidad, bool Serie, bool Talle) {
    if (!(Cantidad > Currency())) return {};
    std::vector<QString> lotes;
    std::vector<QString> series;
    Listas.DescomponeSerieLote(Lotes, lotes);
    Listas.DescomponeSerieLote(Series, series);
    while (!lotes.empty() && lotes.back().isEmpty()) lotes.pop_back();
    while (!series.empty() && series.back().isEmpty()) series.pop_back();
    std::vector<Entrada> entradas;
    const auto agrega = [&](const QString& lote, const QString& serie, const Currency& q) {
        Agrega(entradas, Entrada{lote.trimmed(), serie.trimmed(), q, {}});
    };
    if (lotes.empty() && series.empty()) {
        agrega(QString(), QString(), Cantidad);
        return entradas;
    }
    if (Serie) {
        // One unit per serial, with the lot beside it when the line has one per unit.
        for (size_t i = 0; i < series.size(); ++i)
            agrega(i < lotes.size() ? lotes[i] : QString(), series[i], Currency::FromEntero(1));
        return entradas;
    }
    // Quantities beside the lots (or sizes) that make up the line: as they stand.
    Currency suma;
    bool cantidadesDeLotes = !series.empty() && series.size() == lotes.size();
    for (const QString& q : series) {
        bool numero = false;
        q.toDouble(&numero);
        cantidadesDeLotes = cantidadesDeLotes && numero;
        suma += Utilidades::TextoAMoneda(q);
    }
    if (cantidadesDeLotes && (suma == Cantidad || Talle)) {
        for (size_t i = 0; i < lotes.size(); ++i) {
            const Currency q = Utilidades::TextoAMoneda(series[i]);
            if (q != Currency()) agrega(lotes[i], QString(), q);
        }
    } else if (lotes.size() == 1) {
        agrega(lotes[0], QString(), Cantidad);
    } else {
        // One entry per unit (the lot dialog's): each lot with the units that name it.
        for (const QString& l : lotes) agrega(l, QString(), Currency::FromEntero(1));
    }
    return entradas;
}

std::vector<Entrada> TomaDeOrigen(Existencias& Restantes, const QString& Orden, const QString& Articulo,
                                  const QString& Unidad, const std::vector<Entrada>& Linea, bool Talle,
                                  const Entrada** Falta) {
    std::vector<Entrada> origen;
    const Entrada* falta = nullptr;
    const auto faltan = [&](const Entrada& e) {
        if (!falta) falta = &e;
    };
    for (const Entrada& e : Linea) {
        Entrada* suyo = Restantes.Grupo(Orden, Articulo, Unidad, e.Lote, e.Serie);
        // Named as it is held, so that what leaves is the group the origin keeps.
        const QString lote = suyo ? suyo->Lote : e.Lote;
        const QString serie = suyo ? suyo->Serie : e.Serie;
        if (!Talle || e.SinGrupo()) {
            if (suyo) suyo->Cantidad -= e.Cantidad;
            if (!suyo || suyo->Cantidad < Currency()) faltan(e);
            Agrega(origen, Entrada{lote, serie, e.Cantidad, {}});
            continue;
        }
        // A size: what the origin holds of it, then what it holds without a size.
        const Currency propia = suyo ? std::min(Positiva(suyo->Cantidad), e.Cantidad) : Currency();
        if (propia > Currency()) {
            suyo->Cantidad -= propia;
            Agrega(origen, Entrada{lote, serie, propia, {}});
        }
        const Currency resto = e.Cantidad - propia;
        if (!(resto > Currency())) continue;
        Entrada* sinTalle = Restantes.Grupo(Orden, Articulo, Unidad, QString(), QString());
        if (sinTalle && !(sinTalle->Cantidad < resto)) {
            sinTalle->Cantidad -= resto;
            Agrega(origen, Entrada{QString(), QString(), resto, {}});
        } else {
            if (suyo) suyo->Cantidad -= resto;
            faltan(e);
            Agrega(origen, Entrada{lote, serie, resto, {}});
        }
    }
    if (Falta) *Falta = falta;
    return origen;
}

std::pair<QString, QString> ListasDePosteo(const std::vector<Entrada>& Grupos, bool Siempre) {
    if (Grupos.empty() || (!Siempre && Grupos.size() == 1 && Grupos.front().SinGrupo())) return {};
    QString lotes;
    QString cantidades;
    for (const Entrada& g : Grupos) {
        // A serial goes beside its lot (none: Chr(255) and the serial), never as a lot.
        const QString texto = !g.Serie.isEmpty() ? g.Lote + kMarca + g.Serie
                              : g.Lote.isEmpty() ? QString(kMarca)
                                                 : g.Lote;
        lotes += u'|' + texto;
        cantidades += u'|' + g.Cantidad.ToString();
    }
    return {lotes + u'|', cantidades + u'|'};
}

bool MismosGrupos(const std::vector<Entrada>& a, const std::vector<Entrada>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Entrada& x, const Entrada& y) {
        return MismoGrupo(x, y.Lote, y.Serie) && x.Cantidad == y.Cantidad;
    });
}

QString DelGrupo(const Entrada& Grupo) {
    if (!Grupo.Serie.isEmpty())
        return Grupo.Lote.isEmpty()
                   ? QStringLiteral("de la serie %1").arg(Grupo.Serie)
                   : QStringLiteral("de la serie %1 del lote %2").arg(Grupo.Serie, Grupo.Lote);
    if (!Grupo.Lote.isEmpty()) return QStringLiteral("del lote %1").arg(Grupo.Lote);
    return QStringLiteral("sin lote ni serie");
}

}  // namespace transferencia
