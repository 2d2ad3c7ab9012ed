#include "transfer/Existencias.h"

#include "db/Instancias.h"
#include "db/Literales.h"
#include "outside/ado/Recordset.h"
#include "outside/maker/Utilidades.h"
#include "transfer/SentenciasTransferencia.h"
#include "vouchers/ClsCmnCptes.h"
#include "vouchers/DetalleCptes.h"
#include "vouchers/Stock.h"

#include <algorithm>
#include <optional>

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
    QString disponibleUd = QStringLiteral("E.CANTIDADUD");
    if (Viaje) {
        // The trip's own rows there: its transfer's, and those of the transfers made on it since;
        // in the line's unit and in the base unit alike (a row that gives no base quantity counts
        // its quantity, as the posting writes one).
        const QString delTrip = "CASE WHEN TC = " + kTR +
                                " AND (IdComprobante = " + Texto(Viaje->Transferencia) +
                                " OR IdViaje = " + Texto(Viaje->Viaje) + ") THEN ";
        delViaje = ", SUM(" + delTrip + "Cantidad ELSE 0 END) AS VIAJE, SUM(" + delTrip +
                   "ISNULL(CantidadUD, Cantidad) ELSE 0 END) AS VIAJEUD";
        disponible = QStringLiteral("CASE WHEN E.VIAJE < E.CANTIDAD THEN E.VIAJE ELSE E.CANTIDAD END");
        disponibleUd =
            QStringLiteral("CASE WHEN E.VIAJEUD < E.CANTIDADUD THEN E.VIAJEUD ELSE E.CANTIDADUD END");
    }
    return "SELECT E.IDCOMPROBANTE_ORIGEN, E.IDARTICULO, E.IDUNIDAD, E.NROLOTE, E.NROSERIE, " + disponible +
           " AS DISPONIBLE, " + disponibleUd +
           " AS DISPONIBLEUD FROM (SELECT IdComprobante_Origen AS "
           "IDCOMPROBANTE_ORIGEN, IdArticulo AS IDARTICULO, IdUnidad AS IDUNIDAD, " +
           lote + " AS NROLOTE, " + serie +
           " AS NROSERIE, SUM(Cantidad) AS CANTIDAD, SUM(ISNULL(CantidadUD, Cantidad)) AS CANTIDADUD" +
           delViaje + " FROM V_MV_STOCK" + Bloqueo + " WHERE IdDeposito = " + Codigo(Deposito) +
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

