// PROVISIONAL: stands in for the numbering module until it is merged; removed then.
#include "vouchers/ClsCmnCptes.h"
#include "vouchers/ast.h"

// Every call gets branch 0001 and number 00000001 whatever voucher type it names.
void Obtener_Nro_Comprobante(const QString&, QString& Sucursal, QString& Numero, QString& Letra, bool&, bool,
                             const QString&, const QString&, int16_t* Talonario) {
    Sucursal = QStringLiteral("0001");
    Numero = QStringLiteral("00000001");
    // A letter the caller already set is kept; only a blank one becomes X.
    if (Letra.trimmed().isEmpty()) Letra = QStringLiteral("X");
    // The block pointer may be null, and then nothing is written.
    if (Talonario) *Talonario = 1;
}

bool GrabaNumeroComprobante(const QString&, const QString&, const QString&, const QString&, QString&, bool,
                            QString& SentenciaSQL, bool, bool, int16_t) {
    // An empty statement adds no SQL to the caller's batch, and the call still reports success.
    SentenciaSQL.clear();
    return true;
}

QString ClsCmnCptes::GeneraAsientoStock(controles::FlexGrid&, QString&, QString&, QString&, QString&,
                                        QString&, const QString&, bool&, int16_t, int32_t, int16_t*) {
    // The accounting entry comes back as empty text.
    return QString();
}
