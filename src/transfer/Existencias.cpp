#include "transfer/Existencias.h"

#include "db/Instancias.h"
#include "db/Literales.h"
#include "dialogs/Perecedero.h"
#include "outside/ado/Recordset.h"
#include "outside/maker/Utilidades.h"
#include "transfer/SentenciasTransferencia.h"
#include "vouchers/ClsCmnCptes.h"
#include "vouchers/DetalleCptes.h"
#include "vouchers/NumerosCptes.h"
#include "vouchers/Stock.h"

#include <algorithm>
#include <cmath>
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
        it->SinBase = it->SinBase || e.SinBase;
    }
}

Currency Positiva(const Currency& c) {
    return c > Currency() ? c : Currency();
}

QString TextoDe(const ado::Recordset& rs, const char* campo) {
    return Utilidades::CampoATexto(rs(QString::fromLatin1(campo)).Value());
}

}  // namespace

// A stock row's base quantity, and the unit it is in. A row that records one (CantidadUD neither 0
// nor Null) gives it, in the base unit it names; a row that moves nothing gives 0. One that records
// none says nothing of its base: its quantity is converted by the article's equivalence into the
// base unit it names or, naming none, the unit the equivalence of its own unit leads to (one
// IDUNIDAD_EQUIV is Coeficiente IDUNIDAD); without an equivalence its base stays NULL, unknown.
QString FilasConBase(const QString& Bloqueo, const QString& Condicion) {
    const QString registrada = QStringLiteral("(ISNULL(F.CantidadUD, 0) <> 0 OR F.Cantidad = 0)");
    // The unit a row that records no base quantity is counted in: the one its equivalence from its
    // own unit leads to, else the one its equivalence into its own unit comes from.
    const QString equivalencia = QStringLiteral(
        "(SELECT MIN(Q.%1) FROM S_TA_EQUIV Q WHERE Q.IdArticulo = S.IdArticulo AND Q.%2 = S.IdUnidad AND "
        "Q.IDUNIDAD <> Q.IDUNIDAD_EQUIV AND Q.Coeficiente <> 0)");
    const QString hacia =
        "CASE WHEN ISNULL(S.CantidadUD, 0) <> 0 OR S.Cantidad = 0 THEN NULL WHEN LTRIM(RTRIM(ISNULL("
        "S.IdUnidadBase, ''))) <> '' THEN S.IdUnidadBase ELSE COALESCE(" +
        equivalencia.arg(QStringLiteral("IDUNIDAD_EQUIV"), QStringLiteral("IDUNIDAD")) + ", " +
        equivalencia.arg(QStringLiteral("IDUNIDAD"), QStringLiteral("IDUNIDAD_EQUIV")) + ") END";
    // Its quantity in that unit, as ConvierteCantidadUnidad converts it (the row from its own unit
    // first); the row's own columns stay outside the aggregates, as SQL Server asks.
    const QString coeficiente = QStringLiteral(
        "(SELECT MIN(Q.Coeficiente) FROM S_TA_EQUIV Q WHERE Q.IdArticulo = F.IdArticulo AND Q.IDUNIDAD = %1 "
        "AND Q.IDUNIDAD_EQUIV = %2 AND Q.Coeficiente <> 0)");
    const QString convertida =
        "ROUND(COALESCE(F.Cantidad / " +
        coeficiente.arg(QStringLiteral("F.IdUnidad"), QStringLiteral("F.HACIA")) + ", F.Cantidad * " +
        coeficiente.arg(QStringLiteral("F.HACIA"), QStringLiteral("F.IdUnidad")) + "), 4)";
    return "(SELECT F.*, CASE WHEN " + registrada +
           " THEN ISNULL(F.CantidadUD, 0) WHEN F.HACIA = F.IdUnidad "
           "THEN F.Cantidad ELSE " +
           convertida + " END AS BASEUD, CASE WHEN " + registrada +
           " THEN ISNULL(NULLIF(LTRIM(RTRIM(ISNULL(F.IdUnidadBase, ''))), ''), LTRIM(RTRIM(F.IdUnidad))) "
           "ELSE LTRIM(RTRIM(F.HACIA)) END AS UNIDADUD FROM (SELECT S.Id, S.TC, S.IdComprobante, S.IdViaje, "
           "S.IdDeposito, S.Tc_Origen, S.IdComprobante_Origen, S.IdArticulo, S.IdUnidad, S.NroLote, "
           "S.NroSerie, S.Cantidad, S.CantidadUD, S.IdUnidadBase, " +
           hacia + " AS HACIA FROM V_MV_STOCK S" + Bloqueo + " WHERE " + Condicion + ") F) B";
}

namespace {

// Lots and serials as kept, without the blanks that align them; none is ''.
const QString kLote = QStringLiteral("LTRIM(RTRIM(ISNULL(B.NroLote, '')))");
const QString kSerie = QStringLiteral("LTRIM(RTRIM(ISNULL(B.NroSerie, '')))");
// The base unit a group is kept in, which every row the program writes into it names: the one its
// rows name apart from their own unit (the program's rows and its receptions do: a weighed cheese
// in UN kept in KG, noodles in KG kept in packets), the article's own unit first; else the one its
// rows name. Another program's row may name its base in its own unit beside them (UN of the cheese,
// KG of the noodles): that row says only its quantity, and the group read in its unit would have
// the line's quantity taken for its base, leaving the group's units whole and the row's way below
// nothing.
// `Ventana`: the OVER clause, where it is read over a window.
QString UnidadDelGrupo(const QString& Unidad, const QString& Propia, const QString& DelArticulo,
                       const QString& Ventana = QString()) {
    const QString aparte = "UPPER(" + Unidad + ") <> UPPER(LTRIM(RTRIM(" + Propia + ")))";
    QString unidad = "COALESCE(";
    if (!DelArticulo.isEmpty())
        unidad += "MAX(CASE WHEN " + aparte + " AND UPPER(" + Unidad + ") = UPPER(LTRIM(RTRIM(" +
                  DelArticulo + "))) THEN " + Unidad + " END)" + Ventana + ", ";
    return unidad + "MAX(CASE WHEN " + aparte + " THEN " + Unidad + " END)" + Ventana + ", MAX(" + Unidad +
           ")" + Ventana + ")";
}
const QString kUnidadDelGrupo =
    UnidadDelGrupo(QStringLiteral("B.UNIDADUD"), QStringLiteral("B.IdUnidad"), QStringLiteral("MA.IDUNIDAD"));

}  // namespace