namespace {

// The groups a line takes, by quantity alone.
std::vector<Entrada> EntradasSinBase(ClsCmnCptes& Listas, const QString& Lotes, const QString& Series,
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

}  // namespace

CantidadEnBase EnBaseDeLinea(const QString& Articulo, const QString& Unidad, const Currency& Cantidad,
                             const QString& EnVenta, const QString& UnidadVenta,
                             const std::function<QString()>& UnidadStock) {
    const Currency venta = detalle::CantidadDeCelda(EnVenta);
    if (venta != Currency()) return {UnidadVenta.trimmed(), venta};
    const QString stock = UnidadStock().trimmed();
    QString origen = Unidad.trimmed();
    return {stock,
            Currency::FromDouble(ConvierteCantidadUnidad(Utilidades::AlineaDerecha(Articulo.trimmed(), 25),
                                                         origen, Cantidad.ToDouble(), stock))};
}

QString UnidadDelArticulo(const QString& Articulo) {
    return gDB
        ->DatosTabla(QStringLiteral("V_MA_ARTICULOS"), Utilidades::AlineaDerecha(Articulo.trimmed(), 25),
                     QStringLiteral("IdUnidad"), QStringLiteral("IDARTICULO"), ado::Variant(8), QString(),
                     true, false)
        .ToText();
}

Currency ParteDeBase(const Currency& EnBase, const Currency& Parte, const Currency& Cantidad) {
    if (Parte == Cantidad || Cantidad == Currency()) return EnBase;
    return Currency::FromDouble(EnBase.ToDouble() * Parte.ToDouble() / Cantidad.ToDouble());
}

std::vector<Entrada> EntradasDeLinea(ClsCmnCptes& Listas, const QString& Lotes, const QString& Series,
                                     const Currency& Cantidad, const Currency& EnBase, bool Serie,
                                     bool Talle) {
    std::vector<Entrada> entradas = EntradasSinBase(Listas, Lotes, Series, Cantidad, Serie, Talle);
    for (Entrada& e : entradas) e.CantidadUd = ParteDeBase(EnBase, e.Cantidad, Cantidad);
    return entradas;
}

namespace {

// Both lists of a line, their entries in order without the blank ones at the end.
std::pair<std::vector<QString>, std::vector<QString>> ListasSinBlancos(ClsCmnCptes& Listas,
                                                                       const QString& Lotes,
                                                                       const QString& Series) {
    std::vector<QString> lotes;
    std::vector<QString> series;
    Listas.DescomponeSerieLote(Lotes, lotes);
    Listas.DescomponeSerieLote(Series, series);
    while (!lotes.empty() && lotes.back().trimmed().isEmpty()) lotes.pop_back();
    while (!series.empty() && series.back().trimmed().isEmpty()) series.pop_back();
    return {lotes, series};
}

}  // namespace

bool TallesSuman(ClsCmnCptes& Listas, const QString& Talles, const QString& Cantidades,
                 const Currency& Cantidad) {
    const auto [talles, cantidades] = ListasSinBlancos(Listas, Talles, Cantidades);
    if (talles.empty()) return Cantidad == Currency();
    if (talles.size() != cantidades.size()) return false;
    Currency suma;
    for (size_t i = 0; i < talles.size(); ++i) {
        const std::optional<Currency> q = detalle::CantidadTecleada(cantidades[i].trimmed());
        if (talles[i].trimmed().isEmpty() || !q || *q < Currency()) return false;
        suma += *q;
    }
    return suma == Cantidad;
}

QString RechazoDeTalles(ClsCmnCptes& Listas, const QString& Talles, const QString& Cantidades,
                        const Currency& Cantidad, const QString& Linea) {
    if (!(Cantidad > Currency()) || TallesSuman(Listas, Talles, Cantidades, Cantidad)) return QString();
    if (ListasSinBlancos(Listas, Talles, QString()).first.empty())
        return QStringLiteral("Debe Informar los talles para ") + Linea;
    return QStringLiteral("Los talles cargados no coinciden con la cantidad a transferir del artículo ") +
           Linea + u'.';
}

std::vector<Entrada> TomaDeOrigen(Existencias& Restantes, const QString& Orden, const QString& Articulo,
                                  const QString& Unidad, const std::vector<Entrada>& Linea, bool Talle,
                                  const Entrada** Falta) {
    std::vector<Entrada> origen;
    const Entrada* falta = nullptr;
    const auto faltan = [&](const Entrada& e) {
        if (!falta) falta = &e;
    };
    // Taken out of a group held: below nothing in either count, the line takes too much of it.
    const auto toma = [](Entrada& g, const Currency& q, const Currency& ud) {
        g.Cantidad -= q;
        g.CantidadUd -= ud;
        return !(g.Cantidad < Currency()) && !(g.CantidadUd < Currency());
    };
    for (const Entrada& e : Linea) {
        Entrada* suyo = Restantes.Grupo(Orden, Articulo, Unidad, e.Lote, e.Serie);
        // Named as it is held, so that what leaves is the group the origin keeps.
        const QString lote = suyo ? suyo->Lote : e.Lote;
        const QString serie = suyo ? suyo->Serie : e.Serie;
        if (!Talle || e.SinGrupo()) {
            if (!suyo || !toma(*suyo, e.Cantidad, e.CantidadUd)) faltan(e);
            Agrega(origen, Entrada{lote, serie, e.Cantidad, e.CantidadUd});
            continue;
        }
        // A size: what the origin holds of it, then what it holds without a size; each part with its
        // share of the size's base units.
        const Currency propia = suyo ? std::min(Positiva(suyo->Cantidad), e.Cantidad) : Currency();
        const Currency propiaUd = ParteDeBase(e.CantidadUd, propia, e.Cantidad);
        if (propia > Currency()) {
            if (!toma(*suyo, propia, propiaUd)) faltan(e);
            Agrega(origen, Entrada{lote, serie, propia, propiaUd});
        }
        const Currency resto = e.Cantidad - propia;
        if (!(resto > Currency())) continue;
        const Currency restoUd = e.CantidadUd - propiaUd;
        Entrada* sinTalle = Restantes.Grupo(Orden, Articulo, Unidad, QString(), QString());
        if (sinTalle && !(sinTalle->Cantidad < resto) && !(sinTalle->CantidadUd < restoUd)) {
            toma(*sinTalle, resto, restoUd);
            Agrega(origen, Entrada{QString(), QString(), resto, restoUd});
        } else {
            if (suyo) toma(*suyo, resto, restoUd);
            faltan(e);
            Agrega(origen, Entrada{lote, serie, resto, restoUd});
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
