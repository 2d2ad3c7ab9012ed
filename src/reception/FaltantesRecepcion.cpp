#include "reception/FaltantesRecepcion.h"

#include "reception/ListasDelDialogo.h"
#include "vouchers/ClsCmnCptes.h"
#include "vouchers/Stock.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>

namespace recepcion {

using ado::Currency;

namespace {

QString Llave(const QString& Texto) {
    return Texto.trimmed().toCaseFolded();
}

// An entry of what a note line sent, with what is still unaccounted for of it.
struct EntradaRemito {
    QString lote;
    QString serie;
    Currency resta;
};

// A serial the note names that the reception does not take in: the lot its note pairs it with,
// and the row (and entry) whose note names it.
struct EnPozo {
    QString serie;
    QString lote;
    size_t fila = 0;
    size_t entrada = 0;
    bool tomada = false;
};

// A missing unit: its lot and serial.
struct Unidad {
    QString lote;
    QString serie;
};

// Whole units; -1 for a part of one, which no entry can stand for.
long Unidades(const Currency& c) {
    const long u = static_cast<long>(c.ToDouble());
    return Currency::FromEntero(u) == c ? u : -1;
}

// Takes up to `q` from the entries that match, first those without a serial.
void Consume(std::vector<EntradaRemito>& entradas, Currency q,
             const std::function<bool(const EntradaRemito&)>& coincide) {
    for (const bool conSerie : {false, true})
        for (EntradaRemito& e : entradas) {
            if (!(q > Currency())) return;
            if (!(e.resta > Currency()) || e.serie.isEmpty() == conSerie || !coincide(e)) continue;
            const Currency t = e.resta < q ? e.resta : q;
            e.resta -= t;
            q -= t;
        }
}

// The lists of the units: one entry per unit, "-" for a blank one; no serial list without a
// serial; nothing when no unit carries anything.
ListasFaltantes Listas(const std::vector<Unidad>& unidades) {
    bool conLote = false;
    bool conSerie = false;
    for (const Unidad& u : unidades) {
        conLote = conLote || !u.lote.isEmpty();
        conSerie = conSerie || !u.serie.isEmpty();
    }
    ListasFaltantes l;
    if (!conLote && !conSerie) return l;
    const auto entrada = [](const QString& t) { return t.isEmpty() ? QStringLiteral("-") : t; };
    l.Lotes = QStringLiteral("|");
    if (conSerie) l.Series = QStringLiteral("|");
    for (const Unidad& u : unidades) {
        l.Lotes += entrada(u.lote) + u'|';
        if (conSerie) l.Series += entrada(u.serie) + u'|';
    }
    if (!conLote) l.Lotes.clear();
    return l;
}

// The lots of the missing units that take no serial (`Resto`): the note's entries left, when they
// are what is missing, or their one lot when they name only one. Otherwise which of them went
// missing is not known: none (never the lot a received row came with, which the note did not send
// those units with). Empty: without lots.
std::vector<std::pair<QString, Currency>> LotesDelResto(const std::vector<EntradaRemito>& Entradas,
                                                        const Currency& Resto) {
    if (!(Resto > Currency())) return {};
    std::vector<std::pair<QString, Currency>> lotes;
    Currency quedan;
    QSet<QString> distintos;
    for (const EntradaRemito& e : Entradas)
        if (e.resta > Currency()) {
            lotes.emplace_back(e.lote, e.resta);
            quedan += e.resta;
            distintos.insert(Llave(e.lote));
        }
    if (quedan == Resto) return lotes;
    if (distintos.size() == 1 && !lotes.front().first.isEmpty() && quedan > Resto)
        return {{lotes.front().first, Resto}};
    return {};
}

// The units of the entries, one each; none when an entry takes a part of a unit.
std::optional<std::vector<Unidad>> UnidadesDe(const std::vector<EntradaDeLista>& Entradas) {
    std::vector<Unidad> unidades;
    for (const EntradaDeLista& e : Entradas) {
        const long u = Unidades(Currency::FromDouble(std::abs(e.Cantidad)));
        if (u < 0) return std::nullopt;
        for (long k = 0; k < u; ++k) unidades.push_back({e.Lote, e.Serie});
    }
    return unidades;
}

// The lists of the units a row received beyond what its note sent (`Exceso` of them), the units
// that go out of the differences deposit, as far as what was received tells them apart: the
// received serials no note of the reception names, when they are the excess, each with its lot;
// else the lots received beyond the note's entries of them, lot by lot, when they are the excess;
// else the one lot every received unit came under. Otherwise none: which units came beyond the
// note is not known.
ListasFaltantes ListasDelExceso(const Currency& Exceso, const std::vector<EntradaDeLista>& Recibidas,
                                const std::vector<EntradaRemito>& Remito, const QSet<QString>& Nombradas) {
    const long exceso = Unidades(Exceso);
    const std::optional<std::vector<Unidad>> unidades = UnidadesDe(Recibidas);
    if (exceso > 0 && unidades) {
        if (!Nombradas.isEmpty()) {
            std::vector<Unidad> nuevas;
            for (const Unidad& u : *unidades)
                if (!u.serie.isEmpty() && !Nombradas.contains(Llave(u.serie))) nuevas.push_back(u);
            if (static_cast<long>(nuevas.size()) == exceso) return Listas(nuevas);
        }
        // What the note sent of each lot (units without a lot too) takes as many received units.
        QHash<QString, Currency> enviadas;
        for (const EntradaRemito& e : Remito) enviadas[Llave(e.lote)] += e.resta;
        std::vector<Unidad> demas;
        for (const Unidad& u : *unidades) {
            Currency& queda = enviadas[Llave(u.lote)];
            if (queda > Currency())
                queda -= Currency::FromEntero(1);
            else
                demas.push_back({u.lote, QString()});
        }
        if (static_cast<long>(demas.size()) == exceso) return Listas(demas);
    }
    QString uno;
    for (const EntradaDeLista& e : Recibidas) {
        if (e.Lote.isEmpty() || (!uno.isEmpty() && Llave(uno) != Llave(e.Lote))) return {};
        uno = e.Lote;
    }
    ListasFaltantes l;
    if (!uno.isEmpty()) l.Lotes = u'|' + uno + u'|';
    return l;
}

// Quantities by lot (the key folded, the text as first met; "" for none), in the order first met.
struct PorLote {
    std::vector<std::pair<QString, Currency>> q;  // the lot as first met, its quantity
    QHash<QString, size_t> indice;                // by key
    void Suma(const QString& lote, const Currency& c) {
        const auto i = indice.constFind(Llave(lote));
        if (i != indice.cend()) {
            q[*i].second += c;
            return;
        }
        indice.insert(Llave(lote), q.size());
        q.emplace_back(lote, c);
    }
    Currency De(const QString& llave) const {
        const auto i = indice.constFind(llave);
        return i != indice.cend() ? q[*i].second : Currency();
    }
};

// The missing units of a line of lots alone whose last accepted dialog (`Dadas`, given for
// `Dada`) named units that did not arrive: first what that dialog's rows beyond the received ones
// said, where they are what is missing (or name one lot), and none otherwise; then, where it was
// given for fewer than the note sent, the note's entries it and the received rows left; no lot on
// more units than the note sent the line under it and the received rows did not take.
ListasFaltantes FaltantesDeLoDado(const std::vector<EntradaRemito>& Remito,
                                  const std::vector<EntradaDeLista>& Recibidas,
                                  const std::vector<FilaDelDialogo>& Dadas, const Currency& Dada,
                                  const Currency& Recibida, const Currency& Falta) {
    PorLote enviado;
    PorLote recibido;
    PorLote dado;
    for (const EntradaRemito& e : Remito) enviado.Suma(e.lote, e.resta);
    for (const EntradaDeLista& e : Recibidas) recibido.Suma(e.Lote, Currency::FromDouble(e.Cantidad));
    for (const FilaDelDialogo& f : Dadas) dado.Suma(f.Lote, f.Cantidad);
    std::vector<std::pair<QString, Currency>> partes;
    // The dialog's other rows: what it gave less what arrived, lot by lot.
    const Currency noLlegaron = Dada > Recibida ? Dada - Recibida : Currency();
    const Currency deLasFilas = noLlegaron < Falta ? noLlegaron : Falta;
    if (deLasFilas > Currency()) {
        std::vector<std::pair<QString, Currency>> otras;
        Currency suma;
        for (const auto& [lote, q] : dado.q) {
            const Currency resta = q - recibido.De(Llave(lote));
            if (resta > Currency()) otras.emplace_back(lote, resta), suma += resta;
        }
        if (suma == deLasFilas)
            partes = otras;
        else if (otras.size() == 1 && !otras.front().first.isEmpty())
            partes = {{otras.front().first, deLasFilas}};
        else
            partes = {{QString(), deLasFilas}};
    }
    // The units the dialog did not name: the note's entries neither it nor the received rows took.
    const Currency resto = Falta - deLasFilas;
    if (resto > Currency()) {
        std::vector<EntradaRemito> quedan;
        for (const auto& [lote, q] : enviado.q) {
            const Currency tomado = std::max(dado.De(Llave(lote)), recibido.De(Llave(lote)));
            if (q > tomado) quedan.push_back({lote, QString(), q - tomado});
        }
        const std::vector<std::pair<QString, Currency>> lotes = LotesDelResto(quedan, resto);
        if (lotes.empty())
            partes.emplace_back(QString(), resto);
        else
            partes.insert(partes.end(), lotes.begin(), lotes.end());
    }
    // No lot beyond what the note sent under it that the received rows did not take.
    QHash<QString, Currency> cabe;
    for (const auto& [lote, q] : enviado.q)
        if (!lote.isEmpty() && q > recibido.De(Llave(lote))) cabe[Llave(lote)] = q - recibido.De(Llave(lote));
    std::vector<EntradaDeLista> entradas;
    Currency sinLote;
    bool enteras = true;
    for (const auto& [lote, q] : partes) {
        Currency con = lote.isEmpty() ? Currency() : std::min(q, cabe.value(Llave(lote)));
        if (con > Currency()) {
            cabe[Llave(lote)] -= con;
            entradas.push_back({lote, QString(), con.ToDouble()});
            enteras = enteras && Unidades(con) >= 0;
        }
        sinLote += q - con;
    }
    if (sinLote > Currency()) {
        entradas.push_back({QString(), QString(), sinLote.ToDouble()});
        enteras = enteras && Unidades(sinLote) >= 0;
    }
    if (!enteras) {
        const ListasDeFila l = ListasConCantidades(entradas);
        return {l.Lotes, l.Series, l.Cantidades};
    }
    std::vector<Unidad> unidades;
    for (const EntradaDeLista& e : entradas)
        for (long u = 0; u < Unidades(Currency::FromDouble(e.Cantidad)); ++u)
            unidades.push_back({e.Lote, QString()});
    return Listas(unidades);
}

}  // namespace

ListasDeFila ListasDelRemito(bool Series, bool Talles, const QString& Lotes, const QString& SeriesRemito) {
    const QString lotes = ClsCmnCptes::QuitaControles(Lotes);
    const QString series = ClsCmnCptes::QuitaControles(SeriesRemito);
    if (Series) return {lotes, series};
    return {ClsCmnCptes::LotesSinSeries(lotes), Talles ? series : QString()};
}

ListasDeFila ListasConCantidades(const std::vector<EntradaDeLista>& Entradas) {
    ListasDeFila l{QStringLiteral("|"), QStringLiteral("|"), QStringLiteral("|")};
    bool conSeries = false;
    for (const EntradaDeLista& e : Entradas) {
        l.Lotes += (e.Lote.isEmpty() ? QStringLiteral("-") : e.Lote) + u'|';
        l.Series += (e.Serie.isEmpty() ? QStringLiteral("-") : e.Serie) + u'|';
        l.Cantidades += Currency::FromDouble(e.Cantidad).ToString() + u'|';
        conSeries = conSeries || !e.Serie.isEmpty();
    }
    if (!conSeries) l.Series.clear();
    return l;
}

ListasDeFila ListasRecibidas(bool Talles, const QString& Lotes, const QString& Series,
                             const QString& LotesRemito, const QString& SeriesRemito,
                             const Currency& Recibida, const Currency& Enviada, bool DelRemito, bool Lote,
                             bool Serie) {
    if (!Talles) {
        const bool suyas = DelRemito && !(Lotes.trimmed().isEmpty() && Series.trimmed().isEmpty()) &&
                           Lotes.trimmed() == LotesRemito.trimmed() &&
                           Series.trimmed() == SeriesRemito.trimmed();
        if (suyas && (Lote || Serie))
            return ListasMostradas(FilasAceptadas(LotesRemito, SeriesRemito, Enviada, Lote, Serie), Recibida);
        if (!suyas || !(Enviada > Currency()) || !(Recibida > Enviada)) return {Lotes, Series};
        // The note's entries for what it sent, each with its quantity; the rest came beyond them.
        std::vector<EntradaDeLista> entradas =
            EntradasDeListas(LotesRemito, SeriesRemito, Enviada.ToDouble());
        entradas.push_back({QString(), QString(), (Recibida - Enviada).ToDouble()});
        return ListasConCantidades(entradas);
    }
    const bool delRemito = !Lotes.trimmed().isEmpty() &&
                           Lotes.trimmed().compare(LotesRemito.trimmed(), Qt::CaseInsensitive) == 0;
    const QString cantidades = delRemito ? SeriesRemito : QString();
    std::vector<QString> series;
    ClsCmnCptes::DescomponeSerieLote(Series, series);
    for (QString& s : series)
        if (s == QLatin1String("-")) s.clear();
    const bool conSeries =
        std::any_of(series.begin(), series.end(), [](const QString& s) { return !s.isEmpty(); });
    if (!conSeries || !(Recibida > Currency())) return {Lotes, cantidades};
    // One entry a unit: its size and the serial typed in its place.
    const Currency uno = Currency::FromEntero(1);
    ListasDeFila l{QStringLiteral("|"), QStringLiteral("|")};
    size_t unidad = 0;
    for (const EntradaDeLista& e : EntradasDeListas(Lotes, cantidades, Recibida.ToDouble(), true)) {
        for (Currency resta = Currency::FromDouble(e.Cantidad); resta > Currency(); ++unidad) {
            const Currency q = resta < uno ? resta : uno;
            const QString serie = unidad < series.size() ? series[unidad] : QString();
            l.Lotes += e.Lote + (serie.isEmpty() ? QString() : QChar(0xFF) + serie) + u'|';
            l.Series += q.ToString() + u'|';
            resta -= q;
        }
    }
    return l;
}

std::vector<ListasFaltantes> Faltantes(const std::vector<FilaFaltante>& Filas,
                                       const std::vector<series::MovimientoSerie>& Tenencias) {
    const size_t n = Filas.size();
    std::vector<ListasFaltantes> r(n);
    std::vector<std::vector<EntradaRemito>> remito(n);
    std::vector<std::vector<EntradaDeLista>> recibidas(n);
    QHash<QString, QSet<QString>> tomadas;    // per article, the serials the reception takes in
    QHash<QString, QSet<QString>> nombradas;  // per article, the serials its notes name
    for (size_t i = 0; i < n; ++i) {
        const FilaFaltante& f = Filas[i];
        for (const EntradaDeLista& e :
             EntradasDeListas(f.LotesRemito, f.SeriesRemito, f.Enviada.ToDouble(), f.Talles)) {
            remito[i].push_back({e.Lote, e.Serie, Currency::FromDouble(e.Cantidad)});
            if (!e.Serie.isEmpty()) nombradas[Llave(f.Articulo)].insert(Llave(e.Serie));
        }
        if (f.Recibida > Currency())
            recibidas[i] = EntradasDeListas(f.Lotes, f.Series, f.Recibida.ToDouble(), f.Talles, f.Cantidades);
        for (const EntradaDeLista& e : recibidas[i])
            if (!e.Serie.isEmpty()) tomadas[Llave(f.Articulo)].insert(Llave(e.Serie));
    }

    // What each note line sent, before the serials its missing units take are accounted for.
    const std::vector<std::vector<EntradaRemito>> enviadas = remito;

    // The serials some deposit holds: none of them goes anywhere else.
    std::map<QString, std::map<QString, Currency>> porDeposito;
    for (const series::MovimientoSerie& t : Tenencias)
        porDeposito[Llave(t.Articulo) + u'\n' + Llave(t.Serie)][Llave(t.Deposito)] += t.Cantidad;
    QSet<QString> tenidas;
    for (const auto& [serie, depositos] : porDeposito)
        for (const auto& [deposito, unidades] : depositos)
            if (unidades > Currency()) tenidas.insert(serie);

    std::vector<long> faltan(n, 0);
    for (size_t i = 0; i < n; ++i) faltan[i] = Unidades(Filas[i].Enviada - Filas[i].Recibida);
    // The rows whose note names each serial ("article\nserial").
    QHash<QString, QSet<size_t>> nombradaEn;
    for (size_t i = 0; i < n; ++i)
        for (const EntradaRemito& e : remito[i])
            if (!e.serie.isEmpty()) nombradaEn[Llave(Filas[i].Articulo) + u'\n' + Llave(e.serie)].insert(i);

    // Per article, the serials its notes name that the reception does not take in, each once: a
    // serial named by two notes is one serial, the first row that misses units naming it its own
    // (else the first naming it), in the order of the rows.
    QHash<QString, std::vector<EnPozo>> pozo;
    for (const bool conFaltante : {true, false})
        for (size_t i = 0; i < n; ++i) {
            if (conFaltante && faltan[i] <= 0) continue;
            const QString articulo = Llave(Filas[i].Articulo);
            std::vector<EnPozo>& suyas = pozo[articulo];
            for (size_t j = 0; j < remito[i].size(); ++j) {
                const EntradaRemito& e = remito[i][j];
                if (e.serie.isEmpty() || tomadas.value(articulo).contains(Llave(e.serie))) continue;
                if (std::any_of(suyas.begin(), suyas.end(),
                                [&](const EnPozo& p) { return Llave(p.serie) == Llave(e.serie); }))
                    continue;
                suyas.push_back({e.serie, e.lote, i, j});
            }
        }

    // The serials of each row's missing units: its own note's, when they are as many as it misses
    // beside the units its note sent without a serial that no unit received without a serial took:
    // a serial met again on the line, one another line took in, or one another note names and
    // takes for its own missing unit, is such a unit (a serial is one unit: the other note's unit
    // goes without it). Then, for the rows still without, the article's others, when they are as
    // many as those rows miss together. Otherwise which of them went missing is not known: none.
    std::vector<std::vector<const EnPozo*>> asignadas(n);
    // A line whose missing units its own note accounts for (its serials, or units it sent without
    // one) takes none of the article's others, even where none of them is a serial.
    std::vector<bool> cuadrada(n, false);
    for (size_t i = 0; i < n; ++i) {
        if (faltan[i] <= 0) continue;
        const QString articulo = Llave(Filas[i].Articulo);
        std::vector<EnPozo*> propias;
        for (EnPozo& p : pozo[articulo])
            if (p.fila == i && !p.tomada) propias.push_back(&p);
        QSet<QString> suyas;  // the serials this row received
        for (const EntradaDeLista& e : recibidas[i])
            if (!e.Serie.isEmpty()) suyas.insert(Llave(e.Serie));
        // An entry whose serial another note names too, and whose line took it in or takes it for
        // its own missing unit: the one serial goes with that unit.
        const auto deOtra = [&](const EntradaRemito& e) {
            const QSet<size_t>& filas = nombradaEn.value(articulo + u'\n' + Llave(e.serie));
            if (filas.size() < 2) return false;
            if (tomadas.value(articulo).contains(Llave(e.serie))) return !suyas.contains(Llave(e.serie));
            return std::none_of(propias.begin(), propias.end(),
                                [&](const EnPozo* p) { return Llave(p->serie) == Llave(e.serie); });
        };
        Currency sinSerie;
        for (const EntradaRemito& e : remito[i])
            if (e.serie.isEmpty() || deOtra(e)) sinSerie += e.resta;
        for (const EntradaDeLista& e : recibidas[i])
            if (e.Serie.isEmpty()) sinSerie -= Currency::FromDouble(e.Cantidad);
        const long otras = sinSerie > Currency() ? Unidades(sinSerie) : 0;
        if (otras < 0 || static_cast<long>(propias.size()) + otras != faltan[i]) continue;
        cuadrada[i] = true;
        for (EnPozo* p : propias) {
            p->tomada = true;
            asignadas[i].push_back(p);
        }
    }
    for (auto it = pozo.begin(); it != pozo.end(); ++it) {
        std::vector<EnPozo*> libres;
        for (EnPozo& p : *it)
            if (!p.tomada) libres.push_back(&p);
        std::vector<size_t> filas;
        long total = 0;
        for (size_t i = 0; i < n; ++i)
            if (faltan[i] > 0 && !cuadrada[i] && Llave(Filas[i].Articulo) == it.key()) {
                filas.push_back(i);
                total += faltan[i];
            }
        if (libres.empty() || static_cast<long>(libres.size()) != total) continue;
        size_t k = 0;
        for (size_t i : filas)
            for (long u = 0; u < faltan[i]; ++u) {
                libres[k]->tomada = true;
                asignadas[i].push_back(libres[k++]);
            }
    }
    // The note entry of each serial taken is accounted for; the row each goes missing with.
    QHash<QString, size_t> faltaCon;  // "article\nserial" -> row
    for (size_t i = 0; i < n; ++i)
        for (const EnPozo* p : asignadas[i]) {
            remito[p->fila][p->entrada].resta = Currency();
            faltaCon.insert(Llave(Filas[i].Articulo) + u'\n' + Llave(p->serie), i);
        }

    for (size_t i = 0; i < n; ++i) {
        const FilaFaltante& f = Filas[i];
        const Currency falta = f.Enviada - f.Recibida;
        if (falta < Currency()) {
            // Received beyond what was sent: those units go out of the differences deposit with
            // what they came with, as far as it can be told.
            r[i] = ListasDelExceso(Currency() - falta, recibidas[i], enviadas[i],
                                   nombradas.value(Llave(f.Articulo)));
            continue;
        }
        if (!(falta > Currency())) continue;
        const auto conSerie = [](const auto& v, auto serie) {
            return std::any_of(v.begin(), v.end(), [&](const auto& e) { return !serie(e).isEmpty(); });
        };
        if (f.Dadas && !f.Talles && !conSerie(enviadas[i], [](const EntradaRemito& e) { return e.serie; }) &&
            !conSerie(recibidas[i], [](const EntradaDeLista& e) { return e.Serie; }) &&
            f.Dadas->Series.trimmed().isEmpty()) {
            r[i] =
                FaltantesDeLoDado(enviadas[i], recibidas[i],
                                  FilasAceptadas(f.Dadas->Lotes, QString(), f.Dadas->Cantidad, true, false),
                                  f.Dadas->Cantidad, f.Recibida, falta);
            continue;
        }
        std::vector<EntradaRemito>& entradas = remito[i];
        // What the received rows took of the note's entries: a serial its own entry, a lot
        // entries of that lot, a unit without either an entry without either.
        for (const EntradaDeLista& e : recibidas[i]) {
            const auto propia = std::find_if(entradas.begin(), entradas.end(), [&](const EntradaRemito& x) {
                return !e.Serie.isEmpty() && x.resta > Currency() && Llave(x.serie) == Llave(e.Serie);
            });
            if (propia != entradas.end())
                propia->resta = Currency();
            else if (!e.Lote.isEmpty())
                Consume(entradas, Currency::FromDouble(e.Cantidad),
                        [&](const EntradaRemito& x) { return Llave(x.lote) == Llave(e.Lote); });
            else if (e.Serie.isEmpty())
                Consume(entradas, Currency::FromDouble(e.Cantidad),
                        [](const EntradaRemito& x) { return x.lote.isEmpty() && x.serie.isEmpty(); });
        }
        // An entry whose serial went with another line's unit (taken in there, or missing with it)
        // is that one unit: its lot went with it.
        for (EntradaRemito& e : entradas) {
            if (e.serie.isEmpty() || !(e.resta > Currency())) continue;
            const auto con = faltaCon.constFind(Llave(f.Articulo) + u'\n' + Llave(e.serie));
            if (tomadas.value(Llave(f.Articulo)).contains(Llave(e.serie)) ||
                (con != faltaCon.cend() && *con != i))
                e.lote.clear();
        }

        std::vector<Unidad> unidades;
        for (const EnPozo* p : asignadas[i]) {
            const bool tenida = tenidas.contains(Llave(f.Articulo) + u'\n' + Llave(p->serie));
            unidades.push_back({p->lote, tenida ? QString() : p->serie});
        }
        const Currency resto = falta - Currency::FromEntero(static_cast<long>(asignadas[i].size()));
        const std::vector<std::pair<QString, Currency>> lotes = LotesDelResto(entradas, resto);
        const bool partes =
            std::any_of(lotes.begin(), lotes.end(), [](const auto& l) { return Unidades(l.second) < 0; });
        if (!partes) {
            for (const auto& [lote, q] : lotes)
                for (long u = 0; u < Unidades(q); ++u) unidades.push_back({lote, QString()});
            r[i] = Listas(unidades);
            continue;
        }
        // A part of a unit left under a lot: each entry with its quantity, the serials' units one each.
        if (unidades.empty() && lotes.size() == 1) {
            r[i].Lotes = u'|' + lotes.front().first + u'|';
            continue;
        }
        std::vector<EntradaDeLista> entradasFaltantes;
        for (const Unidad& u : unidades) entradasFaltantes.push_back({u.lote, u.serie, 1});
        for (const auto& [lote, q] : lotes) entradasFaltantes.push_back({lote, QString(), q.ToDouble()});
        const ListasDeFila l = ListasConCantidades(entradasFaltantes);
        r[i] = {l.Lotes, l.Series, l.Cantidades};
    }
    return r;
}

}  // namespace recepcion
