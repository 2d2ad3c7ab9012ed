// How a line is split over its groups: lots, serials and sizes from its lists, base units over
// bundles, and the parts of a group over the ways the origin writes it.
#include "transfer/Existencias.h"

#include "outside/maker/Utilidades.h"
#include "transfer/ExistenciasInterno.h"
#include "vouchers/ClsCmnCptes.h"
#include "vouchers/DetalleCptes.h"
#include "vouchers/Stock.h"

#include <QUrl>
#include <algorithm>
#include <cmath>
#include <optional>

namespace transferencia {

using ado::Currency;
using Dovrant2::Utilidades;
using namespace existencias;

namespace {

const QChar kMarca = QChar(0xFF);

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
    // "-" is a unit without a lot or serial (held so), as the dialog writes a row left blank.
    const auto propio = [](const QString& t) { return t.trimmed() == QLatin1String("-") ? QString() : t; };
    if (Serie) {
        // One unit per serial, with the lot beside it when the line has one per unit.
        for (size_t i = 0; i < series.size(); ++i)
            agrega(i < lotes.size() ? propio(lotes[i]) : QString(), propio(series[i]),
                   Currency::FromEntero(1));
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
        // A lot's row left blank in the dialog ("-") holds its units without a lot; a size is a size.
        for (size_t i = 0; i < lotes.size(); ++i) {
            const Currency q = Utilidades::TextoAMoneda(series[i]);
            if (q != Currency()) agrega(Talle ? lotes[i] : propio(lotes[i]), QString(), q);
        }
    } else if (lotes.size() == 1) {
        // One entry for the whole quantity; a blank one ("-", a row of one) has no lot.
        agrega(propio(lotes[0]), QString(), Cantidad);
    } else {
        // One entry per unit (the lot dialog's): each lot with the units that name it; of a
        // quantity with a fraction (a weight under a lot) the last row takes that fraction.
        const long filas = FilasDeCantidad(Cantidad.ToDouble());
        Currency resta = Cantidad;
        for (size_t i = 0; i < lotes.size(); ++i) {
            const bool fraccion = static_cast<long>(lotes.size()) == filas && i + 1 == lotes.size();
            agrega(propio(lotes[i]), QString(), fraccion ? resta : Currency::FromEntero(1));
            resta -= Currency::FromEntero(1);
        }
    }
    return entradas;
}

}  // namespace

std::vector<Entrada> EntradasDeLinea(ClsCmnCptes& Listas, const QString& Lotes, const QString& Series,
                                     const Currency& Cantidad, const std::optional<Currency>& EnBase,
                                     bool Serie, bool Talle) {
    std::vector<Entrada> entradas = EntradasSinBase(Listas, Lotes, Series, Cantidad, Serie, Talle);
    for (Entrada& e : entradas) {
        e.SinBase = !EnBase;
        e.CantidadUd = EnBase ? ParteDeBase(*EnBase, e.Cantidad, Cantidad) : Currency();
    }
    return entradas;
}

void SeriesComoSeTienen(const Existencias& Leidas, const QString& Orden, const QString& Articulo,
                        const QString& Unidad, std::vector<Entrada>& Linea) {
    const std::vector<Entrada>& tenidos = Leidas.Grupos(Orden, Articulo, Unidad);
    for (Entrada& e : Linea) {
        if (e.Serie.isEmpty() || !e.Lote.isEmpty()) continue;
        const Entrada* sinLote = Leidas.Grupo(Orden, Articulo, Unidad, e.Lote, e.Serie);
        if (sinLote && sinLote->Cantidad > Currency()) continue;
        const Entrada* suyo = nullptr;
        int cuantos = 0;
        for (const Entrada& g : tenidos)
            if (g.Cantidad > Currency() && Llave(g.Serie) == Llave(e.Serie)) {
                suyo = &g;
                ++cuantos;
            }
        if (cuantos == 1) e.Lote = suyo->Lote;
    }
}

