// Rule 15: which units each lot and serial a reception's rows carry. Every row is judged by the day's
// own reading of the notes' lists (`EnviadoPorLaNota`) and of what the operator gave, never by the
// program's reader: the received rows, the differences rows of the units that did not arrive and
// those of the units that came beyond the note.
#include "Dia.h"

#include <QSet>
#include <algorithm>
#include <cmath>

namespace dia {

namespace {

constexpr double kCero = 0.00005;

QString N(double v) {
    return QString::number(std::abs(v) < kCero ? 0 : v, 'g', 10);
}

// A lot or serial as the collation compares it, in the day's own SQL.
QString Pliega(const QString& columna) {
    return "UPPER(LTRIM(RTRIM(ISNULL(" + columna + ", ''))))";
}

// "LOT|SERIAL" -> units, as text.
QString Lista(const QMap<QString, double>& m) {
    QStringList t;
    for (auto it = m.cbegin(); it != m.cend(); ++it)
        if (std::abs(it.value()) > kCero) t << it.key() + " x" + N(it.value());
    return t.join(", ");
}

// The same map without the entries at zero.
QMap<QString, double> SinCeros(const QMap<QString, double>& m) {
    QMap<QString, double> r;
    for (auto it = m.cbegin(); it != m.cend(); ++it)
        if (std::abs(it.value()) > kCero) r[it.key()] = it.value();
    return r;
}

bool Iguales(const QMap<QString, double>& a, const QMap<QString, double>& b) {
    const QMap<QString, double> x = SinCeros(a);
    const QMap<QString, double> y = SinCeros(b);
    if (x.keys() != y.keys()) return false;
    for (auto it = x.cbegin(); it != x.cend(); ++it)
        if (std::abs(it.value() - y.value(it.key())) > kCero) return false;
    return true;
}

// The units of each lot ("LOT" -> units), serials aside.
QMap<QString, double> PorLote(const QMap<QString, double>& m) {
    QMap<QString, double> r;
    for (auto it = m.cbegin(); it != m.cend(); ++it) r[it.key().section('|', 0, 0)] += it.value();
    return r;
}

bool ConSeries(const QMap<QString, double>& m) {
    for (auto it = m.cbegin(); it != m.cend(); ++it)
        if (!it.key().section('|', 1).isEmpty() && it.value() > kCero) return true;
    return false;
}

double Suma(const QMap<QString, double>& m) {
    double s = 0;
    for (const double v : m) s += v;
    return s;
}

// ---- the day's own model of the lot dialog, apart from the program's

// A row of the lot dialog: its lot and serial (capitals, "" none) and the units it takes.
struct Fila {
    QString lote;
    QString serie;
    double q = 0;
};

// A previous list's entries as the dialog puts them into its rows: up to two opening bars dropped,
// the text between two bars one entry (an empty one too), a last one without its closing bar still
// one; none for a list of bars.
QStringList EntradasDelDialogo(const QString& lista) {
    QString f = lista.trimmed();
    if (QString(f).remove('|').trimmed().isEmpty()) return {};
    for (int i = 0; i < 2 && f.startsWith('|'); ++i) f.remove(0, 1);
    QStringList e;
    while (f.contains('|')) {
        const qsizetype p = f.indexOf('|');
        e << f.left(p);
        f = f.mid(p + 1);
        if (f.trimmed().isEmpty()) return e;
    }
    if (!f.trimmed().isEmpty()) e << f;
    return e;
}

// An entry's lot and serial as written: an end mark (the character 255) dropped, a lot joined to
// its serial by it split; a plain entry is the list's own kind.
std::pair<QString, QString> Parte(QString e, bool deSeries) {
    const QChar marca(0xFF);
    if (e.trimmed().endsWith(marca)) e.remove(e.lastIndexOf(marca), 1);
    const qsizetype p = e.indexOf(marca);
    if (p < 0)
        return deSeries ? std::pair<QString, QString>{QString(), e}
                        : std::pair<QString, QString>{e, QString()};
    return {e.left(p), e.mid(p + 1).remove(marca)};
}

bool Vacia(const QString& t) {
    return t.trimmed().isEmpty() || t.trimmed() == QLatin1String("-");
}

// As grouped: without control characters, in capitals, "-" none.
QString Limpia(QString t) {
    t.removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
    t = t.trimmed().toUpper();
    return t == QLatin1String("-") ? QString() : t;
}

// The rows the dialog shows for lists at `cantidad` and what its Aceptar takes of them untouched: a
// lot column (lots alone, or beside serials) whose blank rows get row 1's lot; a serial column
// otherwise or beside it; an article of serials alone keeps each serial's lot from the lists.
QList<Fila> FilasQueMuestra(const QString& lotes, const QString& series, double cantidad, bool conLote,
                            bool conSerie) {
    const QList<double> u = UnidadesDelDialogo(cantidad);
    const qsizetype n = u.size();
    const bool columnaSerie = conSerie || !conLote;
    const bool deSeries = conSerie && !conLote;
    const QStringList l = EntradasDelDialogo(lotes);
    const QStringList s = EntradasDelDialogo(series);
    QStringList cl(n), cs(n);
    QMap<QString, QString> loteDe;
    for (qsizetype i = 0; i < std::max(l.size(), s.size()) && i < n; ++i) {
        const auto [lote, suya] = i < l.size() ? Parte(l[i], false) : std::pair<QString, QString>();
        const auto [suyo, serie] = i < s.size() ? Parte(s[i], true) : std::pair<QString, QString>();
        const QString suLote = Vacia(lote) && !Vacia(suyo) ? suyo : lote;
        const QString suSerie = Vacia(serie) && !Vacia(suya) ? suya : serie;
        if (conLote) cl[i] = suLote;
        if (columnaSerie) cs[i] = suSerie;
        if (deSeries && !Vacia(suLote) && !Vacia(suSerie) && !loteDe.contains(Limpia(suSerie)))
            loteDe[Limpia(suSerie)] = Limpia(suLote);
    }
    if (conLote && n > 0 && !cl[0].trimmed().isEmpty())
        for (QString& x : cl)
            if (x.trimmed().isEmpty()) x = cl[0];
    QList<Fila> r;
    for (qsizetype k = 0; k < n; ++k) {
        const QString serie = columnaSerie ? Limpia(cs[k]) : QString();
        r << Fila{deSeries ? loteDe.value(serie) : Limpia(cl[k]), serie, u[k]};
    }
    return r;
}

// What the dialog shows of the rows a line stands on at `cantidad` ("LOT|SERIAL" -> units): each row
// its own row's lot and serial for no more than that row was given for, the rest and the rows
// beyond without; a serial met again goes without it.
QMap<QString, double> Mostradas(const QList<Fila>& dadas, double cantidad) {
    QMap<QString, double> m;
    QSet<QString> vistas;
    const QList<double> u = UnidadesDelDialogo(cantidad);
    for (qsizetype k = 0; k < u.size(); ++k) {
        const bool dada = k < dadas.size() && !(dadas[k].lote.isEmpty() && dadas[k].serie.isEmpty());
        const double toma = dada ? std::min(u[k], dadas[k].q) : 0;
        if (toma > kCero) {
            QString serie = dadas[k].serie;
            if (vistas.contains(serie)) serie.clear();
            if (!serie.isEmpty()) vistas.insert(serie);
            m[dadas[k].lote + "|" + serie] += toma;
        }
        if (u[k] - toma > kCero) m[QStringLiteral("|")] += u[k] - toma;
    }
    return m;
}

// Where the rows of some lines hold what those lines give (`dado`) beside `resto` units of lines left
// out, whose entries are not known: what does not fit ("" fits). Each entry given is among the rows,
// and the rest make up exactly the units left out.
QString Fuera(const QMap<QString, double>& dado, const QMap<QString, double>& filas, double resto) {
    QStringList faltan;
    for (auto it = dado.cbegin(); it != dado.cend(); ++it)
        if (it.value() > filas.value(it.key()) + kCero)
            faltan << QStringLiteral("%1 x%2 given, %3 in the rows").arg(it.key(), N(it.value()),
                                                                        N(filas.value(it.key())));
    if (std::abs(Suma(filas) - Suma(dado) - resto) > kCero)
        faltan << QStringLiteral("the rows beyond those given hold %1, the lines left out %2")
                      .arg(N(Suma(filas) - Suma(dado)), N(resto));
    return faltan.join("; ");
}

// What a line of lots alone sends to the differences ("LOT|" -> units), `falta` of it: first the
// rows its last accepted dialog (`dado`, lot -> units, given for `dada`) named beyond those received
// (`recibido`), where they are what is missing, their one lot where they name one, none otherwise;
// then the units that dialog did not name (or all, without one), the note's entries (`enviado`)
// neither it nor the received rows took, likewise; never a lot on more units than the note sent the
// line under it less what the received rows took of it.
QMap<QString, double> Faltantes(const QMap<QString, double>& enviado, const QMap<QString, double>& recibido,
                                const QMap<QString, double>* dado, double dada, double recibida,
                                double falta) {
    QMap<QString, double> r;
    // Exactly what is left where it is what is missing; its one lot where it names one (the note's
    // entries: more of it than is missing); none otherwise.
    const auto elige = [&r](const QMap<QString, double>& quedan, double cuanto, bool deMas) {
        if (cuanto <= kCero) return;
        if (std::abs(Suma(quedan) - cuanto) < kCero)
            for (auto it = quedan.cbegin(); it != quedan.cend(); ++it) r[it.key()] += it.value();
        else if (quedan.size() == 1 && !quedan.firstKey().isEmpty() && (!deMas || Suma(quedan) > cuanto))
            r[quedan.firstKey()] += cuanto;
        else
            r[QString()] += cuanto;
    };
    double deLasFilas = 0;
    if (dado) {
        deLasFilas = std::min(falta, std::max(0.0, dada - recibida));
        QMap<QString, double> otras;
        for (auto it = dado->cbegin(); it != dado->cend(); ++it)
            if (it.value() - recibido.value(it.key()) > kCero)
                otras[it.key()] = it.value() - recibido.value(it.key());
        elige(otras, deLasFilas, false);
    }
    QMap<QString, double> quedan;
    for (auto it = enviado.cbegin(); it != enviado.cend(); ++it) {
        const double tomado = std::max(dado ? dado->value(it.key()) : 0.0, recibido.value(it.key()));
        if (it.value() - tomado > kCero) quedan[it.key()] = it.value() - tomado;
    }
    elige(quedan, falta - deLasFilas, true);
    for (auto it = r.begin(); it != r.end(); ++it) {
        if (it.key().isEmpty()) continue;
        const double cabe = std::max(0.0, enviado.value(it.key()) - recibido.value(it.key()));
        if (it.value() > cabe + kCero) {
            r[QString()] += it.value() - cabe;
            it.value() = cabe;
        }
    }
    QMap<QString, double> conSerie;
    for (auto it = r.cbegin(); it != r.cend(); ++it) conSerie[it.key() + "|"] += it.value();
    return conSerie;
}

}  // namespace

QMap<QString, double> EnviadoComoLoMuestraElDialogo(const QString& lotes, const QString& series,
                                                    double cantidad, bool talles, bool conSerie,
                                                    bool conLote) {
    if (talles || !(conLote || conSerie)) return EnviadoPorLaNota(lotes, series, cantidad, talles, conSerie);
    return Mostradas(FilasQueMuestra(lotes, series, cantidad, conLote, conSerie), cantidad);
}

QStringList Regla15(const Accion& a) {
    QStringList rotas;
    // Counted on every run, none met too.
    const QString kFuera = QStringLiteral("rule 15: a note line whose lots the save asked again left out");
    Excusas()[kFuera];
    if (a.Tc != QLatin1String("  IR") || a.Como != Accion::Grabada || a.Anulacion || a.Comprobante.isEmpty())
        return rotas;
    // A note line: its lists and what it sent, and its place among its note's lines of the article
    // (the grid shows them in that order).
    struct DeLaNota {
        QString nota, articulo, lotes, series;
        double cantidad = 0;
        int vez = 0;
    };
    // The note lines the reception took: note|article|unit -> what they sent, entry by entry.
    struct Linea {
        QMap<QString, double> enviado;
        double enviada = 0;
        std::vector<DeLaNota> deLaNota;
        bool talles = false;
        bool serie = false;
        bool lote = false;
        bool perecedero = false;
        QMap<QString, double> recibido, faltante, exceso;
    };
    QMap<QString, Linea> lineas;
    const QString notas =
        "SELECT S.IdComprobante_Origen FROM V_MV_STOCK S WHERE S.TC = '  IR' AND "
        "S.IdComprobante = '" +
        a.Comprobante + "'";
    QMap<QString, int> veces;  // note|article -> its lines met
    for (const auto& f : Lee("SELECT L.IDCOMPROBANTE, LTRIM(L.IdArticulo), LTRIM(L.IdUnidad), L.Cantidad, "
                             "L.Nro_Lote, L.Nro_Serie, ISNULL(A.USATALLE, 0), ISNULL(A.USASERIE, 0), "
                             "ISNULL(A.PERECEDERO, 0), ISNULL(A.USALOTE, 0) FROM V_MV_CPTEINSUMOS L JOIN "
                             "V_MA_ARTICULOS A ON A.IDARTICULO = L.IdArticulo WHERE L.TC = '  RM' AND "
                             "L.IDCOMPROBANTE IN (" +
                             notas + ") ORDER BY L.IDCOMPROBANTE, L.IdArticulo, L.SECUENCIA, L.ID")) {
        Linea& l = lineas[f[0].ToText() + "|" + f[1].ToText() + "|" + f[2].ToText()];
        l.talles = f[6].ToDouble() != 0;
        l.serie = f[7].ToDouble() != 0;
        l.perecedero = f[8].ToDouble() != 0;
        l.lote = f[9].ToDouble() != 0;
        l.enviada += f[3].ToDouble();
        const DeLaNota n{f[0].ToText(),
                         f[1].ToText(),
                         f[4].IsNull() ? QString() : f[4].ToText(),
                         f[5].IsNull() ? QString() : f[5].ToText(),
                         f[3].ToDouble(),
                         veces[f[0].ToText() + "|" + f[1].ToText()]++};
        l.deLaNota.push_back(n);
        const QMap<QString, double> envia =
            EnviadoComoLoMuestraElDialogo(n.lotes, n.series, n.cantidad, l.talles, l.serie, l.lote);
        for (auto e = envia.cbegin(); e != envia.cend(); ++e) l.enviado[e.key()] += e.value();
    }
    for (const auto& f :
         Lee("SELECT IdComprobante_Origen, LTRIM(IdArticulo), LTRIM(IdUnidad), " + Pliega("NroLote") + ", " +
             Pliega("NroSerie") +
             ", LTRIM(IdDeposito), SUM(Cantidad), CASE WHEN Cantidad < 0 THEN 1 ELSE 0 END FROM "
             "V_MV_STOCK WHERE TC = '  IR' AND IdComprobante = '" +
             a.Comprobante + "' GROUP BY IdComprobante_Origen, IdArticulo, IdUnidad, " + Pliega("NroLote") +
             ", " + Pliega("NroSerie") + ", IdDeposito, CASE WHEN Cantidad < 0 THEN 1 ELSE 0 END")) {
        const QString clave = f[0].ToText() + "|" + f[1].ToText() + "|" + f[2].ToText();
        if (!lineas.contains(clave)) continue;
        Linea& l = lineas[clave];
        const QString entrada = f[3].ToText() + "|" + f[4].ToText();
        const double q = f[6].ToDouble();
        if (f[5].ToText() == a.DepositoRecepcion)
            l.recibido[entrada] += q;
        else if (f[7].ToDouble() != 0)
            l.exceso[entrada] -= q;
        else
            l.faltante[entrada] += q;
    }
    // What the operator did on each typed row: note|article|its place among the note's rows of it.
    QMap<QString, const LineaDada*> dadas;
    for (const LineaDada& l : a.Lineas) dadas[l.Orden + "|" + l.Articulo + "|" + QString::number(l.Vez)] = &l;
    // Per article: which lines' notes name each serial, which lines took it in, and the serials the
    // reception's differences carry.
    QMap<QString, QMap<QString, QSet<QString>>> nombradaEn;  // article -> serial -> lines
    QMap<QString, QSet<QString>> entradas;                   // article -> serials taken in
    QMap<QString, QMap<QString, QSet<QString>>> faltaEn;     // article -> serial -> lines missing it
    for (auto it = lineas.cbegin(); it != lineas.cend(); ++it) {
        const QString articulo = it.key().section('|', 1, 1);
        for (auto e = it->enviado.cbegin(); e != it->enviado.cend(); ++e)
            if (!e.key().section('|', 1).isEmpty())
                nombradaEn[articulo][e.key().section('|', 1)].insert(it.key());
        for (auto e = it->recibido.cbegin(); e != it->recibido.cend(); ++e)
            if (!e.key().section('|', 1).isEmpty() && e.value() > kCero)
                entradas[articulo].insert(e.key().section('|', 1));
        for (auto e = it->faltante.cbegin(); e != it->faltante.cend(); ++e)
            if (!e.key().section('|', 1).isEmpty() && e.value() > kCero)
                faltaEn[articulo][e.key().section('|', 1)].insert(it.key());
    }

    for (auto it = lineas.cbegin(); it != lineas.cend(); ++it) {
        const Linea& l = it.value();
        if (l.talles) continue;  // sizes are rule 2's
        const double recibida = Suma(l.recibido);
        const double falta = l.enviada - recibida;

        // The day's own model of each note line: what it stands on (its last accepted dialog's
        // lists, for the quantity they were given for; else its note's, for what the note sent) and
        // what its dialog shows of them at the quantity received; the units that did not arrive of
        // a line of lots alone. An expiry date stands where a lot does: not judged here.
        bool cierta = !l.perecedero;
        bool faltaCierta = cierta;
        QMap<QString, double> esperado;
        QMap<QString, double> esperadoFaltante;
        QStringList como;
        // A note line whose lots the save asked again stands on lists no longer known: its units are
        // left out, and the rows of its note, article and unit (which do not say which line took
        // which unit) are judged for the other lines as far as they tell them apart: each of those
        // lines' entries among them, the rest as many units as the lines left out received (or
        // did not receive).
        double inciertas = 0;
        double faltanInciertas = 0;
        int lineasInciertas = 0;
        for (const DeLaNota& n : l.deLaNota) {
            const LineaDada* dada =
                dadas.value(n.nota + "|" + n.articulo + "|" + QString::number(n.vez), nullptr);
            const double r = dada && dada->Tecleada ? dada->Cantidad : n.cantidad;
            if (dada && dada->ListasInciertas) {
                ++lineasInciertas;
                inciertas += r;
                faltanInciertas += std::max(0.0, n.cantidad - r);
                como << QStringLiteral("%1 on lots the save asked again, left out").arg(N(r));
                continue;
            }
            if (!(l.lote || l.serie)) {
                // No dialog: the posting reads the note's lists, its entries for what it sent and
                // the units beyond none.
                QMap<QString, double> m =
                    EnviadoPorLaNota(n.lotes, n.series, std::min(r, n.cantidad), false, false);
                if (r > n.cantidad + kCero) m[QStringLiteral("|")] += r - n.cantidad;
                for (auto e = m.cbegin(); e != m.cend(); ++e) esperado[e.key()] += e.value();
                if (r + kCero < n.cantidad) {
                    const QMap<QString, double> envia =
                        PorLote(EnviadoPorLaNota(n.lotes, n.series, n.cantidad, false, false));
                    const QMap<QString, double> f =
                        Faltantes(envia, PorLote(m), nullptr, 0, r, n.cantidad - r);
                    for (auto e = f.cbegin(); e != f.cend(); ++e) esperadoFaltante[e.key()] += e.value();
                }
                como << QStringLiteral("%1 of %2 as the note sent").arg(N(r), N(n.cantidad));
                continue;
            }
            const bool aceptada = dada && dada->Aceptada && dada->DioListas && dada->CantidadListas >= 0;
            const QList<Fila> base =
                aceptada ? FilasQueMuestra(dada->Lotes, dada->Series, dada->CantidadListas, l.lote, l.serie)
                         : FilasQueMuestra(n.lotes, n.series, n.cantidad, l.lote, l.serie);
            const QMap<QString, double> muestra = Mostradas(base, r);
            for (auto e = muestra.cbegin(); e != muestra.cend(); ++e) esperado[e.key()] += e.value();
            como << (aceptada ? QStringLiteral("%1 on the dialog accepted for %2 [%3 %4]")
                                    .arg(N(r), N(dada->CantidadListas), dada->Lotes, dada->Series)
                              : QStringLiteral("%1 on the note's [%2 %3] for %4")
                                    .arg(N(r), n.lotes, n.series, N(n.cantidad)));
            if (!(r + kCero < n.cantidad)) continue;
            const QMap<QString, double> envia =
                Mostradas(FilasQueMuestra(n.lotes, n.series, n.cantidad, l.lote, l.serie), n.cantidad);
            const QMap<QString, double> dado =
                aceptada ? Mostradas(base, dada->CantidadListas) : QMap<QString, double>();
            if (ConSeries(envia) || ConSeries(muestra) || ConSeries(dado)) {
                faltaCierta = false;
                continue;
            }
            const QMap<QString, double> porLote = PorLote(dado);
            const QMap<QString, double> f =
                Faltantes(PorLote(envia), PorLote(muestra), aceptada ? &porLote : nullptr,
                          aceptada ? dada->CantidadListas : 0, r, n.cantidad - r);
            for (auto e = f.cbegin(); e != f.cend(); ++e) esperadoFaltante[e.key()] += e.value();
        }
        if (lineasInciertas > 0 && !l.perecedero)
            Excusas()[kFuera] += lineasInciertas;
        if (cierta && lineasInciertas > 0) {
            const QString fuera = Fuera(esperado, l.recibido, inciertas);
            if (!fuera.isEmpty())
                rotas << QStringLiteral(
                             "note line %1 (%2): the lists the other lines stood on, as their dialogs showed "
                             "them, give [%3], deposit %4 took [%5]: %6")
                             .arg(it.key(), como.join("; "), Lista(esperado), a.DepositoRecepcion,
                                  Lista(l.recibido), fuera);
        } else if (cierta) {
            ++Excusas()[QStringLiteral(
                "rule 15: a line's received lots and serials judged by the day's model")];
            if (!Iguales(esperado, l.recibido))
                rotas
                    << QStringLiteral(
                           "note line %1 (%2): the lists it stood on, as its dialog showed them, give [%3], "
                           "deposit %4 took [%5]")
                           .arg(it.key(), como.join("; "), Lista(esperado), a.DepositoRecepcion,
                                Lista(l.recibido));
        }
        if (faltaCierta && falta > kCero && lineasInciertas > 0) {
            const QString fuera = Fuera(esperadoFaltante, l.faltante, faltanInciertas);
            if (!fuera.isEmpty())
                rotas << QStringLiteral(
                             "note line %1 (%2) sent [%3], deposit %4 took [%5]: the other lines' units that "
                             "did not arrive go as [%6], the differences carry [%7]: %8")
                             .arg(it.key(), como.join("; "), Lista(l.enviado), a.DepositoRecepcion,
                                  Lista(l.recibido), Lista(esperadoFaltante), Lista(l.faltante), fuera);
        } else if (faltaCierta && falta > kCero) {
            ++Excusas()[QStringLiteral("rule 15: the lots of the units that did not arrive judged")];
            if (!Iguales(esperadoFaltante, l.faltante))
                rotas << QStringLiteral(
                             "note line %1 (%2) sent [%3], deposit %4 took [%5]: the %6 that did not arrive "
                             "go as [%7], the differences carry [%8]")
                             .arg(it.key(), como.join("; "), Lista(l.enviado), a.DepositoRecepcion,
                                  Lista(l.recibido), N(falta), Lista(esperadoFaltante), Lista(l.faltante));
        }
        // Any missing unit's lot or serial is one of the note's entries the line did not take in:
        // never a lot (or a serial) the note did not send it with; and a lot joined to a serial that
        // went with another line's unit (taken in there, or missing with it) went with it.
        const QString articulo = it.key().section('|', 1, 1);
        QMap<QString, double> enviadosPorLote;
        QMap<QString, double> suyosPorLote;
        for (auto e = l.enviado.cbegin(); e != l.enviado.cend(); ++e) {
            const QString lote = e.key().section('|', 0, 0);
            const QString serie = e.key().section('|', 1);
            enviadosPorLote[lote] += e.value();
            const bool fuera = !serie.isEmpty() &&
                               (entradas.value(articulo).contains(serie) ||
                                !(faltaEn.value(articulo).value(serie) - QSet<QString>{it.key()}).isEmpty());
            if (!fuera) suyosPorLote[lote] += e.value();
        }
        const QMap<QString, double> recibidosPorLote = PorLote(l.recibido);
        const QMap<QString, double> faltantesPorLote = PorLote(l.faltante);
        for (auto e = faltantesPorLote.cbegin(); e != faltantesPorLote.cend(); ++e) {
            if (e.key().isEmpty() || e.value() <= kCero) continue;
            if (e.value() > enviadosPorLote.value(e.key()) + kCero)
                rotas << QStringLiteral(
                             "note line %1: %2 of lot %3 to the differences, the note sent %4 under it "
                             "(sent [%5], received [%6])")
                             .arg(it.key(), N(e.value()), e.key(), N(enviadosPorLote.value(e.key())),
                                  Lista(l.enviado), Lista(l.recibido));
            else if (e.value() > suyosPorLote.value(e.key()) + kCero)
                rotas << QStringLiteral(
                             "note line %1: %2 of lot %3 to the differences, of which the note joined %4 to "
                             "serials that went with another line's units (sent [%5], differences [%6])")
                             .arg(it.key(), N(e.value()), e.key(),
                                  N(enviadosPorLote.value(e.key()) - suyosPorLote.value(e.key())),
                                  Lista(l.enviado), Lista(l.faltante));
        }
        for (auto e = l.faltante.cbegin(); e != l.faltante.cend(); ++e) {
            const QString serie = e.key().section('|', 1);
            if (serie.isEmpty() || e.value() <= kCero) continue;
            bool suya = false;
            for (auto x = l.enviado.cbegin(); x != l.enviado.cend(); ++x)
                if (x.key().section('|', 1) == serie) suya = true;
            if (!suya)
                rotas << QStringLiteral(
                             "note line %1: serial %2 to the differences, which its note does not name")
                             .arg(it.key(), serie);
        }

        // The units that came beyond the note go out of the differences deposit with what they came
        // with, as far as it tells them apart: a lot no further than the received units beyond the
        // note's of it, a serial only one received on the line that no note of the reception names.
        if (!l.exceso.isEmpty()) {
            const QMap<QString, double> excesoPorLote = PorLote(l.exceso);
            for (auto e = excesoPorLote.cbegin(); e != excesoPorLote.cend(); ++e) {
                if (e.key().isEmpty() || e.value() <= kCero) continue;
                const double mas =
                    std::max(0.0, recibidosPorLote.value(e.key()) -
                                      (l.deLaNota.size() == 1 ? enviadosPorLote.value(e.key()) : 0.0));
                if (e.value() > mas + kCero)
                    rotas << QStringLiteral(
                                 "note line %1: %2 of lot %3 out of the differences deposit as received "
                                 "beyond the note, which sent [%4], the line took [%5]")
                                 .arg(it.key(), N(e.value()), e.key(), Lista(l.enviado), Lista(l.recibido));
            }
            for (auto e = l.exceso.cbegin(); e != l.exceso.cend(); ++e) {
                const QString serie = e.key().section('|', 1);
                if (serie.isEmpty() || e.value() <= kCero) continue;
                double recibidas = 0;
                for (auto x = l.recibido.cbegin(); x != l.recibido.cend(); ++x)
                    if (x.key().section('|', 1) == serie) recibidas += x.value();
                if (recibidas < e.value() - kCero || nombradaEn.value(articulo).contains(serie))
                    rotas << QStringLiteral(
                                 "note line %1: serial %2 out of the differences deposit as received beyond "
                                 "the note; the line took %3 of it, and %4")
                                 .arg(it.key(), serie, N(recibidas),
                                      nombradaEn.value(articulo).contains(serie)
                                          ? QStringLiteral("a note of the reception names it")
                                          : QStringLiteral("no note names it"));
            }
        }
    }

    // A serial the notes name that no line took in, no deposit held and every line naming it
    // received nothing of: one serial, it goes to the differences exactly once, with one of those
    // lines' missing units.
    for (auto art = nombradaEn.cbegin(); art != nombradaEn.cend(); ++art) {
        for (auto s = art->cbegin(); s != art->cend(); ++s) {
            if (entradas.value(art.key()).contains(s.key())) continue;
            bool nada = true;
            for (const QString& k : s.value()) {
                const Linea& l = lineas[k];
                nada = nada && Suma(l.recibido) < kCero && !l.talles && l.enviada > kCero;
            }
            if (!nada) continue;
            // Held by some deposit apart from this reception: it goes nowhere else.
            if (SerieTenida(art.key(), s.key(), a.Comprobante)) continue;
            double veces = 0;
            for (const QString& k : s.value())
                for (auto e = lineas[k].faltante.cbegin(); e != lineas[k].faltante.cend(); ++e)
                    if (e.key().section('|', 1) == s.key()) veces += e.value();
            ++Excusas()[QStringLiteral("rule 15: a serial the notes name and nothing took in judged")];
            if (std::abs(veces - 1) > kCero)
                rotas << QStringLiteral(
                             "serial %1 of article %2, named by %3, none of which received anything: the "
                             "differences carry it %4 times")
                             .arg(s.key(), art.key(), QStringList(s.value().values()).join(", "), N(veces));
        }
    }
    return rotas;
}

bool SerieTenida(const QString& articulo, const QString& serie, const QString& recepcion) {
    return Numero(
               "SELECT COUNT(*) FROM (SELECT IdDeposito FROM V_MV_STOCK WHERE (TC <> '  IR' OR "
               "IdComprobante <> '" +
               recepcion + "') AND ISNULL(Anulado, 0) = 0 AND LTRIM(IdArticulo) = '" + articulo + "' AND " +
               Pliega("NroSerie") + " = '" + QString(serie).replace('\'', "''") +
               "' GROUP BY IdDeposito HAVING SUM(Cantidad) > 0) T") > 0;
}

}  // namespace dia
