// The stock's rules, read with SQL. Groups are counted as the transfer's readings count them (a
// row that records no base quantity converted by the article's equivalence; unknown without one).
#include "Dia.h"
#include "SesionPrueba.h"
#include "transfer/Existencias.h"
#include "vouchers/Stock.h"

#include <QSet>
#include <cmath>

namespace dia {

namespace {

// The session tests' own connection helpers.
struct Sql : prueba::SesionPrueba {
    using SesionPrueba::Ejecuta;
    using SesionPrueba::LeeFilas;
};

constexpr double kCero = 0.0001;

QString N(double v) {
    return QString::number(std::abs(v) < kCero ? 0 : v, 'g', 10);
}

const QString kLote = QStringLiteral("LTRIM(RTRIM(ISNULL(B.NroLote, '')))");
const QString kSerie = QStringLiteral("LTRIM(RTRIM(ISNULL(B.NroSerie, '')))");

// The rows of an over-receipt's differences: a reception's row below zero in the deposit its
// differences went to (the receiving deposit is 1). They balance the received goods, as the
// reception's differences must, and may leave that deposit below zero.
const QString kCompensacion =
    QStringLiteral("(S.TC IN ('  IR', '  AJ') AND S.Cantidad < 0 AND S.IdDeposito <> '   1')");

// Each group twice: of an order's goods (rows of no order as one more "-"), and of everything the
// deposit holds ("*"), as other programs' rows of no order count there.
QMap<QString, Foto::Grupo> Grupos(const QString& condicion) {
    const QString resto =
        "LTRIM(B.IdArticulo) + '|' + LTRIM(B.IdUnidad) + '|' + " + kLote + " + '|' + " + kSerie;
    const QString porOrden =
        "LTRIM(B.IdDeposito) + '|' + CASE WHEN B.Tc_Origen = '  OC' THEN "
        "B.IdComprobante_Origen ELSE '-' END + '|' + " +
        resto;
    const QString porDeposito = "LTRIM(B.IdDeposito) + '|*|' + " + resto;
    QMap<QString, Foto::Grupo> m;
    for (const QString& clave : {porOrden, porDeposito})
        for (const auto& f :
             Lee("SELECT " + clave +
                 ", SUM(B.Cantidad), SUM(B.BASEUD), SUM(CASE WHEN B.BASEUD IS NULL THEN 1 ELSE "
                 "0 END) FROM " +
                 transferencia::FilasConBase(QString(), condicion) + " GROUP BY " + clave))
            m[f[0].ToText()] = {f[1].ToDouble(), f[2].ToDouble(), f[3].ToDouble() > 0};
    return m;
}

}  // namespace

Filas Lee(const QString& sql) {
    return Sql::LeeFilas(sql);
}
void Ejecuta(const QStringList& sentencias) {
    Sql::Ejecuta(sentencias);
}
double Numero(const QString& sql) {
    const Filas f = Lee(sql);
    return f.empty() || f[0].empty() ? 0 : f[0][0].ToDouble();
}
QString Texto(const ado::Variant& v) {
    return v.IsNull() ? QStringLiteral("NULL") : v.ToText().trimmed();
}

Foto TomaFoto() {
    Foto foto;
    // Everything a save or an annulment writes, error rows aside.
    const QStringList lecturas = {
        "SELECT 'stock', TC, IdComprobante, IdComplemento, IdDeposito, IdArticulo, IdUnidad, NroLote, "
        "NroSerie, "
        "Cantidad, CantidadUD, IdUnidadBase, Anulado, Tc_Origen, IdComprobante_Origen, IDVIAJE FROM "
        "V_MV_STOCK",
        "SELECT 'nota', IDCOMPROBANTE, SECUENCIA, CONTROLADOPOR FROM V_MV_CPTEINSUMOS WHERE TC = '  RM'",
        "SELECT 'orden', IDCOMPROBANTE, SECUENCIA, CONTROLADOPOR FROM C_MV_CPTEINSUMOS",
        "SELECT 'cerrada', IDCOMPROBANTE, CERRADA FROM C_MV_CPTE",
        "SELECT 'viaje', IDCOMPROBANTE, FECHA_FINALIZACION FROM MV_VIAJES",
        "SELECT 'enlace', TC, IDCOMPROBANTE, TCO_ORIGEN, IDCOMPROBANTE_ORIGEN FROM MV_APLICACION",
        "SELECT 'cabecera', TC, IDCOMPROBANTE FROM V_MV_CPTE"};
    for (const QString& sql : lecturas)
        for (const auto& f : Lee(sql)) {
            QStringList t;
            for (const auto& v : f) t << Texto(v);
            foto.Escrito << t.join('|');
        }
    foto.Escrito.sort();
    foto.Grupos = Grupos(QStringLiteral("S.Anulado = 0"));
    foto.SinCompensar = Grupos("S.Anulado = 0 AND NOT " + kCompensacion);
    return foto;
}

Foto GruposDe(const QString& tc, const QString& comprobante) {
    Foto foto;
    foto.Grupos = Grupos("S.Anulado = 0 AND S.TC = '" + tc + "' AND S.IdComprobante = '" + comprobante + "'");
    return foto;
}

QStringList Regla1(const Accion& a, const Foto& antes, const QStringList& mensajes) {
    QStringList rotas;
    // Whatever did not save (refused, or left by the operator's No) wrote nothing.
    if (a.Como == Accion::Grabada) return rotas;
    const Foto despues = TomaFoto();
    const QSet<QString> viejas(antes.Escrito.begin(), antes.Escrito.end());
    const QSet<QString> nuevas(despues.Escrito.begin(), despues.Escrito.end());
    for (const QString& f : despues.Escrito)
        if (!viejas.contains(f) && !(a.Exporto && f.startsWith(QLatin1String("orden|")) &&
                                     f.contains(QLatin1String("|EN COLECTORA|"))))
            rotas << "written: " + f;
    for (const QString& f : antes.Escrito)
        if (!nuevas.contains(f) && !(a.Exporto && f.startsWith(QLatin1String("orden|"))))
            rotas << "gone: " + f;
    if (a.Como != Accion::Rechazada) return rotas;
    // Told why: the last message after GRABAR or BORRAR was pressed is the refusal, not the
    // question whether to go on, nor a notice shown on the way, nor one that says it went well.
    QString ultimo;
    for (const QString& m : mensajes)
        if (!(m.contains(QStringLiteral("¿Está seguro que desea Grabar")) &&
              m.endsWith(QLatin1String("-> Yes"))) &&
            !(m.contains(QStringLiteral("¿Desea dar de baja")) && m.endsWith(QLatin1String("-> Yes"))))
            ultimo = m;
    if (ultimo.isEmpty())
        rotas << "refused without telling why";
    else if (ultimo.contains(QStringLiteral("correctamente")) ||
             ultimo.contains(QStringLiteral("¿Desea visualizar")))
        rotas << "refused, and the last message said otherwise: " + ultimo;
    return rotas;
}

// A reception entry by entry (lot, serial, size or date, as the note's lists read): a line the
// operator left as sent takes in exactly the entries the note names, and nothing of it goes to the
// differences; on any line, the differences take only entries the note sent and the reception did
// not take in (or none: a unit no entry is left for goes without one); a size article's received
// units keep a size the note sent. A perishable's date is the operator's when the note sends none.
static QStringList Regla2Entradas(const Accion& a) {
    QStringList rotas;
    struct Linea {
        QMap<QString, double> enviado, recibido, diferencias;
        bool talles = false;
        bool perecedero = false;
        bool loteEnviado = false;
    };
    QMap<QString, Linea> lineas;  // note|article|unit
    const QString notas =
        "SELECT S.IdComprobante_Origen FROM V_MV_STOCK S WHERE S.TC = '  IR' AND "
        "S.IdComprobante = '" +
        a.Comprobante + "'";
    for (const auto& f : Lee("SELECT L.IDCOMPROBANTE, LTRIM(L.IdArticulo), LTRIM(L.IdUnidad), L.Cantidad, "
                             "L.Nro_Lote, L.Nro_Serie, "
                             "ISNULL(A.USATALLE, 0), ISNULL(A.PERECEDERO, 0) FROM V_MV_CPTEINSUMOS L JOIN "
                             "V_MA_ARTICULOS A ON "
                             "A.IDARTICULO = L.IdArticulo WHERE L.TC = '  RM' AND L.IDCOMPROBANTE IN (" +
                             notas + ")")) {
        const QString clave = f[0].ToText() + "|" + f[1].ToText() + "|" + f[2].ToText();
        Linea& l = lineas[clave];
        l.talles = f[6].ToDouble() != 0;
        l.perecedero = f[7].ToDouble() != 0;
        const QString lotes = f[4].IsNull() ? QString() : f[4].ToText();
        const QString series = f[5].IsNull() ? QString() : f[5].ToText();
        if (!lotes.trimmed().isEmpty()) l.loteEnviado = true;
        for (const EntradaDeLista& e : EntradasDeListas(lotes, series, f[3].ToDouble(), l.talles))
            l.enviado[e.Lote.trimmed() + "|" + e.Serie.trimmed()] += e.Cantidad;
    }
    for (const auto& f :
         Lee("SELECT S.IdComprobante_Origen, LTRIM(S.IdArticulo), LTRIM(S.IdUnidad), "
             "LTRIM(RTRIM(ISNULL(S.NroLote, ''))), LTRIM(RTRIM(ISNULL(S.NroSerie, ''))), "
             "LTRIM(S.IdDeposito), SUM(S.Cantidad) FROM V_MV_STOCK S WHERE S.TC = '  IR' AND "
             "S.IdComprobante = '" +
             a.Comprobante +
             "' GROUP BY S.IdComprobante_Origen, S.IdArticulo, S.IdUnidad, LTRIM(RTRIM(ISNULL("
             "S.NroLote, ''))), LTRIM(RTRIM(ISNULL(S.NroSerie, ''))), S.IdDeposito")) {
        const QString clave = f[0].ToText() + "|" + f[1].ToText() + "|" + f[2].ToText();
        if (!lineas.contains(clave)) continue;
        Linea& l = lineas[clave];
        const QString entrada = f[3].ToText() + "|" + f[4].ToText();
        (f[5].ToText() == a.DepositoRecepcion ? l.recibido : l.diferencias)[entrada] += f[6].ToDouble();
    }
    const auto lista = [](const QMap<QString, double>& m) {
        QStringList t;
        for (auto it = m.cbegin(); it != m.cend(); ++it)
            if (std::abs(it.value()) > kCero) t << it.key() + " x" + N(it.value());
        return t.join(", ");
    };
    for (auto it = lineas.cbegin(); it != lineas.cend(); ++it) {
        const Linea& l = it.value();
        // A perishable's date typed by the operator where the note sent none: compared without it.
        const auto sinFecha = [&l](const QMap<QString, double>& m) {
            if (!l.perecedero || l.loteEnviado) return m;
            QMap<QString, double> r;
            for (auto e = m.cbegin(); e != m.cend(); ++e) r["|" + e.key().section('|', 1)] += e.value();
            return r;
        };
        const QMap<QString, double> enviado = sinFecha(l.enviado);
        const QMap<QString, double> recibido = sinFecha(l.recibido);
        const QMap<QString, double> diferencias = sinFecha(l.diferencias);
        if (a.Intactas.contains(it.key()) &&
            (lista(enviado) != lista(recibido) || !lista(diferencias).isEmpty()))
            rotas << QStringLiteral("note line %1 left as sent: sent [%2], received [%3], differences [%4]")
                         .arg(it.key(), lista(enviado), lista(recibido), lista(diferencias));
        for (auto e = diferencias.cbegin(); e != diferencias.cend(); ++e) {
            if (e.value() < kCero || e.key() == QLatin1String("|")) continue;
            const double queda = enviado.value(e.key()) - std::max(0.0, recibido.value(e.key()));
            if (e.value() > queda + kCero)
                rotas << QStringLiteral(
                             "note line %1: %2 x%3 to the differences, the note sent %4 of it and %5 "
                             "were received")
                             .arg(it.key(), e.key(), N(e.value()), N(enviado.value(e.key())),
                                  N(recibido.value(e.key())));
        }
        bool conTalles = false;
        for (auto x = enviado.cbegin(); x != enviado.cend(); ++x)
            if (!x.key().section('|', 0, 0).isEmpty()) conTalles = true;
        if (l.talles && conTalles) {
            // The units beyond what the note sent go without a size, as its lists read.
            double enviadas = 0, recibidas = 0, sinTalle = 0;
            for (auto x = enviado.cbegin(); x != enviado.cend(); ++x) enviadas += x.value();
            for (auto e = recibido.cbegin(); e != recibido.cend(); ++e) {
                recibidas += e.value();
                const QString talle = e.key().section('|', 0, 0);
                bool enviada = false;
                for (auto x = enviado.cbegin(); x != enviado.cend(); ++x)
                    if (!talle.isEmpty() && x.key().section('|', 0, 0) == talle) enviada = true;
                if (talle.isEmpty())
                    sinTalle += e.value();
                else if (e.value() > kCero && !enviada)
                    rotas << QStringLiteral(
                                 "note line %1: %2 received as %3, a size the note did not send (sent [%4])")
                                 .arg(it.key(), N(e.value()), e.key(), lista(enviado));
            }
            if (sinTalle > std::max(0.0, recibidas - enviadas) + kCero)
                rotas << QStringLiteral(
                             "note line %1: %2 of %3 received without a size, the note sent %4 with sizes "
                             "[%5], received [%6]")
                             .arg(it.key(), N(sinTalle), N(recibidas), N(enviadas), lista(enviado),
                                  lista(recibido));
        }
    }
    return rotas;
}

QStringList Regla2(const Accion& a) {
    QStringList rotas;
    if (a.Como != Accion::Grabada || a.Anulacion) return rotas;
    if (a.Tc == QLatin1String("  TR")) {
        // Across deposits, every order, article, unit, lot and serial adds up to zero. A size or an
        // expiry date given to goods the origin holds without one is the one exception: the origin
        // gives from its group without one and the destination holds them by size or date, as the
        // transfer is designed to ("stock held without one is one more group"); those balance over
        // the order's article and unit and serial, what goes out without one against what comes in
        // with one.
        const QString grupo =
            "ISNULL(B.IdComprobante_Origen, '') + '|' + LTRIM(B.IdArticulo) + '|' + "
            "LTRIM(B.IdUnidad) + '|' + " +
            kSerie;
        const QString filas = transferencia::FilasConBase(
            QString(), "S.TC = '  TR' AND S.IdComprobante = '" + a.Comprobante + "'");
        QSet<QString> conLoteNuevo;
        for (const auto& f :
             Lee("SELECT " + grupo + ", SUM(B.Cantidad), SUM(B.BASEUD), SUM(CASE WHEN " + kLote +
                 " = '' AND B.Cantidad < 0 THEN 1 ELSE 0 END), SUM(CASE WHEN " + kLote +
                 " <> '' AND B.Cantidad > 0 THEN 1 ELSE 0 END), SUM(CASE WHEN B.BASEUD IS NULL "
                 "THEN 1 ELSE 0 END) FROM " +
                 filas +
                 " WHERE B.IdArticulo IN (SELECT IDARTICULO FROM V_MA_ARTICULOS WHERE "
                 "ISNULL(USATALLE, 0) <> 0 OR ISNULL(PERECEDERO, 0) <> 0) GROUP BY " +
                 grupo))
            if (std::abs(f[1].ToDouble()) < kCero &&
                (f[5].ToDouble() > 0 || std::abs(f[2].ToDouble()) < kCero) && f[3].ToDouble() > 0 &&
                f[4].ToDouble() > 0)
                conLoteNuevo.insert(f[0].ToText());
        const QString clave =
            "ISNULL(B.IdComprobante_Origen, '') + '|' + LTRIM(B.IdArticulo) + '|' + "
            "LTRIM(B.IdUnidad) + '|' + " +
            kLote + " + '|' + " + kSerie;
        for (const auto& f :
             Lee("SELECT " + clave +
                 ", SUM(B.Cantidad), SUM(B.BASEUD), SUM(CASE WHEN B.BASEUD IS NULL THEN 1 ELSE 0 END), "
                 "MIN(B.UNIDADUD), MAX(B.UNIDADUD), " +
                 grupo + " FROM " + filas + " GROUP BY " + clave + ", " + grupo)) {
            if (conLoteNuevo.contains(f[6].ToText())) continue;
            const bool base = f[3].ToDouble() == 0;
            if (std::abs(f[1].ToDouble()) > kCero || (base && std::abs(f[2].ToDouble()) > kCero))
                rotas << QStringLiteral("%1: quantity %2, base %3 (%4 to %5)")
                             .arg(f[0].ToText(), N(f[1].ToDouble()),
                                  base ? N(f[2].ToDouble()) : QStringLiteral("unknown"), Texto(f[4]),
                                  Texto(f[5]));
        }
        return rotas;
    }
    // A reception: each note's article and unit, received plus differences, is what the note sent.
    for (const auto& f :
         Lee("SELECT L.IDCOMPROBANTE, LTRIM(L.IdArticulo), LTRIM(L.IdUnidad), SUM(L.Cantidad), (SELECT "
             "ISNULL(SUM(S.Cantidad), 0) FROM V_MV_STOCK S WHERE S.TC = '  IR' AND S.IdComprobante = '" +
             a.Comprobante +
             "' AND S.IdComprobante_Origen = L.IDCOMPROBANTE AND S.IdArticulo = L.IdArticulo AND S.IdUnidad "
             "= L.IdUnidad) FROM V_MV_CPTEINSUMOS L WHERE L.TC = '  RM' AND L.IDCOMPROBANTE IN (SELECT "
             "S.IdComprobante_Origen FROM V_MV_STOCK S WHERE S.TC = '  IR' AND S.IdComprobante = '" +
             a.Comprobante +
             "') AND L.IdArticulo IN (SELECT IDARTICULO FROM V_MA_ARTICULOS) GROUP BY L.IDCOMPROBANTE, "
             "L.IdArticulo, L.IdUnidad"))
        if (std::abs(f[3].ToDouble() - f[4].ToDouble()) > kCero)
            rotas << QStringLiteral("note %1 article %2 %3: sent %4, received and differences %5")
                         .arg(f[0].ToText(), f[1].ToText(), f[2].ToText(), N(f[3].ToDouble()),
                              N(f[4].ToDouble()));
    rotas << Regla2Entradas(a);
    return rotas;
}

QStringList Regla3(const Foto& antes, const Foto& despues) {
    QStringList rotas;
    for (auto it = despues.Grupos.cbegin(); it != despues.Grupos.cend(); ++it) {
        const Foto::Grupo& g = it.value();
        if (it.key().section('|', 1, 1) == QLatin1String("-")) continue;
        const bool cantidad = g.Cantidad < -kCero;
        const bool base = !g.SinBase && g.Base < -kCero;
        if (!cantidad && !base) continue;
        // Put there by an over-receipt's balancing rows.
        const Foto::Grupo s = despues.SinCompensar.value(it.key());
        if (s.Cantidad > -kCero && (s.SinBase || s.Base > -kCero)) continue;
        // Standing there before, and no lower now.
        if (antes.Grupos.contains(it.key())) {
            const Foto::Grupo& v = antes.Grupos[it.key()];
            if (g.Cantidad >= v.Cantidad - kCero && (g.SinBase || v.SinBase || g.Base >= v.Base - kCero))
                continue;
        }
        rotas << QStringLiteral("%1: quantity %2, base %3")
                     .arg(it.key(), N(g.Cantidad), g.SinBase ? QStringLiteral("unknown") : N(g.Base));
    }
    return rotas;
}

QStringList Regla4() {
    QStringList rotas;
    QMap<QString, QStringList> tenedores;
    for (const auto& f :
         Lee("SELECT LTRIM(IdArticulo) + ' ' + LTRIM(RTRIM(NroSerie)), LTRIM(IdDeposito), "
             "SUM(Cantidad) FROM V_MV_STOCK WHERE Anulado = 0 AND LTRIM(RTRIM(ISNULL(NroSerie, "
             "''))) <> '' GROUP BY IdArticulo, LTRIM(RTRIM(NroSerie)), IdDeposito")) {
        const double unidades = f[2].ToDouble();
        if (unidades > 1 + kCero)
            rotas << QStringLiteral("serial %1: %2 units in deposit %3")
                         .arg(f[0].ToText(), N(unidades), f[1].ToText());
        if (unidades > kCero) tenedores[f[0].ToText()] << f[1].ToText();
    }
    for (auto it = tenedores.cbegin(); it != tenedores.cend(); ++it)
        if (it.value().size() > 1)
            rotas << QStringLiteral("serial %1 held by deposits %2").arg(it.key(), it.value().join(", "));
    return rotas;
}

QStringList Regla5(const Accion& a, const Foto& antes, const Foto& despues, const Foto& delComprobante) {
    QStringList rotas;
    if (!a.Anulacion || a.Como != Accion::Grabada) return rotas;
    QMap<QString, Foto::Grupo> esperado = antes.Grupos;
    for (auto it = delComprobante.Grupos.cbegin(); it != delComprobante.Grupos.cend(); ++it) {
        Foto::Grupo& g = esperado[it.key()];
        g.Cantidad -= it.value().Cantidad;
        g.Base -= it.value().Base;
    }
    QSet<QString> claves(esperado.keyBegin(), esperado.keyEnd());
    for (auto it = despues.Grupos.cbegin(); it != despues.Grupos.cend(); ++it) claves.insert(it.key());
    QStringList ordenadas(claves.begin(), claves.end());
    ordenadas.sort();
    for (const QString& k : ordenadas) {
        const Foto::Grupo e = esperado.value(k);
        const Foto::Grupo d = despues.Grupos.value(k);
        const bool base = !e.SinBase && !d.SinBase && !delComprobante.Grupos.value(k).SinBase;
        if (std::abs(e.Cantidad - d.Cantidad) > kCero || (base && std::abs(e.Base - d.Base) > kCero))
            rotas << QStringLiteral("%1: expected %2 (base %3), holds %4 (base %5)")
                         .arg(k, N(e.Cantidad), N(e.Base), N(d.Cantidad), N(d.Base));
    }
    return rotas;
}

QStringList Regla6() {
    QStringList rotas;
    // The balance views against the rows they sum (annulled rows are out of the stock).
    const auto compara = [&rotas](const QString& que, const QString& vista, const QString& filas) {
        QMap<QString, double> v;
        QMap<QString, double> f;
        for (const auto& r : Lee(vista))
            if (std::abs(r[1].ToDouble()) > kCero) v[r[0].ToText()] = r[1].ToDouble();
        for (const auto& r : Lee(filas))
            if (!r[1].IsNull() && std::abs(r[1].ToDouble()) > kCero) f[r[0].ToText()] = r[1].ToDouble();
        QSet<QString> claves(v.keyBegin(), v.keyEnd());
        for (auto it = f.cbegin(); it != f.cend(); ++it) claves.insert(it.key());
        for (const QString& k : claves)
            if (std::abs(v.value(k) - f.value(k)) > kCero)
                rotas << QStringLiteral("%1 %2: view %3, stock %4").arg(que, k, N(v.value(k)), N(f.value(k)));
    };
    const QString sl =
        "LTRIM(IdDeposito) + '|' + LTRIM(IDARTICULO) + '|' + LTRIM(RTRIM(ISNULL(NroLote, ''))) + "
        "'|' + LTRIM(RTRIM(ISNULL(NroSerie, '')))";
    compara("STK_SERIES_Y_LOTES", "SELECT " + sl + ", SUM(CANTIDAD) FROM STK_SERIES_Y_LOTES GROUP BY " + sl,
            "SELECT " + QString(sl).replace("IDARTICULO", "IdArticulo") +
                ", SUM(Cantidad) FROM V_MV_STOCK WHERE Anulado = 0 GROUP BY " +
                QString(sl).replace("IDARTICULO", "IdArticulo"));
    const QString su =
        QStringLiteral("LTRIM(IDDEPOSITO) + '|' + LTRIM(IDARTICULO) + '|' + LTRIM(EQUIVALENCIA)");
    compara("STK_SALDOS_UNIDADES", "SELECT " + su + ", SUM(STOCK) FROM STK_SALDOS_UNIDADES GROUP BY " + su,
            "SELECT LTRIM(IdDeposito) + '|' + LTRIM(IdArticulo) + '|' + LTRIM(IdUnidad), SUM(Cantidad) FROM "
            "V_MV_STOCK WHERE Anulado = 0 GROUP BY IdDeposito, IdArticulo, IdUnidad");
    // In base units, where every row's base is known and in one unit.
    const QString ud = QStringLiteral("LTRIM(B.IdDeposito) + '|' + LTRIM(B.IdArticulo)");
    const QString conocidas = "SELECT " + ud +
                              ", CASE WHEN SUM(CASE WHEN B.BASEUD IS NULL THEN 1 ELSE 0 END) = 0 AND "
                              "MIN(B.UNIDADUD) = MAX(B.UNIDADUD) THEN SUM(B.BASEUD) END FROM " +
                              transferencia::FilasConBase(QString(), QStringLiteral("S.Anulado = 0")) +
                              " GROUP BY " + ud;
    QSet<QString> sinBase;
    for (const auto& r : Lee(conocidas))
        if (r[1].IsNull()) sinBase.insert(r[0].ToText());
    QStringList previas = rotas;
    compara(
        "STK_STOCK_UDKG",
        "SELECT LTRIM(IDDEPOSITO) + '|' + LTRIM(IDARTICULO), SUM(CantidadUd) FROM STK_STOCK_UDKG GROUP BY "
        "IDDEPOSITO, IDARTICULO",
        conocidas);
    // A group whose base the program cannot know is not compared.
    for (qsizetype i = rotas.size() - 1; i >= previas.size(); --i)
        for (const QString& k : sinBase)
            if (rotas[i].startsWith("STK_STOCK_UDKG " + k + ":")) {
                rotas.removeAt(i);
                break;
            }
    // The orders' goods by deposit, order, article, unit and lot: the view against the program's
    // own reading of each deposit.
    QStringList ordenes;
    for (const auto& r : Lee("SELECT DISTINCT IdComprobante_Origen FROM V_MV_STOCK WHERE Tc_Origen = '  OC'"))
        ordenes << r[0].ToText();
    QMap<QString, double> programa;
    QMap<QString, double> programaUd;
    QSet<QString> programaSinBase;
    for (const auto& dep : Lee("SELECT DISTINCT LTRIM(IdDeposito) FROM V_MV_STOCK WHERE Tc_Origen = '  OC'"))
        for (const auto& r : Lee(transferencia::SelectExistencias(ordenes, dep[0].ToText(), nullptr))) {
            const QString k = dep[0].ToText() + "|" + r[0].ToText() + "|" + r[1].ToText().trimmed() + "|" +
                              r[2].ToText().trimmed() + "|" + r[3].ToText().trimmed();
            programa[k] += r[5].ToDouble();
            if (r[6].IsNull()) programaSinBase.insert(k);
            programaUd[k] += r[6].ToDouble();
        }
    QMap<QString, double> vista;
    QMap<QString, double> vistaUd;
    for (const auto& r :
         Lee("SELECT LTRIM(IDDEPOSITO) + '|' + IDCOMPROBANTE_ORIGEN + '|' + LTRIM(IDARTICULO) + "
             "'|' + LTRIM(IDUNIDAD) + '|' + LTRIM(RTRIM(ISNULL(NROLOTE, ''))), SUM(CANTIDAD), "
             "SUM(CANTIDADUD) FROM STK_ARTICULOS_DEPOSITOS_OC GROUP BY IDDEPOSITO, "
             "IDCOMPROBANTE_ORIGEN, IDARTICULO, IDUNIDAD, LTRIM(RTRIM(ISNULL(NROLOTE, '')))")) {
        vista[r[0].ToText()] += r[1].ToDouble();
        vistaUd[r[0].ToText()] += r[2].ToDouble();
    }
    QSet<QString> claves(vista.keyBegin(), vista.keyEnd());
    for (auto it = programa.cbegin(); it != programa.cend(); ++it) claves.insert(it.key());
    QStringList ordenadas(claves.begin(), claves.end());
    ordenadas.sort();
    for (const QString& k : ordenadas) {
        const bool cantidad = std::abs(vista.value(k) - programa.value(k)) > kCero;
        const bool base =
            !programaSinBase.contains(k) && std::abs(vistaUd.value(k) - programaUd.value(k)) > kCero;
        if (cantidad || base)
            rotas << QStringLiteral("STK_ARTICULOS_DEPOSITOS_OC %1: view %2 (base %3), program %4 (base %5)")
                         .arg(k, N(vista.value(k)), N(vistaUd.value(k)), N(programa.value(k)),
                              programaSinBase.contains(k) ? QStringLiteral("unknown")
                                                          : N(programaUd.value(k)));
    }
    return rotas;
}

QStringList Regla7(const Accion& a) {
    QStringList rotas;
    // A note is marked received exactly when a reception that stands took it.
    for (const auto& f :
         Lee("SELECT L.IDCOMPROBANTE, L.SECUENCIA, L.CONTROLADOPOR, (SELECT COUNT(*) FROM V_MV_STOCK S WHERE "
             "S.TC = '  IR' AND S.Anulado = 0 AND S.IdComprobante_Origen = L.IDCOMPROBANTE AND "
             "'RECEPCIONADO|' "
             "+ S.IdComprobante = L.CONTROLADOPOR) FROM V_MV_CPTEINSUMOS L WHERE L.TC = '  RM' AND "
             "(L.CONTROLADOPOR LIKE 'RECEPCIONADO|%' OR L.IDCOMPROBANTE IN (SELECT S.IdComprobante_Origen "
             "FROM "
             "V_MV_STOCK S WHERE S.TC = '  IR' AND S.Anulado = 0))")) {
        if (f[3].ToDouble() == 0)
            rotas << QStringLiteral(
                         "note %1 line %2 marked \"%3\" without a reception that took it, or taken "
                         "and not marked")
                         .arg(f[0].ToText(), f[1].ToText(), Texto(f[2]));
    }
    if (a.Como != Accion::Grabada || a.Tc != QLatin1String("  TR") || a.Anulacion) return rotas;
    // Every order whose goods the transfer moved, the differences included, is marked.
    for (const auto& f :
         Lee("SELECT L.IDCOMPROBANTE, L.SECUENCIA, L.CONTROLADOPOR FROM C_MV_CPTEINSUMOS L WHERE "
             "L.IDCOMPROBANTE IN (SELECT S.IdComprobante_Origen FROM V_MV_STOCK S WHERE S.TC = "
             "'  TR' AND S.IdComprobante = '" +
             a.Comprobante + "') AND ISNULL(L.CONTROLADOPOR, '') NOT LIKE '%" + a.Comprobante + "%'"))
        rotas << QStringLiteral("order %1 line %2 not marked by %3 (\"%4\")")
                     .arg(f[0].ToText(), f[1].ToText(), a.Comprobante, Texto(f[2]));
    // A trip the save finished leaves nothing of it where it was continued from: differences kept
    // on the trip (No, or their dialog closed) leave it open.
    if (!a.Viaje.isEmpty() &&
        !Lee("SELECT FECHA_FINALIZACION FROM MV_VIAJES WHERE IDCOMPROBANTE = '" + a.Viaje + "'")
             .at(0)
             .at(0)
             .IsNull()) {
        const QString delViaje =
            "S.Anulado = 0 AND S.TC = '  TR' AND S.IdDeposito = '" + a.DepositoViaje.rightJustified(4) +
            "' AND (S.IDVIAJE = '" + a.Viaje +
            "' OR S.IdComprobante IN (SELECT A.IDCOMPROBANTE FROM MV_APLICACION A WHERE A.TC = '  TR' AND "
            "A.TCO_ORIGEN = '  VJ' AND A.IDCOMPROBANTE_ORIGEN = '" +
            a.Viaje + "'))";
        // What the trip's rows leave there, as far as the deposit still holds it (another program
        // may have taken it since).
        const QMap<QString, Foto::Grupo> queda = Grupos(delViaje);
        const QMap<QString, Foto::Grupo> tiene =
            Grupos("S.Anulado = 0 AND S.IdDeposito = '" + a.DepositoViaje.rightJustified(4) + "'");
        for (auto it = queda.cbegin(); it != queda.cend(); ++it) {
            // Per order only: the deposit-wide group holds other orders' goods too, which are not
            // the trip's.
            if (it.key().contains(QLatin1String("|*|"))) continue;
            const Foto::Grupo t = tiene.value(it.key());
            const double cantidad = std::min(it.value().Cantidad, t.Cantidad);
            const double base = std::min(it.value().Base, t.Base);
            if (cantidad > kCero || (!it.value().SinBase && !t.SinBase && base > kCero))
                rotas << QStringLiteral("finished trip %1 left %2 (base %3) of %4")
                             .arg(a.Viaje, N(cantidad), N(base), it.key());
        }
    }
    return rotas;
}

QStringList Regla8(const Accion& a) {
    QStringList rotas;
    if (!a.Anulacion || a.Como != Accion::Grabada) return rotas;
    const auto viaje = [](const QString& numero) {
        return Lee(
            "SELECT CASE WHEN FECHA_FINALIZACION IS NULL THEN 'open' ELSE 'finished ' + FECHA_FINALIZACION "
            "END "
            "FROM MV_VIAJES WHERE IDCOMPROBANTE = '" +
            numero + "'");
    };
    if (!a.ViajeQueAbrio.isEmpty()) {
        if (!viaje(a.ViajeQueAbrio).empty())
            rotas << QStringLiteral("trip %1, opened by the annulled transfer, still there")
                         .arg(a.ViajeQueAbrio);
        if (Numero("SELECT COUNT(*) FROM MV_APLICACION WHERE TC = '  TR' AND IDCOMPROBANTE = '" +
                   a.Comprobante + "'") > 0)
            rotas << QStringLiteral("the link of the annulled transfer to trip %1 still there")
                         .arg(a.ViajeQueAbrio);
    }
    if (!a.ViajeQueContinuo.isEmpty()) {
        const Filas v = viaje(a.ViajeQueContinuo);
        if (v.empty())
            rotas << QStringLiteral("trip %1, continued by the annulled transfer, gone")
                         .arg(a.ViajeQueContinuo);
        else if (v[0][0].ToText() != QLatin1String("open"))
            rotas << QStringLiteral("trip %1, continued by the annulled transfer, left %2")
                         .arg(a.ViajeQueContinuo, v[0][0].ToText());
    }
    // The history of each group the voucher moved, without it: the balance after every later voucher
    // (an over-receipt's balancing rows aside, as rule 3 has them).
    QMap<QString, QSet<QString>> porDeposito;  // deposit -> keys
    for (auto it = a.Previo.Grupos.cbegin(); it != a.Previo.Grupos.cend(); ++it) {
        const QString orden = it.key().section('|', 1, 1);
        if (orden == QLatin1String("-") || orden == QLatin1String("*")) continue;
        porDeposito[it.key().section('|', 0, 0)].insert(it.key());
    }
    const QString resto =
        "LTRIM(B.IdArticulo) + '|' + LTRIM(B.IdUnidad) + '|' + " + kLote + " + '|' + " + kSerie;
    for (auto dep = porDeposito.cbegin(); dep != porDeposito.cend(); ++dep) {
        const QString clave =
            "LTRIM(B.IdDeposito) + '|' + CASE WHEN B.Tc_Origen = '  OC' THEN "
            "B.IdComprobante_Origen ELSE '-' END + '|' + " +
            resto;
        struct Saldo {
            double cantidad = 0, base = 0, antesCantidad = 0, antesBase = 0;
            bool sinBase = false;
            bool roto = false;
        };
        QMap<QString, Saldo> saldos;
        QString comprobante;
        const auto revisa = [&](const QString& tras) {
            for (auto it = saldos.begin(); it != saldos.end(); ++it) {
                Saldo& g = it.value();
                if (g.roto) continue;
                const bool cantidad = g.cantidad < std::min(0.0, g.antesCantidad) - kCero;
                const bool base = !g.sinBase && g.base < std::min(0.0, g.antesBase) - kCero;
                if (cantidad || base) {
                    g.roto = true;
                    rotas << QStringLiteral(
                                 "%1: without %2 it stood at %3 (base %4) after %5, before it %6 (base %7)")
                                 .arg(it.key(), a.Comprobante, N(g.cantidad),
                                      g.sinBase ? QStringLiteral("unknown") : N(g.base), tras,
                                      N(g.antesCantidad), N(g.antesBase));
                }
            }
        };
        for (const auto& f :
             Lee("SELECT B.Id, B.TC + B.IdComprobante, " + clave + ", B.Cantidad, B.BASEUD FROM " +
                 transferencia::FilasConBase(QString(), "S.Anulado = 0 AND S.IdDeposito = '" +
                                                            dep.key().rightJustified(4) + "' AND NOT " +
                                                            kCompensacion) +
                 " ORDER BY B.Id")) {
            if (!dep.value().contains(f[2].ToText())) continue;
            const bool despues = f[0].ToDouble() > static_cast<double>(a.PrimeraFila);
            const QString cpte = f[1].ToText();
            // The balance is read between vouchers, not inside one.
            if (despues && cpte != comprobante && !comprobante.isEmpty()) revisa(comprobante);
            if (despues) comprobante = cpte;
            Saldo& g = saldos[f[2].ToText()];
            g.cantidad += f[3].ToDouble();
            g.base += f[4].ToDouble();
            if (f[4].IsNull()) g.sinBase = true;
            if (!despues) {
                g.antesCantidad = g.cantidad;
                g.antesBase = g.base;
            }
        }
        if (!comprobante.isEmpty()) revisa(comprobante);
    }
    return rotas;
}

QStringList Regla9(const Foto& antes, const Foto& despues, Dia& d) {
    QStringList rotas;
    // The deposits whose orders' goods the action changed, each read once.
    QMap<QString, QStringList> tenidos;  // deposit -> keys held above zero
    QSet<QString> cambiados;
    for (auto it = despues.Grupos.cbegin(); it != despues.Grupos.cend(); ++it) {
        const QString orden = it.key().section('|', 1, 1);
        if (orden == QLatin1String("-") || orden == QLatin1String("*")) continue;
        const Foto::Grupo& g = it.value();
        const Foto::Grupo v = antes.Grupos.value(it.key());
        if (std::abs(g.Cantidad - v.Cantidad) > kCero || std::abs(g.Base - v.Base) > kCero)
            cambiados.insert(it.key().section('|', 0, 0));
        if (g.Cantidad > kCero || (!g.SinBase && g.Base > kCero))
            tenidos[it.key().section('|', 0, 0)] << it.key();
    }
    // Goods of an order the orders' table does not hold (another program's) are not the transfer's.
    QSet<QString> ordenes;
    for (const auto& f : Lee("SELECT IDCOMPROBANTE FROM C_MV_CPTE")) ordenes.insert(f[0].ToText());
    for (auto dep = tenidos.cbegin(); dep != tenidos.cend(); ++dep) {
        if (!cambiados.contains(dep.key())) continue;
        const qsizetype desde = d.operador.Mensajes.size();
        QSet<QString> listadas;
        QSet<QString> enViaje;
        const QMap<QString, double> ofrece = LoQueOfrece(d, dep.key(), listadas, enViaje);
        for (const QString& m : d.operador.Desde(desde))
            if (m.startsWith(QStringLiteral("unexpected")) || m.startsWith(QStringLiteral("dialog ")))
                rotas << "the list of deposit " + dep.key() + " met " + m;
        for (const QString& k : dep.value()) {
            const QString orden = k.section('|', 1, 1);
            if (!ordenes.contains(orden)) continue;
            const QString articulo = k.section('|', 2, 2);
            const Foto::Grupo g = despues.Grupos.value(k);
            const QString tiene = QStringLiteral("holds %1 (base %2)")
                                      .arg(N(g.Cantidad), g.SinBase ? QStringLiteral("unknown") : N(g.Base));
            if (!listadas.contains(orden))
                rotas << QStringLiteral("%1 %2: the order list of deposit %3 does not list order %4")
                             .arg(k, tiene, dep.key(), orden);
            else if (!ofrece.contains(orden + "|" + articulo))
                rotas << QStringLiteral("%1 %2: order %3 listed by deposit %4 has no line of article %5")
                             .arg(k, tiene, orden, dep.key(), articulo);
            // An order on an open trip goes by that trip alone, whose lines propose what the trip
            // carries: the rest of what the deposit holds of it is offered once the trip is done.
            else if (ofrece.value(orden + "|" + articulo) < kCero && !enViaje.contains(orden))
                rotas << QStringLiteral("%1 %2: order %3's line of article %4 offers %5")
                             .arg(k, tiene, orden, articulo, N(ofrece.value(orden + "|" + articulo)));
        }
    }
    return rotas;
}

QStringList DiceLoQueTiene(const QMap<QString, double>& dice, const QMap<QString, double>& tiene,
                           const QString& formato) {
    QStringList rotas;
    QSet<QString> claves(dice.keyBegin(), dice.keyEnd());
    for (auto it = tiene.cbegin(); it != tiene.cend(); ++it) claves.insert(it.key());
    QStringList ordenadas(claves.begin(), claves.end());
    ordenadas.sort();
    for (const QString& k : ordenadas)
        if (std::abs(dice.value(k) - tiene.value(k)) > kCero)
            rotas << QString(formato).arg(k, N(dice.value(k)), N(tiene.value(k)));
    return rotas;
}

QStringList Regla10(const Accion& a, Dia& d) {
    if (a.Como != Accion::Grabada || a.Anulacion || a.OtroPrograma || a.Comprobante.isEmpty()) return {};
    // A trip's closing that wrote no transfer has nothing to read back.
    if (Numero("SELECT COUNT(*) FROM V_MV_STOCK WHERE TC = '" + a.Tc + "' AND IdComprobante = '" +
               a.Comprobante + "'") == 0)
        return {};
    const qsizetype desde = d.operador.Mensajes.size();
    QStringList rotas =
        a.Tc == QLatin1String("  IR") ? LeeRecepcionGrabada(a, d) : LeeTransferenciaGrabada(a, d);
    for (const QString& m : d.operador.Desde(desde))
        if (m.startsWith(QStringLiteral("unexpected")) || m.startsWith(QStringLiteral("dialog ")))
            rotas << "reading it back met " + m;
    return rotas;
}

}  // namespace dia