namespace {

// What the deposit holds of the orders the condition `DeOrdenes` (over the rows, S) names.
QString SelectExistenciasDe(const QString& DeOrdenes, const QString& Deposito, const ViajeContinuado* Viaje,
                            const QString& Bloqueo) {
    QString delViaje;
    QString disponible = QStringLiteral("E.CANTIDAD");
    // A group a row of which says nothing of its base is checked by its quantity alone.
    QString disponibleUd = QStringLiteral("CASE WHEN E.SINBASE > 0 THEN NULL ELSE E.CANTIDADUD END");
    if (Viaje) {
        // The trip's own rows there: its transfer's, and those of the transfers made on it since;
        // in the line's unit and in the base unit alike.
        const QString delTrip = "B.TC = " + kTR + " AND (B.IdComprobante = " + Texto(Viaje->Transferencia) +
                                " OR B.IdViaje = " + Texto(Viaje->Viaje) + ")";
        delViaje = ", SUM(CASE WHEN " + delTrip + " THEN B.Cantidad ELSE 0 END) AS VIAJE, SUM(CASE WHEN " +
                   delTrip + " THEN B.BASEUD ELSE 0 END) AS VIAJEUD, SUM(CASE WHEN " + delTrip +
                   " AND B.BASEUD IS NULL THEN 1 ELSE 0 END) AS VIAJESINBASE";
        disponible = QStringLiteral("CASE WHEN E.VIAJE < E.CANTIDAD THEN E.VIAJE ELSE E.CANTIDAD END");
        // Never more than the deposit holds, where both are known; and where the deposit holds fewer
        // units than the trip brought (another program took some) beside boxes of its own, the
        // trip's boxes hold their share of them by boxes, so the deposit's other boxes keep theirs.
        disponibleUd = QStringLiteral(
            "CASE WHEN E.VIAJESINBASE > 0 THEN NULL WHEN E.SINBASE > 0 OR E.VIAJEUD < E.CANTIDADUD THEN "
            "E.VIAJEUD WHEN E.CANTIDAD > E.VIAJE AND E.VIAJE >= 0 THEN ROUND(E.CANTIDADUD * E.VIAJE / "
            "E.CANTIDAD, 4) ELSE E.CANTIDADUD END");
    }
    return "SELECT E.IDCOMPROBANTE_ORIGEN, E.IDARTICULO, E.IDUNIDAD, E.NROLOTE, E.NROSERIE, " + disponible +
           " AS DISPONIBLE, " + disponibleUd +
           " AS DISPONIBLEUD, E.UNIDADUD FROM (SELECT B.IdComprobante_Origen AS IDCOMPROBANTE_ORIGEN, "
           "B.IdArticulo AS IDARTICULO, B.IdUnidad AS IDUNIDAD, " +
           kLote + " AS NROLOTE, " + kSerie +
           " AS NROSERIE, SUM(B.Cantidad) AS CANTIDAD, SUM(B.BASEUD) AS CANTIDADUD, SUM(CASE WHEN B.BASEUD "
           "IS NULL THEN 1 ELSE 0 END) AS SINBASE, " +
           kUnidadDelGrupo + " AS UNIDADUD" + delViaje + " FROM " +
           FilasConBase(Bloqueo, "S.IdDeposito = " + Codigo(Deposito) + " AND S.Tc_Origen = " + kOC +
                                     " AND " + DeOrdenes + " AND S.Anulado = 0") +
           " LEFT JOIN V_MA_ARTICULOS MA ON MA.IDARTICULO = B.IdArticulo GROUP BY B.IdComprobante_Origen, "
           "B.IdArticulo, B.IdUnidad, " +
           kLote + ", " + kSerie + ") E";
}

}  // namespace

QString SelectExistencias(const QStringList& Ordenes, const QString& Deposito, const ViajeContinuado* Viaje,
                          const QString& Bloqueo) {
    QStringList ordenes;
    for (const QString& o : Ordenes) ordenes << Texto(o);
    return SelectExistenciasDe("S.IdComprobante_Origen IN (" + ordenes.join(',') + ")", Deposito, Viaje,
                               Bloqueo);
}

namespace {

// The rows of the orders' goods in a deposit.
QString DeOrdenesEn(const QStringList& Ordenes, const QString& Deposito) {
    QStringList ordenes;
    for (const QString& o : Ordenes) ordenes << Texto(o);
    return "S.IdDeposito = " + Codigo(Deposito) + " AND S.Tc_Origen = " + kOC +
           " AND S.IdComprobante_Origen IN (" + ordenes.join(',') + ") AND S.Anulado = 0";
}

}  // namespace

