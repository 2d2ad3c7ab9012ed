#include "transfer/SentenciasTransferencia.h"

#include "db/Literales.h"
#include "outside/ado/Variant.h"
#include "transfer/Existencias.h"
#include "transfer/SentenciasPosteo.h"

#include <cmath>

namespace transferencia {

using literales::Codigo;
using literales::Texto;

namespace {

constexpr long kLimitePorDefecto = 1000;

const QString kEntra = CondicionEntra();
// A row of a quantity of 0 or more that takes nothing out of its deposit: a row of loose units taken
// out has no quantity but takes them.
QString NoSale(const QString& Alias = QString()) {
    const QString a = Alias.isEmpty() ? QString() : Alias + u'.';
    return QStringLiteral("%1CANTIDAD >= 0 AND NOT (%1CANTIDAD = 0 AND ISNULL(%1CANTIDADUD, 0) < 0)").arg(a);
}
const QString kNoSale = NoSale();

}  // namespace

long LimiteConsulta(const QString& TopDefault) {
    const double n = std::floor(ado::NumeroInicial(TopDefault.trimmed()));
    return n >= 1 && n <= 2147483647.0 ? static_cast<long>(n) : kLimitePorDefecto;
}

QString ConsultaListaOrdenes(long Limite) {
    return "SELECT TOP " + QString::number(Limite) +
           " FECHA, TC, IDCOMPROBANTE, CUENTA FROM C_MV_CPTE  with(nolock) WHERE TC =" + kOC +
           " ORDER BY IDCOMPROBANTE DESC";
}

QString ConsultaViajesAbiertos() {
    return "SELECT MV_APLICACION.*,MV_VIAJES.UNEGOCIO_DESTINO FROM MV_APLICACION  with(nolock) INNER JOIN "
           "MV_VIAJES ON  MV_APLICACION.TCO_ORIGEN = MV_VIAJES.TC And MV_APLICACION.IDCOMPROBANTE_ORIGEN = "
           "MV_VIAJES.IdComprobante  WHERE MV_APLICACION.TC = " +
           kTR + " AND TCO_ORIGEN = " + kVJ +
           " AND (MV_VIAJES.FECHA_FINALIZACION ='' OR MV_VIAJES.FECHA_FINALIZACION IS NULL) order by "
           "UNEGOCIO_DESTINO, IdComprobante_ORIGEN, MV_APLICACION.IDCOMPROBANTE";
}

QString ConsultaSucursalesYLetras() {
    return "SELECT SUBSTRING(IDCOMPROBANTE,1,4) AS SUCURSAL, SUBSTRING(IDCOMPROBANTE,13,1) AS LETRA , "
           "COUNT(IDCOMPROBANTE) AS CANTIDAD FROM C_MV_CPTE  with(nolock) WHERE TC = " +
           kOC +
           " AND SUBSTRING(IDCOMPROBANTE,1,4) <> '9990' GROUP BY SUBSTRING(IDCOMPROBANTE,1,4), "
           "SUBSTRING(IDCOMPROBANTE,13,1) ORDER BY CANTIDAD, SUCURSAL, LETRA";
}

QString ConsultaPendientes(const QString& Deposito, const QString* Proveedor, const QString* IdOC) {
    // The view groups an order's goods by the supplier account and the lot's text as each row was
    // written; another program's rows under another account, or a lot as NULL beside '' or without
    // the leading blanks, split one group in two (one above zero, one below) where the order's lines
    // read one; and a lot kept with the mark of a marked list is its text before the mark, which
    // the view keeps apart from the same lot written plain. The order is read as its lines read
    // it: each article, unit and lot summed whatever the account or the spelling; a supplier given
    // asks that the deposit holds rows of it.
    QString grupos =
        "SELECT TC_ORIGEN, IDCOMPROBANTE_ORIGEN, SUM(CANTIDAD) AS CANTIDAD, CASE WHEN COUNT(*) = "
        "COUNT(CANTIDADUD) THEN SUM(CANTIDADUD) END AS CANTIDADUD, MAX(CASE WHEN " +
        (Proveedor != nullptr ? "CUENTAPROVEEDOR = " + Texto(Proveedor->trimmed())
                              : QStringLiteral("1 = 1")) +
        " THEN 1 ELSE 0 END) AS DEL_PROVEEDOR FROM Stk_Articulos_Depositos_OC D WHERE IDDEPOSITO = " +
        Codigo(Deposito);
    if (IdOC != nullptr) grupos += " AND IDCOMPROBANTE_ORIGEN=" + Texto(*IdOC);
    grupos += " GROUP BY TC_ORIGEN, IDCOMPROBANTE_ORIGEN, IDARTICULO, IDUNIDAD, UPPER(" +
              LoteLeidoDe(QStringLiteral("D")) + ")";
    // An order is pending where the deposit holds something of it: a group (article, unit, lot) with
    // a quantity, or with units left loose, without a box to go with them.
    return "SELECT TC_ORIGEN,IDCOMPROBANTE_ORIGEN FROM (" + grupos +
           ") G GROUP BY TC_ORIGEN,IDCOMPROBANTE_ORIGEN HAVING MAX(CASE WHEN CANTIDAD > 0 OR CANTIDADUD > 0 "
           "THEN 1 ELSE 0 END) = 1 AND MAX(DEL_PROVEEDOR) = 1 ORDER BY TC_ORIGEN,IDCOMPROBANTE_ORIGEN";
}

QString ConsultaCabeceraOrden(const QString& Tc, const QString& IdOC, const QString* Cuenta) {
    QString sql = "SELECT * FROM C_MV_CPTE  with(nolock) WHERE TC = " + Codigo(Tc) +
                  " AND IDCOMPROBANTE = " + Texto(IdOC);
    if (Cuenta != nullptr) sql += "  AND CUENTA = " + Texto(Cuenta->trimmed());
    return sql;
}

QString ConsultaOrdenesDeTransferencia(const QString& IdComprobante) {
    return "SELECT * FROM V_MV_STOCK  with(nolock) WHERE TC = " + kTR +
           " AND IDCOMPROBANTE = " + Texto(IdComprobante) + "  AND SECUENCIA = 1 ORDER BY IDCOMPLEMENTO, ID";
}

QString ConsultaUltimaEntradaDeOrden(const QString& IdOC, const QString& Deposito) {
    return "SELECT TOP 1 * FROM V_MV_STOCK  with(nolock) WHERE TC = " + kTR + " AND TC_ORIGEN = " + kOC +
           " AND IDCOMPROBANTE_ORIGEN = " + Texto(IdOC) + " AND IDDEPOSITO = " + Codigo(Deposito) + " AND " +
           kNoSale + " ORDER BY IDCOMPROBANTE DESC";
}

QString CondicionViajeDeTransferencia(const QString& IdTransferencia) {
    return " TC = " + kTR + " AND IDCOMPROBANTE = " + Texto(IdTransferencia) + " AND TCO_ORIGEN = " + kVJ;
}

QString CondicionViajeAbierto(const QString& Viaje) {
    return "TC=" + kVJ + " AND IDCOMPROBANTE = " + Texto(Viaje) +
           " AND (FECHA_FINALIZACION='' OR FECHA_FINALIZACION IS NULL)";
}

QString CondicionOrden(const QString& IdOC) {
    return "TC=" + kOC + " AND IDCOMPROBANTE=" + Texto(IdOC);
}

QString CondicionTransferencia(const QString& IdComprobante) {
    return " TC = " + kTR + " AND IDCOMPROBANTE = " + Texto(IdComprobante);
}

QString CondicionViaje(const QString& IdComprobante) {
    return " TC = " + kVJ + " AND IDCOMPROBANTE = " + Texto(IdComprobante);
}

QString CondicionViajeFinalizado(const QString& Viaje) {
    return CondicionViaje(Viaje) + " AND NOT (FECHA_FINALIZACION='' OR FECHA_FINALIZACION IS NULL)";
}

namespace {

// The batch's stop with `Mensaje`: the server reads it as a format, so a percent sign is doubled to
// stand for itself.
QString Detiene(const QString& Mensaje) {
    QString mensaje = Mensaje;
    mensaje.replace(QLatin1String("%"), QLatin1String("%%"));
    return " RAISERROR (" + Texto(mensaje) + ", 16, 1)";
}

}  // namespace

QString CompruebaViajeSinFinalizar(const QString& Viaje, const QString& Mensaje) {
    return "IF EXISTS (SELECT 1 FROM MV_VIAJES WITH (UPDLOCK, HOLDLOCK) WHERE" +
           CondicionViajeFinalizado(Viaje) + ")" + Detiene(Mensaje);
}

QString CompruebaViajeExistente(const QString& Viaje, const QString& Mensaje) {
    return "IF NOT EXISTS (SELECT 1 FROM MV_VIAJES WITH (UPDLOCK, HOLDLOCK) WHERE" + CondicionViaje(Viaje) +
           ")" + Detiene(Mensaje);
}

namespace {

// The transfers on a trip, grouped by number, read with `Bloqueo`. Each half through its own
// index (the opening transfer by its number, the later ones by the trip they name): one condition
// with OR would have the engines read every transfer's rows.
QString TransferenciasEnViaje(const QString& Viaje, const QString& Transferencia, const QString& Bloqueo) {
    const QString filas =
        "SELECT IDCOMPROBANTE, ID FROM V_MV_STOCK" + Bloqueo + " WHERE TC = " + kTR + " AND ANULADO = 0 AND ";
    return "SELECT IDCOMPROBANTE, COUNT(*) AS FILAS, MIN(ID) AS PRIMERA, MAX(ID) AS ULTIMA FROM (" + filas +
           "IDCOMPROBANTE = " + Texto(Transferencia) + " UNION ALL " + filas + "IDVIAJE = " + Texto(Viaje) +
           " AND IDCOMPROBANTE <> " + Texto(Transferencia) + ") V GROUP BY IDCOMPROBANTE";
}

}  // namespace

QString ConsultaTransferenciasEnViaje(const QString& Viaje, const QString& Transferencia) {
    return TransferenciasEnViaje(Viaje, Transferencia, QStringLiteral(" with(nolock)")) +
           " ORDER BY IDCOMPROBANTE";
}

QString CompruebaViajeSinCambios(const QString& Viaje, const QString& Transferencia,
                                 const std::vector<TransferenciaEnViaje>& Cargadas, const QString& Mensaje) {
    // Every transfer on the trip now is one it carried, row for row, and as many as it carried.
    QStringList iguales;
    for (const TransferenciaEnViaje& t : Cargadas)
        iguales << QStringLiteral(
                       "(T.IDCOMPROBANTE = %1 AND T.FILAS = %2 AND T.PRIMERA = %3 AND T.ULTIMA = %4)")
                       .arg(Texto(t.Comprobante))
                       .arg(t.Filas)
                       .arg(t.Primera)
                       .arg(t.Ultima);
    const QString cuantas = QString::number(Cargadas.size());
    return "IF EXISTS (SELECT 1 FROM (SELECT COUNT(*) AS TODAS, ISNULL(SUM(CASE WHEN " +
           (iguales.isEmpty() ? QStringLiteral("1 = 0") : iguales.join(QStringLiteral(" OR "))) +
           " THEN 1 ELSE 0 END), 0) AS IGUALES FROM (" +
           TransferenciasEnViaje(Viaje, Transferencia, QStringLiteral(" WITH (UPDLOCK, HOLDLOCK)")) +
           ") T) X WHERE X.TODAS <> " + cuantas + " OR X.IGUALES <> " + cuantas + ")" + Detiene(Mensaje);
}

namespace {

// The orders of one statement: a few hundred, as the detail reads them.
constexpr qsizetype kOrdenesPorLectura = 200;

// What the trip holds of each group there (`Bloqueo`: the transaction's locks), below zero read as
// nothing, groups that hold nothing left out: as derived table H.
QString TablaDeTenido(const QStringList& Ordenes, const QString& Deposito, const ViajeContinuado& Viaje,
                      const QString& Bloqueo) {
    const auto positiva = [](const QString& x) {
        return "CASE WHEN ROUND(" + x + ", 4) > 0 THEN ROUND(" + x + ", 4) ELSE 0 END";
    };
    return "(SELECT X.IDCOMPROBANTE_ORIGEN AS ORDEN, X.IDARTICULO, ISNULL(X.IDUNIDAD, '') AS IDUNIDAD, "
           "X.NROLOTE, X.NROSERIE, " +
           positiva(QStringLiteral("X.DISPONIBLE")) +
           " AS CANTIDAD, CASE WHEN X.DISPONIBLEUD IS NULL THEN NULL ELSE " +
           positiva(QStringLiteral("X.DISPONIBLEUD")) + " END AS CANTIDADUD FROM (" +
           SelectExistencias(Ordenes, Deposito, &Viaje, Bloqueo) +
           ") X WHERE ROUND(X.DISPONIBLE, 4) > 0 OR ROUND(ISNULL(X.DISPONIBLEUD, 0), 4) > 0) H";
}

}  // namespace

QStringList CompruebaTenidoEnViaje(const QStringList& Ordenes, const QString& Deposito,
                                   const ViajeContinuado& Viaje, const std::vector<TenidoEnViaje>& Tenido,
                                   const QString& Mensaje) {
    QStringList sentencias;
    for (qsizetype desde = 0; desde < Ordenes.size(); desde += kOrdenesPorLectura) {
        const QStringList ordenes = Ordenes.mid(desde, kOrdenesPorLectura);
        // What the trip held of these orders when its lines were loaded, a row a group.
        QStringList tenidos;
        for (const TenidoEnViaje& t : Tenido) {
            if (!ordenes.contains(t.Orden.trimmed(), Qt::CaseInsensitive)) continue;
            tenidos << "SELECT " + Texto(t.Orden) + " AS ORDEN, " + Texto(t.Articulo) + " AS IDARTICULO, " +
                           Texto(t.Unidad) + " AS IDUNIDAD, " + Texto(t.Lote) + " AS NROLOTE, " +
                           Texto(t.Serie) + " AS NROSERIE, CAST(" + t.Cantidad.ToString() +
                           " AS decimal(18,4)) AS CANTIDAD, CAST(" +
                           (t.CantidadUd ? t.CantidadUd->ToString() : QStringLiteral("NULL")) +
                           " AS decimal(18,4)) AS CANTIDADUD";
        }
        const QString cuantos = QString::number(tenidos.size());
        if (tenidos.isEmpty())
            tenidos << QStringLiteral(
                "SELECT '' AS ORDEN, '' AS IDARTICULO, '' AS IDUNIDAD, '' AS NROLOTE, '' AS NROSERIE, 0 AS "
                "CANTIDAD, 0 AS CANTIDADUD WHERE 1 = 0");
        // Every group it holds now is one it held, with as much, and as many groups: each held
        // group meets at most one (the groups are keyed alike on both sides).
        sentencias
            << "IF EXISTS (SELECT 1 FROM (SELECT COUNT(*) AS TODOS, COUNT(R.ORDEN) AS IGUALES FROM " +
                   TablaDeTenido(ordenes, Deposito, Viaje, QStringLiteral(" WITH (UPDLOCK, HOLDLOCK)")) +
                   " LEFT JOIN (" + tenidos.join(QStringLiteral(" UNION ALL ")) +
                   ") R ON H.ORDEN = R.ORDEN AND H.IDARTICULO = R.IDARTICULO AND H.IDUNIDAD = "
                   "R.IDUNIDAD AND H.NROLOTE = R.NROLOTE AND H.NROSERIE = R.NROSERIE AND ABS(H.CANTIDAD "
                   "- R.CANTIDAD) < 0.00005 AND ((H.CANTIDADUD IS NULL AND R.CANTIDADUD IS NULL) OR "
                   "ABS(H.CANTIDADUD - R.CANTIDADUD) < 0.00005)) X WHERE X.TODOS <> " +
                   cuantos + " OR X.IGUALES <> " + cuantos + ")" + Detiene(Mensaje);
    }
    return sentencias;
}

QString CompruebaViajeLibre(const QString& IdComprobante, const QString& Mensaje) {
    return "IF EXISTS (SELECT 1 FROM MV_VIAJES WITH (UPDLOCK, HOLDLOCK) WHERE" +
           CondicionViaje(IdComprobante) + ")" + Detiene(Mensaje);
}

QString ConsultaViaje(const QString& Viaje) {
    return "SELECT * FROM MV_VIAJES with(nolock) WHERE TC = " + kVJ + " AND IDCOMPROBANTE = " + Texto(Viaje);
}

QString ConsultaTransferenciaDeViaje(const QString& Viaje) {
    return "SELECT TOP 1 IDCOMPROBANTE FROM MV_APLICACION  with(nolock) WHERE TC=" + kTR +
           " AND TCO_ORIGEN = " + kVJ + " AND IDCOMPROBANTE_ORIGEN = " + Texto(Viaje) +
           " ORDER BY IDCOMPROBANTE";
}

QString ConsultaEntradaDeTransferencia(const QString& IdComprobante) {
    return "SELECT TOP 1 * FROM V_MV_STOCK  with(nolock) WHERE TC = " + kTR +
           " AND IDCOMPROBANTE = " + Texto(IdComprobante) + " AND " + kEntra + " AND " +
           CondicionFilaPropia() + " ORDER BY IDCOMPROBANTE, SECUENCIA";
}

QString ConsultaFilasDeTransferencia(const QString& IdComprobante) {
    return "SELECT * FROM V_MV_STOCK  with(nolock) WHERE TC = " + kTR +
           " AND IDCOMPROBANTE = " + Texto(IdComprobante) + " AND " + CondicionFilaLeida(IdComprobante) +
           " ORDER BY CANTIDAD, ISNULL(CANTIDADUD, 0), IDCOMPLEMENTO, SECUENCIA ";
}

QString ConsultaEnlaceDeTransferencia(const QString& IdComprobante) {
    return "SELECT * FROM MV_APLICACION  with(nolock) WHERE TC = " + kTR +
           " AND SUCURSAL = " + Texto(IdComprobante.mid(0, 4)) +
           " AND NUMERO = " + Texto(IdComprobante.mid(4, 8)) +
           " AND LETRA = " + Texto(IdComprobante.mid(12, 1)) + " AND TCO_ORIGEN = " + kVJ + " ORDER BY ID";
}

// ---- the detail

namespace {

// The supplier box's code, without the blanks typed around it.
QString CondicionCuenta(const QString* Cuenta) {
    return Cuenta != nullptr ? " AND CUENTA = " + Texto(Cuenta->trimmed()) : QString();
}

QString ListaArticulos(const QStringList& Articulos) {
    QStringList codigos;
    for (const QString& a : Articulos) codigos << Codigo(a.trimmed(), 25);
    return "(" + codigos.join(QLatin1Char(',')) + ")";
}

}  // namespace

QString ConsultaLineasOrden(const QString& IdOC, const QString* Cuenta, bool PorArticulo) {
    return "SELECT * FROM C_MV_CPTEINSUMOS  with(nolock) WHERE TC = " + kOC +
           " AND IDCOMPROBANTE = " + Texto(IdOC) + CondicionCuenta(Cuenta) +
           (PorArticulo ? QStringLiteral(" ORDER BY IDARTICULO, ID")
                        : QStringLiteral(" ORDER BY DESCRIPCION, ID"));
}

QString ConsultaTareasOrden(const QString& IdOC, const QString* Cuenta) {
    return "SELECT * FROM C_MV_CPTETAREAS  with(nolock) WHERE TC = " + kOC +
           " AND IDCOMPROBANTE = " + Texto(IdOC) + CondicionCuenta(Cuenta) + " ORDER BY IDTAREA, ID";
}

QString ConsultaObservacionesOrden(const QString& IdOC, const QString* Cuenta) {
    return "SELECT * FROM C_MV_CPTE_OBSERV  with(nolock) WHERE TC = " + kOC +
           " AND IDCOMPROBANTE = " + Texto(IdOC) + CondicionCuenta(Cuenta) + " ORDER BY ID";
}

QString ConsultaArticulos(const QStringList& Articulos) {
    return "SELECT * FROM V_MA_ARTICULOS  with(nolock) WHERE IDARTICULO IN " + ListaArticulos(Articulos);
}

QString ConsultaEquivalencias(const QStringList& Articulos) {
    return "SELECT IdArticulo, IDUNIDAD, IDUNIDAD_EQUIV, Coeficiente FROM S_TA_EQUIV  with(nolock) WHERE "
           "IdArticulo IN " +
           ListaArticulos(Articulos);
}

QString ConsultaLineasTransferidas(const QString& IdTransferencia, const QString& IdOC) {
    // Boxes that held no units are one line: the boxes, without units.
    const QString s = QStringLiteral("S");
    return "SELECT S.IDARTICULO, S.DESCRIPCION, S.IDUNIDAD, S.CANTIDAD, " + UnidadesLeidas(s) +
           " AS CANTIDADUD, S.IDUNIDADBASE FROM V_MV_STOCK S with(nolock) WHERE S.TC = " + kTR +
           " AND S.IDCOMPROBANTE = " + Texto(IdTransferencia) + " AND S.TC_ORIGEN = " + kOC +
           " AND S.IDCOMPROBANTE_ORIGEN = " + Texto(IdOC) + " AND " + NoSale(s) + " AND NOT " +
           CondicionUnidadesDeCajasVacias(s) + " AND " + CondicionFilaLeida(IdTransferencia, s) +
           " ORDER BY S.IDARTICULO, S.IDCOMPLEMENTO, S.SECUENCIA";
}

}  // namespace transferencia
