// The statements that read what a deposit, or a trip in it, holds of the orders' goods, and what a
// voucher's rows would leave below zero.
#include "transfer/Existencias.h"

#include "db/Literales.h"
#include "transfer/SentenciasTransferencia.h"

namespace transferencia {

using literales::Codigo;
using literales::Texto;

// A stock row's base quantity, and the unit it is in. A row that records one (CantidadUD neither 0
// nor Null) gives it, in the base unit it names; a row that moves nothing gives 0. One that records
// none says nothing of its base: its quantity is converted by the article's equivalence into the
// base unit it names or, naming none, the unit the equivalence of its own unit leads to (one
// IDUNIDAD_EQUIV is Coeficiente IDUNIDAD); without an equivalence its base stays NULL, unknown.
QString FilasConBase(const QString& Bloqueo, const QString& Condicion, const QString& Alias) {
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
    // first); the row's own columns stay outside the aggregates, as SQL Server asks. Written as the
    // stock column's decimal: the coefficient is a float, and the server would make the whole base a
    // float, its sums leaving a residue where rows cancel at four decimals.
    const QString coeficiente = QStringLiteral(
        "(SELECT MIN(Q.Coeficiente) FROM S_TA_EQUIV Q WHERE Q.IdArticulo = F.IdArticulo AND Q.IDUNIDAD = %1 "
        "AND Q.IDUNIDAD_EQUIV = %2 AND Q.Coeficiente <> 0)");
    const QString convertida =
        "CAST(ROUND(COALESCE(F.Cantidad / " +
        coeficiente.arg(QStringLiteral("F.IdUnidad"), QStringLiteral("F.HACIA")) + ", F.Cantidad * " +
        coeficiente.arg(QStringLiteral("F.HACIA"), QStringLiteral("F.IdUnidad")) + "), 4) AS decimal(18,4))";
    return "(SELECT F.*, CASE WHEN " + registrada +
           " THEN ISNULL(F.CantidadUD, 0) WHEN F.HACIA = F.IdUnidad "
           "THEN F.Cantidad ELSE " +
           convertida + " END AS BASEUD, CASE WHEN " + registrada +
           " THEN ISNULL(NULLIF(LTRIM(RTRIM(ISNULL(F.IdUnidadBase, ''))), ''), LTRIM(RTRIM(F.IdUnidad))) "
           "ELSE LTRIM(RTRIM(F.HACIA)) END AS UNIDADUD FROM (SELECT S.Id, S.TC, S.IdComprobante, S.IdViaje, "
           "S.IdDeposito, S.Tc_Origen, S.IdComprobante_Origen, S.IdArticulo, S.IdUnidad, S.NroLote, "
           "S.NroSerie, S.Cantidad, S.CantidadUD, S.IdUnidadBase, " +
           hacia + " AS HACIA FROM V_MV_STOCK S" + Bloqueo + " WHERE " + Condicion + ") F) " + Alias;
}

namespace {

// Another program may keep a lot as it came in a note's marked list: with the character 255 after
// it, or joined by it to its serial. Where a row's lot (of alias `A`) holds the mark (0: nowhere).
QString MarcaEn(const QString& A) {
    return "CHARINDEX(" + Texto(QString(QChar(0xFF))) + ", " + A + ".NroLote)";
}
// What such a lot holds after its mark, the marks dropped: the serial it is joined to, if any.
QString SerieDelLote(const QString& A) {
    return "REPLACE(SUBSTRING(" + A + ".NroLote, " + MarcaEn(A) + " + 1, 25), " +
           Texto(QString(QChar(0xFF))) + ", '')";
}
QString SerieEnLote(const QString& A) {
    return "(" + MarcaEn(A) + " > 0 AND LTRIM(RTRIM(" + SerieDelLote(A) + ")) <> '')";
}
// The master of the row's article where it takes serials (alias A + "S"; no flag: none, as the grids
// read it), joined once to the rows of alias `A` (at most one: the master is keyed by article), so
// that each expression that asks reads a column instead of looking the master up again.
QString ConSeries(const QString& A) {
    return " LEFT JOIN V_MA_ARTICULOS " + A + "S ON " + A + "S.IDARTICULO = " + A + ".IdArticulo AND " + A +
           "S.USASERIE = 1";
}
// Whether the row's article takes no serials.
QString SinSeries(const QString& A) {
    return "(" + A + "S.IDARTICULO IS NULL)";
}
// A text in the serial column of an article without serials: no serial of it, but part of how the
// row is written.
QString SerieAjena(const QString& A) {
    return "(LTRIM(RTRIM(ISNULL(" + A + ".NroSerie, ''))) <> '' AND " + SinSeries(A) + ")";
}
// Lots and serials as the program reads them, as the posting reads a list's entry (the mark dropped;
// a lot joined to its serial by it, lot and serial), without the blanks that align them; none is ''.
// An article without serials has none: what follows the mark, or stands in the serial column, is
// read as the reception reads a note's list, no part of its group.
// Each written so that the mark is looked for as few times as can be: they are read for every row.
QString LoteLeido(const QString& A) {
    return "LTRIM(RTRIM(ISNULL(LEFT(" + A + ".NroLote, NULLIF(" + MarcaEn(A) + ", 0) - 1), ISNULL(" + A +
           ".NroLote, ''))))";
}
QString SerieLeida(const QString& A) {
    return "CASE WHEN " + SinSeries(A) + " THEN '' ELSE COALESCE(NULLIF(LTRIM(RTRIM(CASE WHEN " + MarcaEn(A) +
           " > 0 THEN " + SerieDelLote(A) + " END)), ''), LTRIM(RTRIM(ISNULL(" + A + ".NroSerie, '')))) END";
}
const QString kLote = LoteLeido(QStringLiteral("B"));
const QString kSerie = SerieLeida(QStringLiteral("B"));
// The base unit a group is kept in, which every row the program writes into it names: the one its
// rows name apart from their own unit (the program's rows and its receptions do: a weighed cheese
// in UN kept in KG, noodles in KG kept in packets), the article's own unit first; else the one its
// rows name. Another program's row may name its base in its own unit beside them (UN of the cheese,
// KG of the noodles): that row says only its quantity, and the group read in its unit would have
// the line's quantity taken for its base, leaving the group's units whole and the row's way below
// nothing. The units a row may so name, the preferred first, each to be read with MAX.
QStringList UnidadesNombradas(const QString& Unidad, const QString& Propia, const QString& DelArticulo) {
    const QString aparte = "UPPER(" + Unidad + ") <> UPPER(LTRIM(RTRIM(" + Propia + ")))";
    QStringList unidades;
    if (!DelArticulo.isEmpty())
        unidades << "CASE WHEN " + aparte + " AND UPPER(" + Unidad + ") = UPPER(LTRIM(RTRIM(" + DelArticulo +
                        "))) THEN " + Unidad + " END";
    return unidades << "CASE WHEN " + aparte + " THEN " + Unidad + " END" << Unidad;
}
// The one preferred. `Ventana`: the OVER clause, where it is read over a window.
QString UnidadDelGrupo(const QString& Unidad, const QString& Propia, const QString& DelArticulo,
                       const QString& Ventana = QString()) {
    QStringList unidades;
    for (const QString& u : UnidadesNombradas(Unidad, Propia, DelArticulo))
        unidades << "MAX(" + u + ")" + Ventana;
    return "COALESCE(" + unidades.join(", ") + ")";
}
// What an order's article in a unit holds is kept in one base unit, by that preference over the
// rows of all its groups: a group only another program wrote, naming its base in its own unit
// (boxes balanced in CJ, no lot, beside lots of cans), says only its quantity there too, and read
// first it would have every lot's cans taken for boxes. The rows that meet `Condicion`, one per
// order, article and unit with the one preferred over all its rows (which is the one preferred
// over its groups), as a derived table U to be joined to each row. Joined rather than read over a
// window of the groups: a window keeps the reading from being merged into the query that joins
// it, which then goes through all its groups for every line it looks up.
QString UnidadesDeLasLineas(const QString& Bloqueo, const QString& Condicion) {
    return "(SELECT L.IdComprobante_Origen AS IDCOMPROBANTE_ORIGEN, L.IdArticulo AS IDARTICULO, L.IdUnidad "
           "AS "
           "IDUNIDAD, " +
           UnidadDelGrupo(QStringLiteral("L.UNIDADUD"), QStringLiteral("L.IdUnidad"),
                          QStringLiteral("MU.IDUNIDAD")) +
           " AS UNIDADUD FROM " + FilasConBase(Bloqueo, Condicion, QStringLiteral("L")) +
           " LEFT JOIN V_MA_ARTICULOS MU ON MU.IDARTICULO = L.IdArticulo GROUP BY L.IdComprobante_Origen, "
           "L.IdArticulo, L.IdUnidad) U";
}
// A row's line in U (a unit NULL apart, as the groups keep it).
const QString kSuLinea = QStringLiteral(
    "B.IdComprobante_Origen = U.IDCOMPROBANTE_ORIGEN AND B.IdArticulo = U.IDARTICULO AND (B.IdUnidad = "
    "U.IDUNIDAD OR (B.IdUnidad IS NULL AND U.IDUNIDAD IS NULL))");

}  // namespace

QString LoteLeidoDe(const QString& Alias) {
    return LoteLeido(Alias);
}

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
    const QString condicion = "S.IdDeposito = " + Codigo(Deposito) + " AND S.Tc_Origen = " + kOC + " AND " +
                              DeOrdenes + " AND S.Anulado = 0";
    return "SELECT E.IDCOMPROBANTE_ORIGEN, E.IDARTICULO, E.IDUNIDAD, E.NROLOTE, E.NROSERIE, " + disponible +
           " AS DISPONIBLE, " + disponibleUd +
           " AS DISPONIBLEUD, E.UNIDADUD FROM (SELECT B.IdComprobante_Origen AS IDCOMPROBANTE_ORIGEN, "
           "B.IdArticulo AS IDARTICULO, B.IdUnidad AS IDUNIDAD, " +
           kLote + " AS NROLOTE, " + kSerie +
           " AS NROSERIE, SUM(B.Cantidad) AS CANTIDAD, SUM(B.BASEUD) AS CANTIDADUD, SUM(CASE WHEN B.BASEUD "
           "IS NULL THEN 1 ELSE 0 END) AS SINBASE, MAX(U.UNIDADUD) AS UNIDADUD" +
           delViaje + " FROM " + FilasConBase(Bloqueo, condicion) + ConSeries(QStringLiteral("B")) +
           " LEFT JOIN " + UnidadesDeLasLineas(Bloqueo, condicion) + " ON " + kSuLinea +
           " GROUP BY B.IdComprobante_Origen, B.IdArticulo, B.IdUnidad, " + kLote + ", " + kSerie + ") E";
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
    return "SELECT DISTINCT S.IdArticulo AS IDARTICULO FROM V_MV_STOCK S" + ConSeries(QStringLiteral("S")) +
           " WHERE " + DeOrdenesEn(Ordenes, Deposito) +
           " AND ((S.NroLote IS NOT NULL AND LEN(S.NroLote) <> 25) OR (S.NroSerie IS NOT NULL AND "
           "LEN(S.NroSerie) <> 25) OR " +
           MarcaEn(QStringLiteral("S")) + " > 0 OR " + SerieAjena(QStringLiteral("S")) + ")";
}