QString SelectOtrasEscrituras(const QStringList& Ordenes, const QString& Deposito) {
    // The program writes a lot or serial right-aligned to the column's 25 characters, none as NULL.
    return "SELECT DISTINCT S.IdArticulo AS IDARTICULO FROM V_MV_STOCK S WHERE " +
           DeOrdenesEn(Ordenes, Deposito) +
           " AND ((S.NroLote IS NOT NULL AND LEN(S.NroLote) <> 25) OR (S.NroSerie IS NOT NULL AND "
           "LEN(S.NroSerie) <> 25))";
}

QString SelectEscritas(const QStringList& Ordenes, const QString& Deposito, const QString& Bloqueo,
                       const QStringList& Articulos) {
    QString condicion = DeOrdenesEn(Ordenes, Deposito);
    if (!Articulos.isEmpty()) {
        QStringList articulos;
        for (const QString& a : Articulos) articulos << Codigo(a, 25);
        condicion += " AND S.IdArticulo IN (" + articulos.join(',') + ")";
    }
    // NULL apart; else its leading blanks (LEN leaves the trailing ones out, as the collation does).
    const auto escrita = [](const char* Columna) {
        return QStringLiteral("CASE WHEN B.%1 IS NULL THEN -1 ELSE LEN(B.%1) - LEN(LTRIM(B.%1)) END")
            .arg(QLatin1String(Columna));
    };
    return "SELECT W.IDCOMPROBANTE_ORIGEN, W.IDARTICULO, W.IDUNIDAD, W.NROLOTE, W.NROSERIE, W.LOTEESCRITO, "
           "W.SERIEESCRITA, SUM(W.CANTIDAD) AS CANTIDAD, SUM(W.BASEUD) AS CANTIDADUD, SUM(CASE WHEN W.BASEUD "
           "IS NULL THEN 1 ELSE 0 END) AS SINBASE FROM (SELECT B.IdComprobante_Origen AS "
           "IDCOMPROBANTE_ORIGEN, B.IdArticulo AS IDARTICULO, B.IdUnidad AS IDUNIDAD, " +
           kLote + " AS NROLOTE, " + kSerie + " AS NROSERIE, " + escrita("NroLote") + " AS LOTEESCRITO, " +
           escrita("NroSerie") + " AS SERIEESCRITA, B.Cantidad AS CANTIDAD, B.BASEUD AS BASEUD FROM " +
           FilasConBase(Bloqueo, condicion) +
           ") W GROUP BY W.IDCOMPROBANTE_ORIGEN, W.IDARTICULO, W.IDUNIDAD, W.NROLOTE, W.NROSERIE, "
           "W.LOTEESCRITO, W.SERIEESCRITA";
}

QString ConsultaQuedaEnViaje(const QString& Deposito, const ViajeContinuado& Viaje) {
    // The orders whose goods the trip brought or took there.
    const QString ordenes =
        "S.IdComprobante_Origen IN (SELECT T.IdComprobante_Origen FROM V_MV_STOCK T WHERE T.TC = " + kTR +
        " AND T.IdDeposito = " + Codigo(Deposito) + " AND (T.IdComprobante = " + Texto(Viaje.Transferencia) +
        " OR T.IdViaje = " + Texto(Viaje.Viaje) + "))";
    return "SELECT 1 FROM (" + SelectExistenciasDe(ordenes, Deposito, &Viaje, QString()) +
           ") Q WHERE ROUND(Q.DISPONIBLE, 4) > 0 OR ROUND(ISNULL(Q.DISPONIBLEUD, 0), 4) > 0";
}

