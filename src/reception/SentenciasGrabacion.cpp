/*
 * Builds the statements a reception's save adds to its batch: a guard that raises an error when
 * the note was already received, the received mark on the note's lines, and the receiving deposit
 * on the differences rows. They use the literal helpers of SentenciasRecepcion and the
 * received-mark prefix.
 */
#include "reception/SentenciasGrabacion.h"

#include "reception/SentenciasRecepcion.h"

namespace recepcion {

QString CompruebaRemitoPendiente(const QString& Tc, const QString& Numero) {
    // The server reads the message as a format: a percent sign must be doubled to stand for itself.
    QString mensaje = QStringLiteral("El remito %1 %2 ya fue recepcionado en otra estación de trabajo.")
                          .arg(Tc.trimmed(), Numero.trimmed());
    // This runs after arg, so the placeholders are already filled and only percent signs coming
    // from Tc or Numero are doubled. For example, a number holding 10% becomes 10%%, which the
    // server prints back as 10%.
    mensaje.replace(QLatin1String("%"), QLatin1String("%%"));
    // Only receptions of type IR with Anulado = 0 count, so an annulled reception leaves the note
    // pending. Severity 16 makes the server report an error.
    return "IF EXISTS (SELECT 1 FROM V_MV_STOCK WITH (UPDLOCK, HOLDLOCK) WHERE TC = " +
           LiteralCodigo(QStringLiteral("IR")) + " AND TC_ORIGEN = " + LiteralCodigo(Tc) +
           " AND IDCOMPROBANTE_ORIGEN = " + Literal(Numero) + " AND Anulado = 0) RAISERROR (" +
           Literal(mensaje) + ", 16, 1)";
}

QString MarcaRemitoRecibido(const QString& Tc, const QString& Numero, const QString& SucNroLetra) {
    // Every line of the note gets the same value, the prefix followed by the reception key,
    // whatever was received of that line.
    return "UPDATE V_MV_CPTEINSUMOS SET CONTROLADOPOR = " + Literal(kMarcaRecepcionado + SucNroLetra) +
           " WHERE TC = " + LiteralCodigo(Tc) + " AND IDCOMPROBANTE = " + Literal(Numero);
}

QString MarcaDepositoQueRecibe(const QString& SucNroLetra, int Complemento, const QString& Deposito) {
    // Only rows of that one complement change. The complement goes in as a plain number because it
    // is an int.
    return "UPDATE V_MV_STOCK SET IDDEPOSITO_DESTINO = " + LiteralCodigo(Deposito.trimmed()) +
           " WHERE TC = " + LiteralCodigo(QStringLiteral("IR")) +
           " AND IDCOMPROBANTE = " + Literal(SucNroLetra) +
           " AND IDCOMPLEMENTO = " + QString::number(Complemento);
}

}  // namespace recepcion
