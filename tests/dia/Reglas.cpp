// The stock's rules, read with SQL. Groups are counted as the transfer's readings count them (a
// row that records no base quantity converted by the article's equivalence; unknown without one).
#include "Dia.h"
#include "SesionPrueba.h"
#include "transfer/Existencias.h"
#include "vouchers/Stock.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

namespace dia {

namespace {

// The session tests' own connection helpers.
struct Sql : prueba::SesionPrueba {
    using SesionPrueba::Ejecuta;
    using SesionPrueba::LeeFilas;
};

// Half the database's last decimal: figures kept to four decimals (and their sums) compare exactly,
// so a group at -0.0001 is below zero.
constexpr double kCero = 0.00005;

QString N(double v) {
    return QString::number(std::abs(v) < kCero ? 0 : v, 'g', 10);
}

// A lot, serial or size as the database's collation compares it: without regard to letter case and
// blanks (the embedded engine compares text case-sensitively; SQL Server, whose data this is, not).
QString Pliega(const QString& columna) {
    return "UPPER(LTRIM(RTRIM(ISNULL(" + columna + ", ''))))";
}
// A lot another program joined to its serial by the character 255 (or left with the mark after it)
// is the lot before the mark and, on an article that takes serials with its serial column blank, the
// serial after it; an article without serials holds none, wherever a serial was written.
const QString kMarca = QStringLiteral("CHARINDEX(CHAR(255), B.NroLote)");
const QString kTrasLaMarca =
    "LTRIM(RTRIM(REPLACE(SUBSTRING(B.NroLote, " + kMarca + " + 1, 25), CHAR(255), '')))";
const QString kLote =
    Pliega("CASE WHEN " + kMarca + " > 0 THEN LEFT(B.NroLote, " + kMarca + " - 1) ELSE B.NroLote END");
const QString kSerie =
    "CASE WHEN ISNULL((SELECT MAX(ISNULL(MSD.USASERIE, 0)) FROM V_MA_ARTICULOS MSD WHERE MSD.IDARTICULO = "
    "B.IdArticulo), 0) <> 1 THEN '' WHEN " +
    kMarca + " > 0 AND " + kTrasLaMarca + " <> '' AND LTRIM(RTRIM(ISNULL(B.NroSerie, ''))) = '' THEN UPPER(" +
    kTrasLaMarca + ") ELSE " + Pliega(QStringLiteral("B.NroSerie")) + " END";
// The same as the database's own views group it: its raw text (letter case and trailing blanks,
// which the collation ignores, aside; leading blanks counting), Null a group of its own apart from a
// blank.
QString Cruda(const QString& columna) {
    return "ISNULL('=' + UPPER(RTRIM(" + columna + ")), '~')";
}
const QString kLoteCrudo = Cruda(QStringLiteral("B.NroLote"));
const QString kSerieCruda = Cruda(QStringLiteral("B.NroSerie"));

// The over-receipts the day saw saved: "reception|note|differences deposit|receiving deposit" for
// each deposit the operator chose for a note's differences (where the day cannot tell which
// dialog was the note's, each deposit chosen in that save).
QStringList excesos;

// A list of texts as SQL literals.
QString EnLista(const QStringList& l) {
    QStringList t;
    for (const QString& x : l) t << "'" + QString(x).replace('\'', QStringLiteral("''")) + "'";
    return t.isEmpty() ? QStringLiteral("('')") : "(" + t.join(", ") + ")";
}

// The rows of this program's over-receipts: a reception's row below zero in the deposit the
// operator chose for a note's differences, of a note's line whose units that reception took into
// its receiving deposit beyond what the line sent. They balance the received goods, as the
// reception's differences must, and may leave that deposit below zero. Another program's rows
// below zero (a balancing row, the out-row of interleaved vouchers) are none of them, nor rows of
// another line, deposit or reception.
QString Compensacion() {
    return "(S.TC = '  IR' AND S.Cantidad < 0 AND EXISTS (SELECT 1 FROM V_MV_STOCK R WHERE R.TC = S.TC AND "
           "R.IdComprobante = S.IdComprobante AND R.IdComprobante_Origen = S.IdComprobante_Origen AND "
           "R.IdArticulo = S.IdArticulo AND UPPER(RTRIM(R.IdUnidad)) = UPPER(RTRIM(S.IdUnidad)) AND "
           "R.IdDeposito <> S.IdDeposito AND R.Cantidad > 0 AND R.Anulado = 0 AND R.IdComprobante + '|' + "
           "R.IdComprobante_Origen + '|' + LTRIM(S.IdDeposito) + '|' + LTRIM(R.IdDeposito) IN " +
           EnLista(excesos) +
           " AND (SELECT SUM(T.Cantidad) FROM V_MV_STOCK T WHERE T.TC = R.TC AND T.IdComprobante = "
           "R.IdComprobante AND T.IdComprobante_Origen = R.IdComprobante_Origen AND T.IdArticulo = "
           "R.IdArticulo AND UPPER(RTRIM(T.IdUnidad)) = UPPER(RTRIM(R.IdUnidad)) AND T.IdDeposito = "
           "R.IdDeposito AND T.Anulado = 0) > (SELECT ISNULL(SUM(L.Cantidad), 0) FROM V_MV_CPTEINSUMOS L "
           "WHERE L.TC = '  RM' AND L.IDCOMPROBANTE = R.IdComprobante_Origen AND L.IdArticulo = "
           "R.IdArticulo AND UPPER(RTRIM(L.IdUnidad)) = UPPER(RTRIM(R.IdUnidad)))))";
}

// The row of a weighed line's over-receipt of weight: fewer pieces received than the note sent but
// more weight (2 of 4 cheeses sent at 18 kg, received weighing 18.5 kg) sends the differences the
// pieces missing and the weight less (2 pieces, -0.5 kg), so that what was sent is what was received
// plus the differences in pieces and in kilos alike. It balances the weight received, as an
// over-receipt's rows balance the units received, and may leave the differences deposit below zero
// in base units (only there, the deposit chosen for the note's differences, not the one received
// into: its pieces are what the note sent and were not received).
QString CompensacionDePeso() {
    QStringList donde;
    for (const QString& x : excesos) donde << x.section('|', 0, 2);
    return "(B.TC = '  IR' AND B.Cantidad >= 0 AND B.BASEUD < 0 AND B.IdComprobante + '|' + "
           "B.IdComprobante_Origen + '|' + LTRIM(B.IdDeposito) IN " +
           EnLista(donde) +
           " AND B.IdArticulo IN (SELECT IDARTICULO FROM V_MA_ARTICULOS WHERE ISNULL(PESABLE, 0) <> 0))";
}

// A transfer's row of differences, told apart from its own rows.
const QString kFilaDiferencia = QStringLiteral("ISNULL(CONTROLADOPOR, '') = 'DIFERENCIA DE TRANSFERENCIA'");

// Each group twice: of an order's goods (rows of no order as one more "-"), and of everything the
// deposit holds ("*"), as other programs' rows of no order count there. `crudo`: a lot and serial
// by their raw text as the database's views group them (letter case and trailing blanks aside,
// leading blanks counting, Null apart), the deposit's groups without the unit as
// `STK_SERIES_Y_LOTES` has them. `sinBase`: rows whose base units are left out.
QMap<QString, Foto::Grupo> Grupos(const QString& condicion, bool crudo = false,
                                  const QString& sinBase = QStringLiteral("1 = 0")) {
    const QString lote = crudo ? kLoteCrudo : kLote;
    const QString serie = crudo ? kSerieCruda : kSerie;
    const QString resto =
        "LTRIM(B.IdArticulo) + '|' + LTRIM(B.IdUnidad) + '|' + " + lote + " + '|' + " + serie;
    const QString porOrden =
        "LTRIM(B.IdDeposito) + '|' + CASE WHEN B.Tc_Origen = '  OC' THEN "
        "B.IdComprobante_Origen ELSE '-' END + '|' + " +
        resto;
    const QString porDeposito = "LTRIM(B.IdDeposito) + '|*|' + " +
                                (crudo ? "LTRIM(B.IdArticulo) + '|' + " + lote + " + '|' + " + serie : resto);
    QMap<QString, Foto::Grupo> m;
    for (const QString& clave : {porOrden, porDeposito})
        for (const auto& f :
             Lee("SELECT " + clave + ", SUM(B.Cantidad), SUM(CASE WHEN " + sinBase +
                 " THEN 0 ELSE B.BASEUD END), SUM(CASE WHEN B.BASEUD IS NULL THEN 1 ELSE 0 END) FROM " +
                 ConBase(condicion) + " GROUP BY " + clave))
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
QMap<QString, int>& Excusas() {
    static QMap<QString, int> veces;
    return veces;
}

QString LoteLeido() {
    return kLote;
}

QString ConBase(const QString& condicion) {
    // A row that records its base units (CantidadUD neither 0 nor Null), or moves nothing, says
    // them. Otherwise they are its quantity converted by the article's equivalence into the unit
    // the row names as its base or, naming none, the one an equivalence of its own unit pairs it
    // with (its unit as IDUNIDAD first); no equivalence, no base known. One IDUNIDAD_EQUIV holds
    // Coeficiente IDUNIDAD.
    const QString equivalencia = QStringLiteral(
        "(SELECT MIN(E.Coeficiente) FROM S_TA_EQUIV E WHERE E.IdArticulo = %1.IdArticulo AND "
        "UPPER(RTRIM(E.IDUNIDAD)) = %2 AND UPPER(RTRIM(E.IDUNIDAD_EQUIV)) = %3 AND ISNULL(E.Coeficiente, 0) "
        "<> 0)");
    const QString pareja = QStringLiteral(
        "(SELECT MIN(UPPER(RTRIM(E.%1))) FROM S_TA_EQUIV E WHERE E.IdArticulo = S.IdArticulo AND "
        "UPPER(RTRIM(E.%2)) = UPPER(RTRIM(S.IdUnidad)) AND UPPER(RTRIM(E.IDUNIDAD)) <> "
        "UPPER(RTRIM(E.IDUNIDAD_EQUIV)) AND ISNULL(E.Coeficiente, 0) <> 0)");
    const QString dice = QStringLiteral("(ISNULL(S.CantidadUD, 0) <> 0 OR S.Cantidad = 0)");
    const QString destino =
        "CASE WHEN " + dice +
        " THEN ISNULL(NULLIF(UPPER(LTRIM(RTRIM(ISNULL(S.IdUnidadBase, '')))), ''), "
        "UPPER(LTRIM(RTRIM(S.IdUnidad)))) WHEN LTRIM(RTRIM(ISNULL(S.IdUnidadBase, ''))) <> '' "
        "THEN UPPER(RTRIM(S.IdUnidadBase)) ELSE COALESCE(" +
        pareja.arg(QStringLiteral("IDUNIDAD_EQUIV"), QStringLiteral("IDUNIDAD")) + ", " +
        pareja.arg(QStringLiteral("IDUNIDAD"), QStringLiteral("IDUNIDAD_EQUIV")) + ") END";
    const QString divide = equivalencia.arg(QStringLiteral("D"), QStringLiteral("UPPER(RTRIM(D.IdUnidad))"),
                                            QStringLiteral("D.DESTINO"));
    const QString multiplica = equivalencia.arg(QStringLiteral("D"), QStringLiteral("D.DESTINO"),
                                                QStringLiteral("UPPER(RTRIM(D.IdUnidad))"));
    const QString base =
        "CASE WHEN D.DICE = 1 THEN ISNULL(D.CantidadUD, 0) WHEN D.DESTINO IS NULL THEN NULL "
        "WHEN D.DESTINO = UPPER(RTRIM(D.IdUnidad)) THEN D.Cantidad WHEN " +
        divide + " IS NOT NULL THEN CAST(ROUND(D.Cantidad / " + divide +
        ", 4) AS decimal(18,4)) ELSE CAST(ROUND(D.Cantidad * " + multiplica + ", 4) AS decimal(18,4)) END";
    return "(SELECT D.*, " + base + " AS BASEUD, LTRIM(D.DESTINO) AS UNIDADUD FROM (SELECT S.*, CASE WHEN " +
           dice + " THEN 1 ELSE 0 END AS DICE, " + destino + " AS DESTINO FROM V_MV_STOCK S WHERE " +
           condicion + ") D) B";
}

QMap<QString, TenidoDelDia> LoQueTieneElViaje(const QString& viaje, const QString& deposito) {
    QMap<QString, TenidoDelDia> tiene;
    // The transfer that opened it (its first link), and those made on it since.
    const Filas abre =
        Lee("SELECT IDCOMPROBANTE FROM MV_APLICACION WHERE TC = '  TR' AND TCO_ORIGEN = '  VJ' AND "
            "IDCOMPROBANTE_ORIGEN = '" +
            viaje + "' ORDER BY Id");
    const QString abrio = abre.empty() ? QString() : Texto(abre[0][0]);
    const QString suya =
        "(%1.TC = '  TR' AND (%1.IdComprobante = '" + abrio + "' OR %1.IDVIAJE = '" + viaje + "'))";
    const QString dep = deposito.trimmed().rightJustified(4);
    const QString unidad = QStringLiteral("UPPER(LTRIM(RTRIM(ISNULL(B.IdUnidad, ''))))");
    const QString grupo =
        "B.IdComprobante_Origen, UPPER(LTRIM(RTRIM(B.IdArticulo))), " + unidad + ", " + kLote + ", " + kSerie;
    for (const auto& f :
         Lee("SELECT " + grupo + ", SUM(CASE WHEN " + suya.arg(QStringLiteral("B")) +
             " THEN B.Cantidad ELSE 0 END), SUM(B.Cantidad) FROM " +
             ConBase(
                 "S.Anulado = 0 AND S.IdDeposito = '" + dep +
                 "' AND S.Tc_Origen = '  OC' AND S.IdComprobante_Origen IN (SELECT T.IdComprobante_Origen "
                 "FROM V_MV_STOCK T WHERE T.Anulado = 0 AND T.IdDeposito = '" +
                 dep + "' AND " + suya.arg(QStringLiteral("T")) + ")") +
             " GROUP BY " + grupo)) {
        const double queda = std::min(f[5].ToDouble(), f[6].ToDouble());
        if (!(queda > kCero)) continue;
        TenidoDelDia& t = tiene[Texto(f[0]) + "|" + Texto(f[1]) + "|" + Texto(f[2])];
        t.Cantidad += queda;
        t.ConGrupo = t.ConGrupo || !Texto(f[3]).isEmpty() || !Texto(f[4]).isEmpty();
    }
    return tiene;
}

// Each row a query reads, its fields as text joined by `separador`.
QStringList FilasEnTexto(const QString& sql, QChar separador = u' ') {
    QStringList filas;
    for (const auto& f : Lee(sql)) {
        QStringList t;
        for (const auto& v : f) t << Texto(v);
        filas << t.join(separador);
    }
    return filas;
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
    for (const QString& sql : lecturas) foto.Escrito << FilasEnTexto(sql, u'|');
    foto.Escrito.sort();
    foto.Grupos = Grupos(QStringLiteral("S.Anulado = 0"));
    foto.SinCompensar = Grupos("S.Anulado = 0 AND NOT " + Compensacion(), false, CompensacionDePeso());
    foto.Vistas = Grupos(QStringLiteral("S.Anulado = 0"), true);
    foto.VistasSinCompensar = Grupos("S.Anulado = 0 AND NOT " + Compensacion(), true, CompensacionDePeso());
    return foto;
}

void Dia::TerminaPaso(const Accion& a, const Foto& antes, qsizetype desde) {
    Pasos.push_back({a, antes, TomaFoto(), operador.Desde(desde), desde});
    AntesDelUltimo = Pasos.back().despues;
    DesdeElUltimo = operador.Mensajes.size();
}

Foto GruposDe(const QString& tc, const QString& comprobante) {
    Foto foto;
    foto.Grupos = Grupos("S.Anulado = 0 AND S.TC = '" + tc + "' AND S.IdComprobante = '" + comprobante + "'");
    foto.Vistas =
        Grupos("S.Anulado = 0 AND S.TC = '" + tc + "' AND S.IdComprobante = '" + comprobante + "'", true);
    return foto;
}

QStringList Regla1(const Accion& a, const Foto& antes, const Foto& despues, const QStringList& mensajes) {
    QStringList rotas;
    // Whatever did not save (refused, or left by the operator's No) wrote nothing.
    if (a.Como == Accion::Grabada) return rotas;
    const QSet<QString> viejas(antes.Escrito.begin(), antes.Escrito.end());
    const QSet<QString> nuevas(despues.Escrito.begin(), despues.Escrito.end());
    for (const QString& f : despues.Escrito)
        if (!viejas.contains(f) &&
            !(a.Exporto && f.startsWith(QLatin1String("orden|")) &&
              f.contains(QLatin1String("|EN COLECTORA|"))) &&
            // Another program's rows written while the question was open.
            !(!a.Carrera.isEmpty() && f.contains("|" + a.Carrera + "|")))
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

// What a note's line sends, entry by entry ("LOT|SERIAL", letter case and blanks aside -> units),
// read here on its own rather than with the posting's reader, so that a fault in that reader cannot
// move what was sent along with what was received. The lists are entries between bars, "-" a blank
// one; another program's marked form ends an entry with the character 255, or joins a lot to its
// serial with it (in either list): the lot to its column, the serial to its own. An article that
// takes no serials holds none: what follows the mark is no serial of it. A list that names one lot
// and no serial, in one entry or in every entry, is the whole line's lot; otherwise each entry is
// one unit with its own entry's lot (a blank one, "-", a unit without it wherever it stands; the
// last entry of a quantity with a fraction the fraction; a serial met again goes without it), and
// the units beyond the entries take no lot and no serial. A size line's second list is its sizes'
// quantities (one size alone is the whole line's). The same reading serves what the operator gave
// the lot dialog, one entry a row.
QMap<QString, double> EnviadoPorLaNota(const QString& lotes, const QString& series, double cantidad,
                                       bool talles, bool conSerie) {
    const QChar marca(0xFF);
    const auto entradas = [](const QString& lista) {
        QStringList l = lista.split('|');
        if (!l.isEmpty() && l.first().trimmed().isEmpty()) l.removeFirst();
        if (!l.isEmpty() && l.last().trimmed().isEmpty()) l.removeLast();
        return lista.trimmed().isEmpty() ? QStringList() : l;
    };
    // A control character another program left inside an entry is no part of it: the save writes
    // the entry without it where nobody gives it.
    const auto limpia = [](QString t) {
        t.removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
        const QString x = t.trimmed().toUpper();
        return x == QLatin1String("-") ? QString() : x;
    };
    // An entry read: its lot and its serial (one of them, or both when joined).
    const auto lee = [&](QString e, bool deSeries) -> std::pair<QString, QString> {
        if (e.trimmed().endsWith(marca)) e.remove(e.lastIndexOf(marca), 1);
        const qsizetype p = e.indexOf(marca);
        if (p < 0)
            return deSeries ? std::pair<QString, QString>{QString(), limpia(e)}
                            : std::pair<QString, QString>{limpia(e), QString()};
        return {limpia(e.left(p)), limpia(e.mid(p + 1).remove(marca))};
    };
    QMap<QString, double> m;
    if (!(cantidad > 0)) return m;
    const QStringList l = entradas(lotes);
    const QStringList s = entradas(series);
    if (talles) {
        // Each size its quantity; a size joined to its serial is one unit with it.
        QList<double> q;
        bool cuadran = l.size() == s.size() && !l.isEmpty();
        for (const QString& x : s) {
            bool ok = false;
            q << x.trimmed().toDouble(&ok);
            cuadran = cuadran && ok && q.last() >= 0;
        }
        QSet<QString> distintos;
        for (const QString& x : l) distintos.insert(lee(x, false).first);
        if (cuadran && distintos.size() > 1) {
            double resta = cantidad;
            QSet<QString> tomadas;
            for (qsizetype i = 0; i < l.size() && resta > kCero; ++i) {
                const double u = std::min(q[i], resta);
                if (!(u > kCero)) continue;
                auto [talle, serie] = lee(l[i], false);
                if (!conSerie || tomadas.contains(serie)) serie.clear();
                if (!serie.isEmpty()) tomadas.insert(serie);
                if (!serie.isEmpty() && u > 1) {
                    m[talle + "|" + serie] += 1;
                    m[talle + "|"] += u - 1;
                } else {
                    m[talle + "|" + serie] += u;
                }
                resta -= u;
            }
            if (resta > kCero) m[QStringLiteral("|")] += resta;
            return m;
        }
        return EnviadoPorLaNota(lotes, QString(), cantidad, false, conSerie);
    }
    QStringList lote, serie;
    for (qsizetype i = 0; i < std::max(l.size(), s.size()); ++i) {
        QString x, y;
        if (i < l.size()) std::tie(x, y) = lee(l[i], false);
        if (i < s.size()) {
            const auto [suyo, propia] = lee(s[i], true);
            if (x.isEmpty()) x = suyo;
            if (!propia.isEmpty()) y = propia;
        }
        lote << x;
        serie << (conSerie ? y : QString());
    }
    QSet<QString> distintos;
    bool conSeries = false;
    for (qsizetype i = 0; i < lote.size(); ++i) {
        if (!lote[i].isEmpty()) distintos.insert(lote[i]);
        conSeries = conSeries || !serie[i].isEmpty();
    }
    const QString unico = distintos.size() == 1 ? *distintos.begin() : QString();
    const bool blancos =
        std::any_of(lote.cbegin(), lote.cend(), [](const QString& x) { return x.isEmpty(); });
    if (!conSeries && distintos.size() <= 1 && (unico.isEmpty() || lote.size() <= 1 || !blancos)) {
        // One lot for the whole line.
        m[unico + "|"] += cantidad;
        return m;
    }
    // Each unit takes its own entry's lot; beyond the lists no entry names one.
    double resta = cantidad;
    QSet<QString> tomadas;
    for (qsizetype i = 0; i < lote.size() && resta > kCero; ++i) {
        const double u = std::min(1.0, resta);
        QString y = serie[i];
        if (tomadas.contains(y)) y.clear();
        if (!y.isEmpty()) tomadas.insert(y);
        m[lote[i] + "|" + y] += u;
        resta -= u;
    }
    if (resta > kCero) m[QStringLiteral("|")] += resta;
    return m;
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
                             "ISNULL(A.USATALLE, 0), ISNULL(A.PERECEDERO, 0), ISNULL(A.USASERIE, 0), "
                             "ISNULL(A.USALOTE, 0) FROM V_MV_CPTEINSUMOS L JOIN "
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
        // As the lot dialog shows the note's lists, whether or not the operator opened it.
        const QMap<QString, double> envia = EnviadoComoLoMuestraElDialogo(
            lotes, series, f[3].ToDouble(), l.talles, f[8].ToDouble() != 0, f[9].ToDouble() != 0);
        for (auto e = envia.cbegin(); e != envia.cend(); ++e) l.enviado[e.key()] += e.value();
    }
    for (const auto& f :
         Lee("SELECT S.IdComprobante_Origen, LTRIM(S.IdArticulo), LTRIM(S.IdUnidad), " + Pliega("S.NroLote") +
             ", " + Pliega("S.NroSerie") +
             ", LTRIM(S.IdDeposito), SUM(S.Cantidad) FROM V_MV_STOCK S WHERE S.TC = '  IR' AND "
             "S.IdComprobante = '" +
             a.Comprobante + "' GROUP BY S.IdComprobante_Origen, S.IdArticulo, S.IdUnidad, " +
             Pliega("S.NroLote") + ", " + Pliega("S.NroSerie") + ", S.IdDeposito")) {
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
    // The note lines that name each serial ("article|SERIAL").
    QMap<QString, QSet<QString>> nombradaPor;
    for (auto it = lineas.cbegin(); it != lineas.cend(); ++it)
        for (auto x = it->enviado.cbegin(); x != it->enviado.cend(); ++x)
            if (!x.key().section('|', 1).isEmpty())
                nombradaPor[it.key().section('|', 1, 1) + "|" + x.key().section('|', 1)].insert(it.key());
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
        // The one lot the note names for every unit: a unit whose serial the note cannot tell (the
        // units received took none of the note's serials) goes to the differences with that lot alone.
        QSet<QString> lotesEnviados;
        QSet<QString> seriesEnviadas;
        for (auto x = enviado.cbegin(); x != enviado.cend(); ++x) {
            lotesEnviados.insert(x.key().section('|', 0, 0));
            if (!x.key().section('|', 1).isEmpty()) seriesEnviadas.insert(x.key().section('|', 1));
        }
        bool ninguna = true;
        for (auto x = recibido.cbegin(); x != recibido.cend(); ++x)
            if (x.value() > kCero && seriesEnviadas.contains(x.key().section('|', 1))) ninguna = false;
        const QString unLote =
            lotesEnviados.size() == 1 && ninguna ? *lotesEnviados.begin() + "|" : QStringLiteral("|");
        // A serial another note of the reception names too is one serial: where it went with the
        // other note's unit, this note's unit of it goes without it, under the lot its entry names;
        // so does one a deposit holds (it goes nowhere else).
        QMap<QString, double> repetidas;
        for (auto x = enviado.cbegin(); x != enviado.cend(); ++x) {
            const QString serie = x.key().section('|', 1);
            const QString articulo = it.key().section('|', 1, 1);
            if (!serie.isEmpty() && (nombradaPor.value(articulo + "|" + serie).size() > 1 ||
                                     SerieTenida(articulo, serie, a.Comprobante)))
                repetidas[x.key().section('|', 0, 0) + "|"] += x.value();
        }
        for (auto e = diferencias.cbegin(); e != diferencias.cend(); ++e) {
            if (e.value() < kCero || e.key() == QLatin1String("|") || e.key() == unLote) continue;
            const double queda =
                enviado.value(e.key()) + repetidas.value(e.key()) - std::max(0.0, recibido.value(e.key()));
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
        const QString filas = ConBase("S.TC = '  TR' AND S.IdComprobante = '" + a.Comprobante + "'");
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

QStringList Regla3(const Accion& a, const Foto& antes, const Foto& despues) {
    QStringList rotas;
    // What another program wrote is a state of its own, which the rule does not judge: it judges
    // what this program did.
    if (a.OtroPrograma) return rotas;
    // As the program reads lots (letter case and blanks aside), and as the database's views group
    // them (another program's lot without this program's leading blanks is a group of its own
    // there): neither below zero. `sin` and `previoSin` leave this program's over-receipt rows out.
    const auto revisa = [&](const QMap<QString, Foto::Grupo>& ahora, const QMap<QString, Foto::Grupo>& sin,
                            const QMap<QString, Foto::Grupo>& previo,
                            const QMap<QString, Foto::Grupo>& previoSin,
                            const QMap<QString, Foto::Grupo>& suyos, const QString& como) {
        // A deposit-wide group's orders, each as written: none that changed is below zero and lower
        // than it stood, and the goods of no order no lower than they stood (this program takes
        // none of them but its over-receipt rows). (An order holding a group, or a spelling, that
        // another order's rows, written by another program, sent below zero deposit-wide gives what
        // it holds of it: each order's goods are read apart.) As the views group it, the deposit-wide
        // key has no unit.
        const auto ordenesSanas = [&](const QString& clave) {
            bool alguna = false;
            for (auto o = ahora.cbegin(); o != ahora.cend(); ++o) {
                const QString k = o.key();
                if (k.section('|', 1, 1) == QLatin1String("*") ||
                    k.section('|', 0, 0) != clave.section('|', 0, 0) ||
                    k.section('|', 2, 2) != clave.section('|', 2, 2) ||
                    k.section('|', como.isEmpty() ? 3 : 4) != clave.section('|', 3))
                    continue;
                if (k.section('|', 1, 1) == QLatin1String("-")) {
                    const Foto::Grupo s = sin.value(k);
                    const Foto::Grupo v = previoSin.value(k);
                    if (s.Cantidad < v.Cantidad - kCero ||
                        (!s.SinBase && !v.SinBase && s.Base < v.Base - kCero))
                        return false;
                    continue;
                }
                const Foto::Grupo& v = previo.value(k);
                const Foto::Grupo& g = o.value();
                if (std::abs(g.Cantidad - v.Cantidad) <= kCero && std::abs(g.Base - v.Base) <= kCero)
                    continue;
                alguna = true;
                if ((g.Cantidad < -kCero && g.Cantidad < v.Cantidad - kCero) ||
                    (!g.SinBase && !v.SinBase && g.Base < -kCero && g.Base < v.Base - kCero))
                    return false;
            }
            return alguna;
        };
        for (auto it = ahora.cbegin(); it != ahora.cend(); ++it) {
            const Foto::Grupo& g = it.value();
            if (it.key().section('|', 1, 1) == QLatin1String("-")) continue;
            if (it.key().section('|', 1, 1) == QLatin1String("*") && ordenesSanas(it.key())) continue;
            const bool cantidad = g.Cantidad < -kCero;
            const bool base = !g.SinBase && g.Base < -kCero;
            if (!cantidad && !base) continue;
            // Put there by this program's over-receipt rows (in base units, a weight's too).
            const Foto::Grupo s = sin.value(it.key());
            const bool sinCantidad = s.Cantidad < -kCero;
            const bool sinBaseBajo = !s.SinBase && s.Base < -kCero;
            if (!sinCantidad && !sinBaseBajo) {
                ++Excusas()[QStringLiteral("rule 3: a group below zero by an over-receipt's own rows")];
                continue;
            }
            // An annulment that took out of the group exactly what its voucher's rows had brought:
            // where that leaves it below zero, rule 8 judges the group's history without them (it
            // may stand where it stood before the voucher, another program's rows below zero).
            if (a.Anulacion && a.Como == Accion::Grabada && suyos.contains(it.key())) {
                const Foto::Grupo v = previo.value(it.key());
                const Foto::Grupo m = suyos.value(it.key());
                if (std::abs(g.Cantidad - v.Cantidad + m.Cantidad) <= kCero &&
                    (g.SinBase || v.SinBase || std::abs(g.Base - v.Base + m.Base) <= kCero)) {
                    ++Excusas()[QStringLiteral("rule 3: an annulment's group below zero left to rule 8")];
                    continue;
                }
            }
            // The rest standing there before, and no lower now: only what is below zero is judged.
            // Boxes taken from a way whose units another program sent below zero leave those
            // units where they stood, and the boxes it still holds are not below zero.
            const Foto::Grupo v = previoSin.value(it.key());
            if ((!sinCantidad || s.Cantidad >= v.Cantidad - kCero) &&
                (!sinBaseBajo || v.SinBase || s.Base >= v.Base - kCero)) {
                ++Excusas()[QStringLiteral("rule 3: a group below zero before, no lower now")];
                continue;
            }
            rotas << QStringLiteral("%1%2: quantity %3, base %4")
                         .arg(it.key(), como, N(g.Cantidad),
                              g.SinBase ? QStringLiteral("unknown") : N(g.Base));
        }
    };
    revisa(despues.Grupos, despues.SinCompensar, antes.Grupos, antes.SinCompensar, a.Previo.Grupos,
           QString());
    // As the views group them, what this program's save or annulment did: another program that
    // takes a lot held with leading blanks writing it without them sends its own spelling below
    // zero, in this action's race too.
    if (rotas.isEmpty()) {
        QMap<QString, Foto::Grupo> vistas = despues.Vistas;
        QMap<QString, Foto::Grupo> sin = despues.VistasSinCompensar;
        if (!a.Carrera.isEmpty())
            for (const auto& [k, g] : GruposDe(QStringLiteral("  FC"), a.Carrera).Vistas.asKeyValueRange())
                for (auto* m : {&vistas, &sin}) {
                    (*m)[k].Cantidad -= g.Cantidad;
                    (*m)[k].Base -= g.Base;
                }
        revisa(vistas, sin, antes.Vistas, antes.VistasSinCompensar, a.Previo.Vistas,
               QStringLiteral(" (the lot's raw text, as the database's views group it)"));
    }
    // The rows that show it: each deposit's and article's, as written.
    QSet<QString> vistos;
    for (const QString& r : QStringList(rotas)) {
        const QString deposito = r.section('|', 0, 0);
        const QString articulo = r.section('|', 2, 2);
        if (vistos.contains(deposito + "|" + articulo)) continue;
        vistos.insert(deposito + "|" + articulo);
        const QStringList filas = FilasEnTexto(
            "SELECT TC, IdComprobante, '\"' + ISNULL(NroLote, 'NULL') + '\"', Cantidad, "
            "CantidadUD, IdUnidad FROM V_MV_STOCK WHERE Anulado = 0 AND IdDeposito = '" +
            deposito.rightJustified(4) + "' AND LTRIM(IdArticulo) = '" + articulo + "' ORDER BY Id");
        rotas << QStringLiteral("rows of article %1 in deposit %2: %3")
                     .arg(articulo, deposito, filas.join("; "));
    }
    return rotas;
}

QStringList Regla4() {
    QStringList rotas;
    QMap<QString, QStringList> tenedores;
    for (const auto& f :
         Lee("SELECT LTRIM(IdArticulo) + ' ' + " + Pliega("NroSerie") +
             ", LTRIM(IdDeposito), SUM(Cantidad) FROM V_MV_STOCK WHERE Anulado = 0 AND " +
             Pliega("NroSerie") + " <> '' GROUP BY IdArticulo, " + Pliega("NroSerie") + ", IdDeposito")) {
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
    // What another program took while the question was open.
    if (!a.Carrera.isEmpty()) {
        const Foto carrera = GruposDe(QStringLiteral("  FC"), a.Carrera);
        for (auto it = carrera.Grupos.cbegin(); it != carrera.Grupos.cend(); ++it) {
            Foto::Grupo& g = esperado[it.key()];
            g.Cantidad += it.value().Cantidad;
            g.Base += it.value().Base;
            g.SinBase = g.SinBase || it.value().SinBase;
        }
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

// The view's lot as the program reads it: a lot another program joined to a serial by the
// character 255 is what precedes the mark.
static QString LoteSinSerie() {
    return Pliega(QStringLiteral(
        "CASE WHEN CHARINDEX(CHAR(255), NROLOTE) > 0 THEN LEFT(NROLOTE, CHARINDEX(CHAR(255), NROLOTE) - 1) "
        "ELSE NROLOTE END"));
}

QStringList Regla6() {
    QStringList rotas;
    // The balance views against the rows they sum (annulled rows are out of the stock).
    const auto compara = [&rotas](const QString& que, const QString& vista, const QString& filas) {
        QMap<QString, double> v;
        QMap<QString, double> f;
        for (const auto& r : Lee(vista)) v[r[0].ToText()] += r[1].ToDouble();
        for (const auto& r : Lee(filas))
            if (!r[1].IsNull()) f[r[0].ToText()] += r[1].ToDouble();
        QSet<QString> claves(v.keyBegin(), v.keyEnd());
        for (auto it = f.cbegin(); it != f.cend(); ++it) claves.insert(it.key());
        for (const QString& k : claves)
            if (std::abs(v.value(k) - f.value(k)) > kCero)
                rotas << QStringLiteral("%1 %2: view %3, stock %4").arg(que, k, N(v.value(k)), N(f.value(k)));
    };
    const QString sl = "LTRIM(IdDeposito) + '|' + LTRIM(IDARTICULO) + '|' + " + Pliega("NroLote") +
                       " + '|' + " + Pliega("NroSerie");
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
                              ConBase(QStringLiteral("S.Anulado = 0")) + " GROUP BY " + ud;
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
                              r[2].ToText().trimmed() + "|" + r[3].ToText().trimmed().toUpper();
            programa[k] += r[5].ToDouble();
            if (r[6].IsNull()) programaSinBase.insert(k);
            programaUd[k] += r[6].ToDouble();
        }
    QMap<QString, double> vista;
    QMap<QString, double> vistaUd;
    for (const auto& r :
         Lee("SELECT LTRIM(IDDEPOSITO) + '|' + IDCOMPROBANTE_ORIGEN + '|' + LTRIM(IDARTICULO) + "
             "'|' + LTRIM(IDUNIDAD) + '|' + " +
             LoteSinSerie() +
             ", SUM(CANTIDAD), SUM(CANTIDADUD) FROM STK_ARTICULOS_DEPOSITOS_OC GROUP BY IDDEPOSITO, "
             "IDCOMPROBANTE_ORIGEN, IDARTICULO, IDUNIDAD, " +
             LoteSinSerie())) {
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

// The rows a continued trip's transfers wrote where it was continued from.
static QString FilasDelViaje(const Accion& a) {
    return "S.Anulado = 0 AND S.TC = '  TR' AND S.IdDeposito = '" + a.DepositoViaje.rightJustified(4) +
           "' AND (S.IDVIAJE = '" + a.Viaje +
           "' OR S.IdComprobante IN (SELECT A.IDCOMPROBANTE FROM MV_APLICACION A WHERE A.TC = '  TR' AND "
           "A.TCO_ORIGEN = '  VJ' AND A.IDCOMPROBANTE_ORIGEN = '" +
           a.Viaje + "'))";
}

// The groups (per order) a continued trip's rows leave above zero where it was continued from, in
// quantity or known base units; `comoTiene`: as far as the deposit still holds them, and where the
// deposit holds fewer units than the rows leave beside boxes of its own, the trip's boxes' share of
// them by boxes (as the transfer reads a trip: the deposit's other boxes keep theirs).
static QMap<QString, Foto::Grupo> LoQueDejaElViaje(const Accion& a, bool comoTiene) {
    const QMap<QString, Foto::Grupo> queda = Grupos(FilasDelViaje(a));
    const QMap<QString, Foto::Grupo> tiene =
        Grupos("S.Anulado = 0 AND S.IdDeposito = '" + a.DepositoViaje.rightJustified(4) + "'");
    QMap<QString, Foto::Grupo> deja;
    for (auto it = queda.cbegin(); it != queda.cend(); ++it) {
        // Per order only: the deposit-wide group holds other orders' goods too, which are not the
        // trip's.
        if (it.key().contains(QLatin1String("|*|"))) continue;
        const Foto::Grupo t = comoTiene ? tiene.value(it.key()) : it.value();
        const double cantidad = std::min(it.value().Cantidad, t.Cantidad);
        const double base = !comoTiene || it.value().Base < t.Base ? std::min(it.value().Base, t.Base)
                            : t.Cantidad > it.value().Cantidad && it.value().Cantidad >= 0
                                ? std::round(t.Base * it.value().Cantidad / t.Cantidad * 1e4) / 1e4
                                : t.Base;
        if (cantidad > kCero || (!it.value().SinBase && !t.SinBase && base > kCero))
            deja[it.key()] = {cantidad, base, it.value().SinBase || t.SinBase};
    }
    return deja;
}

QStringList Regla7(const Accion& a, const Foto& antes, const Foto& despues) {
    QStringList rotas;
    // An annulment takes back its rows and its trip's, and nothing else: every order's and note's
    // marks stay as they were.
    if (a.Anulacion && a.Como == Accion::Grabada) {
        const auto marcas = [](const Foto& f) {
            QStringList m;
            for (const QString& x : f.Escrito)
                if (x.startsWith(QLatin1String("orden|")) || x.startsWith(QLatin1String("nota|"))) m << x;
            return m;
        };
        const QStringList previas = marcas(antes);
        const QStringList quedan = marcas(despues);
        for (const QString& x : previas)
            if (!quedan.contains(x)) rotas << "the annulment of " + a.Comprobante + " changed mark " + x;
        for (const QString& x : quedan)
            if (!previas.contains(x)) rotas << "the annulment of " + a.Comprobante + " left mark " + x;
    }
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
    // Every order whose goods the transfer moved, the differences included, is marked. Each save
    // marks its orders over whatever mark they had: the steps of two workstations are judged after
    // both ran, so an order the later step moved too carries the later transfer's mark.
    for (const auto& f :
         Lee("SELECT L.IDCOMPROBANTE, L.SECUENCIA, L.CONTROLADOPOR FROM C_MV_CPTEINSUMOS L WHERE "
             "L.IDCOMPROBANTE IN (SELECT S.IdComprobante_Origen FROM V_MV_STOCK S WHERE S.TC = "
             "'  TR' AND S.IdComprobante = '" +
             a.Comprobante + "') AND ISNULL(L.CONTROLADOPOR, '') NOT LIKE '%" + a.Comprobante +
             "%' AND NOT EXISTS (SELECT 1 FROM V_MV_STOCK T WHERE T.TC = '  TR' AND T.Anulado = 0 AND "
             "T.IdComprobante_Origen = L.IDCOMPROBANTE AND L.CONTROLADOPOR = 'RECEPCIONADO|' + "
             "T.IdComprobante + ' TRANSFERENCIA' AND T.Id > (SELECT MAX(U.Id) FROM V_MV_STOCK U WHERE "
             "U.TC = '  TR' AND U.IdComprobante = '" +
             a.Comprobante + "'))"))
        rotas << QStringLiteral("order %1 line %2 not marked by %3 (\"%4\")")
                     .arg(f[0].ToText(), f[1].ToText(), a.Comprobante, Texto(f[2]));
    // A trip the save finished leaves nothing of it where it was continued from: differences kept
    // on the trip (No, or their dialog closed) leave it open.
    if (!a.Viaje.isEmpty() &&
        !Lee("SELECT FECHA_FINALIZACION FROM MV_VIAJES WHERE IDCOMPROBANTE = '" + a.Viaje + "'")
             .at(0)
             .at(0)
             .IsNull()) {
        // What the trip's rows leave there, as far as the deposit still holds it (another program
        // may have taken it since).
        const QMap<QString, Foto::Grupo> queda = LoQueDejaElViaje(a, true);
        for (auto it = queda.cbegin(); it != queda.cend(); ++it)
            rotas << QStringLiteral("finished trip %1 left %2 (base %3) of %4")
                         .arg(a.Viaje, N(it.value().Cantidad), N(it.value().Base), it.key());
    }
    return rotas;
}

// The history of each group an annulled (or refused) transfer moved, without it: the balance after
// every later voucher never below zero and below where it stood before the voucher, where the
// voucher brought something into the group (its going lowers it). A voucher counts
// whole where it ends (its last row of the group), wherever its rows fall among another's. Read as
// the program reads a lot, and as the database's views group it (there only the groups it brought
// something into). The rows that balance an over-receipt are left out (as rule 3 has them) unless
// `todas`.
static QStringList Historia(const Accion& a, bool todas) {
    QStringList rotas;
    for (const bool crudo : {false, true}) {
        const QMap<QString, Foto::Grupo>& suyos = crudo ? a.Previo.Vistas : a.Previo.Grupos;
        QMap<QString, QSet<QString>> porDeposito;  // deposit -> keys
        for (auto it = suyos.cbegin(); it != suyos.cend(); ++it) {
            const QString orden = it.key().section('|', 1, 1);
            if (orden == QLatin1String("-") || orden == QLatin1String("*")) continue;
            // Only where it brought something: taking its rows back out of a group it took goods from
            // only raises that group's history (another program may leave it below zero on its own
            // account), and, as the views group it, another program may leave a spelling below zero
            // that the transfer never put anything into.
            if (it.value().Cantidad <= kCero && it.value().Base <= kCero) continue;
            porDeposito[it.key().section('|', 0, 0)].insert(it.key());
        }
        const QString resto = "LTRIM(B.IdArticulo) + '|' + LTRIM(B.IdUnidad) + '|' + " +
                              (crudo ? kLoteCrudo : kLote) + " + '|' + " + (crudo ? kSerieCruda : kSerie);
        const QString clave =
            "LTRIM(B.IdDeposito) + '|' + CASE WHEN B.Tc_Origen = '  OC' THEN "
            "B.IdComprobante_Origen ELSE '-' END + '|' + " +
            resto;
        for (auto dep = porDeposito.cbegin(); dep != porDeposito.cend(); ++dep) {
            // Each group's vouchers, whole: where each ends, and what it moves.
            struct Movido {
                long long ultima = 0;
                double cantidad = 0, base = 0;
                bool sinBase = false;
            };
            QMap<QString, QMap<QString, Movido>> grupos;  // key -> voucher -> what it moved
            for (const auto& f :
                 Lee("SELECT B.Id, B.TC + B.IdComprobante, " + clave + ", B.Cantidad, B.BASEUD FROM " +
                     ConBase("S.Anulado = 0 AND S.IdDeposito = '" + dep.key().rightJustified(4) +
                             "' AND NOT (S.TC = '  TR' AND S.IdComprobante = '" + a.Comprobante + "')" +
                             (todas ? QString() : " AND NOT " + Compensacion())) +
                     " ORDER BY B.Id")) {
                if (!dep.value().contains(f[2].ToText())) continue;
                Movido& m = grupos[f[2].ToText()][f[1].ToText()];
                m.ultima = static_cast<long long>(f[0].ToDouble());
                m.cantidad += f[3].ToDouble();
                m.base += f[4].ToDouble();
                if (f[4].IsNull()) m.sinBase = true;
            }
            for (auto g = grupos.cbegin(); g != grupos.cend(); ++g) {
                std::vector<std::pair<QString, Movido>> enOrden;
                for (auto m = g.value().cbegin(); m != g.value().cend(); ++m)
                    enOrden.emplace_back(m.key(), m.value());
                std::sort(enOrden.begin(), enOrden.end(),
                          [](const auto& x, const auto& y) { return x.second.ultima < y.second.ultima; });
                double cantidad = 0, base = 0, antesCantidad = 0, antesBase = 0;
                bool sinBase = false;
                bool excusado = false;
                for (const auto& [cpte, m] : enOrden) {
                    cantidad += m.cantidad;
                    base += m.base;
                    sinBase = sinBase || m.sinBase;
                    if (m.ultima < a.PrimeraFila) {
                        antesCantidad = cantidad;
                        antesBase = base;
                        continue;
                    }
                    const bool enCantidad = cantidad < std::min(0.0, antesCantidad) - kCero;
                    const bool enBase = !sinBase && base < std::min(0.0, antesBase) - kCero;
                    if (!enCantidad && !enBase) continue;
                    // Taking back what the voucher took out of a group raises the group at every
                    // point since: only where it brought something in does its going lower it
                    // (below zero by others' rows, the group stood lower still with it).
                    const Foto::Grupo suyo = suyos.value(g.key());
                    if (!(enCantidad && suyo.Cantidad > kCero) && !(enBase && suyo.Base > kCero)) {
                        if (!excusado)
                            ++Excusas()[QStringLiteral(
                                "rule 8: a group the annulled voucher took out of, below zero by others' "
                                "rows, not judged")];
                        excusado = true;
                        continue;
                    }
                    rotas << QStringLiteral(
                                 "%1%2: without %3 it stood at %4 (base %5) after %6, before it %7 (base %8)")
                                 .arg(crudo ? QStringLiteral("as the views group it, ") : QString(), g.key(),
                                      a.Comprobante, N(cantidad),
                                      sinBase ? QStringLiteral("unknown") : N(base), cpte, N(antesCantidad),
                                      N(antesBase));
                    break;
                }
            }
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
    rotas << Historia(a, false);
    return rotas;
}

QStringList Regla9(const Accion& a, const std::vector<Accion>& previas, const Foto& antes,
                   const Foto& despues, Dia& d) {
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
    // A group this program's save left holding boxes without the units they stand for, where it
    // held them with their units before: the save made them so (boxes another program or workstation
    // emptied are a state the program must cope with, not one it makes; moved as they are, they
    // arrive without units where they go, and the boxes without units of the goods, in every
    // deposit, are no more than before). The rows another program wrote while the question was open
    // are not the save's, nor those written during the action's earlier steps (rule 9 reads the
    // whole action).
    Foto carrera;
    for (const QString& numero :
         a.CarrerasAntes + (a.Carrera.isEmpty() ? QStringList() : QStringList{a.Carrera}))
        for (const auto& [k, g] : GruposDe(QStringLiteral("  FC"), numero).Grupos.asKeyValueRange()) {
            carrera.Grupos[k].Cantidad += g.Cantidad;
            carrera.Grupos[k].Base += g.Base;
        }
    const auto vacias = [](const Foto::Grupo& g) {
        return g.Cantidad > kCero && !g.SinBase && g.Base < kCero;
    };
    const auto sinCarrera = [&](const QString& k, Foto::Grupo g) {
        const Foto::Grupo c = carrera.Grupos.value(k);
        g.Cantidad -= c.Cantidad;
        g.Base -= c.Base;
        return g;
    };
    // What the stock held before the save: an annulment another workstation made in an earlier
    // step of the action took its voucher's rows out first.
    QMap<QString, Foto::Grupo> antesDelPaso = antes.Grupos;
    for (auto it = a.AnuladoAntes.Grupos.cbegin(); it != a.AnuladoAntes.Grupos.cend(); ++it) {
        Foto::Grupo& g = antesDelPaso[it.key()];
        g.Cantidad -= it.value().Cantidad;
        g.Base -= it.value().Base;
    }
    // The boxes without units of each order's goods (article, unit, lot, serial), wherever they are.
    QMap<QString, double> vaciasAntes;
    QMap<QString, double> vaciasDespues;
    for (auto it = antesDelPaso.cbegin(); it != antesDelPaso.cend(); ++it)
        if (vacias(it.value())) vaciasAntes[it.key().section('|', 1)] += it.value().Cantidad;
    // Boxes another program emptied while the question was open are boxes without units the save
    // met: moved on as they are (a refused save pressed again), they arrive so where they go.
    for (auto it = carrera.Grupos.cbegin(); it != carrera.Grupos.cend(); ++it) {
        const Foto::Grupo v = antesDelPaso.value(it.key());
        Foto::Grupo con = v;
        con.Cantidad += it.value().Cantidad;
        con.Base += it.value().Base;
        if (!vacias(v) && vacias(con)) {
            ++Excusas()[QStringLiteral(
                "rule 9: boxes another program emptied at the question, moved as they are")];
            vaciasAntes[it.key().section('|', 1)] += con.Cantidad;
        }
    }
    // A continued trip may carry boxes without units among the deposit's boxes that have them (it
    // brought them so, another program having taken their units where they came from): the group
    // shows none without units, yet the trip's boxes hold none, and they leave as they are. They
    // count as boxes without units before the save, as many as the deposit still held. So do those
    // of a trip another workstation continued in an earlier step of the action.
    std::vector<const Accion*> continuadas{&a};
    for (const Accion& p : previas) continuadas.push_back(&p);
    for (const Accion* c : continuadas) {
        if (c->Como != Accion::Grabada || c->Anulacion || c->Viaje.isEmpty()) continue;
        const QMap<QString, Foto::Grupo> llevaba =
            Grupos(FilasDelViaje(*c) + " AND S.IdComprobante <> '" + c->Comprobante + "'");
        for (auto it = llevaba.cbegin(); it != llevaba.cend(); ++it)
            if (!it.key().contains(QLatin1String("|*|")) && vacias(it.value()) &&
                !vacias(antes.Grupos.value(it.key())))
                vaciasAntes[it.key().section('|', 1)] +=
                    std::min(it.value().Cantidad, antes.Grupos.value(it.key()).Cantidad);
    }
    for (auto it = despues.Grupos.cbegin(); it != despues.Grupos.cend(); ++it) {
        const Foto::Grupo g = sinCarrera(it.key(), it.value());
        if (vacias(g)) vaciasDespues[it.key().section('|', 1)] += g.Cantidad;
    }
    for (auto it = despues.Grupos.cbegin(); it != despues.Grupos.cend(); ++it) {
        const QString orden = it.key().section('|', 1, 1);
        if (orden == QLatin1String("-") || orden == QLatin1String("*") || a.OtroPrograma) continue;
        const Foto::Grupo g = sinCarrera(it.key(), it.value());
        const Foto::Grupo v = antesDelPaso.value(it.key());
        const bool cambio = std::abs(g.Cantidad - v.Cantidad) > kCero || std::abs(g.Base - v.Base) > kCero;
        // An annulment that took out of the group exactly what its voucher's rows had brought leaves
        // what the other vouchers' rows make of it: boxes whose units another program took after
        // the voucher brought them stand without them again, and the annulment did not make them so.
        const Foto::Grupo suyo = a.Previo.Grupos.value(it.key());
        const bool deshaceLoSuyo = a.Anulacion &&
                                   std::abs(g.Cantidad - v.Cantidad + suyo.Cantidad) <= kCero &&
                                   std::abs(g.Base - v.Base + suyo.Base) <= kCero;
        const QString bienes = it.key().section('|', 1);
        // Goods whose unit is their base unit: the quantity is their units. Another program's rows
        // may record fewer base units beside them; a line takes its count as its units, and what
        // is left of such a group is that program's record, not boxes the save emptied. Only where
        // such rows stand beside them (of the group's deposit, order, article and unit, recording
        // a base other than their quantity): without them, this program's rows alone left the
        // units short.
        const auto enSuUnidad = [&] {
            const bool es =
                Numero("SELECT COUNT(*) FROM C_MV_CPTEINSUMOS WHERE IDCOMPROBANTE = '" + orden +
                       "' AND LTRIM(IdArticulo) = '" + it.key().section('|', 2, 2) +
                       "' AND UPPER(LTRIM(RTRIM(IdUnidad))) = '" + it.key().section('|', 3, 3).toUpper() +
                       "' AND UPPER(LTRIM(RTRIM(IdUnidad))) = UPPER(LTRIM(RTRIM(IdUnidadBase)))") > 0 &&
                Numero(
                    "SELECT COUNT(*) FROM V_MV_STOCK WHERE Anulado = 0 AND TC NOT IN ('  IR', '  TR') AND "
                    "IdDeposito = '" +
                    it.key().section('|', 0, 0).rightJustified(4) + "' AND IdComprobante_Origen = '" + orden +
                    "' AND LTRIM(IdArticulo) = '" + it.key().section('|', 2, 2) +
                    "' AND UPPER(LTRIM(RTRIM(IdUnidad))) = '" + it.key().section('|', 3, 3).toUpper() +
                    "' AND ISNULL(CantidadUD, Cantidad) <> Cantidad") > 0;
            if (es) ++Excusas()[QStringLiteral("rule 9: goods in their own base unit left with fewer units")];
            return es;
        };
        if (cambio && !deshaceLoSuyo && vacias(g) && !vacias(v) &&
            vaciasDespues.value(bienes) > vaciasAntes.value(bienes) + kCero && !enSuUnidad()) {
            const QStringList filas = FilasEnTexto(
                "SELECT B.TC, B.IdComprobante, B.Cantidad, B.CantidadUD, B.IdUnidadBase, B.BASEUD, "
                "B.UNIDADUD FROM " +
                ConBase("S.Anulado = 0 AND S.IdDeposito = '" + it.key().section('|', 0, 0).rightJustified(4) +
                        "' AND S.IdComprobante_Origen = '" + orden + "' AND LTRIM(S.IdArticulo) = '" +
                        it.key().section('|', 2, 2) + "'") +
                " ORDER BY B.Id");
            rotas << QStringLiteral(
                         "%1 holds %2 without the units they stand for (base %3), which it held with them "
                         "before the save (%4, base %5); its article's rows: %6")
                         .arg(it.key(), N(g.Cantidad), N(g.Base), N(v.Cantidad), N(v.Base), filas.join("; "));
        }
    }
    // Goods of an order the orders' table does not hold (another program's) are not the transfer's.
    QSet<QString> ordenes;
    for (const auto& f : Lee("SELECT IDCOMPROBANTE FROM C_MV_CPTE")) ordenes.insert(f[0].ToText());
    QStringList depositos(cambiados.begin(), cambiados.end());
    depositos.sort();
    for (const QString& deposito : depositos) {
        const QStringList tenidas = tenidos.value(deposito);
        const qsizetype desde = d.operador.Mensajes.size();
        QSet<QString> listadas;
        QSet<QString> enViaje;
        const QMap<QString, double> ofrece = LoQueOfrece(d, deposito, listadas, enViaje);
        // An order the list lists offers something: an emptied order is not listed. The list reads
        // a lot as the lines do (its text before the mark of a marked list, letter case and blanks
        // aside), so no spelling of a lot is let off.
        QMap<QString, double> porOrden;
        for (auto it = ofrece.cbegin(); it != ofrece.cend(); ++it)
            porOrden[it.key().section('|', 0, 0)] += std::max(0.0, it.value());
        for (const QString& orden : listadas)
            if (ordenes.contains(orden) && !enViaje.contains(orden) && porOrden.value(orden) < kCero) {
                QStringList tiene;
                for (auto g = despues.Grupos.cbegin(); g != despues.Grupos.cend(); ++g)
                    if (g.key().startsWith(deposito + "|" + orden + "|"))
                        tiene << g.key().section('|', 2) + " " +
                                     QString::number(g.value().Cantidad, 'g', 17) + " (base " +
                                     QString::number(g.value().Base, 'g', 17) + ")";
                // What the list reads: the database's view, a lot by its raw text.
                QStringList vista;
                for (const auto& f :
                     Lee("SELECT LTRIM(IDARTICULO) + '|' + LTRIM(IDUNIDAD) + '|\"' + "
                         "ISNULL(NROLOTE, '') + '\"', CANTIDAD, CANTIDADUD FROM "
                         "STK_ARTICULOS_DEPOSITOS_OC WHERE IDDEPOSITO = '" +
                         deposito.rightJustified(4) + "' AND IDCOMPROBANTE_ORIGEN = '" + orden + "'"))
                    vista << f[0].ToText() + " " + QString::number(f[1].ToDouble(), 'g', 17) + " (base " +
                                 QString::number(f[2].ToDouble(), 'g', 17) + ")";
                // The rows that show it, lot and serial as written.
                const QStringList filas = FilasEnTexto(
                    "SELECT TC, IdComprobante, ISNULL('\"' + NroLote + '\"', 'NULL'), ISNULL('\"' + "
                    "NroSerie + '\"', 'NULL'), Cantidad, CantidadUD FROM V_MV_STOCK WHERE Anulado = 0 "
                    "AND IdDeposito = '" +
                    deposito.rightJustified(4) + "' AND IdComprobante_Origen = '" + orden + "' ORDER BY Id");
                rotas << QStringLiteral(
                             "the order list of deposit %1 lists order %2, whose lines offer nothing; "
                             "it holds %3; STK_ARTICULOS_DEPOSITOS_OC shows %4; its rows: %5")
                             .arg(deposito, orden,
                                  tiene.isEmpty() ? QStringLiteral("nothing") : tiene.join(", "),
                                  vista.join(", "), filas.join("; "));
            }
        // What the reading the lines and their lot dialogs take from offers of each group (lot,
        // serial, expiry date or size), letter case aside: a line's sum may hide a group it cannot
        // reach behind another group of the same article.
        QStringList suyas;
        for (const QString& k : tenidas)
            if (ordenes.contains(k.section('|', 1, 1)) && !suyas.contains(k.section('|', 1, 1)))
                suyas << k.section('|', 1, 1);
        QMap<QString, std::pair<double, std::optional<double>>> porGrupo;
        if (!suyas.isEmpty())
            for (const auto& r : Lee(transferencia::SelectExistencias(suyas, deposito, nullptr))) {
                auto& g = porGrupo[deposito + "|" + r[0].ToText() + "|" + r[1].ToText().trimmed() + "|" +
                                   r[2].ToText().trimmed() + "|" + r[3].ToText().trimmed().toUpper() + "|" +
                                   r[4].ToText().trimmed().toUpper()];
                g.first += r[5].ToDouble();
                if (!r[6].IsNull()) g.second = g.second.value_or(0) + r[6].ToDouble();
            }
        for (const QString& m : d.operador.Desde(desde))
            if (m.startsWith(QStringLiteral("unexpected")) || m.startsWith(QStringLiteral("dialog ")))
                rotas << "the list of deposit " + deposito + " met " + m;
        for (const QString& k : tenidas) {
            const QString orden = k.section('|', 1, 1);
            if (!ordenes.contains(orden)) continue;
            const QString articulo = k.section('|', 2, 2);
            const Foto::Grupo g = despues.Grupos.value(k);
            const QString tiene = QStringLiteral("holds %1 (base %2)")
                                      .arg(N(g.Cantidad), g.SinBase ? QStringLiteral("unknown") : N(g.Base));
            if (!listadas.contains(orden))
                rotas << QStringLiteral("%1 %2: the order list of deposit %3 does not list order %4")
                             .arg(k, tiene, deposito, orden);
            else if (!ofrece.contains(orden + "|" + articulo))
                rotas << QStringLiteral("%1 %2: order %3 listed by deposit %4 has no line of article %5")
                             .arg(k, tiene, orden, deposito, articulo);
            // An order on an open trip goes by that trip alone, whose lines propose what the trip
            // carries: the rest of what the deposit holds of it is offered once the trip is done.
            else if (ofrece.value(orden + "|" + articulo) < kCero && !enViaje.contains(orden))
                rotas << QStringLiteral("%1 %2: order %3's line of article %4 offers %5")
                             .arg(k, tiene, orden, articulo, N(ofrece.value(orden + "|" + articulo)));
            else if (!enViaje.contains(orden)) {
                const auto grupo = porGrupo.value(k);
                const bool cantidad = grupo.first < g.Cantidad - kCero;
                const bool base = !g.SinBase && g.Base > kCero && grupo.second.has_value() &&
                                  *grupo.second < g.Base - kCero;
                if (cantidad || base)
                    rotas << QStringLiteral(
                                 "%1 %2: the transfer's reading of deposit %3 offers %4 (base %5) of it")
                                 .arg(k, tiene, deposito, N(grupo.first),
                                      grupo.second ? N(*grupo.second) : QStringLiteral("unknown"));
            }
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

namespace {

// What the master says of an article: takes lots, serials, an expiry date, sizes.
struct Clase {
    bool lote = false, serie = false, perecedero = false, talle = false;
};
QMap<QString, Clase> Clases() {
    QMap<QString, Clase> m;
    for (const auto& f : Lee("SELECT LTRIM(IDARTICULO), ISNULL(USALOTE, 0), ISNULL(USASERIE, 0), "
                             "ISNULL(PERECEDERO, 0), ISNULL(USATALLE, 0) FROM V_MA_ARTICULOS"))
        m[f[0].ToText()] = {f[1].ToDouble() != 0, f[2].ToDouble() != 0, f[3].ToDouble() != 0,
                            f[4].ToDouble() != 0};
    return m;
}

QStringList Entradas(const QString& lista) {
    QStringList l = lista.split('|');
    if (!l.isEmpty() && l.first().isEmpty()) l.removeFirst();
    if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
    return lista.isEmpty() ? QStringList() : l;
}

QString SinGuion(const QString& t) {
    return t.trimmed() == QLatin1String("-") ? QString() : t.trimmed().toUpper();
}

// What each lot entry a line's dialog gave takes (lot as `SinGuion` reads it): its own quantity
// where the operator gave each lot one beside it; else a unit each, the last of `cantidad` with a
// fraction the fraction (nothing beyond it).
std::vector<std::pair<QString, double>> UnidadesDeLotes(const LineaDada& l, double cantidad) {
    std::vector<std::pair<QString, double>> e;
    const QStringList lotes = Entradas(l.Lotes);
    const QStringList cantidades = Entradas(l.Cantidades);
    if (!cantidades.isEmpty()) {
        for (qsizetype i = 0; i < lotes.size() && i < cantidades.size(); ++i)
            e.emplace_back(SinGuion(lotes[i]), cantidades[i].toDouble());
        return e;
    }
    double resta = cantidad;
    for (const QString& x : lotes) {
        e.emplace_back(SinGuion(x), std::clamp(resta, 0.0, 1.0));
        resta -= 1;
    }
    return e;
}

// The voucher's rows that took goods in where the operator sent them (a transfer's destination, a
// reception's receiving deposit; not the differences), per "order|article" and, with `porEntrada`,
// per "order|article|lot|serial" as the collation reads them: quantity and base units.
QMap<QString, std::pair<double, double>> Tomado(const Accion& a, const QString& deposito, bool porEntrada) {
    const QString entrada =
        porEntrada ? " + '|' + " + Pliega("NroLote") + " + '|' + " + Pliega("NroSerie") : QString();
    // A transfer's own rows, not its differences'.
    QMap<QString, std::pair<double, double>> m;
    for (const auto& f :
         Lee("SELECT IdComprobante_Origen + '|' + LTRIM(IdArticulo)" + entrada +
             ", SUM(Cantidad), SUM(CantidadUD) FROM V_MV_STOCK WHERE TC = '" + a.Tc +
             "' AND IdComprobante = '" + a.Comprobante + "' AND IdDeposito = '" + deposito.rightJustified(4) +
             "'" + (a.Tc == QLatin1String("  TR") ? " AND NOT " + kFilaDiferencia : QString()) +
             " GROUP BY IdComprobante_Origen + '|' + LTRIM(IdArticulo)" + entrada)) {
        auto& v = m[f[0].ToText()];
        v.first += f[1].ToDouble();
        v.second += f[2].ToDouble();
    }
    return m;
}

}  // namespace

// A stock row (as S) whose lot and serial, as they stand, no other program stored for its article:
// goods another program stored with a lot joined to a serial, or a serial on an article without
// serials, are moved and written back as they stand.
static QString NoEsDeOtroPrograma() {
    return QStringLiteral(
        "NOT EXISTS (SELECT 1 FROM V_MV_STOCK O WHERE O.TC NOT IN ('  IR', '  TR') AND O.IdArticulo = "
        "S.IdArticulo AND ISNULL(O.NroLote, '') = ISNULL(S.NroLote, '') AND ISNULL(O.NroSerie, '') = "
        "ISNULL(S.NroSerie, ''))");
}

QStringList Regla11(const Accion& a) {
    QStringList rotas;
    // No stored lot or serial carries a separator of the stored lists.
    const QString ff(QChar(0xFF));
    for (const auto& f :
         Lee("SELECT DISTINCT TC, IdComprobante, LTRIM(IdArticulo), ISNULL(NroLote, ''), ISNULL(NroSerie, "
             "'') "
             "FROM V_MV_STOCK S WHERE (NroLote LIKE '%|%' OR NroSerie LIKE '%|%' OR NroLote LIKE '%" +
             ff + "%' OR NroSerie LIKE '%" + ff + "%') AND " + NoEsDeOtroPrograma()))
        rotas << QStringLiteral("%1 %2 stores article %3 with lot \"%4\" and serial \"%5\"")
                     .arg(f[0].ToText().trimmed(), f[1].ToText(), f[2].ToText(), f[3].ToText(),
                          f[4].ToText());
    // Nor a control character a note's entry held: a reception takes none in.
    for (const auto& f :
         Lee("SELECT DISTINCT IdComprobante, LTRIM(IdArticulo), ISNULL(NroLote, ''), "
             "ISNULL(NroSerie, '') FROM V_MV_STOCK WHERE TC = '  IR' AND (NroLote IS NOT NULL "
             "OR NroSerie IS NOT NULL)"))
        for (const QChar c : f[2].ToText() + f[3].ToText())
            if (c.category() == QChar::Other_Control) {
                rotas << QStringLiteral(
                             "IR %1 stores article %2 with lot \"%3\" and serial \"%4\" (code %5 inside)")
                             .arg(f[0].ToText(), f[1].ToText(), f[2].ToText(), f[3].ToText())
                             .arg(c.unicode());
                break;
            }
    // No article holds a serial it does not take.
    for (const auto& f :
         Lee("SELECT S.TC, S.IdComprobante, LTRIM(S.IdArticulo), LTRIM(RTRIM(S.NroSerie)), SUM(S.Cantidad) "
             "FROM "
             "V_MV_STOCK S JOIN V_MA_ARTICULOS A ON A.IDARTICULO = S.IdArticulo WHERE S.Anulado = 0 AND "
             "ISNULL(A.USASERIE, 0) = 0 AND LTRIM(RTRIM(ISNULL(S.NroSerie, ''))) <> '' AND " +
             NoEsDeOtroPrograma() +
             " GROUP BY S.TC, "
             "S.IdComprobante, S.IdArticulo, LTRIM(RTRIM(S.NroSerie))"))
        rotas << QStringLiteral("%1 %2 gives article %3, which takes no serials, serial \"%4\" (%5)")
                     .arg(f[0].ToText().trimmed(), f[1].ToText(), f[2].ToText(), f[3].ToText(),
                          N(f[4].ToDouble()));
    // Each unit of a saved line the operator gave a serial keeps that serial where it went.
    if (a.Como != Accion::Grabada || a.Anulacion || a.Comprobante.isEmpty()) return rotas;
    const QString deposito = a.Tc == QLatin1String("  IR") ? a.DepositoRecepcion : a.Destino;
    if (deposito.isEmpty()) return rotas;
    const QMap<QString, Clase> clases = Clases();
    // A reception's line whose received quantity the operator typed asked its lots and serials, and
    // its expiry date, for the units received: below, at and above what the note sent.
    if (a.Tc == QLatin1String("  IR"))
        for (const LineaDada& l : a.Lineas) {
            if (!l.Tecleada || !(l.Cantidad > 0)) continue;
            const Clase c = clases.value(l.Articulo);
            if ((c.lote || c.serie) && !c.talle && !l.PidioListas)
                rotas << QStringLiteral(
                             "reception %1: note %2's line of article %3 received %4, and its lots or "
                             "serials were never asked")
                             .arg(a.Comprobante, l.Orden, l.Articulo, N(l.Cantidad));
            if (c.perecedero && !l.PidioFecha)
                rotas << QStringLiteral(
                             "reception %1: note %2's line of article %3 received %4, and its expiry "
                             "date was never asked")
                             .arg(a.Comprobante, l.Orden, l.Articulo, N(l.Cantidad));
        }
    // The serials last given (the operator may have typed another quantity since and cancelled the
    // dialog that opened then): while the quantity has room for them all, each keeps its unit;
    // where it has not, no other serial is taken in.
    QMap<QString, QStringList> dadas;  // order|article -> serials given
    QMap<QString, double> unidades;    // order|article -> the units its lines take
    for (const LineaDada& l : a.Lineas) {
        if (!l.DioListas || !clases.value(l.Articulo).serie) continue;
        unidades[l.Orden + "|" + l.Articulo] += l.Cantidad;
        for (const QString& x : Entradas(l.Series))
            if (!SinGuion(x).isEmpty()) dadas[l.Orden + "|" + l.Articulo] << SinGuion(x);
    }
    if (dadas.isEmpty()) return rotas;
    QMap<QString, QStringList> tienen;
    for (auto it = dadas.cbegin(); it != dadas.cend(); ++it)
        for (const auto& f :
             Lee("SELECT " + Pliega("NroSerie") + ", SUM(Cantidad) FROM V_MV_STOCK WHERE TC = '" + a.Tc +
                 "' AND IdComprobante = '" + a.Comprobante + "' AND IdDeposito = '" +
                 deposito.rightJustified(4) + "' AND IdComprobante_Origen = '" + it.key().section('|', 0, 0) +
                 "' AND LTRIM(IdArticulo) = '" + it.key().section('|', 1) + "' AND " + Pliega("NroSerie") +
                 " <> '' GROUP BY " + Pliega("NroSerie")))
            for (int u = 0; u < static_cast<int>(f[1].ToDouble()); ++u) tienen[it.key()] << f[0].ToText();
    for (auto it = dadas.cbegin(); it != dadas.cend(); ++it) {
        QStringList dada = it.value();
        QStringList tiene = tienen.value(it.key());
        dada.sort();
        tiene.sort();
        const bool caben = dada.size() <= unidades.value(it.key()) + kCero;
        bool ajena = false;
        for (const QString& x : tiene) ajena = ajena || !dada.contains(x);
        if (caben ? dada != tiene : ajena)
            rotas << QStringLiteral(
                         "%1 %2 line %3 of %4 units: the operator gave serials [%5], deposit %6 took [%7]")
                         .arg(a.Tc.trimmed(), a.Comprobante, it.key(), N(unidades.value(it.key())),
                              dada.join(", "), deposito, tiene.join(", "));
    }
    return rotas;
}

// A transfer refused for goods the origin does not hold, judged by what the day reads the origin
// holds (after a race, too: the transaction reads the same): a line refused as taking more than
// held, or a lot or serial as not held, where the origin holds it; boxes refused as left without
// their units where they had none before the line.
static QStringList RechazoSinRazon(const Accion& a, const QStringList& mensajes) {
    QStringList rotas;
    static const QRegularExpression kToma(QStringLiteral(
        "La línea del artículo (\\S+) - .* de la Orden de Compra (\\S+) toma (-?[\\d.]+)( [A-Z]+)? "
        "(del lote (.+)|de la serie (.+?)( del lote (.+))?|sin lote ni serie|del vencimiento "
        "(\\d\\d)/(\\d\\d)/(\\d{4})|del talle (.+)), y el (depósito de origen|viaje todavía) tiene "
        "(-?[\\d.]+)( [A-Z]+)?( \\(otras líneas de esta transferencia toman (-?[\\d.]+)( [A-Z]+)?\\))?\\."));
    static const QRegularExpression kSinUnidades(QStringLiteral(
        "La línea del artículo (\\S+) - .* de la Orden de Compra (\\S+) deja (-?[\\d.]+) (\\S+) "
        "(del lote (.+)|de la serie (.+?)( del lote (.+))?|sin lote ni serie|del vencimiento "
        "(\\d\\d)/(\\d\\d)/(\\d{4})|del talle (.+)) (en el depósito de origen|para las diferencias) sin "
        "ninguna"));
    const auto grupo = [](const QRegularExpressionMatch& m) -> std::pair<QString, QString> {
        if (!m.captured(6).isEmpty()) return {m.captured(6).trimmed().toUpper(), QString()};
        if (!m.captured(7).isEmpty())
            return {m.captured(9).trimmed().toUpper(), m.captured(7).trimmed().toUpper()};
        if (!m.captured(10).isEmpty()) return {m.captured(12) + m.captured(11) + m.captured(10), QString()};
        if (!m.captured(13).isEmpty()) return {m.captured(13).trimmed().toUpper(), QString()};
        return {};
    };
    for (const QString& mensaje : mensajes) {
        const QString texto = QString(mensaje).replace(QLatin1String(" / "), QLatin1String("\n"));
        const auto t = kToma.match(texto);
        const auto c = kSinUnidades.match(texto);
        if (!t.hasMatch() && !c.hasMatch()) continue;
        const auto& m = t.hasMatch() ? t : c;
        const bool viaje = t.hasMatch() ? t.captured(14) != QStringLiteral("depósito de origen")
                                        : c.captured(14) == QLatin1String("para las diferencias");
        const QString deposito = viaje ? a.DepositoViaje : a.Origen;
        if (deposito.isEmpty()) continue;
        const auto [lote, serie] = grupo(m);
        // Nor does a refusal name more of a lot than the line's own dialog gave it (a unit a row, or
        // each lot's own quantity), where the operator's lists of the order's article are certain: a
        // dialog that handed back other lists than it was given would be refused to the operator.
        if (t.hasMatch() && t.captured(4).isEmpty() && !t.captured(6).isEmpty()) {
            double dado = 0;
            bool cierto = false;
            for (const LineaDada& l : a.Lineas) {
                if (l.Orden != m.captured(2) || l.Articulo != m.captured(1)) continue;
                cierto = l.DioListas && l.CantidadListas == l.Cantidad;
                if (!cierto) break;
                for (const auto& [x, q] : UnidadesDeLotes(l, l.Cantidad))
                    if (x == lote) dado += q;
            }
            if (cierto && t.captured(3).toDouble() > dado + kCero)
                rotas << QStringLiteral(
                             "refused naming %1 of lot \"%2\", though the operator's lists gave it %3: %4")
                             .arg(t.captured(3), lote, N(dado), mensaje);
        }
        // What the deposit holds of the group, read as the transfer reads it; a continued trip's
        // group as far as its rows leave it there.
        Foto::Grupo g;
        if (viaje) {
            const QString clave = QStringLiteral("%1|%2|%3|").arg(deposito, m.captured(2), m.captured(1));
            const QMap<QString, Foto::Grupo> queda = LoQueDejaElViaje(a, true);
            for (auto it = queda.cbegin(); it != queda.cend(); ++it)
                if (it.key().startsWith(clave) && it.key().section('|', 4, 4) == lote &&
                    it.key().section('|', 5, 5) == serie) {
                    g.Cantidad += it.value().Cantidad;
                    g.Base += it.value().Base;
                    g.SinBase = g.SinBase || it.value().SinBase;
                }
        } else {
            const QMap<QString, Foto::Grupo> grupos =
                Grupos("S.Anulado = 0 AND S.IdDeposito = '" + deposito.rightJustified(4) +
                       "' AND S.IdComprobante_Origen = '" + m.captured(2) + "' AND LTRIM(S.IdArticulo) = '" +
                       m.captured(1) + "'");
            for (auto it = grupos.cbegin(); it != grupos.cend(); ++it)
                if (!it.key().contains(QLatin1String("|*|")) && it.key().section('|', 4, 4) == lote &&
                    it.key().section('|', 5, 5) == serie) {
                    g.Cantidad += it.value().Cantidad;
                    g.Base += it.value().Base;
                    g.SinBase = g.SinBase || it.value().SinBase;
                }
        }
        const QString tiene =
            QStringLiteral("deposit %1%2 holds %3 (base %4) of order %5's %6 lot \"%7\" serial \"%8\"")
                .arg(deposito, viaje ? QStringLiteral(" (as the trip leaves it)") : QString(), N(g.Cantidad),
                     g.SinBase ? QStringLiteral("unknown") : N(g.Base), m.captured(2), m.captured(1), lote,
                     serie);
        if (t.hasMatch()) {
            // In base units where the message names their unit.
            const bool enBase = !t.captured(4).isEmpty();
            const double pide = t.captured(3).toDouble() + t.captured(18).toDouble();
            const double hay = enBase ? (g.SinBase ? -1 : g.Base) : g.Cantidad;
            if (hay >= pide - kCero) rotas << "refused as more than held, though " + tiene + ": " + mensaje;
            // Short in base units only, on a line whose boxes the origin (or the trip) holds lot by
            // lot and whose units a bundle the operator left as the window showed them (typed or
            // counted as boxes alone): the line asks what its boxes hold, each lot's its own (lots
            // of one line held at two bundles, the collector's boxes of a lot at another bundle).
            // (Another program or workstation that took units meanwhile, in this step or an earlier
            // one of the action, may have left them short.)
            else if (enBase && a.Carrera.isEmpty() && a.CarrerasAntes.isEmpty() && a.OtraEstacion.isEmpty())
                for (const LineaDada& l : a.Lineas) {
                    if (l.Orden != m.captured(2) || l.Articulo != m.captured(1) || l.UdsTecleadas ||
                        !l.DioListas || l.Unidades >= 0)
                        continue;
                    QMap<QString, double> cajas;
                    for (const auto& [lote, q] : UnidadesDeLotes(l, l.Cantidad))
                        cajas[lote] += l.Cantidades.isEmpty() ? 1 : q;
                    bool tenidas = !cajas.isEmpty();
                    const QMap<QString, Foto::Grupo> queda =
                        viaje ? LoQueDejaElViaje(a, true) : QMap<QString, Foto::Grupo>();
                    for (auto c = cajas.cbegin(); c != cajas.cend(); ++c) {
                        QMap<QString, Foto::Grupo> grupos;
                        if (viaje) {
                            // (A collector's line names no unit: the article's one.)
                            const QString clave =
                                QStringLiteral("%1|%2|%3|").arg(deposito, l.Orden, l.Articulo);
                            for (auto it = queda.cbegin(); it != queda.cend(); ++it)
                                if (it.key().startsWith(clave) &&
                                    (l.Unidad.isEmpty() || it.key().section('|', 3, 3).compare(
                                                               l.Unidad, Qt::CaseInsensitive) == 0) &&
                                    it.key().section('|', 4, 4) == c.key())
                                    grupos.insert(it.key(), it.value());
                        } else {
                            grupos =
                                Grupos("S.Anulado = 0 AND S.IdDeposito = '" + deposito.rightJustified(4) +
                                       "' AND S.IdComprobante_Origen = '" + l.Orden +
                                       "' AND LTRIM(S.IdArticulo) = '" + l.Articulo + "' AND " +
                                       (l.Unidad.isEmpty() ? QString()
                                                           : "LTRIM(S.IdUnidad) = '" + l.Unidad + "' AND ") +
                                       Pliega("S.NroLote") + " = '" + c.key() + "'");
                        }
                        double cajasTenidas = 0;
                        bool conBase = true;
                        for (auto it = grupos.cbegin(); it != grupos.cend(); ++it)
                            if (!it.key().contains(QLatin1String("|*|"))) {
                                cajasTenidas += it.value().Cantidad;
                                conBase = conBase && !it.value().SinBase && it.value().Base > kCero;
                            }
                        if (cajasTenidas < c.value() - kCero || !conBase) tenidas = false;
                    }
                    if (tenidas)
                        rotas << QStringLiteral(
                                     "refused as more than held in base units, though deposit %1%2 holds "
                                     "every box of each lot the line takes (%3) and the line's units a "
                                     "bundle are the window's: %4")
                                     .arg(deposito,
                                          viaje ? QStringLiteral(" (as the trip leaves it)") : QString(),
                                          l.Lotes, mensaje);
                }
        } else if (g.Cantidad > kCero && !g.SinBase && g.Base < kCero) {
            rotas << "refused for leaving boxes without their units, though they had none before: " + tiene +
                         ": " + mensaje;
        }
    }
    return rotas;
}

// Which of the operator's differences choices each note or order of a saved voucher went by
// (nullptr: none, the question answered No or the dialog closed); a note or order the day cannot
// tell is left out. A transfer's question names its order, and the deposit first chosen takes
// every order's after it (no question is asked again). A reception's dialog says its note only by
// its lines: the dialogs come note by note as the grid shows them, each the next note that holds
// every article its lines show.
static std::map<QString, const OperadorDelDia::Eleccion*> EleccionesPorComprobante(const Accion& a) {
    std::map<QString, const OperadorDelDia::Eleccion*> m;
    if (a.Tc == QLatin1String("  TR")) {
        const OperadorDelDia::Eleccion* primera = nullptr;
        for (const auto& e : a.Elecciones) {
            if (!e.Orden.isEmpty()) m[e.Orden] = &e;
            if (primera == nullptr && !e.Deposito.isEmpty()) primera = &e;
        }
        // The orders no question asked about: those after the first choice, which takes them.
        for (const auto& f : Lee("SELECT DISTINCT IdComprobante_Origen FROM V_MV_STOCK WHERE TC = '  TR' AND "
                                 "IdComprobante = '" +
                                 a.Comprobante + "'"))
            if (!m.count(f[0].ToText().trimmed())) m[f[0].ToText().trimmed()] = primera;
        return m;
    }
    // (Only a note the operator changed can differ: one whose lines were all left as sent, weight
    // and all, asks nothing.)
    QSet<QString> tocadas;
    for (const LineaDada& l : a.Lineas) tocadas.insert(l.Orden);
    qsizetype desde = 0;
    for (const auto& e : a.Elecciones) {
        qsizetype j = desde;
        // The next note the operator changed that holds every article the dialog's lines show.
        const auto suya = [&](const QString& nota) {
            return tocadas.contains(nota) && !e.Articulos.isEmpty() &&
                   std::all_of(e.Articulos.cbegin(), e.Articulos.cend(),
                               [&](const QString& x) { return a.ArticulosDeNota.value(nota).contains(x); });
        };
        while (j < a.Notas.size() && !suya(a.Notas[j])) ++j;
        // A dialog no note holds: the rest cannot be told apart.
        if (j >= a.Notas.size()) break;
        m[a.Notas[j]] = &e;
        desde = j + 1;
    }
    return m;
}

void OlvidaExcesos() {
    excesos.clear();
}

void RegistraExcesos(const Accion& a) {
    if (a.Como != Accion::Grabada || a.Tc != QLatin1String("  IR") || a.Comprobante.isEmpty()) return;
    const std::map<QString, const OperadorDelDia::Eleccion*> eleccion = EleccionesPorComprobante(a);
    for (const auto& f : Lee("SELECT DISTINCT IdComprobante_Origen FROM V_MV_STOCK WHERE TC = '  IR' AND "
                             "IdComprobante = '" +
                             a.Comprobante + "'")) {
        const QString nota = f[0].ToText().trimmed();
        QStringList depositos;
        const auto e = eleccion.find(nota);
        if (e != eleccion.end()) {
            if (e->second != nullptr && !e->second->Deposito.isEmpty()) depositos << e->second->Deposito;
        } else {
            for (const QString& x : a.Elegidos) depositos << x.section('|', 0, 0);
        }
        for (const QString& dep : depositos)
            if (dep.trimmed() != a.DepositoRecepcion.trimmed())
                excesos << a.Comprobante + "|" + nota + "|" + dep.trimmed() + "|" +
                               a.DepositoRecepcion.trimmed();
    }
    excesos.removeDuplicates();
}

QStringList Regla12(const Accion& a, const Foto& antes, const QStringList& mensajes) {
    QStringList rotas;
    if (a.Como == Accion::Rechazada) {
        // Refused inside the transaction, after the checks before saving had accepted: the re-read
        // sees another workstation's movement only where one was written (in this step, or in an
        // earlier one of the action after the lines were loaded).
        for (const QString& m : mensajes)
            if (!a.Anulacion && a.Carrera.isEmpty() && a.CarrerasAntes.isEmpty() &&
                a.OtraEstacion.isEmpty() && m.contains(QStringLiteral("otra estación de trabajo")))
                rotas << "refused by the save's re-read, though no other program wrote while it ran: " + m;
        // The operator never types a new transfer's numbers: a number the program proposed that
        // another workstation took meanwhile is renumbered, not refused.
        for (const QString& m : mensajes)
            if (!a.Anulacion && m.contains(QStringLiteral("Comprobante ya ingresado")))
                rotas << "refused for a number the program proposed" +
                             (a.OtraEstacion.isEmpty() ? QString()
                                                       : " (another workstation " + a.OtraEstacion + ")") +
                             ", which it must renumber: " + m;
        // An annulment is refused for its history only where, without it, a group of its deposits
        // would have stood below zero and below where it stood before it, at the end of a later
        // voucher.
        if (a.Anulacion && !a.Previo.Grupos.isEmpty())
            for (const QString& m : mensajes)
                if ((m.contains(QStringLiteral("habría quedado con")) ||
                     m.contains(QStringLiteral("quedaría con"))) &&
                    Historia(a, true).isEmpty()) {
                    rotas
                        << "annulment refused, yet without it no group ever stood below zero and below where "
                           "it stood before it: " +
                               m;
                    break;
                }
        // An annulment refused when its transaction ran gives one of its own reasons (what its
        // voucher brought already left, a serial that would stand twice); anything else (an error
        // of the database) is no reason.
        if (a.Anulacion)
            for (const QString& m : mensajes)
                if (m.contains(QStringLiteral("El Comprobante no se pudo anular")) &&
                    !m.contains(QStringLiteral("El comprobante no se puede anular: ")) &&
                    !m.contains(QStringLiteral("La serie ")))
                    rotas << "annulment refused for no reason of its own: " + m;
        if (!a.Anulacion && a.Tc == QLatin1String("  TR")) rotas << RechazoSinRazon(a, mensajes);
        return rotas;
    }
    if (a.Como != Accion::Grabada || a.Anulacion || a.OtroPrograma || a.Comprobante.isEmpty()) return rotas;
    // A continued trip the save left open keeps goods where it was continued from.
    if (!a.Viaje.isEmpty() &&
        Lee("SELECT FECHA_FINALIZACION FROM MV_VIAJES WHERE IDCOMPROBANTE = '" + a.Viaje + "'")
            .at(0)
            .at(0)
            .IsNull() &&
        LoQueDejaElViaje(a, false).isEmpty())
        rotas << QStringLiteral("trip %1 left open, its rows leave nothing in deposit %2")
                     .arg(a.Viaje, a.DepositoViaje);
    if (Numero("SELECT COUNT(*) FROM V_MV_STOCK WHERE TC = '" + a.Tc + "' AND IdComprobante = '" +
               a.Comprobante + "'") == 0)
        return rotas;
    // The differences: each row not taken in where the operator sent the goods went to the deposit
    // (and a transfer's with the motive) the operator chose.
    const bool transferencia = a.Tc == QLatin1String("  TR");
    const QString recibe = transferencia ? a.Destino : a.DepositoRecepcion;
    // (A transfer's differences go from its origin to the deposit chosen, their rows told apart
    // from the transfer's own by their mark, wherever they went; a row of its own goes nowhere but
    // to its destination.)
    const QString diferencias = transferencia ? "IdDeposito <> '" + a.Origen.rightJustified(4) + "' AND (" +
                                                    kFilaDiferencia + " OR IdDeposito <> '" +
                                                    a.Destino.rightJustified(4) + "')"
                                              : "IdDeposito <> '" + recibe.rightJustified(4) + "'";
    // Each note's or order's differences went where, and with the motive, the operator chose for
    // that one (`EleccionDe`); where the day cannot tell which dialog was about it, among those chosen.
    const std::map<QString, const OperadorDelDia::Eleccion*> eleccion = EleccionesPorComprobante(a);
    for (const auto& f :
         Lee("SELECT LTRIM(IdDeposito), LTRIM(RTRIM(ISNULL(IdMotivoStock, ''))), COUNT(*), SUM(CASE WHEN " +
             kFilaDiferencia + " THEN 0 ELSE 1 END), IdComprobante_Origen FROM V_MV_STOCK WHERE TC = '" +
             a.Tc + "' AND IdComprobante = '" + a.Comprobante + "' AND " + diferencias +
             " GROUP BY IdDeposito, IdMotivoStock, IdComprobante_Origen")) {
        if (transferencia && f[3].ToDouble() > 0)
            rotas << QStringLiteral("%1 rows of transfer %2 went into deposit %3 unmarked as differences")
                         .arg(N(f[3].ToDouble()), a.Comprobante, f[0].ToText());
        const QString origen = f[4].ToText().trimmed();
        const QString fue = f[0].ToText() + "|" + f[1].ToText();
        const auto e = eleccion.find(origen);
        if (e != eleccion.end()) {
            const QString elegida = e->second == nullptr || e->second->Deposito.isEmpty()
                                        ? QStringLiteral("none")
                                        : e->second->Deposito + "|" + e->second->Motivo;
            if (elegida != fue)
                rotas << QStringLiteral(
                             "%1 rows of differences of %2 into deposit %3 motive \"%4\"; the operator "
                             "chose deposit|motive %5 for it")
                             .arg(N(f[2].ToDouble()), origen, f[0].ToText(), f[1].ToText(), elegida);
        } else if (!a.Elegidos.contains(fue)) {
            rotas << QStringLiteral(
                         "%1 rows of differences of %2 into deposit %3 motive \"%4\"; the operator chose %5")
                         .arg(N(f[2].ToDouble()), origen, f[0].ToText(), f[1].ToText(),
                              a.Elegidos.isEmpty() ? QStringLiteral("none")
                                                   : "deposit|motive " + a.Elegidos.join(", "));
        }
    }
    if (!a.ConLineas || recibe.isEmpty()) return rotas;
    // Each line: the quantity typed (or counted) and the collector's units, taken in whole.
    QMap<QString, double> dicho;
    QMap<QString, double> unidades;
    QSet<QString> sinUnidades;
    // The collector's file carries three decimals: a count that is, at them, what the pieces
    // counted hold is taken as what they hold (24.667 of pieces that hold 24.6667), half a
    // thousandth a line.
    QMap<QString, double> decimales;
    for (const LineaDada& l : a.Lineas) {
        const QString k = l.Orden + "|" + l.Articulo;
        dicho[k] += l.Cantidad;
        if (l.Unidades >= 0) {
            unidades[k] += l.Unidades;
            decimales[k] += 0.0005;
        } else {
            sinUnidades.insert(k);
        }
    }
    const QMap<QString, std::pair<double, double>> tomado = Tomado(a, recibe, false);
    // A reception's lines left as sent are rule 2's.
    QMap<QString, double> cantidades;
    for (auto it = tomado.cbegin(); it != tomado.cend(); ++it)
        if (transferencia || dicho.contains(it.key())) cantidades[it.key()] = it.value().first;
    rotas << DiceLoQueTiene(dicho, cantidades,
                            "line %1: the operator gave %2, deposit " + recibe + " took %3 (" +
                                a.Tc.trimmed() + " " + a.Comprobante + ")");
    for (auto it = unidades.cbegin(); it != unidades.cend(); ++it)
        if (!sinUnidades.contains(it.key()) &&
            std::abs(it.value() - tomado.value(it.key()).second) > decimales.value(it.key()) + kCero / 100)
            rotas << QStringLiteral(
                         "line %1: the collector counted %2 in sales units, deposit %3 took %4 (%5)")
                         .arg(it.key(), N(it.value()), recibe, N(tomado.value(it.key()).second),
                              a.Comprobante);
    // A collector's line counted in boxes alone moves what the boxes it takes hold: by the day's own
    // conversion of the origin's rows of the order's line before the save, each group's base units a
    // box (lots held at another bundle each theirs, a share rounded at the fourth decimal); a line in
    // its own sales unit moves its count. Judged where every line of the order's article is the
    // collector's and one of them is such.
    {
        const QString origen = (a.Origen.isEmpty() ? a.DepositoViaje : a.Origen).trimmed();
        struct Esperado {
            double desde = 0, hasta = 0, holgura = 0;
            bool juzga = false, cierto = true;
            // A line in its own sales unit: its count is the quantity it moves (rows of another
            // program's may record no base of it).
            bool enCantidad = false;
        };
        QMap<QString, Esperado> esperado;
        // A continued trip's boxes hold what the trip brought, not the deposit's whole group (other
        // trips' boxes of the same order at another bundle): its rows before this save, as far as the
        // deposit held them (the trip's share by boxes where it held fewer units), as the transfer
        // reads a trip.
        QMap<QString, Foto::Grupo> cajasDe = antes.Grupos;
        if (!a.Viaje.isEmpty() && !a.Anulacion) {
            cajasDe.clear();
            const QMap<QString, Foto::Grupo> llevaba =
                Grupos(FilasDelViaje(a) + " AND S.IdComprobante <> '" + a.Comprobante + "'");
            for (auto it = llevaba.cbegin(); it != llevaba.cend(); ++it) {
                if (it.key().contains(QLatin1String("|*|"))) continue;
                const Foto::Grupo t = antes.Grupos.value(it.key());
                const Foto::Grupo& v = it.value();
                const double cantidad = std::min(v.Cantidad, t.Cantidad);
                const double base = v.Base < t.Base ? v.Base
                                    : t.Cantidad > v.Cantidad && v.Cantidad >= 0
                                        ? std::round(t.Base * v.Cantidad / t.Cantidad * 1e4) / 1e4
                                        : t.Base;
                cajasDe[it.key()] = {cantidad, base, v.SinBase || t.SinBase};
            }
        }
        for (const LineaDada& l : a.Lineas) {
            const QString k = l.Orden + "|" + l.Articulo;
            Esperado& e = esperado[k];
            if (!l.Colectora || a.CarrerasDe.contains(k) || a.CarrerasAntes.contains(k)) {
                e.cierto = false;
                continue;
            }
            if (l.MismaUnidad) {
                e.desde += l.Contadas;
                e.hasta += l.Contadas;
                e.juzga = true;
                e.enCantidad = true;
                continue;
            }
            if (l.EnVenta > 0) {
                e.desde += l.EnVenta;
                e.hasta += l.EnVenta;
                e.holgura += 0.0005;
                continue;
            }
            // The boxes alone: what a box of each of the origin's groups of the order's line holds.
            const QString unidad =
                Texto(Lee("SELECT MIN(LTRIM(RTRIM(IdUnidad))) FROM C_MV_CPTEINSUMOS WHERE IDCOMPROBANTE = '" +
                          l.Orden + "' AND LTRIM(IdArticulo) = '" + l.Articulo + "'")
                          .at(0)
                          .at(0));
            double menor = 0, mayor = 0;
            int grupos = 0;
            for (auto g = cajasDe.cbegin(); g != cajasDe.cend(); ++g) {
                const QStringList c = g.key().split('|');
                if (c.value(0) != origen || c.value(1) != l.Orden || c.value(2) != l.Articulo ||
                    c.value(3).compare(unidad, Qt::CaseInsensitive) != 0 || g.value().Cantidad <= kCero)
                    continue;
                if (g.value().SinBase) {
                    e.cierto = false;
                    break;
                }
                const double r = g.value().Base / g.value().Cantidad;
                menor = grupos == 0 ? r : std::min(menor, r);
                mayor = grupos == 0 ? r : std::max(mayor, r);
                ++grupos;
            }
            if (grupos == 0) {
                e.cierto = false;
                continue;
            }
            e.desde += l.Contadas * menor;
            e.hasta += l.Contadas * mayor;
            e.holgura += 0.0001 * (grupos + 1);
            e.juzga = true;
        }
        for (auto it = esperado.cbegin(); it != esperado.cend(); ++it) {
            if (it.value().juzga && !it.value().cierto)
                ++Excusas()[QStringLiteral(
                    "rule 12: a collector's line in boxes alone not judged (another program took its goods, "
                    "or the origin's base unknown)")];
            if (!it.value().juzga || !it.value().cierto) continue;
            if (it.value().hasta - it.value().desde > kCero)
                ++Excusas()[QStringLiteral("rule 12: boxes alone judged between the lots' bundles")];
            else
                ++Excusas()[QStringLiteral(
                    "rule 12: boxes alone (or a line in its sales unit) judged exactly")];
            const Esperado& e = it.value();
            const double tomo = e.enCantidad ? tomado.value(it.key()).first : tomado.value(it.key()).second;
            if (tomo < e.desde - e.holgura - kCero / 100 || tomo > e.hasta + e.holgura + kCero / 100)
                rotas << QStringLiteral(
                             "line %1: the collector's count (in boxes alone or in its own sales unit) holds "
                             "%2 base units%3 in deposit %4, deposit %5 took %6 (%7)")
                             .arg(it.key(), N(e.desde),
                                  e.hasta - e.desde > kCero ? " to " + N(e.hasta) : QString(), origen, recibe,
                                  N(tomo), a.Comprobante);
        }
    }
    // The base units a line must move: the weight typed on a weighed line, what the boxes hold where
    // the units a bundle were typed as the window shows them.
    // (Another program that took units of the line's goods while a save's question of the action
    // was open leaves its boxes holding less: the save takes what they hold then.)
    QMap<QString, double> base;
    QMap<QString, double> mitades;
    QSet<QString> sinBase;
    for (const LineaDada& l : a.Lineas) {
        const QString k = l.Orden + "|" + l.Articulo;
        if (l.Base >= 0 && !a.CarrerasDe.contains(k)) {
            base[k] += l.Base;
            if (l.BaseEnMitad) mitades[k] += 0.0001;
        } else {
            sinBase.insert(k);
        }
    }
    // (Another workstation's save or annulment of the same goods between the typing and this save
    // leaves the boxes holding what that one left them: the save takes what they hold then. Only
    // those lines: the others' boxes hold what they held.)
    for (auto it = base.begin(); it != base.end();)
        if (a.BienesDeOtraEstacion.contains(it.key())) {
            ++Excusas()[QStringLiteral(
                "rule 12: a line's base after another workstation's save of the same goods not judged")];
            it = base.erase(it);
        } else {
            ++it;
        }
    for (auto it = base.cbegin(); it != base.cend(); ++it)
        if (!sinBase.contains(it.key()) &&
            std::abs(it.value() - tomado.value(it.key()).second) > mitades.value(it.key()) + kCero)
            rotas << QStringLiteral(
                         "line %1: the operator's line moves %2 in base units, deposit %3 took %4 (%5 %6)")
                         .arg(it.key(), N(it.value()), recibe, N(tomado.value(it.key()).second),
                              a.Tc.trimmed(), a.Comprobante);
    // Lots and serials as the line's dialog handed them, one entry a row (a unit each, the last
    // row of a quantity with a fraction the fraction), where the line's rows and its entries agree
    // (an expiry date or a size is asked apart): a reception's lots read as its notes' lists are
    // (one lot in every entry the whole line's, a blank entry a unit without it), a transfer's
    // entry by entry.
    const QMap<QString, Clase> clases = Clases();
    QMap<QString, double> porEntrada;
    QSet<QString> lineas;
    QSet<QString> inciertas;
    for (const LineaDada& l : a.Lineas) {
        const Clase c = clases.value(l.Articulo);
        const QString k = l.Orden + "|" + l.Articulo;
        const QStringList series = Entradas(l.Series);
        const QStringList lotes = Entradas(l.Lotes);
        const int n = static_cast<int>(std::ceil(l.Cantidad - kCero));
        // A lot given beside a serial counts on an article of serials alone too (it rode joined
        // to the serial).
        const bool conLotes = c.lote || std::any_of(lotes.cbegin(), lotes.cend(),
                                                    [](const QString& x) { return !SinGuion(x).isEmpty(); });
        // Each lot with its own quantity beside it: as many quantities as lots, no serial.
        const bool conCantidades = !l.Cantidades.isEmpty();
        const bool cuenta = conCantidades
                                ? !c.serie && lotes.size() == Entradas(l.Cantidades).size()
                                : (!conLotes || lotes.size() == n) && (!c.serie || series.size() == n);
        if (!l.DioListas || !(c.lote || c.serie) || c.perecedero || c.talle || !cuenta ||
            l.CantidadListas != l.Cantidad || inciertas.contains(k)) {
            inciertas.insert(k);
            continue;
        }
        lineas.insert(k);
        if (!transferencia) {
            const QMap<QString, double> dadas = EnviadoPorLaNota(
                conLotes ? l.Lotes : QString(), c.serie ? l.Series : QString(), l.Cantidad, false, c.serie);
            for (auto e = dadas.cbegin(); e != dadas.cend(); ++e) porEntrada[k + "|" + e.key()] += e.value();
            continue;
        }
        if (conCantidades) {
            for (const auto& [lote, q] : UnidadesDeLotes(l, l.Cantidad))
                porEntrada[k + "|" + lote + "|"] += q;
            continue;
        }
        double resta = l.Cantidad;
        for (int u = 0; u < n; ++u) {
            porEntrada[k + "|" + (conLotes ? SinGuion(lotes[u]) : QString()) + "|" +
                       (c.serie ? SinGuion(series[u]) : QString())] += std::min(1.0, resta);
            resta -= 1;
        }
    }
    QMap<QString, double> tomadoPorEntrada;
    const QMap<QString, std::pair<double, double>> entradas = Tomado(a, recibe, true);
    for (auto it = entradas.cbegin(); it != entradas.cend(); ++it)
        if (lineas.contains(it.key().section('|', 0, 1)) && !inciertas.contains(it.key().section('|', 0, 1)))
            tomadoPorEntrada[it.key()] = it.value().first;
    QMap<QString, double> dadoPorEntrada;
    for (auto it = porEntrada.cbegin(); it != porEntrada.cend(); ++it)
        if (!inciertas.contains(it.key().section('|', 0, 1))) dadoPorEntrada[it.key()] = it.value();
    rotas << DiceLoQueTiene(dadoPorEntrada, tomadoPorEntrada,
                            "entry %1 (order|article|lot|serial): the operator's dialog gave %2, deposit " +
                                recibe + " took %3 (" + a.Tc.trimmed() + " " + a.Comprobante + ")");
    // A lot never covers units it did not come with: what a line's last answered dialog gave it
    // (the operator may have typed another quantity since and cancelled the dialog then), entry by
    // entry, bounds what each lot takes in, whether or not it is the note's own.
    QMap<QString, double> dadoPorLote;  // order|article|lot -> units given
    QSet<QString> conLote;              // order|article whose every line gave its lots
    QSet<QString> sinLote;
    for (const LineaDada& l : a.Lineas) {
        const Clase c = clases.value(l.Articulo);
        const QString k = l.Orden + "|" + l.Articulo;
        const QStringList lotes = Entradas(l.Lotes);
        if (!l.DioListas || c.perecedero || c.talle ||
            std::none_of(lotes.cbegin(), lotes.cend(),
                         [](const QString& x) { return !SinGuion(x).isEmpty(); })) {
            sinLote.insert(k);
            continue;
        }
        conLote.insert(k);
        QMap<QString, double> dados;
        // A row a unit, the last of a fraction the fraction; or each lot's own quantity.
        for (const auto& [lote, q] :
             UnidadesDeLotes(l, l.CantidadListas >= 0 ? l.CantidadListas : l.Cantidad))
            if (!lote.isEmpty()) dados[lote] += q;
        for (auto d = dados.cbegin(); d != dados.cend(); ++d) dadoPorLote[k + "|" + d.key()] += d.value();
    }
    QMap<QString, double> tomadoPorLote;
    for (auto it = entradas.cbegin(); it != entradas.cend(); ++it) {
        const QString k = it.key().section('|', 0, 1);
        if (conLote.contains(k) && !sinLote.contains(k) && !it.key().section('|', 2, 2).isEmpty())
            tomadoPorLote[it.key().section('|', 0, 2)] += it.value().first;
    }
    for (auto it = tomadoPorLote.cbegin(); it != tomadoPorLote.cend(); ++it)
        if (it.value() > dadoPorLote.value(it.key()) + kCero)
            rotas << QStringLiteral(
                         "lot %1 (order|article|lot): deposit %2 took %3 under it, the operator's dialog "
                         "gave it "
                         "for %4 (%5 %6)")
                         .arg(it.key(), recibe, N(it.value()), N(dadoPorLote.value(it.key())), a.Tc.trimmed(),
                              a.Comprobante);
    // An expiry date or a size (kept where a lot is) as answered for a line of an article that takes
    // no lot and no serial: the whole line under it.
    QMap<QString, double> dadoPorFecha;
    QSet<QString> conFecha;
    QSet<QString> sinFecha;
    for (const LineaDada& l : a.Lineas) {
        const Clase c = clases.value(l.Articulo);
        if (c.lote || c.serie || !(c.perecedero || c.talle)) continue;
        const QString k = l.Orden + "|" + l.Articulo;
        if (l.FechaOTalle.isEmpty()) {
            sinFecha.insert(k);
            continue;
        }
        conFecha.insert(k);
        dadoPorFecha[k + "|" + l.FechaOTalle] += l.Cantidad;
    }
    QMap<QString, double> tomadoPorFecha;
    for (auto it = entradas.cbegin(); it != entradas.cend(); ++it)
        if (conFecha.contains(it.key().section('|', 0, 1)) && !sinFecha.contains(it.key().section('|', 0, 1)))
            tomadoPorFecha[it.key().section('|', 0, 2)] += it.value().first;
    QMap<QString, double> dadoCierto;
    for (auto it = dadoPorFecha.cbegin(); it != dadoPorFecha.cend(); ++it)
        if (!sinFecha.contains(it.key().section('|', 0, 1))) dadoCierto[it.key()] = it.value();
    rotas << DiceLoQueTiene(dadoCierto, tomadoPorFecha,
                            "entry %1 (order|article|expiry date or size): the operator gave %2, deposit " +
                                recibe + " took %3 (" + a.Tc.trimmed() + " " + a.Comprobante + ")");
    return rotas;
}

QStringList Regla13() {
    QStringList rotas;
    // The engine's sums of decimal(18,4) columns, as SQL Server sums them: exactly 0 where the rows
    // cancel, never a residue below the fourth decimal that keeps an emptied group held.
    const auto residuo = [](const QString& x) { return "(" + x + " <> 0 AND ABS(" + x + ") < 0.00005)"; };
    const QString q = QStringLiteral("SUM(Cantidad)");
    const QString u = QStringLiteral("SUM(ISNULL(CantidadUD, 0))");
    for (const QString& clave :
         {"LTRIM(IdDeposito) + '|' + ISNULL(IdComprobante_Origen, '') + '|' + LTRIM(IdArticulo) + '|' + "
          "LTRIM(IdUnidad) + '|' + " +
              Pliega("NroLote") + " + '|' + " + Pliega("NroSerie"),
          QStringLiteral(
              "LTRIM(IdDeposito) + '|' + ISNULL(IdComprobante_Origen, '') + '|' + LTRIM(IdArticulo) + "
              "'|' + LTRIM(IdUnidad) + '|' + UPPER(RTRIM(ISNULL(NroLote, ''))) + '|' + "
              "UPPER(RTRIM(ISNULL(NroSerie, '')))")})
        for (const auto& f :
             Lee("SELECT " + clave + ", " + q + ", " + u + " FROM V_MV_STOCK WHERE Anulado = 0 GROUP BY " +
                 clave + " HAVING " + residuo(q) + " OR " + residuo(u)))
            rotas << QStringLiteral("group %1 sums to %2 (base units %3)")
                         .arg(f[0].ToText())
                         .arg(f[1].ToDouble(), 0, 'g', 17)
                         .arg(f[2].ToDouble(), 0, 'g', 17);
    struct Vista {
        QString nombre, clave, cantidad, base;
    };
    const Vista vistas[] = {
        {QStringLiteral("STK_ARTICULOS_DEPOSITOS_OC"),
         QStringLiteral("LTRIM(IDDEPOSITO) + '|' + IDCOMPROBANTE_ORIGEN + '|' + LTRIM(IDARTICULO) + '|' + "
                        "ISNULL(NROLOTE, '')"),
         QStringLiteral("CANTIDAD"), QStringLiteral("CANTIDADUD")},
        {QStringLiteral("STK_SERIES_Y_LOTES"),
         QStringLiteral("LTRIM(IdDeposito) + '|' + LTRIM(IDARTICULO) + '|' + ISNULL(NroLote, '') + '|' + "
                        "ISNULL(NroSerie, '')"),
         QStringLiteral("CANTIDAD"), QStringLiteral("0")},
        {QStringLiteral("STK_STOCK_UDKG"), QStringLiteral("LTRIM(IDDEPOSITO) + '|' + LTRIM(IDARTICULO)"),
         QStringLiteral("0"), QStringLiteral("CantidadUd")},
    };
    for (const Vista& v : vistas)
        for (const auto& f : Lee("SELECT " + v.clave + ", " + v.cantidad + ", " + v.base + " FROM " +
                                 v.nombre + " WHERE " + residuo(v.cantidad) + " OR " + residuo(v.base)))
            rotas << QStringLiteral("%1 %2 holds %3 (base units %4)")
                         .arg(v.nombre, f[0].ToText())
                         .arg(f[1].ToDouble(), 0, 'g', 17)
                         .arg(f[2].ToDouble(), 0, 'g', 17);
    return rotas;
}

QMap<QString, QStringList> Registro() {
    QMap<QString, QStringList> r;
    // Every stock row of every voucher, its trip column and the row's place aside from its id; every
    // link a voucher makes; every trip's row.
    for (const auto& f :
         Lee("SELECT TC + '|' + IdComprobante, 'stock', IDVIAJE, IdComplemento, Secuencia, IdDeposito, "
             "IdArticulo, IdUnidad, NroLote, NroSerie, Cantidad, CantidadUD, IdUnidadBase, Anulado, "
             "Tc_Origen, IdComprobante_Origen, IdMotivoStock, ISNULL(CONTROLADOPOR, '') FROM V_MV_STOCK")) {
        QStringList t;
        for (size_t i = 1; i < f.size(); ++i) t << Texto(f[i]);
        r[f[0].ToText()] << t.join('|');
    }
    // (The sender's trips' links to its notes come with the notes, between actions.)
    for (const auto& f : Lee("SELECT TC + '|' + IDCOMPROBANTE, 'link', TCO_ORIGEN, IDCOMPROBANTE_ORIGEN FROM "
                             "MV_APLICACION WHERE TCO_ORIGEN <> '  RM'"))
        r[f[0].ToText()] << "link|" + Texto(f[2]) + "|" + Texto(f[3]);
    for (const auto& f : Lee("SELECT TC + '|' + IDCOMPROBANTE, FECHA_FINALIZACION FROM MV_VIAJES"))
        r[f[0].ToText()] << "trip|" + (f[1].IsNull() ? QStringLiteral("open") : "finished " + Texto(f[1]));
    for (auto it = r.begin(); it != r.end(); ++it) it.value().sort();
    return r;
}

QStringList Regla14(const std::vector<Paso>& pasos, const QMap<QString, QStringList>& antes,
                    const QMap<QString, QStringList>& despues) {
    QStringList rotas;
    const QString tr = QStringLiteral("  TR|");
    const QString vj = QStringLiteral("  VJ|");
    // What the action's steps may have written: the vouchers saved, those annulled, the trips
    // continued (the save may finish them) and those a save opened.
    QSet<QString> grabados;
    QSet<QString> anulados;
    QSet<QString> continuados;
    bool abreViajes = false;
    for (const Paso& p : pasos) {
        if (p.a.Como != Accion::Grabada || p.a.Comprobante.isEmpty()) continue;
        (p.a.Anulacion ? anulados : grabados).insert(p.a.Tc + "|" + p.a.Comprobante);
        if (!p.a.Anulacion && !p.a.Viaje.isEmpty()) continuados.insert(vj + p.a.Viaje);
        abreViajes = abreViajes || (!p.a.Anulacion && p.a.Tc == QLatin1String("  TR"));
    }
    // The trips the annulled transfers opened and continued, as the day recorded their rows and
    // links at their save, not as the database now says.
    QSet<QString> abiertosPorAnulado;
    QSet<QString> reabiertos;
    for (const QString& c : anulados)
        for (const QString& x : antes.value(c)) {
            const QStringList campos = x.split('|');
            if (campos.value(0) == QLatin1String("link") && campos.value(1) == QLatin1String("VJ"))
                abiertosPorAnulado.insert(vj + campos.value(2));
            else if (campos.value(0) == QLatin1String("stock") && campos.value(1) != QLatin1String("NULL") &&
                     !campos.value(1).isEmpty())
                reabiertos.insert(vj + campos.value(1));
        }
    reabiertos -= abiertosPorAnulado;
    QSet<QString> claves(antes.keyBegin(), antes.keyEnd());
    for (auto it = despues.cbegin(); it != despues.cend(); ++it) claves.insert(it.key());
    QStringList ordenadas(claves.begin(), claves.end());
    ordenadas.sort();
    const auto difiere = [](const QStringList& x, const QStringList& y) {
        QStringList d;
        for (const QString& f : x)
            if (x.count(f) != y.count(f) && !d.contains("was " + f)) d << "was " + f;
        for (const QString& f : y)
            if (x.count(f) != y.count(f) && !d.contains("now " + f)) d << "now " + f;
        return d.join("; ");
    };
    // A trip's own row apart from the links it makes.
    const auto fila = [](const QStringList& l) {
        for (const QString& x : l)
            if (x.startsWith(QLatin1String("trip|"))) return x;
        return QString();
    };
    const auto resto = [](QStringList l) {
        l.removeIf([](const QString& x) { return x.startsWith(QLatin1String("trip|")); });
        return l;
    };
    for (const QString& k : ordenadas) {
        const bool estaba = antes.contains(k);
        const bool esta = despues.contains(k);
        const QStringList previo = antes.value(k);
        const QStringList ahora = despues.value(k);
        if (anulados.contains(k)) {
            if (esta) rotas << QStringLiteral("%1, annulled, still has %2").arg(k, ahora.join("; "));
            continue;
        }
        if (abiertosPorAnulado.contains(k)) {
            if (!fila(ahora).isEmpty())
                rotas << QStringLiteral("trip %1, opened by the annulled transfer, still there").arg(k);
            if (resto(previo) != resto(ahora))
                rotas << QStringLiteral("trip %1, opened by the annulled transfer: its links %2")
                             .arg(k, difiere(resto(previo), resto(ahora)));
            continue;
        }
        if (reabiertos.contains(k) && !continuados.contains(k) && fila(ahora) != QLatin1String("trip|open"))
            rotas << QStringLiteral("trip %1, continued by the annulled transfer: %2")
                         .arg(k, fila(ahora).isEmpty() ? QStringLiteral("gone") : fila(ahora));
        if (previo == ahora) continue;
        if (!estaba && grabados.contains(k)) continue;
        if (!estaba && k.startsWith(vj) && abreViajes) continue;
        if (k.startsWith(vj) && estaba && resto(previo) == resto(ahora)) {
            // Continued again, the save may finish it; reopened, it is open (above).
            if (reabiertos.contains(k) || (continuados.contains(k) && !fila(ahora).isEmpty())) continue;
        }
        // Another program writes vouchers of its own kinds at any time; a transfer, a reception or
        // a trip appears only as a step's save, in another program's action too.
        if (!estaba && !(k.startsWith(tr) || k.startsWith(QLatin1String("  IR|")) || k.startsWith(vj)))
            continue;
        rotas << QStringLiteral("%1%2, which the action did not save or annul: %3")
                     .arg(k,
                          !estaba ? QStringLiteral(" appeared")
                          : !esta ? QStringLiteral(" went")
                                  : QString(),
                          difiere(previo, ahora));
    }
    return rotas;
}

}  // namespace dia