QString SelectBajoCeroSin(const QString& Tc, const QString& Comprobante, const QString& Bloqueo) {
    const auto suya = [&](const QString& Alias) {
        return Alias + ".TC = " + Codigo(Tc) + " AND " + Alias + ".IdComprobante = " + Texto(Comprobante);
    };
    // The articles and deposits its rows touch, read through their indexes.
    const QString suyas =
        "FROM V_MV_STOCK T WHERE T.TC = " + Codigo(Tc) + " AND T.IdComprobante = " + Texto(Comprobante);
    const QString tocadas = "S.Anulado = 0 AND S.IdArticulo IN (SELECT T.IdArticulo " + suyas +
                            ") AND S.IdDeposito IN (SELECT T.IdDeposito " + suyas + ")";
    const QStringList grupo{"IDDEPOSITO", "TCO", "CPO", "IDARTICULO", "IDUNIDAD", "NROLOTE", "NROSERIE"};
    const auto columnas = [&](const QString& Alias) {
        return Alias + u'.' + grupo.join(", " + Alias + u'.');
    };
    const auto enAlias = [](QString Columna, const QString& Alias) {
        return Columna.replace(QLatin1String("B."), Alias + u'.');
    };
    // Only the groups the voucher has rows in (keyed as the rows are) are followed, joined first,
    // so that the history read is that of a few orders' goods, not of every order's of the article;
    // each numbered (NG), so that the rows are ordered by a number, not by the group's texts.
    const QString susGrupos =
        "(SELECT G.*, ROW_NUMBER() OVER (ORDER BY " + columnas("G") +
        ") AS NG FROM (SELECT DISTINCT T.IdDeposito AS IDDEPOSITO, ISNULL(T.Tc_Origen, '') AS TCO, "
        "ISNULL(T.IdComprobante_Origen, '') AS CPO, T.IdArticulo AS IDARTICULO, T.IdUnidad AS IDUNIDAD, " +
        enAlias(kLote, QStringLiteral("T")) + " AS NROLOTE, " + enAlias(kSerie, QStringLiteral("T")) +
        " AS NROSERIE " + suyas + ") G) K";
    QStringList mismo;
    for (const QString& c : grupo) mismo << "K." + c + " = R." + c;
    // How a row writes its lot and its serial, as the database's own balances keep them apart (NULL,
    // or the leading blanks: LEN leaves the trailing ones out, as the collation does), in one number.
    const auto blancos = [](const char* Columna) {
        return QStringLiteral("(CASE WHEN B.%1 IS NULL THEN 0 ELSE LEN(B.%1) - LEN(LTRIM(B.%1)) + 1 END)")
            .arg(QLatin1String(Columna));
    };
    // Every row of those groups, each with its group and whether it is the voucher's, read once.
    const QString filas =
        "(SELECT B.Id AS ID, B.TC AS TC, B.IdComprobante AS IDCOMPROBANTE, B.IdDeposito AS IDDEPOSITO, "
        "ISNULL(B.Tc_Origen, '') AS TCO, ISNULL(B.IdComprobante_Origen, '') AS CPO, B.IdArticulo AS "
        "IDARTICULO, B.IdUnidad AS IDUNIDAD, " +
        kLote + " AS NROLOTE, " + kSerie + " AS NROSERIE, " + blancos("NroLote") + " * 100 + " +
        blancos("NroSerie") +
        " AS FORMA, B.Cantidad AS CANTIDAD, B.BASEUD AS BASEUD, B.UNIDADUD AS UNIDADUD, CASE WHEN " +
        suya(QStringLiteral("B")) + " THEN 1 ELSE 0 END AS SUYA FROM " + FilasConBase(Bloqueo, tocadas) +
        ") R INNER JOIN " + susGrupos + " ON " + mismo.join(QStringLiteral(" AND ")) +
        " CROSS JOIN (SELECT MIN(T.Id) AS PRIMERA " + suyas + ") P";
    // A voucher is posted whole in one transaction, its rows wherever they fall among another's
    // (two workstations write side by side): it counts whole where it ends, at its last row of the
    // group (ULTIMA), never in part.
    const QString enOrden = "(SELECT R.ID, R.TC, R.IDCOMPROBANTE, R.SUYA, P.PRIMERA, K.NG, " + columnas("R") +
                            ", R.FORMA, R.CANTIDAD, R.BASEUD, R.UNIDADUD, MAX(R.ID) OVER (PARTITION BY K.NG, "
                            "R.TC, R.IDCOMPROBANTE) AS ULTIMA FROM " +
                            filas + ") Y";
    // Each group's history in the order its vouchers were written (a row is numbered when it is
    // written, and what a save takes it has read, locked, from rows already written), as running
    // sums of whole vouchers: what the vouchers since the voucher's first row add up to without it
    // (DESPUES), and what its own rows had brought (TRAJO); and the group whole: what it held
    // before the voucher came (ANTES), what it holds without it (FINAL), whether every row's base
    // is known. Each twice, in one order of the rows each (the sums over the whole group share it):
    // as the program reads a lot, and as the database's balances keep it, each way of writing apart
    // (suffix E), where a voucher ends at its last row of that way (SIGUIENTEE: the next row's).
    const auto sumas = [](const QString& Particion, const QString& Sufijo) {
        const QString orden = "PARTITION BY " + Particion + " ORDER BY Y.ULTIMA, Y.ID";
        const QString corrida = " OVER (" + orden + " ROWS UNBOUNDED PRECEDING)";
        const QString entero =
            " OVER (" + orden + " ROWS BETWEEN UNBOUNDED PRECEDING AND UNBOUNDED FOLLOWING)";
        const auto suma = [&](const char* Cuales, const char* Columna, const QString& Ventana,
                              const char* Nombre) {
            return QStringLiteral("SUM(CASE WHEN %1 THEN Y.%2 ELSE 0 END)%3 AS %4%5, ")
                .arg(QLatin1String(Cuales), QLatin1String(Columna), Ventana, QLatin1String(Nombre), Sufijo);
        };
        const char* despues = "Y.SUYA = 0 AND Y.ULTIMA >= Y.PRIMERA";
        const char* antes = "Y.SUYA = 0 AND Y.ULTIMA < Y.PRIMERA";
        return suma(despues, "CANTIDAD", corrida, "DESPUES") + suma(despues, "BASEUD", corrida, "DESPUESUD") +
               suma("Y.SUYA = 1", "CANTIDAD", corrida, "TRAJO") +
               suma("Y.SUYA = 1", "BASEUD", corrida, "TRAJOUD") + suma(antes, "CANTIDAD", entero, "ANTES") +
               suma(antes, "BASEUD", entero, "ANTESUD") + suma("Y.SUYA = 0", "CANTIDAD", entero, "FINAL") +
               suma("Y.SUYA = 0", "BASEUD", entero, "FINALUD") +
               "SUM(CASE WHEN Y.BASEUD IS NULL THEN 1 ELSE 0 END)" + entero + " AS SINBASE" + Sufijo +
               (Sufijo.isEmpty() ? ", " +
                                       UnidadDelGrupo(QStringLiteral("Y.UNIDADUD"),
                                                      QStringLiteral("Y.IDUNIDAD"), QString(), entero) +
                                       " AS UNIDADGRUPO"
                                 : ", LEAD(Y.ULTIMA) OVER (" + orden + ") AS SIGUIENTE" + Sufijo);
    };
    const QString historia = "(SELECT Y.ID, Y.TC, Y.IDCOMPROBANTE, Y.SUYA, Y.PRIMERA, Y.ULTIMA, " +
                             columnas("Y") + ", " + sumas(QStringLiteral("Y.NG"), QString()) + ", " +
                             sumas(QStringLiteral("Y.NG, Y.FORMA"), QStringLiteral("E")) + " FROM " +
                             enOrden + ") X";
    // A group stands below zero at the end of a later voucher when the voucher had brought
    // something by then and, without it, the group would stand there below zero and below what it
    // held before it came: as the program reads it, or as the database's balances keep it.
    const auto bajoCero = [](const QString& Fin, const QString& s) {
        return QStringLiteral(
                   "(%1 AND X.ULTIMA > X.PRIMERA AND ((ROUND(X.TRAJO%2, 4) > 0 AND ROUND(X.DESPUES%2, 4) < 0 "
                   "AND ROUND(X.ANTES%2 + X.DESPUES%2, 4) < 0) OR (X.SINBASE%2 = 0 AND ROUND(X.TRAJOUD%2, 4) "
                   "> 0 AND ROUND(X.DESPUESUD%2, 4) < 0 AND ROUND(X.ANTESUD%2 + X.DESPUESUD%2, 4) < 0)))")
            .arg(Fin, s);
    };
    const QString leida = bajoCero(QStringLiteral("X.ID = X.ULTIMA"), QString());
    const QString escrita =
        bajoCero(QStringLiteral("(X.SIGUIENTEE IS NULL OR X.SIGUIENTEE <> X.ULTIMA)"), QStringLiteral("E"));
    // The figures of the reading that stands below zero there (the program's first).
    const auto cifra = [&](const QString& Leida, const QString& Escrita) {
        return "CASE WHEN " + leida + " THEN " + Leida + " ELSE " + Escrita + " END";
    };
    return "SELECT X.IDDEPOSITO, X.TCO AS TC_ORIGEN, X.CPO AS IDCOMPROBANTE_ORIGEN, X.IDARTICULO, "
           "X.IDUNIDAD, X.NROLOTE, X.NROSERIE, " +
           cifra(QStringLiteral("X.ANTES + X.DESPUES"), QStringLiteral("X.ANTESE + X.DESPUESE")) +
           " AS QUEDA, " +
           cifra(QStringLiteral("CASE WHEN X.SINBASE = 0 THEN X.ANTESUD + X.DESPUESUD END"),
                 QStringLiteral("CASE WHEN X.SINBASEE = 0 THEN X.ANTESUDE + X.DESPUESUDE END")) +
           " AS QUEDAUD, X.UNIDADGRUPO AS UNIDADUD, " +
           cifra(QStringLiteral("X.FINAL"), QStringLiteral("X.FINALE")) + " AS FINAL, " +
           cifra(QStringLiteral("CASE WHEN X.SINBASE = 0 THEN X.FINALUD END"),
                 QStringLiteral("CASE WHEN X.SINBASEE = 0 THEN X.FINALUDE END")) +
           " AS FINALUD, X.ID AS IDPUNTO, X.TC AS TCPUNTO, X.IDCOMPROBANTE AS CPTEPUNTO FROM " + historia +
           " WHERE X.SUYA = 0 AND (" + leida + " OR " + escrita + ")";
}