std::optional<Currency> BaseTenida(const Existencias& Leidas, const QString& Orden, const QString& Articulo,
                                   const QString& Unidad, const std::vector<Entrada>& Linea) {
    Currency base;
    for (const Entrada& e : Linea) {
        if (const Entrada* tenido = Leidas.Grupo(Orden, Articulo, Unidad, e.Lote, e.Serie)) {
            if (tenido->SinBase || !(tenido->Cantidad > Currency())) return std::nullopt;
            // Boxes whose units another program took below zero hold none.
            base += ParteDeBase(Positiva(tenido->CantidadUd), e.Cantidad, tenido->Cantidad);
            continue;
        }
        // No group named: what every group of the article and unit holds a box.
        if (!e.SinGrupo()) return std::nullopt;
        const Currency total = Leidas.Total(Orden, Articulo, Unidad);
        const std::optional<Currency> totalUd = Leidas.TotalUd(Orden, Articulo, Unidad);
        if (!totalUd || !(total > Currency()) || *totalUd < Currency()) return std::nullopt;
        base += ParteDeBase(*totalUd, e.Cantidad, total);
    }
    return base;
}

bool ReparteComoSeTiene(const Existencias& Leidas, const QString& Orden, const QString& Articulo,
                        const QString& Unidad, const Currency& EnBase, std::vector<Entrada>& Linea) {
    if (Linea.size() < 2) return false;
    std::vector<Currency> tenidas;
    Currency total;
    double menor = 0;
    double mayor = 0;
    for (const Entrada& e : Linea) {
        const std::optional<Currency> t = e.SinBase || !(e.Cantidad > Currency())
                                              ? std::nullopt
                                              : BaseTenida(Leidas, Orden, Articulo, Unidad, {e});
        if (!t) return false;
        const double porCaja = t->ToDouble() / e.Cantidad.ToDouble();
        menor = tenidas.empty() ? porCaja : std::min(menor, porCaja);
        mayor = tenidas.empty() ? porCaja : std::max(mayor, porCaja);
        tenidas.push_back(*t);
        total += *t;
    }
    // All at one bundle: the boxes share them out alike.
    if (!(total > Currency()) || mayor - menor < 0.00005) return false;
    bool cambia = false;
    Currency resto = EnBase;
    for (size_t i = 0; i < Linea.size(); ++i) {
        // What they hold, each its own; otherwise each its part, the last what is left, so that the
        // parts add up to the line's.
        const Currency parte = EnBase == total         ? tenidas[i]
                               : i + 1 == Linea.size() ? resto
                                                       : ParteDeBase(EnBase, tenidas[i], total);
        resto -= parte;
        cambia = cambia || parte != Linea[i].CantidadUd;
        Linea[i].CantidadUd = parte;
    }
    return cambia;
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

bool LotesConSusCantidades(ClsCmnCptes& Listas, const QString& Lotes, const QString& Cantidades,
                           const Currency& Cantidad) {
    const auto [lotes, cantidades] = ListasSinBlancos(Listas, Lotes, Cantidades);
    if (lotes.empty() || lotes.size() != cantidades.size()) return false;
    Currency suma;
    for (const QString& c : cantidades) {
        const std::optional<Currency> q = detalle::CantidadTecleada(c.trimmed());
        if (!q || !(*q > Currency())) return false;
        suma += *q;
    }
    return suma == Cantidad;
}

bool TallesSuman(ClsCmnCptes& Listas, const QString& Talles, const QString& Cantidades,
                 const Currency& Cantidad, bool Serie) {
    const auto [talles, cantidades] = ListasSinBlancos(Listas, Talles, Cantidades);
    if (talles.empty()) return Cantidad == Currency();
    // With serials the line holds one size a unit, beside its serial.
    if (Serie)
        return std::none_of(talles.begin(), talles.end(),
                            [](const QString& t) { return t.trimmed().isEmpty(); }) &&
               Currency::FromEntero(static_cast<long>(talles.size())) == Cantidad;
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
                        const Currency& Cantidad, const QString& Linea, bool Serie) {
    if (!(Cantidad > Currency()) || TallesSuman(Listas, Talles, Cantidades, Cantidad, Serie))
        return QString();
    if (ListasSinBlancos(Listas, Talles, QString()).first.empty())
        return QStringLiteral("Debe Informar los talles para ") + Linea;
    return QStringLiteral("Los talles cargados no coinciden con la cantidad a transferir del artículo ") +
           Linea + u'.';
}

QString TallesPorUnidad(ClsCmnCptes& Listas, const QString& Combinaciones, const QString& Cantidades,
                        const QString& Previos) {
    const auto [talles, cantidades] = ListasSinBlancos(Listas, Combinaciones, Cantidades);
    std::vector<std::pair<QString, long>> quedan;
    long total = 0;
    for (size_t i = 0; i < talles.size() && i < cantidades.size(); ++i) {
        const std::optional<Currency> q = detalle::CantidadTecleada(cantidades[i].trimmed());
        if (!q || *q < Currency()) continue;
        const long n = static_cast<long>(std::ceil(q->ToDouble()));
        quedan.emplace_back(talles[i].trimmed(), n);
        total += n;
    }
    std::vector<QString> unidades(static_cast<size_t>(total));
    // A unit keeps the size it had while the sizes given still hold it; the rest take them in order.
    const std::vector<QString> previos = ListasSinBlancos(Listas, Previos, QString()).first;
    for (size_t u = 0; u < unidades.size() && u < previos.size(); ++u)
        for (auto& [t, n] : quedan)
            if (n > 0 && t.compare(previos[u].trimmed(), Qt::CaseInsensitive) == 0) {
                unidades[u] = t;
                --n;
                break;
            }
    for (QString& unidad : unidades)
        if (unidad.isEmpty())
            for (auto& [t, n] : quedan)
                if (n > 0) {
                    unidad = t;
                    --n;
                    break;
                }
    QString l;
    for (const QString& t : unidades) l += u'|' + t;
    return l.isEmpty() ? l : l + u'|';
}

QString TallesDeSeries(ClsCmnCptes& Listas, const QString& Talles, const QString& SeriesAntes,
                       const QString& Series) {
    const auto [talles, antes] = ListasSinBlancos(Listas, Talles, SeriesAntes);
    const std::vector<QString> series = ListasSinBlancos(Listas, Series, QString()).first;
    QString l;
    for (const QString& serie : series) {
        QString talle;
        for (size_t i = 0; i < antes.size() && i < talles.size(); ++i)
            if (!serie.trimmed().isEmpty() &&
                antes[i].trimmed().compare(serie.trimmed(), Qt::CaseInsensitive) == 0)
                talle = talles[i].trimmed();
        l += u'|' + talle;
    }
    return l.isEmpty() ? l : l + u'|';
}

std::pair<QString, QString> TallesDeUnidades(ClsCmnCptes& Listas, const QString& PorUnidad) {
    const std::vector<QString> talles = ListasSinBlancos(Listas, PorUnidad, QString()).first;
    std::vector<std::pair<QString, long>> cuentas;
    for (const QString& t : talles) {
        if (t.trimmed().isEmpty()) continue;
        auto it = std::find_if(cuentas.begin(), cuentas.end(), [&](const auto& c) {
            return c.first.compare(t.trimmed(), Qt::CaseInsensitive) == 0;
        });
        if (it == cuentas.end())
            cuentas.emplace_back(t.trimmed(), 1);
        else
            ++it->second;
    }
    if (cuentas.empty()) return {};
    QString combinaciones;
    QString cantidades;
    for (const auto& [t, n] : cuentas) {
        combinaciones += u'|' + t;
        cantidades += u'|' + QString::number(n);
    }
    return {combinaciones + u'|', cantidades + u'|'};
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

namespace {

// How the program writes a lot or serial: right-aligned to its column; none as NULL.
int ComoEscribe(const QString& Texto) {
    const qsizetype largo = Texto.trimmed().size();
    return largo == 0 ? kNula : static_cast<int>(std::max<qsizetype>(0, 25 - largo));
}

// A text as written, to travel in a list: nothing of it read as a bar or a separator.
QString Cifrada(const QString& Texto) {
    return QString::fromLatin1(QUrl::toPercentEncoding(Texto));
}

bool EscritaComoElPrograma(const Entrada& e) {
    return (e.LoteEscrito == kComoEscribe || e.LoteEscrito == ComoEscribe(e.Lote)) &&
           (e.SerieEscrita == kComoEscribe || e.SerieEscrita == ComoEscribe(e.Serie));
}

}  // namespace

namespace {

// No way of writing gives more base units than it holds: boxes whose units another program took
// beyond them give none, and what a part cannot give goes from the ways that still hold some, the
// program's first, units held without boxes too (another program took the boxes and left them) in a
// part that moves units only. What no way holds stays with the program's way (the transaction finds
// it missing). True when a part's base units so differ from its boxes' share.
bool TomaLoQueCadaUnaTiene(const Entrada& Grupo, const std::vector<Entrada*>& Formas,
                           std::vector<std::pair<Entrada*, Entrada>>& Partes) {
    const auto tiene = [](const Entrada* w) { return w != nullptr && !w->SinBase; };
    Currency sobra;
    for (auto& [w, p] : Partes)
        if (tiene(w) && p.CantidadUd > Positiva(w->CantidadUd)) {
            sobra += p.CantidadUd - Positiva(w->CantidadUd);
            p.CantidadUd = Positiva(w->CantidadUd);
        }
    if (!(sobra > Currency())) return false;
    for (auto& [w, p] : Partes) {
        if (!(sobra > Currency())) break;
        if (!tiene(w)) continue;
        const Currency lugar = Positiva(w->CantidadUd) - p.CantidadUd;
        if (!(lugar > Currency())) continue;
        const Currency toma = std::min(sobra, lugar);
        p.CantidadUd += toma;
        sobra -= toma;
    }
    for (Entrada* w : Formas) {
        if (!(sobra > Currency())) break;
        if (!tiene(w) || !(w->CantidadUd > Currency()) ||
            std::any_of(Partes.begin(), Partes.end(), [w](const auto& d) { return d.first == w; }))
            continue;
        Entrada p = Grupo;
        TomaEscritura(p, *w);
        p.Cantidad = Currency();
        p.CantidadUd = std::min(sobra, w->CantidadUd);
        sobra -= p.CantidadUd;
        Partes.emplace_back(w, p);
    }
    if (sobra > Currency()) {
        const auto suya = std::find_if(Partes.begin(), Partes.end(),
                                       [](const auto& d) { return EscritaComoElPrograma(d.second); });
        (suya != Partes.end() ? suya->second : Partes.front().second).CantidadUd += sobra;
    }
    return true;
}

}  // namespace

int EscrituraDelPrograma(const QString& Texto) {
    return ComoEscribe(Texto);
}

bool MismaEscritura(const Entrada& a, const Entrada& b) {
    // Written with the mark, as the collation compares texts: letter case and trailing blanks aside,
    // leading blanks kept.
    const auto comparable = [](QString t) {
        while (t.endsWith(u' ')) t.chop(1);
        return t.toCaseFolded();
    };
    const auto misma = [&](int x, int y, const QString& gx, const QString& gy) {
        return x == y && (x != kConMarca || comparable(gx) == comparable(gy));
    };
    return misma(a.LoteEscrito, b.LoteEscrito, a.LoteGrafia, b.LoteGrafia) &&
           misma(a.SerieEscrita, b.SerieEscrita, a.SerieGrafia, b.SerieGrafia);
}

void TomaEscritura(Entrada& Parte, const Entrada& Forma) {
    Parte.LoteEscrito = Forma.LoteEscrito;
    Parte.SerieEscrita = Forma.SerieEscrita;
    Parte.LoteGrafia = Forma.LoteGrafia;
    Parte.SerieGrafia = Forma.SerieGrafia;
}

std::vector<Entrada> PorEscritura(std::vector<Entrada>& Escritas, const std::vector<Entrada>& Tomadas,
                                  bool* AOtroBulto) {
    if (AOtroBulto != nullptr) *AOtroBulto = false;
    std::vector<Entrada> partes;
    for (const Entrada& e : Tomadas) {
        // The ways the group is written, the program's own first.
        std::vector<Entrada*> formas;
        for (Entrada& w : Escritas)
            if (MismoGrupo(w, e.Lote, e.Serie)) formas.push_back(&w);
        std::stable_partition(formas.begin(), formas.end(),
                              [](const Entrada* w) { return EscritaComoElPrograma(*w); });
        if (formas.empty()) {
            partes.push_back(e);
            continue;
        }
        // A group of units alone is shared out by the units each way holds; any other by its
        // quantity, each part with its share of the base units.
        const bool soloUnidades = !(e.Cantidad > Currency());
        Currency queda = soloUnidades ? e.CantidadUd : e.Cantidad;
        std::vector<std::pair<Entrada*, Entrada>> deEsta;
        for (Entrada* w : formas) {
            if (!(queda > Currency())) break;
            const Currency tiene =
                soloUnidades ? (w->SinBase ? Currency() : Positiva(w->CantidadUd)) : Positiva(w->Cantidad);
            if (!(tiene > Currency())) continue;
            Entrada p = e;
            TomaEscritura(p, *w);
            const Currency toma = std::min(queda, tiene);
            if (soloUnidades)
                p.CantidadUd = toma;
            else
                p.Cantidad = toma;
            queda -= toma;
            deEsta.emplace_back(w, p);
        }
        // What no way holds any more stays with the program's way (the transaction finds it
        // missing).
        if (queda > Currency()) {
            const auto suya = std::find_if(deEsta.begin(), deEsta.end(),
                                           [](const auto& d) { return EscritaComoElPrograma(d.second); });
            if (suya != deEsta.end()) {
                (soloUnidades ? suya->second.CantidadUd : suya->second.Cantidad) += queda;
            } else {
                Entrada p = e;
                TomaEscritura(p, Entrada{});
                if (soloUnidades)
                    p.CantidadUd = queda;
                else
                    p.Cantidad = queda;
                deEsta.emplace_back(nullptr, p);
            }
        }
        // Each part its share of the base units, the last what is left of them. Ways that hold
        // their units at different bundles (another program boxed 19 cans in 3 boxes beside the
        // program's 12 in 1) share them by what each way's boxes hold, so that a group taken whole
        // takes each way's own; otherwise by the boxes each part takes.
        std::vector<Currency> pesos;
        Currency total;
        for (const auto& [w, p] : deEsta) {
            if (w == nullptr || w->SinBase || !(w->Cantidad > Currency()) || w->CantidadUd < Currency()) {
                pesos.clear();
                break;
            }
            pesos.push_back(ParteDeBase(w->CantidadUd, p.Cantidad, w->Cantidad));
            total += pesos.back();
        }
        bool bultosDistintos = false;
        for (size_t k = 1; k < pesos.size(); ++k) {
            const Entrada* a = deEsta[0].first;
            const Entrada* b = deEsta[k].first;
            const double cruzado = a->CantidadUd.ToDouble() * b->Cantidad.ToDouble() -
                                   b->CantidadUd.ToDouble() * a->Cantidad.ToDouble();
            if (std::abs(cruzado) > 1e-6) bultosDistintos = true;
        }
        const bool porLoQueTienen = !soloUnidades && bultosDistintos && total > Currency();
        bool aOtroBulto = porLoQueTienen;
        if (!soloUnidades) {
            Currency repartida;
            for (size_t k = 0; k < deEsta.size(); ++k) {
                Entrada& p = deEsta[k].second;
                p.CantidadUd = k + 1 == deEsta.size() ? e.CantidadUd - repartida
                               : porLoQueTienen       ? ParteDeBase(e.CantidadUd, pesos[k], total)
                                                      : ParteDeBase(e.CantidadUd, p.Cantidad, e.Cantidad);
                repartida += p.CantidadUd;
            }
            if (!e.SinBase && TomaLoQueCadaUnaTiene(e, formas, deEsta)) aOtroBulto = true;
        }
        if (aOtroBulto && AOtroBulto != nullptr) *AOtroBulto = true;
        for (size_t k = 0; k < deEsta.size(); ++k) {
            const Entrada& p = deEsta[k].second;
            if (Entrada* w = deEsta[k].first) {
                w->Cantidad -= p.Cantidad;
                if (!p.SinBase) w->CantidadUd -= p.CantidadUd;
            }
            partes.push_back(p);
        }
    }
    return partes;
}

QString ListaDeEscrituras(const std::vector<Entrada>& Grupos) {
    if (std::all_of(Grupos.begin(), Grupos.end(), EscritaComoElPrograma)) return QString();
    // "N": NULL; "T" and the text as written (a lot kept with the mark); else the leading blanks.
    const auto forma = [](int Escrita, const QString& Texto, const QString& Grafia) {
        if (Escrita == kConMarca) return u'T' + Cifrada(Grafia);
        const int n = Escrita == kComoEscribe ? ComoEscribe(Texto) : Escrita;
        return n == kNula ? QStringLiteral("N") : QString::number(n);
    };
    QString l;
    for (const Entrada& g : Grupos)
        l += u'|' + forma(g.LoteEscrito, g.Lote, g.LoteGrafia) + u';' +
             forma(g.SerieEscrita, g.Serie, g.SerieGrafia);
    return l + u'|';
}

}  // namespace transferencia
