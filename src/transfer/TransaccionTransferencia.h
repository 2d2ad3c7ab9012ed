#pragma once
// A batch of the transfer run through the session's transaction owner (TransaccionLote): begun,
// run, then committed (the COMMIT checked) or rolled back; only then, for a failed save, its row in
// AUX_ERR. Nothing is shown here: the caller's message comes after the transaction has ended.
#include <QString>
#include <QStringList>

namespace transferencia {

struct ResultadoTransaccion {
    bool HayError = false;
    long NroError = 0;    // the native number of the first error
    QString Descripcion;  // its description
    QString Lote;         // the whole batch as it was sent
};

// The statements (blank ones left out) after "BEGIN TRANSACTION ". With GrabaError a failed batch
// leaves one AUX_ERR row holding the whole batch, under the program's name.
ResultadoTransaccion CorreTransaccion(const QStringList& Sentencias, bool GrabaError);

// The first field of the first row a query gives, as text (Null and no row: empty); and whether it
// gives a row. Through the data layer, which reports a query it cannot open.
QString PrimerValor(QString Sql);
bool HayFilas(QString Sql);

}  // namespace transferencia
