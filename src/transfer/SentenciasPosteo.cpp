#include "transfer/SentenciasPosteo.h"

#include "db/Literales.h"
#include "transfer/SentenciasTransferencia.h"

namespace transferencia {

using literales::Codigo;
using literales::Texto;

QString ConsultaViajeDeTransferencia(const QString& Transferencia) {
    return "SELECT TOP 1 IDCOMPROBANTE_ORIGEN FROM MV_APLICACION WHERE TC = " + kTR +
           " AND IDCOMPROBANTE = " + Texto(Transferencia) + " AND TCO_ORIGEN = " + kVJ + " ORDER BY ID";
}

QString ConsultaTransferenciaQueAbrioViaje(const QString& Viaje) {
    return "SELECT TOP 1 IDCOMPROBANTE FROM MV_APLICACION WHERE TCO_ORIGEN = " + kVJ +
           " AND IDCOMPROBANTE_ORIGEN = " + Texto(Viaje) + " AND TC = " + kTR + " ORDER BY ID";
}

QString ConsultaEntregasDeViaje(const QString& Viaje) {
    return "SELECT TOP 1 IDCOMPROBANTE FROM V_MV_STOCK WHERE TC = " + kTR + " AND IDVIAJE = " + Texto(Viaje);
}

QString ConsultaViajeDeFilas(const QString& Transferencia) {
    return "SELECT TOP 1 IDVIAJE FROM V_MV_STOCK WHERE TC = " + kTR +
           " AND IDCOMPROBANTE = " + Texto(Transferencia) + " ORDER BY IDCOMPLEMENTO, SECUENCIA, ID";
}

QString BorraFilasTransferencia(const QString& Transferencia) {
    return "DELETE V_MV_STOCK WHERE TC = " + kTR + " AND IDCOMPROBANTE =" + Texto(Transferencia);
}

QString BorraViaje(const QString& Viaje) {
    return "DELETE MV_VIAJES WHERE TC =" + kVJ + " AND IDCOMPROBANTE =" + Texto(Viaje);
}

QString BorraEnlace(const QString& Transferencia, const QString& Viaje) {
    return "DELETE MV_APLICACION WHERE TC =" + kTR + " AND IDCOMPROBANTE = " + Texto(Transferencia) +
           " AND TCO_ORIGEN =" + kVJ + " AND IDCOMPROBANTE_ORIGEN = " + Texto(Viaje);
}

QString ReabreViaje(const QString& Viaje) {
    return "UPDATE MV_VIAJES  SET FECHA_FINALIZACION = NULL WHERE TC =" + kVJ +
           " AND IDCOMPROBANTE =" + Texto(Viaje);
}

QString MarcaOrdenTransferida(const QString& Orden, const QString& SucNroLetra, const QString& Cuenta) {
    QString sql = "UPDATE C_MV_CPTEINSUMOS SET CONTROLADOPOR = " +
                  Texto("RECEPCIONADO|" + SucNroLetra + " TRANSFERENCIA") + " WHERE TC = " + kOC +
                  " AND IDCOMPROBANTE = " + Texto(Orden);
    if (!Cuenta.isEmpty()) sql += " AND CUENTA = " + Texto(Cuenta);
    return sql;
}

QString ConsultaLineasOrden(const QString& Tc, const QString& Orden) {
    return "SELECT IdArticulo, Importe, Impuestos, Importe_S_IVA, Costo, Cantidad FROM C_MV_CPTEINSUMOS "
           "with(nolock) WHERE TC = " +
           Codigo(Tc.trimmed().isEmpty() ? QStringLiteral("OC") : Tc) +
           " AND IDCOMPROBANTE = " + Texto(Orden) + " ORDER BY SECUENCIA";
}

QString CompruebaDisponible(const QString& Orden, const QString& Deposito, const QString& Articulo,
                            const QString& Unidad, const QString& Cantidad,
                            const QString* TransferenciaDelViaje, const QString& Mensaje) {
    const QString deLaOrden = " AND IDARTICULO = " + Codigo(Articulo, 25) +
                              " AND IDDEPOSITO = " + Codigo(Deposito) + " AND TC_ORIGEN = " + kOC +
                              " AND IDCOMPROBANTE_ORIGEN = " + Texto(Orden) + " AND Anulado = 0";
    QString disponible;
    if (!TransferenciaDelViaje) {
        disponible =
            "(SELECT ISNULL(SUM(Cantidad), 0) FROM V_MV_STOCK WITH (UPDLOCK, HOLDLOCK) WHERE IDUNIDAD = " +
            Codigo(Unidad) + deLaOrden + ")";
    } else {
        // What the trip's transfer took there, less what other transfers took of it since.
        const QString viaje = Texto(*TransferenciaDelViaje);
        disponible =
            "((SELECT ISNULL(SUM(Cantidad), 0) FROM V_MV_STOCK WITH (UPDLOCK, HOLDLOCK) WHERE TC = " + kTR +
            " AND IDCOMPROBANTE = " + viaje + deLaOrden +
            ") - ABS((SELECT ISNULL(SUM(Cantidad), 0) FROM V_MV_STOCK WITH (UPDLOCK, HOLDLOCK) WHERE TC = " +
            kTR + " AND IDCOMPROBANTE <> " + viaje + deLaOrden + ")))";
    }
    // The server reads the message as a format: a percent sign must be doubled to stand for itself.
    QString mensaje = Mensaje;
    mensaje.replace(QLatin1String("%"), QLatin1String("%%"));
    return "IF EXISTS (SELECT 1 WHERE " + disponible + " < " + Cantidad + ") RAISERROR (" + Texto(mensaje) +
           ", 16, 1)";
}

QString CierraViaje(const QString& Fecha, const QString& Viaje) {
    return "UPDATE MV_VIAJES SET FECHA_FINALIZACION =" + Texto(Fecha) + " WHERE TC = " + kVJ +
           " AND IDCOMPROBANTE = " + Texto(Viaje);
}

QString PoneViaje(const QString& Viaje, const QString& Transferencia) {
    return "UPDATE V_MV_STOCK SET IDVIAJE= " + Texto(Viaje) + " WHERE TC = " + kTR +
           " AND IDCOMPROBANTE = " + Texto(Transferencia);
}

QString CierraOrden(const QString& Orden) {
    return "UPDATE C_MV_CPTE SET CERRADA = 1 WHERE TC = " + kOC + " AND IDCOMPROBANTE = " + Texto(Orden);
}

}  // namespace transferencia
