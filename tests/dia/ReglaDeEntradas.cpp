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

}  // namespace

QStringList Regla15(const Accion& a) {
    QStringList rotas;
    if (a.Tc != QLatin1String("  IR") || a.Como != Accion::Grabada || a.Anulacion || a.Comprobante.isEmpty())
        return rotas;
    // The note lines the reception took: note|article|unit -> what they sent, entry by entry.
    struct Linea {
        QMap<QString, double> enviado;
        double enviada = 0;
        int lineas = 0;
        bool talles = false;
        bool serie = false;
        bool perecedero = false;
        QMap<QString, double> recibido, faltante, exceso;
    };
    QMap<QString, Linea> lineas;
    const QString notas =
        "SELECT S.IdComprobante_Origen FROM V_MV_STOCK S WHERE S.TC = '  IR' AND "
        "S.IdComprobante = '" +
        a.Comprobante + "'";
    for (const auto& f : Lee("SELECT L.IDCOMPROBANTE, LTRIM(L.IdArticulo), LTRIM(L.IdUnidad), L.Cantidad, "
                             "L.Nro_Lote, L.Nro_Serie, ISNULL(A.USATALLE, 0), ISNULL(A.USASERIE, 0), "
                             "ISNULL(A.PERECEDERO, 0) FROM V_MV_CPTEINSUMOS L JOIN V_MA_ARTICULOS A ON "
                             "A.IDARTICULO = L.IdArticulo WHERE L.TC = '  RM' AND L.IDCOMPROBANTE IN (" +
                             notas + ")")) {
        Linea& l = lineas[f[0].ToText() + "|" + f[1].ToText() + "|" + f[2].ToText()];
        ++l.lineas;
        l.talles = f[6].ToDouble() != 0;
        l.serie = f[7].ToDouble() != 0;
        l.perecedero = f[8].ToDouble() != 0;
        l.enviada += f[3].ToDouble();
        const QMap<QString, double> envia =
            EnviadoPorLaNota(f[4].IsNull() ? QString() : f[4].ToText(),
                             f[5].IsNull() ? QString() : f[5].ToText(), f[3].ToDouble(), l.talles, l.serie);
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
    // What the operator did on each typed line.
    QMap<QString, const LineaDada*> dadas;
    QSet<QString> repetidas;
    for (const LineaDada& l : a.Lineas) {
        const QString k = l.Orden + "|" + l.Articulo + "|" + l.Unidad;
        if (dadas.contains(k)) repetidas.insert(k);
        dadas[k] = &l;
    }
    // Per article: which lines' notes name each serial, which lines took it in, and the serials the
    // reception's differences carry.
    QMap<QString, QMap<QString, QSet<QString>>> nombradaEn;  // article -> serial -> lines
    QMap<QString, QSet<QString>> entradas;                   // article -> serials taken in
    for (auto it = lineas.cbegin(); it != lineas.cend(); ++it) {
        const QString articulo = it.key().section('|', 1, 1);
        for (auto e = it->enviado.cbegin(); e != it->enviado.cend(); ++e)
            if (!e.key().section('|', 1).isEmpty())
                nombradaEn[articulo][e.key().section('|', 1)].insert(it.key());
        for (auto e = it->recibido.cbegin(); e != it->recibido.cend(); ++e)
            if (!e.key().section('|', 1).isEmpty() && e.value() > kCero)
                entradas[articulo].insert(e.key().section('|', 1));
    }

    for (auto it = lineas.cbegin(); it != lineas.cend(); ++it) {
        const Linea& l = it.value();
        if (l.talles) continue;  // sizes are rule 2's
        const double recibida = Suma(l.recibido);
        const LineaDada* dada = dadas.value(it.key(), nullptr);
        const bool una = l.lineas == 1 && !repetidas.contains(it.key());

        // Received beyond what a note line sent, whose lot dialog was never accepted: the line kept
        // its note's lists, and the note's entries take what it sent, the units beyond none.
        if (una && dada && !dada->Aceptada && !l.perecedero && recibida > l.enviada + kCero &&
            l.enviada > kCero) {
            QMap<QString, double> esperado = l.enviado;
            esperado[QStringLiteral("|")] += recibida - l.enviada;
            ++Excusas()[QStringLiteral("rule 15: a note's own entries received beyond what it sent judged")];
            if (!Iguales(esperado, l.recibido))
                rotas << QStringLiteral(
                             "note line %1 received %2 beyond the %3 it sent, no lot dialog accepted: the "
                             "note's entries [%4] and the rest without them, deposit %5 took [%6]")
                             .arg(it.key(), N(recibida - l.enviada), N(l.enviada), Lista(l.enviado),
                                  a.DepositoRecepcion, Lista(l.recibido));
        }
        // One lot given alone in the last accepted dialog, for another quantity than the line's
        // (typed again and cancelled): it covers what it was given for, never more than arrived.
        if (una && dada && dada->DioListas && dada->Aceptada && dada->CantidadListas >= 0 &&
            std::abs(dada->CantidadListas - dada->Cantidad) > kCero && !l.perecedero && !l.serie) {
            const QMap<QString, double> dados =
                PorLote(EnviadoPorLaNota(dada->Lotes, QString(), dada->CantidadListas, false, false));
            if (dados.size() <= 2 && !(dados.size() == 2 && !dados.contains(QString()))) {
                QString lote;
                for (auto d = dados.cbegin(); d != dados.cend(); ++d)
                    if (!d.key().isEmpty()) lote = d.key();
                if (!lote.isEmpty()) {
                    const double cubre = std::min(dados.value(lote), dada->Cantidad);
                    ++Excusas()[QStringLiteral("rule 15: one lot given, another quantity cancelled, judged")];
                    if (std::abs(PorLote(l.recibido).value(lote) - cubre) > kCero)
                        rotas << QStringLiteral(
                                     "note line %1: lot %2 given for %3 of %4 units in the last dialog "
                                     "accepted, the line then %5: it covers %6, deposit %7 took [%8]")
                                     .arg(it.key(), lote, N(dados.value(lote)), N(dada->CantidadListas),
                                          N(dada->Cantidad), N(cubre), a.DepositoRecepcion,
                                          Lista(l.recibido));
                }
            }
        }

        // The units that did not arrive: the lots of the note's entries the received rows did not
        // take; the entries left when they are exactly what is missing (a part of a unit under its
        // entry's lot too), their one lot when they name only one, and none otherwise (never a lot
        // the received rows came with).
        const double falta = l.enviada - recibida;
        if (una && falta > kCero && !ConSeries(l.enviado) && !ConSeries(l.recibido)) {
            QMap<QString, double> quedan;
            const QMap<QString, double> recibidos = PorLote(l.recibido);
            // (A unit received without a lot is one the note sent without one.)
            for (auto e = l.enviado.cbegin(); e != l.enviado.cend(); ++e) {
                const QString lote = e.key().section('|', 0, 0);
                const double q = std::max(0.0, e.value() - recibidos.value(lote));
                if (q > kCero) quedan[lote + "|"] += q;
            }
            QMap<QString, double> esperado;
            const double suma = Suma(quedan);
            if (std::abs(suma - falta) < kCero)
                esperado = quedan;
            else if (quedan.size() == 1 && !quedan.firstKey().startsWith('|') && suma > falta)
                esperado[quedan.firstKey()] = falta;
            else
                esperado[QStringLiteral("|")] = falta;
            ++Excusas()[QStringLiteral("rule 15: the lots of the units that did not arrive judged")];
            if (!Iguales(esperado, l.faltante))
                rotas << QStringLiteral(
                             "note line %1 sent [%2], deposit %3 took [%4]: the %5 that did not arrive "
                             "go as [%6], the differences carry [%7]")
                             .arg(it.key(), Lista(l.enviado), a.DepositoRecepcion, Lista(l.recibido),
                                  N(falta), Lista(esperado), Lista(l.faltante));
        }
        // Any missing unit's lot or serial is one of the note's entries the line did not take in:
        // never a lot (or a serial) the note did not send it with.
        const QMap<QString, double> enviadosPorLote = PorLote(l.enviado);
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
                const double mas = std::max(
                    0.0, recibidosPorLote.value(e.key()) - (una ? enviadosPorLote.value(e.key()) : 0.0));
                if (e.value() > mas + kCero)
                    rotas << QStringLiteral(
                                 "note line %1: %2 of lot %3 out of the differences deposit as received "
                                 "beyond the note, which sent [%4], the line took [%5]")
                                 .arg(it.key(), N(e.value()), e.key(), Lista(l.enviado), Lista(l.recibido));
            }
            const QString articulo = it.key().section('|', 1, 1);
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