QString SelectEscritas(const QStringList& Ordenes, const QString& Deposito, const QString& Bloqueo,
                       const QStringList& Articulos) {
    QString condicion = DeOrdenesEn(Ordenes, Deposito);
    if (!Articulos.isEmpty()) {
        QStringList articulos;
        for (const QString& a : Articulos) articulos << Codigo(a, 25);
        condicion += " AND S.IdArticulo IN (" + articulos.join(',') + ")";
    }
    // NULL apart; a lot kept with the mark (and a serial beside a serial joined to its lot), as it is
    // written; else its leading blanks (LEN leaves the trailing ones out, as the collation does).
    const auto escrita = [](const char* Columna, const QString& Marcada) {
        return QStringLiteral(
                   "CASE WHEN B.%1 IS NULL THEN -1 WHEN %2 THEN %3 ELSE LEN(B.%1) - LEN(LTRIM(B.%1)) "
                   "END")
            .arg(QLatin1String(Columna), Marcada)
            .arg(kConMarca);
    };
    const auto grafia = [](const char* Columna, const QString& Marcada) {
        return QStringLiteral("CASE WHEN B.%1 IS NOT NULL AND %2 THEN RTRIM(B.%1) ELSE '' END")
            .arg(QLatin1String(Columna), Marcada);
    };
    const QString loteMarcado = MarcaEn(QStringLiteral("B")) + " > 0";
    // A serial column an article without serials keeps a text in is written back as it stands.
    const QString serieEnLote =
        "(" + SerieEnLote(QStringLiteral("B")) + " OR " + SerieAjena(QStringLiteral("B")) + ")";
    return "SELECT W.IDCOMPROBANTE_ORIGEN, W.IDARTICULO, W.IDUNIDAD, W.NROLOTE, W.NROSERIE, W.LOTEESCRITO, "
           "W.SERIEESCRITA, W.LOTEGRAFIA, W.SERIEGRAFIA, SUM(W.CANTIDAD) AS CANTIDAD, SUM(W.BASEUD) AS "
           "CANTIDADUD, SUM(CASE WHEN W.BASEUD IS NULL THEN 1 ELSE 0 END) AS SINBASE FROM (SELECT "
           "B.IdComprobante_Origen AS IDCOMPROBANTE_ORIGEN, B.IdArticulo AS IDARTICULO, B.IdUnidad AS "
           "IDUNIDAD, " +
           kLote + " AS NROLOTE, " + kSerie + " AS NROSERIE, " + escrita("NroLote", loteMarcado) +
           " AS LOTEESCRITO, " + escrita("NroSerie", serieEnLote) + " AS SERIEESCRITA, " +
           grafia("NroLote", loteMarcado) + " AS LOTEGRAFIA, " + grafia("NroSerie", serieEnLote) +
           " AS SERIEGRAFIA, B.Cantidad AS CANTIDAD, B.BASEUD AS BASEUD FROM " +
           FilasConBase(Bloqueo, condicion) + ConSeries(QStringLiteral("B")) +
           ") W GROUP BY W.IDCOMPROBANTE_ORIGEN, W.IDARTICULO, W.IDUNIDAD, W.NROLOTE, W.NROSERIE, "
           "W.LOTEESCRITO, W.SERIEESCRITA, W.LOTEGRAFIA, W.SERIEGRAFIA";
}

