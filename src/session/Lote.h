#pragma once
// The batch runner: a list of statements saved as one transaction on the main connection, and
// the error table that keeps a row for every failed save.
#include "outside/ado/Recordset.h"
#include "session/TransaccionLote.h"

#include <QString>
#include <vector>

// Runs the non-blank statements as one batch after "BEGIN TRANSACTION ", then commits, or rolls
// back when the batch or its COMMIT failed. On failure: HayError, NroError (native number of the
// first error), TextoError (one "number : description" line per error), a row in AUX_ERR and,
// with MuestraAviso, the errors shown. ControlaDuplicado (2627) and ControlaReferencia (547) leave
// those errors to the caller: TextoError is then the bare description and nothing is shown.
// A list without statements sends nothing and leaves the out texts untouched. With `Resultado`,
// a query among the statements hands back its rows, read inside the transaction.
void GActualizarDatoScript(const std::vector<QString>& Sentencias, bool& HayError, long& NroError,
                           bool ControlaDuplicado, bool ControlaReferencia, QString& TextoLote,
                           QString& TextoError, bool MuestraAviso, ado::Recordset* Resultado = nullptr);

// Writes one row into AUX_ERR. An empty Proceso becomes the executable's name, in the caller's
// variable too. Shows nothing: a row that cannot be written is noted in the module's error log.
void GrabaAuxErr(const QString& SQL, QString& Proceso, long Error, const QString& Descripcion);