QString Existencias::Clave(const QString& Orden, const QString& Articulo, const QString& Unidad) {
    return Llave(Orden) + u'\n' + Llave(Articulo) + u'\n' + Llave(Unidad);
}

bool Existencias::Lee(const QStringList& Ordenes, const QString& Deposito, const ViajeContinuado* Viaje,
                      PasosConManejo& paso) {
    Limpia();
    ado::Recordset rs;
    for (qsizetype desde = 0; desde < Ordenes.size(); desde += kOrdenesPorLectura) {
        QString sql = SelectExistencias(Ordenes.mid(desde, kOrdenesPorLectura), Deposito, Viaje) +
                      " ORDER BY E.IDCOMPROBANTE_ORIGEN, E.IDARTICULO, E.IDUNIDAD, E.NROLOTE, E.NROSERIE";
        if (!paso([&] {
                gDB->AbrirRecordset(sql, rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
            }) ||
            !detalle::RecorreFilas(paso, rs, [&] {
                const ado::Variant enBase = rs(QStringLiteral("DISPONIBLEUD")).Value();
                const bool sinBase = enBase.IsNull() || enBase.IsEmpty();
                Suma(TextoDe(rs, "IDCOMPROBANTE_ORIGEN"), TextoDe(rs, "IDARTICULO"), TextoDe(rs, "IDUNIDAD"),
                     Entrada{TextoDe(rs, "NROLOTE").trimmed(), TextoDe(rs, "NROSERIE").trimmed(),
                             Utilidades::TextoAMoneda(TextoDe(rs, "DISPONIBLE")),
                             sinBase ? Currency() : Utilidades::TextoAMoneda(Utilidades::CampoATexto(enBase)),
                             sinBase},
                     TextoDe(rs, "UNIDADUD").trimmed());
            }))
            return false;
    }
    return true;
}

bool Existencias::LeeEscritas(const QStringList& Ordenes, const QString& Deposito, PasosConManejo& paso) {
    escritas_.clear();
    ado::Recordset rs;
    for (qsizetype desde = 0; desde < Ordenes.size(); desde += kOrdenesPorLectura) {
        const QStringList ordenes = Ordenes.mid(desde, kOrdenesPorLectura);
        // Only an article of which another program wrote a row otherwise can hold a group written
        // more than one way: the others are not read again.
        QStringList articulos;
        QString sql = SelectOtrasEscrituras(ordenes, Deposito);
        if (!paso([&] {
                gDB->AbrirRecordset(sql, rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
            }) ||
            !detalle::RecorreFilas(paso, rs, [&] { articulos << TextoDe(rs, "IDARTICULO").trimmed(); }))
            return false;
        if (articulos.isEmpty()) continue;
        sql = SelectEscritas(ordenes, Deposito, QString(), articulos) +
              " ORDER BY W.IDCOMPROBANTE_ORIGEN, W.IDARTICULO, W.IDUNIDAD, W.NROLOTE, W.NROSERIE, "
              "W.LOTEESCRITO, W.SERIEESCRITA";
        if (!paso([&] {
                gDB->AbrirRecordset(sql, rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
            }) ||
            !detalle::RecorreFilas(paso, rs, [&] {
                const ado::Variant enBase = rs(QStringLiteral("CANTIDADUD")).Value();
                const bool sinBase =
                    enBase.IsNull() || enBase.IsEmpty() || TextoDe(rs, "SINBASE").toInt() > 0;
                Entrada e{TextoDe(rs, "NROLOTE").trimmed(), TextoDe(rs, "NROSERIE").trimmed(),
                          Utilidades::TextoAMoneda(TextoDe(rs, "CANTIDAD")),
                          sinBase ? Currency() : Utilidades::TextoAMoneda(Utilidades::CampoATexto(enBase)),
                          sinBase};
                e.LoteEscrito = TextoDe(rs, "LOTEESCRITO").toInt();
                e.SerieEscrita = TextoDe(rs, "SERIEESCRITA").toInt();
                escritas_[Clave(TextoDe(rs, "IDCOMPROBANTE_ORIGEN"), TextoDe(rs, "IDARTICULO"),
                                TextoDe(rs, "IDUNIDAD"))]
                    .push_back(e);
            }))
            return false;
    }
    return true;
}

const std::vector<Entrada>& Existencias::Escritas(const QString& Orden, const QString& Articulo,
                                                  const QString& Unidad) const {
    static const std::vector<Entrada> ninguna;
    const auto it = escritas_.constFind(Clave(Orden, Articulo, Unidad));
    return it == escritas_.cend() ? ninguna : *it;
}

void Existencias::PonEscritas(const QString& Orden, const QString& Articulo, const QString& Unidad,
                              std::vector<Entrada> Escritas) {
    escritas_.insert(Clave(Orden, Articulo, Unidad), std::move(Escritas));
}

void Existencias::Suma(const QString& Orden, const QString& Articulo, const QString& Unidad,
                       const Entrada& Grupo, const QString& UnidadBase) {
    const QString clave = Clave(Orden, Articulo, Unidad);
    Agrega(grupos_[clave], Grupo);
    if (!UnidadBase.isEmpty() && unidades_.value(clave).isEmpty()) unidades_.insert(clave, UnidadBase);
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

std::optional<Currency> Existencias::TotalUd(const QString& Orden, const QString& Articulo,
                                             const QString& Unidad) const {
    Currency total;
    for (const Entrada& g : Grupos(Orden, Articulo, Unidad)) {
        if (!(g.Cantidad > Currency())) continue;
        if (g.SinBase) return std::nullopt;
        total += g.CantidadUd;
    }
    return total;
}

Currency Existencias::Sueltas(const QString& Orden, const QString& Articulo, const QString& Unidad) const {
    Currency total;
    for (const Entrada& g : Grupos(Orden, Articulo, Unidad))
        if (SoloUnidades(g)) total += g.CantidadUd;
    return total;
}

QString Existencias::UnidadBase(const QString& Orden, const QString& Articulo, const QString& Unidad) const {
    return unidades_.value(Clave(Orden, Articulo, Unidad));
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
        for (size_t i = 0; i < lotes.size(); ++i) {
            const Currency q = Utilidades::TextoAMoneda(series[i]);
            if (q != Currency()) agrega(lotes[i], QString(), q);
        }
    } else if (lotes.size() == 1) {
        agrega(lotes[0], QString(), Cantidad);
    } else {
        // One entry per unit (the lot dialog's): each lot with the units that name it.
        for (const QString& l : lotes) agrega(propio(l), QString(), Currency::FromEntero(1));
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

QString UnidadesPorBulto(const Currency& EnVenta, const Currency& Cantidad) {
    return NumeroATexto(std::round(EnVenta.ToDouble() / Cantidad.ToDouble() * 100) / 100);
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

std::optional<Currency> EnUnidadDeOrigen(const Existencias& Leidas, const QString& Orden,
                                         const QString& Articulo, const QString& Unidad,
                                         const CantidadEnBase& Base) {
    const QString origen = Leidas.UnidadBase(Orden, Articulo, Unidad).trimmed();
    if (origen.isEmpty() || Base.Unidad.trimmed().isEmpty() ||
        origen.compare(Base.Unidad.trimmed(), Qt::CaseInsensitive) == 0)
        return Base.Cantidad;
    const std::optional<double> convertida = ConvierteSiHayEquivalencia(
        Utilidades::AlineaDerecha(Articulo.trimmed(), 25), Base.Unidad, Base.Cantidad.ToDouble(), origen);
    if (!convertida) return std::nullopt;
    return Currency::FromDouble(*convertida);
}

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

Sobrantes LoQueQueda(Existencias& Restantes, const QString& Orden, const QString& Articulo,
                     const QString& Unidad, const Currency& Cantidad, const Currency& EnBase) {
    Sobrantes s;
    Currency falta = Cantidad;
    if (std::vector<Entrada>* grupos = Restantes.Tomables(Orden, Articulo, Unidad)) {
        for (Entrada& g : *grupos) {
            Currency q;
            Currency ud;
            if (g.Cantidad > Currency()) {
                q = std::min(g.Cantidad, falta > Currency() ? falta : Currency());
                // A group given whole gives all its base units; a part of one, its share.
                ud = q == g.Cantidad ? Positiva(g.CantidadUd)
                                     : Positiva(Currency::FromDouble(g.CantidadUd.ToDouble() * q.ToDouble() /
                                                                     g.Cantidad.ToDouble()));
            } else {
                // Base units the trip still holds without a quantity (fewer units a box went on).
                ud = Positiva(g.CantidadUd);
            }
            if (g.SinBase) ud = ParteDeBase(EnBase, q, Cantidad);
            if (!(q > Currency()) && (g.SinBase || !(ud > Currency()))) continue;
            s.Grupos.push_back(Entrada{g.Lote, g.Serie, q, ud, g.SinBase});
            g.Cantidad -= q;
            g.CantidadUd -= ud;
            falta -= q;
        }
    }
    s.Falta = Positiva(falta);
    return s;
}

bool SoloUnidades(const Entrada& Grupo) {
    return !(Grupo.Cantidad > Currency()) && !Grupo.SinBase && Grupo.CantidadUd > Currency();
}

namespace {

// `Parte` of a whole of `Cantidad` that holds `Total`.
Currency Prorrata(const Currency& Total, const Currency& Parte, const Currency& Cantidad) {
    if (Parte == Cantidad) return Total;
    return Currency::FromDouble(Total.ToDouble() * Parte.ToDouble() / Cantidad.ToDouble());
}

}  // namespace

std::optional<Currency> BaseTenida(const Existencias& Leidas, const QString& Orden, const QString& Articulo,
                                   const QString& Unidad, const std::vector<Entrada>& Linea) {
    Currency base;
    for (const Entrada& e : Linea) {
        if (const Entrada* tenido = Leidas.Grupo(Orden, Articulo, Unidad, e.Lote, e.Serie)) {
            if (tenido->SinBase || !(tenido->Cantidad > Currency())) return std::nullopt;
            // Boxes whose units another program took below zero hold none.
            base += Prorrata(Positiva(tenido->CantidadUd), e.Cantidad, tenido->Cantidad);
            continue;
        }
        // No group named: what every group of the article and unit holds a box.
        if (!e.SinGrupo()) return std::nullopt;
        const Currency total = Leidas.Total(Orden, Articulo, Unidad);
        const std::optional<Currency> totalUd = Leidas.TotalUd(Orden, Articulo, Unidad);
        if (!totalUd || !(total > Currency()) || *totalUd < Currency()) return std::nullopt;
        base += Prorrata(*totalUd, e.Cantidad, total);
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
                                                       : Prorrata(EnBase, tenidas[i], total);
        resto -= parte;
        cambia = cambia || parte != Linea[i].CantidadUd;
        Linea[i].CantidadUd = parte;
    }
    return cambia;
}

bool UnidadesEnCero(const QString& Articulo, const QString& Unidad, const Currency& Cantidad,
                    const QString& Coeficiente, const QString& EnVenta, const QString& UnidadVenta) {
    if (!(Cantidad > Currency()) || Coeficiente.trimmed().isEmpty() || EnVenta.trimmed().isEmpty() ||
        detalle::CantidadDeCelda(Coeficiente) != Currency() ||
        detalle::CantidadDeCelda(EnVenta) != Currency())
        return false;
    const QString venta = UnidadVenta.trimmed();
    if (venta.isEmpty() || Llave(venta) == Llave(Unidad)) return false;
    return ConvierteSiHayEquivalencia(Utilidades::AlineaDerecha(Articulo.trimmed(), 25), Unidad.trimmed(),
                                      1.0, venta)
        .has_value();
}

bool LineaDeSueltas(const QString& Disponible, const QString& Cantidad, const QString& EnVenta) {
    return detalle::CantidadDeCelda(Disponible) == Currency() && !Cantidad.trimmed().isEmpty() &&
           detalle::CantidadDeCelda(Cantidad) == Currency() && detalle::CantidadDeCelda(EnVenta) > Currency();
}

Sobrantes TomaSueltas(Existencias& Restantes, const QString& Orden, const QString& Articulo,
                      const QString& Unidad, const Currency& Base) {
    Sobrantes s;
    Currency falta = Base;
    if (std::vector<Entrada>* grupos = Restantes.Tomables(Orden, Articulo, Unidad)) {
        for (Entrada& g : *grupos) {
            if (!(falta > Currency())) break;
            if (!SoloUnidades(g)) continue;
            const Currency ud = std::min(g.CantidadUd, falta);
            s.Grupos.push_back(Entrada{g.Lote, g.Serie, Currency(), ud, false});
            g.CantidadUd -= ud;
            falta -= ud;
        }
    }
    s.Falta = Positiva(falta);
    return s;
}

bool QuedaSoloBase(const Existencias& Restantes, const QString& Orden, const QString& Articulo,
                   const QString& Unidad) {
    const std::vector<Entrada>& grupos = Restantes.Grupos(Orden, Articulo, Unidad);
    return std::any_of(grupos.begin(), grupos.end(), SoloUnidades);
}

bool CajasSinUnidades(const Entrada& Grupo, const QString& UnidadBase, const QString& Unidad) {
    return Grupo.Cantidad > Currency() && !Grupo.SinBase && !(Grupo.CantidadUd > Currency()) &&
           !UnidadBase.trimmed().isEmpty() && Llave(UnidadBase) != Llave(Unidad);
}

QString RechazoDeCajasSinUnidades(const QString& Linea, const Entrada& Grupo, const QString& Unidad,
                                  const QString& UnidadBase, bool Perecedero, bool Talle, bool Viaje) {
    const QString unidad = Unidad.trimmed();
    const QString base = UnidadBase.trimmed();
    return QStringLiteral(
               "La línea %1 deja %2 %3 %4 %5 sin ninguna %6: las %6 que toma cada %3 (Uds x Bl) se llevan "
               "todas las que el %7 tiene. Corríjalas.")
        .arg(Linea, detalle::TextoDeCantidad(Grupo.Cantidad), unidad, DelGrupo(Grupo, Perecedero, Talle),
             Viaje ? QStringLiteral("para las diferencias") : QStringLiteral("en el depósito de origen"),
             base, Viaje ? QStringLiteral("viaje") : QStringLiteral("depósito de origen"));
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

std::vector<Entrada> TomaDeOrigen(Existencias& Restantes, const QString& Orden, const QString& Articulo,
                                  const QString& Unidad, const std::vector<Entrada>& Linea, bool Talle,
                                  const Entrada** Falta) {
    std::vector<Entrada> origen;
    const Entrada* falta = nullptr;
    const auto faltan = [&](const Entrada& e) {
        if (!falta) falta = &e;
    };
    // Taken out of a group held: below nothing in either count, the line takes too much of it; a
    // base unknown on either side is no count, nor is a base another program left below zero that
    // the line takes no units of.
    bool sinBase = false;
    const auto toma = [&sinBase](Entrada& g, const Currency& q, const Currency& ud) {
        g.Cantidad -= q;
        g.CantidadUd -= ud;
        return !(g.Cantidad < Currency()) &&
               (sinBase || g.SinBase || !(g.CantidadUd < Currency()) || !(ud > Currency()));
    };
    for (const Entrada& e : Linea) {
        sinBase = e.SinBase;
        Entrada* suyo = Restantes.Grupo(Orden, Articulo, Unidad, e.Lote, e.Serie);
        // Named as it is held, so that what leaves is the group the origin keeps.
        const QString lote = suyo ? suyo->Lote : e.Lote;
        const QString serie = suyo ? suyo->Serie : e.Serie;
        // A unit with a serial is that unit: only the group that holds it by its size and serial.
        if (!Talle || e.SinGrupo() || !e.Serie.isEmpty()) {
            if (!suyo || !toma(*suyo, e.Cantidad, e.CantidadUd)) faltan(e);
            Agrega(origen, Entrada{lote, serie, e.Cantidad, e.CantidadUd, e.SinBase});
            continue;
        }
        // A size: what the origin holds of it, then what it holds without a size; each part with its
        // share of the size's base units.
        const Currency propia = suyo ? std::min(Positiva(suyo->Cantidad), e.Cantidad) : Currency();
        const Currency propiaUd = ParteDeBase(e.CantidadUd, propia, e.Cantidad);
        if (propia > Currency()) {
            if (!toma(*suyo, propia, propiaUd)) faltan(e);
            Agrega(origen, Entrada{lote, serie, propia, propiaUd, e.SinBase});
        }
        const Currency resto = e.Cantidad - propia;
        if (!(resto > Currency())) continue;
        const Currency restoUd = e.CantidadUd - propiaUd;
        Entrada* sinTalle = Restantes.Grupo(Orden, Articulo, Unidad, QString(), QString());
        if (sinTalle && !(sinTalle->Cantidad < resto) &&
            (e.SinBase || sinTalle->SinBase || !(sinTalle->CantidadUd < restoUd))) {
            toma(*sinTalle, resto, restoUd);
            Agrega(origen, Entrada{QString(), QString(), resto, restoUd, e.SinBase});
        } else {
            if (suyo) toma(*suyo, resto, restoUd);
            faltan(e);
            Agrega(origen, Entrada{lote, serie, resto, restoUd, e.SinBase});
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

namespace {

// How the program writes a lot or serial: right-aligned to its column; none as NULL.
int ComoEscribe(const QString& Texto) {
    const qsizetype largo = Texto.trimmed().size();
    return largo == 0 ? kNula : static_cast<int>(std::max<qsizetype>(0, 25 - largo));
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
        p.LoteEscrito = w->LoteEscrito;
        p.SerieEscrita = w->SerieEscrita;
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
            p.LoteEscrito = w->LoteEscrito;
            p.SerieEscrita = w->SerieEscrita;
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
                p.LoteEscrito = kComoEscribe;
                p.SerieEscrita = kComoEscribe;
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
    const auto forma = [](int Escrita, const QString& Texto) {
        const int n = Escrita == kComoEscribe ? ComoEscribe(Texto) : Escrita;
        return n == kNula ? QStringLiteral("N") : QString::number(n);
    };
    QString l;
    for (const Entrada& g : Grupos)
        l += u'|' + forma(g.LoteEscrito, g.Lote) + u';' + forma(g.SerieEscrita, g.Serie);
    return l + u'|';
}

QString DelGrupo(const Entrada& Grupo) {
    if (!Grupo.Serie.isEmpty())
        return Grupo.Lote.isEmpty()
                   ? QStringLiteral("de la serie %1").arg(Grupo.Serie)
                   : QStringLiteral("de la serie %1 del lote %2").arg(Grupo.Serie, Grupo.Lote);
    if (!Grupo.Lote.isEmpty()) return QStringLiteral("del lote %1").arg(Grupo.Lote);
    return QStringLiteral("sin lote ni serie");
}

QString DelGrupo(const Entrada& Grupo, bool Perecedero, bool Talle) {
    if (Perecedero && !Grupo.Lote.isEmpty())
        return QStringLiteral("del vencimiento %1").arg(perecedero::FechaParaMostrar(Grupo.Lote));
    if (Talle && !Grupo.Lote.isEmpty()) return QStringLiteral("del talle %1").arg(Grupo.Lote);
    return DelGrupo(Grupo);
}

}  // namespace transferencia