QString ConsultaQuedaEnViaje(const QString& Deposito, const ViajeContinuado& Viaje) {
    // The orders whose goods the trip brought or took there: its transfers found by their number and
    // by the trip they name, each through its index.
    const QString deViaje = "SELECT T.IdComprobante_Origen FROM V_MV_STOCK T WHERE T.TC = " + kTR +
                            " AND T.IdDeposito = " + Codigo(Deposito) + " AND ";
    const QString ordenes = "S.IdComprobante_Origen IN (" + deViaje +
                            "T.IdComprobante = " + Texto(Viaje.Transferencia) + " UNION ALL " + deViaje +
                            "T.IdViaje = " + Texto(Viaje.Viaje) + ")";
    return "SELECT 1 FROM (" + SelectExistenciasDe(ordenes, Deposito, &Viaje, QString()) +
           ") Q WHERE ROUND(Q.DISPONIBLE, 4) > 0 OR ROUND(ISNULL(Q.DISPONIBLEUD, 0), 4) > 0";
}

QString SelectBajoCeroSin(const QString& Tc, const QString& Comprobante, const QString& Bloqueo) {
    const auto suya = [&](const QString& Alias) {
        return Alias + ".TC = " + Codigo(Tc) + " AND " + Alias + ".IdComprobante = " + Texto(Comprobante);
    };
    // The articles and deposits its rows touch, read through their indexes.
    const QString suyasDonde = " WHERE T.TC = " + Codigo(Tc) + " AND T.IdComprobante = " + Texto(Comprobante);
    const QString suyas = "FROM V_MV_STOCK T" + suyasDonde;
    const QString tocadas = "S.Anulado = 0 AND S.IdArticulo IN (SELECT T.IdArticulo " + suyas +
                            ") AND S.IdDeposito IN (SELECT T.IdDeposito " + suyas + ")";
    const QStringList grupo{"IDDEPOSITO", "TCO", "CPO", "IDARTICULO", "IDUNIDAD", "NROLOTE", "NROSERIE"};
    const auto columnas = [&](const QString& Alias) {
        return Alias + u'.' + grupo.join(", " + Alias + u'.');
    };
    // Only the groups the voucher has rows in (keyed as the rows are) are followed, joined first,
    // so that the history read is that of a few orders' goods, not of every order's of the article;
    // each numbered (NG), so that the rows are ordered by a number, not by the group's texts.
    const QString susGrupos =
        "(SELECT G.*, ROW_NUMBER() OVER (ORDER BY " + columnas("G") +
        ") AS NG FROM (SELECT DISTINCT T.IdDeposito AS IDDEPOSITO, ISNULL(T.Tc_Origen, '') AS TCO, "
        "ISNULL(T.IdComprobante_Origen, '') AS CPO, T.IdArticulo AS IDARTICULO, T.IdUnidad AS IDUNIDAD, " +
        LoteLeido(QStringLiteral("T")) + " AS NROLOTE, " + SerieLeida(QStringLiteral("T")) +
        " AS NROSERIE FROM V_MV_STOCK T" + ConSeries(QStringLiteral("T")) + suyasDonde + ") G) K";
    QStringList mismo;
    for (const QString& c : grupo) mismo << "K." + c + " = R." + c;
    // How a row writes its lot and its serial, as the database's own balances keep them apart (NULL,
    // or the leading blanks: LEN leaves the trailing ones out, as the collation does), in one number;
    // a lot kept with the mark of a marked list, as it is written (GRAFIA, GRAFIAS: both texts,
    // trailing blanks left out), and so the text an article without serials keeps in its serial
    // column (GRAFIAS).
    const auto blancos = [](const char* Columna) {
        return QStringLiteral("(CASE WHEN B.%1 IS NULL THEN 0 ELSE LEN(B.%1) - LEN(LTRIM(B.%1)) + 1 END)")
            .arg(QLatin1String(Columna));
    };
    const auto grafia = [](const char* Columna, const QString& Tambien) {
        return "CASE WHEN " + MarcaEn(QStringLiteral("B")) + " > 0" + Tambien +
               QStringLiteral(" THEN ISNULL(RTRIM(B.%1), '') ELSE '' END").arg(QLatin1String(Columna));
    };
    // Every row of those groups, each with its group and whether it is the voucher's, read once.
    const QString filas =
        "(SELECT B.Id AS ID, B.TC AS TC, B.IdComprobante AS IDCOMPROBANTE, B.IdDeposito AS IDDEPOSITO, "
        "ISNULL(B.Tc_Origen, '') AS TCO, ISNULL(B.IdComprobante_Origen, '') AS CPO, B.IdArticulo AS "
        "IDARTICULO, B.IdUnidad AS IDUNIDAD, " +
        kLote + " AS NROLOTE, " + kSerie + " AS NROSERIE, " + blancos("NroLote") + " * 100 + " +
        blancos("NroSerie") + " AS FORMA, " + grafia("NroLote", QString()) + " AS GRAFIA, " +
        grafia("NroSerie", " OR " + SerieAjena(QStringLiteral("B"))) +
        " AS GRAFIAS, B.Cantidad AS CANTIDAD, B.BASEUD AS BASEUD, B.UNIDADUD AS UNIDADUD, CASE WHEN " +
        suya(QStringLiteral("B")) + " THEN 1 ELSE 0 END AS SUYA FROM " + FilasConBase(Bloqueo, tocadas) +
        ConSeries(QStringLiteral("B")) + ") R INNER JOIN " + susGrupos + " ON " +
        mismo.join(QStringLiteral(" AND ")) + " CROSS JOIN (SELECT MIN(T.Id) AS PRIMERA " + suyas + ") P";
    // A voucher is posted whole in one transaction, its rows wherever they fall among another's
    // (two workstations write side by side): it counts whole where it ends, at its last row of the
    // group (ULTIMA), never in part.
    const QString enOrden = "(SELECT R.ID, R.TC, R.IDCOMPROBANTE, R.SUYA, P.PRIMERA, K.NG, " + columnas("R") +
                            ", R.FORMA, R.GRAFIA, R.GRAFIAS, R.CANTIDAD, R.BASEUD, R.UNIDADUD, MAX(R.ID) "
                            "OVER (PARTITION BY K.NG, "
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
    const QString historia =
        "(SELECT Y.ID, Y.TC, Y.IDCOMPROBANTE, Y.SUYA, Y.PRIMERA, Y.ULTIMA, " + columnas("Y") + ", " +
        sumas(QStringLiteral("Y.NG"), QString()) + ", " +
        sumas(QStringLiteral("Y.NG, Y.FORMA, Y.GRAFIA, Y.GRAFIAS"), QStringLiteral("E")) + " FROM " +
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

}  // namespace transferencia
