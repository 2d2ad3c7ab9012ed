/*
 * Builds the SQL texts the transfer posting runs. Some are conditions that tell a transfer's own
 * rows from its difference rows and from the paired box/unit rows. Some are lookups that tie
 * transfers, trips and business units together. Some are guard statements that raise an error
 * inside the batch when stock goes below zero or an order's needs are no longer covered. The rest
 * are the inserts, deletes and updates that write or undo a trip, its link, its rows and the
 * order's marks. Each guard reads with UPDLOCK, HOLDLOCK so its check stays true for the writes
 * after it in the same transaction. Its Consulta twin runs the same selection without locks to
 * name the first failing row.
 */
#include "transfer/SentenciasPosteo.h"

#include "db/Literales.h"
#include "outside/maker/Utilidades.h"
#include "outside/platform/Textos.h"
#include "session/Sentencias.h"
#include "transfer/Existencias.h"
#include "transfer/SentenciasTransferencia.h"

namespace transferencia {

using literales::Codigo;
using literales::Texto;

// A row is the transfer's own unless CONTROLADOPOR holds the difference mark. ISNULL turns a null
// mark into an empty one, so unmarked rows count as own; a bare NULL <> mark would drop them. An
// empty alias leaves the column unqualified.
QString CondicionFilaPropia(const QString& Alias) {
    const QString a = Alias.isEmpty() ? QString() : Alias + u'.';
    return "ISNULL(" + a + "CONTROLADOPOR, '') <> " + Texto(kMarcaDiferencia);
}

// A null mark becomes an empty text, which never equals the difference mark, so unmarked rows are
// never taken as differences.
QString CondicionFilaDiferencia(const QString& Alias) {
    const QString a = Alias.isEmpty() ? QString() : Alias + u'.';
    return "ISNULL(" + a + "CONTROLADOPOR, '') = " + Texto(kMarcaDiferencia);
}

// Takes the transfer's own rows. When the transfer has no own row at all (every row carries the
// difference mark), it takes all of its rows instead, so such a transfer still reads something.
// The inner alias P keeps the subquery apart from the outer alias.
QString CondicionFilaLeida(const QString& Transferencia, const QString& Alias) {
    return "(" + CondicionFilaPropia(Alias) +
           " OR NOT EXISTS (SELECT 1 FROM V_MV_STOCK P WHERE P.TC = " + kTR +
           " AND P.IdComprobante = " + Texto(Transferencia) + " AND " +
           CondicionFilaPropia(QStringLiteral("P")) + "))";
}

// Example: CANTIDAD 3 enters. CANTIDAD 0 with CANTIDADUD 6 enters. CANTIDAD 0 with CANTIDADUD -6,
// or with a null CANTIDADUD, does not. %1 is the alias with its dot, repeated at every column.
QString CondicionEntra(const QString& Alias) {
    const QString a = Alias.isEmpty() ? QString() : Alias + u'.';
    return QStringLiteral("(%1CANTIDAD > 0 OR (%1CANTIDAD = 0 AND ISNULL(%1CANTIDADUD, 0) > 0))").arg(a);
}

namespace {

// The other row of such a pair, beside the row under the alias `a`: the units' row after it, when
// `a` is the boxes' row (`Cajas`); else the boxes' row before it.
QString ParDeCajasVacias(const QString& a, bool Cajas) {
    const QString par = QStringLiteral("CV");
    const QString cajas = Cajas ? a : par;
    const QString unidades = Cajas ? par : a;
    // The units row (%3) sits at the boxes row's (%4) sequence plus one, with the same voucher,
    // complement, deposit, article, unit, lot and serial (null lot and serial match as empty). Its
    // CANTIDAD is 0. The boxes row's CANTIDAD and CANTIDADUD have opposite signs, and the two
    // CANTIDADUD cancel out. Example: boxes row 2 / -12 and units row 0 / 12 form a pair.
    return QStringLiteral(
               "EXISTS (SELECT 1 FROM V_MV_STOCK %2 WHERE %2.TC = %1.TC AND %2.IDCOMPROBANTE = "
               "%1.IDCOMPROBANTE AND %2.IDCOMPLEMENTO = %1.IDCOMPLEMENTO AND %3.SECUENCIA = %4.SECUENCIA "
               "+ 1 AND %2.IDDEPOSITO = %1.IDDEPOSITO AND %2.IDARTICULO = %1.IDARTICULO AND %2.IDUNIDAD = "
               "%1.IDUNIDAD AND ISNULL(%2.NROLOTE, '') = ISNULL(%1.NROLOTE, '') AND ISNULL(%2.NROSERIE, '') "
               "= ISNULL(%1.NROSERIE, '') AND %3.CANTIDAD = 0 AND ((%4.CANTIDAD > 0 AND %4.CANTIDADUD < 0) "
               "OR (%4.CANTIDAD < 0 AND %4.CANTIDADUD > 0)) AND %3.CANTIDADUD + %4.CANTIDADUD = 0)")
        .arg(a, par, unidades, cajas);
}

// With no alias, the table name qualifies the outer columns, so the subquery's CV columns still
// compare against the outer row.
QString Prefijo(const QString& Alias) {
    return Alias.isEmpty() ? QStringLiteral("V_MV_STOCK") : Alias;
}

}  // namespace

// True on the units row of a pair, by looking for the boxes row one sequence before it.
QString CondicionUnidadesDeCajasVacias(const QString& Alias) {
    return ParDeCajasVacias(Prefijo(Alias), false);
}

QString UnidadesLeidas(const QString& Alias) {
    const QString a = Prefijo(Alias);
    // On the boxes row of a pair the base units read as 0; every other row gives its own
    // CANTIDADUD. Example: the boxes row with -12 reads 0, and its units row keeps 12.
    return "CASE WHEN " + ParDeCajasVacias(a, true) + " THEN 0 ELSE " + a + ".CANTIDADUD END";
}

QString ConsultaViajeDeTransferencia(const QString& Transferencia) {
    // TOP 1 with ORDER BY ID gives the earliest link when the transfer is linked to several trips.
    return "SELECT TOP 1 IDCOMPROBANTE_ORIGEN FROM MV_APLICACION WHERE TC = " + kTR +
           " AND IDCOMPROBANTE = " + Texto(Transferencia) + " AND TCO_ORIGEN = " + kVJ + " ORDER BY ID";
}

QString ConsultaTransferenciaQueAbrioViaje(const QString& Viaje) {
    // The earliest transfer linked to the trip, by the link's ID.
    return "SELECT TOP 1 IDCOMPROBANTE FROM MV_APLICACION WHERE TCO_ORIGEN = " + kVJ +
           " AND IDCOMPROBANTE_ORIGEN = " + Texto(Viaje) + " AND TC = " + kTR + " ORDER BY ID";
}

QString ConsultaEntregasDeViaje(const QString& Viaje) {
    // Has no ORDER BY, so only whether some transfer row carries the trip is meaningful, not which
    // transfer comes back.
    return "SELECT TOP 1 IDCOMPROBANTE FROM V_MV_STOCK WHERE TC = " + kTR + " AND IDVIAJE = " + Texto(Viaje);
}

QString ConsultaViajeDeFilas(const QString& Transferencia) {
    // The IDVIAJE of the transfer's first row by complement, sequence and ID. It can be null when
    // that row carries no trip.
    return "SELECT TOP 1 IDVIAJE FROM V_MV_STOCK WHERE TC = " + kTR +
           " AND IDCOMPROBANTE = " + Texto(Transferencia) + " ORDER BY IDCOMPLEMENTO, SECUENCIA, ID";
}

QString ConsultaUnidadDeViaje(const QString& Viaje) {
    return "SELECT TOP 1 UNEGOCIO_DESTINO FROM MV_VIAJES WHERE TC = " + kVJ +
           " AND IDCOMPROBANTE = " + Texto(Viaje);
}

QString ConsultaUnidadDeTransferencia(const QString& Transferencia, const QString& Unidad) {
    // Blank units are skipped. The CASE sorts units other than Unidad first, so Unidad itself
    // comes back only when no other unit is on the rows. Example: rows with units A and B and
    // Unidad A give B; rows with only A give A.
    return "SELECT TOP 1 UNEGOCIO FROM V_MV_STOCK WHERE TC = " + kTR +
           " AND IDCOMPROBANTE = " + Texto(Transferencia) +
           " AND ISNULL(UNEGOCIO, '') <> '' ORDER BY CASE WHEN UNEGOCIO = " + Codigo(Unidad.trimmed()) +
           " THEN 1 ELSE 0 END, ID";
}

QString CompruebaAnulacion(const QString& Transferencia, const QString& Mensaje) {
    QString mensaje = Mensaje;
    // RAISERROR reads the message as a format, so a percent sign is doubled to print as itself.
    mensaje.replace(QLatin1String("%"), QLatin1String("%%"));
    // Raises severity 16 when anything of the transfer is below zero. The lock hints keep what was
    // read locked until the transaction ends.
    return "IF EXISTS (SELECT 1 FROM (" +
           SelectBajoCeroSin(QStringLiteral("TR"), Transferencia,
                             QStringLiteral(" WITH (UPDLOCK, HOLDLOCK)")) +
           ") X) RAISERROR (" + Texto(mensaje) + ", 16, 1)";
}

QString ConsultaPrimerBajoCero(const QString& Transferencia) {
    // The same selection without locks, joined to the article for its description, perishable flag
    // and size use. The LEFT JOIN keeps a row whose article is missing from the master, with nulls
    // in those fields. The full ORDER BY makes the row named the same on every run.
    return "SELECT TOP 1 X.IDDEPOSITO, X.TC_ORIGEN, X.IDCOMPROBANTE_ORIGEN, X.IDARTICULO, X.IDUNIDAD, "
           "X.NROLOTE, X.NROSERIE, X.QUEDA, X.QUEDAUD, X.UNIDADUD, X.FINAL, X.FINALUD, X.TCPUNTO, "
           "X.CPTEPUNTO, A.Descripcion AS DESCRIPCION, A.PERECEDERO, A.UsaTalle AS USATALLE FROM (" +
           SelectBajoCeroSin(QStringLiteral("TR"), Transferencia) +
           ") X LEFT JOIN V_MA_ARTICULOS A ON A.IDARTICULO = X.IDARTICULO ORDER BY X.IDDEPOSITO, "
           "X.IDARTICULO, X.IDUNIDAD, X.NROLOTE, X.NROSERIE, X.TC_ORIGEN, X.IDCOMPROBANTE_ORIGEN, X.QUEDA, "
           "X.QUEDAUD, X.IDPUNTO";
}

QString BorraFilasTransferencia(const QString& Transferencia) {
    // Deletes every stock row of the transfer, own and difference rows alike, since no
    // CONTROLADOPOR filter is applied.
    return "DELETE V_MV_STOCK WHERE TC = " + kTR + " AND IDCOMPROBANTE =" + Texto(Transferencia);
}

QString BorraViaje(const QString& Viaje) {
    return "DELETE MV_VIAJES WHERE TC =" + kVJ + " AND IDCOMPROBANTE =" + Texto(Viaje);
}

QString BorraEnlace(const QString& Transferencia, const QString& Viaje) {
    // Removes only the link between this transfer and this trip; other transfers' links to the
    // trip remain.
    return "DELETE MV_APLICACION WHERE TC =" + kTR + " AND IDCOMPROBANTE = " + Texto(Transferencia) +
           " AND TCO_ORIGEN =" + kVJ + " AND IDCOMPROBANTE_ORIGEN = " + Texto(Viaje);
}

QString ReabreViaje(const QString& Viaje) {
    // Clears the finalization date that CierraViaje sets.
    return "UPDATE MV_VIAJES  SET FECHA_FINALIZACION = NULL WHERE TC =" + kVJ +
           " AND IDCOMPROBANTE =" + Texto(Viaje);
}

QString MarcaOrdenTransferida(const QString& Orden, const QString& SucNroLetra, const QString& Cuenta,
                              const QString& ProveedorOrden) {
    // Marks every line of the order with "RECEPCIONADO|", the transfer's branch, number and
    // letter, and " TRANSFERENCIA".
    QString sql = "UPDATE C_MV_CPTEINSUMOS SET CONTROLADOPOR = " +
                  Texto("RECEPCIONADO|" + SucNroLetra + " TRANSFERENCIA") + " WHERE TC = " + kOC +
                  " AND IDCOMPROBANTE = " + Texto(Orden);
    // The header's supplier filters only an order of its own: a collector's import fills it from
    // its first order, whatever supplier the others are of. Blanks typed around it are not part of
    // the code.
    const QString cuenta = Cuenta.trimmed();
    if (!cuenta.isEmpty() && textos::Iguales(cuenta, ProveedorOrden.trimmed()))
        sql += " AND CUENTA = " + Texto(cuenta);
    return sql;
}

QString ConsultaLineasOrden(const QString& Tc, const QString& Orden) {
    // A blank Tc falls back to OC; any other type is used as given, without trimming.
    return "SELECT IdArticulo, Importe, Impuestos, Importe_S_IVA, Costo FROM C_MV_CPTEINSUMOS "
           "with(nolock) WHERE TC = " +
           Codigo(Tc.trimmed().isEmpty() ? QStringLiteral("OC") : Tc) +
           " AND IDCOMPROBANTE = " + Texto(Orden) + " ORDER BY SECUENCIA";
}

namespace {

QString CeroSiVacio(const QString& n) {
    // Empty amounts become 0 so the generated SELECT has a value in that column.
    return n.isEmpty() ? QStringLiteral("0") : n;
}

// A group no longer holds what the lines (and the differences) take of it. Boxes or units another
// program left below zero fail only the lines that take some: units taken alone take no box.
const QString kFalta = QStringLiteral(
    "((ISNULL(S.DISPONIBLE, 0) < R.CANTIDAD AND R.CANTIDAD > 0) OR (S.IDARTICULO IS NULL AND R.CANTIDADUD > "
    "0) OR (S.DISPONIBLEUD < R.CANTIDADUD AND R.CANTIDADUD > 0))");
// What the lines leave of a group (its base known, in another unit than its boxes) would be boxes
// without a unit: in the origin, of a group the lines take units of; on an open trip, of any. Only
// where the group holds units: boxes already without them are no doing of the lines.
QString QuedanCajasSinUnidades(bool Viaje) {
    // %1 adds R.LINEASUD > 0 only in the origin. ROUND to 4 decimals keeps float remnants from
    // counting. Example: DISPONIBLE 5 and LINEAS 3 leave 2 boxes; DISPONIBLEUD 12 and LINEASUD 12
    // leave 0 units, so the group fails. IDUNIDAD is trimmed because it is stored padded.
    return QStringLiteral(
               "(S.DISPONIBLEUD IS NOT NULL AND ISNULL(S.UNIDADUD, '') <> '' AND S.UNIDADUD <> "
               "LTRIM(RTRIM(S.IDUNIDAD)) AND ROUND(S.DISPONIBLEUD, 4) > 0 AND %1ROUND(S.DISPONIBLE - "
               "R.LINEAS, 4) > 0 AND ROUND(S.DISPONIBLEUD - R.LINEASUD, 4) <= 0)")
        .arg(Viaje ? QString() : QStringLiteral("R.LINEASUD > 0 AND "));
}

// The groups an order must still cover, numbered, against what its goods hold there group by group
// (the one reading of what the origin holds), in quantity and, where it is known, in base units.
// The order's rows are read once, grouped.
QString FaltantesDeOrden(const QString& Orden, const QString& Deposito,
                         const std::vector<Necesidad>& Necesidades, const ViajeContinuado* Viaje,
                         const QString& Bloqueo) {
    // One SELECT of literals per need, joined with UNION ALL. Each need is numbered by its index
    // k, so a failure points back to its entry in Necesidades.
    QString requeridos;
    for (size_t k = 0; k < Necesidades.size(); ++k) {
        const Necesidad& n = Necesidades[k];
        if (k) requeridos += QLatin1String(" UNION ALL ");
        // The article is aligned to 25, and the lot and serial are trimmed. Cantidad goes in as
        // written, so it must already be a numeric SQL text. The other amounts pass through
        // CeroSiVacio.
        requeridos += "SELECT " + QString::number(k) + " AS N, " + Codigo(n.Articulo, 25) +
                      " AS IDARTICULO, " + Codigo(n.Unidad) + " AS IDUNIDAD, " + Texto(n.Lote.trimmed()) +
                      " AS NROLOTE, " + Texto(n.Serie.trimmed()) + " AS NROSERIE, " + n.Cantidad +
                      " AS CANTIDAD, " + CeroSiVacio(n.CantidadUd) + " AS CANTIDADUD, " +
                      CeroSiVacio(n.Lineas) + " AS LINEAS, " + CeroSiVacio(n.LineasUd) + " AS LINEASUD";
    }
    // The LEFT JOIN keeps a need with no matching group, with S null. kFalta catches that case
    // through ISNULL(S.DISPONIBLE, 0) and S.IDARTICULO IS NULL. Bloqueo passes the lock hints, or
    // nothing, to SelectExistencias. A non-null Viaje picks the open-trip rule for boxes without
    // units.
    return "FROM (" + requeridos + ") R LEFT JOIN (" + SelectExistencias({Orden}, Deposito, Viaje, Bloqueo) +
           ") S ON S.IDARTICULO = R.IDARTICULO AND S.IDUNIDAD = R.IDUNIDAD AND S.NROLOTE = R.NROLOTE AND "
           "S.NROSERIE = R.NROSERIE WHERE " +
           kFalta + " OR " + QuedanCajasSinUnidades(Viaje != nullptr);
}

}  // namespace

QString CompruebaDisponible(const QString& Orden, const QString& Deposito,
                            const std::vector<Necesidad>& Necesidades, const ViajeContinuado* Viaje,
                            const QString& Mensaje) {
    // The server reads the message as a format: a percent sign must be doubled to stand for itself.
    QString mensaje = Mensaje;
    mensaje.replace(QLatin1String("%"), QLatin1String("%%"));
    // Fails the batch with severity 16 when any need is short. The locks hold the groups read
    // until the transaction ends.
    return "IF EXISTS (SELECT 1 " +
           FaltantesDeOrden(Orden, Deposito, Necesidades, Viaje,
                            QStringLiteral(" WITH (UPDLOCK, HOLDLOCK)")) +
           ") RAISERROR (" + Texto(mensaje) + ", 16, 1)";
}

QString ConsultaPrimerFaltante(const QString& Orden, const QString& Deposito,
                               const std::vector<Necesidad>& Necesidades, const ViajeContinuado* Viaje) {
    // The same check without locks. CAJAS is 0 when the need was short in quantity (kFalta) and 1
    // when only the boxes-without-units rule failed it. QUEDA is the boxes left. ORDER BY R.N
    // returns the earliest failing need; for example, a short need at index 2 gives N 2 and CAJAS
    // 0.
    return "SELECT TOP 1 R.N, CASE WHEN " + kFalta +
           " THEN 0 ELSE 1 END AS CAJAS, ROUND(S.DISPONIBLE - R.LINEAS, 4) AS QUEDA, S.UNIDADUD " +
           FaltantesDeOrden(Orden, Deposito, Necesidades, Viaje, QString()) + " ORDER BY R.N";
}

QString CompruebaEscritas(const QString& Orden, const QString& Deposito,
                          const std::vector<NecesidadEscrita>& Necesidades, const QString& Mensaje) {
    QString mensaje = Mensaje;
    mensaje.replace(QLatin1String("%"), QLatin1String("%%"));
    QString requeridos;
    for (size_t k = 0; k < Necesidades.size(); ++k) {
        const NecesidadEscrita& n = Necesidades[k];
        if (k) requeridos += QLatin1String(" UNION ALL ");
        // LOTEGRAFIA and SERIEGRAFIA carry the written form only when the lot or serial was
        // written with the mark; otherwise they are empty, and that is what they must match in S.
        requeridos += "SELECT " + Codigo(n.Articulo, 25) + " AS IDARTICULO, " + Codigo(n.Unidad) +
                      " AS IDUNIDAD, " + Texto(n.Lote.trimmed()) + " AS NROLOTE, " +
                      Texto(n.Serie.trimmed()) + " AS NROSERIE, " + QString::number(n.LoteEscrito) +
                      " AS LOTEESCRITO, " + QString::number(n.SerieEscrita) + " AS SERIEESCRITA, " +
                      Texto(n.LoteEscrito == kConMarca ? n.LoteGrafia : QString()) + " AS LOTEGRAFIA, " +
                      Texto(n.SerieEscrita == kConMarca ? n.SerieGrafia : QString()) + " AS SERIEGRAFIA, " +
                      CeroSiVacio(n.Cantidad) + " AS CANTIDAD, " + CeroSiVacio(n.CantidadUd) +
                      " AS CANTIDADUD";
    }
    // A need fails when its quantity exceeds what is stored, rounded to 4 decimals. For base
    // units, it fails when the group is missing, or when S.SINBASE is 0 and the units fall short.
    // A group with SINBASE other than 0 skips the units check.
    return "IF EXISTS (SELECT 1 FROM (" + requeridos + ") R LEFT JOIN (" +
           SelectEscritas({Orden}, Deposito, QStringLiteral(" WITH (UPDLOCK, HOLDLOCK)")) +
           ") S ON S.IDARTICULO = R.IDARTICULO AND S.IDUNIDAD = R.IDUNIDAD AND S.NROLOTE = R.NROLOTE AND "
           "S.NROSERIE = R.NROSERIE AND S.LOTEESCRITO = R.LOTEESCRITO AND S.SERIEESCRITA = R.SERIEESCRITA "
           "AND "
           "S.LOTEGRAFIA = R.LOTEGRAFIA AND S.SERIEGRAFIA = R.SERIEGRAFIA WHERE (R.CANTIDAD > 0 AND "
           "ROUND(ISNULL(S.CANTIDAD, 0), 4) < R.CANTIDAD) OR (R.CANTIDADUD > 0 AND "
           "(S.IDARTICULO IS NULL OR (S.SINBASE = 0 AND ROUND(S.CANTIDADUD, 4) < R.CANTIDADUD)))) RAISERROR "
           "(" +
           Texto(mensaje) + ", 16, 1)";
}

QString InsertaViaje(const FilaViaje& f) {
    using Dovrant2::Utilidades;
    const PartesComprobante& v = f.Viaje;
    // TC and the destination unit are right-aligned to 4, as stored. IdComprobante joins the
    // trip's parts as given, without trimming.
    return Insercion()
        .Agrega(QStringLiteral("TC"), Utilidades::AlineaDerecha(QStringLiteral("VJ"), 4), "'")
        .Agrega(QStringLiteral("IdComprobante"), v.Sucursal + v.Numero + v.Letra, "'")
        .Agrega(QStringLiteral("Fecha"), f.Fecha, "'")
        .Agrega(QStringLiteral("Vehiculo"), f.Vehiculo, "'")
        .Agrega(QStringLiteral("Chofer"), f.Chofer, "'")
        .Agrega(QStringLiteral("Nombre_Chofer"), f.NombreChofer, "'")
        .Agrega(QStringLiteral("Precinto"), f.Precinto, "'")
        .Agrega(QStringLiteral("Observaciones"), f.Observaciones, "'")
        .Agrega(QStringLiteral("Total_Kilos"), f.TotalKilos, "@")
        .Agrega(QStringLiteral("Total_Bultos"), f.TotalBultos, "@")
        .Agrega(QStringLiteral("Total_M3"), f.TotalM3, "@")
        .Agrega(QStringLiteral("Total_Pallets"), f.TotalPallets, "@")
        .Agrega(QStringLiteral("Total_Importe"), f.TotalImporte, "@")
        .Agrega(QStringLiteral("UNEGOCIO_DESTINO"), Utilidades::AlineaDerecha(f.UnidadNegocio, 4), "'")
        .Texto(QStringLiteral("MV_Viajes"));
}

QString InsertaEnlaceViaje(const QString& Cuenta, const PartesComprobante& Transferencia,
                           const PartesComprobante& Viaje) {
    using Dovrant2::Utilidades;
    const QString suc = Transferencia.Sucursal.trimmed();
    const QString nro = Transferencia.Numero.trimmed();
    const QString ltr = Transferencia.Letra.trimmed();
    const QString sucViaje = Viaje.Sucursal.trimmed();
    const QString nroViaje = Viaje.Numero.trimmed();
    const QString letraViaje = Viaje.Letra.trimmed();
    // Each part is trimmed before it is joined, so IDCOMPROBANTE and IDCOMPROBANTE_ORIGEN carry no
    // inner blanks. The link's Importe is 0.
    return Insercion()
        .Agrega(QStringLiteral("Cuenta"), Cuenta.trimmed(), "'")
        .Agrega(QStringLiteral("TC"), Utilidades::AlineaDerecha(QStringLiteral("TR"), 4), "'")
        .Agrega(QStringLiteral("Sucursal"), suc, "'")
        .Agrega(QStringLiteral("Numero"), nro, "'")
        .Agrega(QStringLiteral("Letra"), ltr, "'")
        .Agrega(QStringLiteral("IDCOMPROBANTE"), suc + nro + ltr, "'")
        .Agrega(QStringLiteral("Tco_Origen"), Utilidades::AlineaDerecha(QStringLiteral("VJ"), 4), "'")
        .Agrega(QStringLiteral("Sucursal_Origen"), sucViaje, "'")
        .Agrega(QStringLiteral("numero_Origen"), nroViaje, "'")
        .Agrega(QStringLiteral("Letra_Origen"), letraViaje, "'")
        .Agrega(QStringLiteral("IDCOMPROBANTE_ORIGEN"), sucViaje + nroViaje + letraViaje, "'")
        .Agrega(QStringLiteral("Importe"), QStringLiteral("0"), "@")
        .Texto(QStringLiteral("MV_APLICACION"));
}

QString CierraViaje(const QString& Fecha, const QString& Viaje, const QString& Deposito,
                    const QString& TransferenciaDelViaje) {
    // Sets the date only when ConsultaQuedaEnViaje finds nothing left on the trip in the deposit.
    // Otherwise no row is updated, the trip stays open, and no error is raised.
    return "UPDATE MV_VIAJES SET FECHA_FINALIZACION =" + Texto(Fecha) + " WHERE TC = " + kVJ +
           " AND IDCOMPROBANTE = " + Texto(Viaje) + " AND NOT EXISTS (" +
           ConsultaQuedaEnViaje(Deposito, {Viaje, TransferenciaDelViaje}) + ")";
}

QString PoneViaje(const QString& Viaje, const QString& Transferencia) {
    // Stamps the trip on every stock row of the transfer.
    return "UPDATE V_MV_STOCK SET IDVIAJE= " + Texto(Viaje) + " WHERE TC = " + kTR +
           " AND IDCOMPROBANTE = " + Texto(Transferencia);
}

QString CierraOrden(const QString& Orden) {
    // Closes the order's header row; its lines keep the marks MarcaOrdenTransferida set.
    return "UPDATE C_MV_CPTE SET CERRADA = 1 WHERE TC = " + kOC + " AND IDCOMPROBANTE = " + Texto(Orden);
}

}  // namespace transferencia
