#pragma once
// The one error dialog of the family: the library's TrataError, the data layer's
// TratamientoErrores and the module handler AvisoAlOperador all show the same message with the
// same buttons, append the same line to KTERR.LOG and return the operator's answer. Each caller
// brings only what is its own: the end of the title and the log file.
#include "outside/platform/RuntimeError.h"

#include <QString>
#include <optional>

namespace Dovrant2 {

// Abort, Retry and Ignore with the critical icon.
inline constexpr int kBotonesError = 18;
// The error log's file name, wherever each caller keeps it.
inline constexpr char kArchivoErrores[] = "KTERR.LOG";

// Shows the error to the operator (style `Botones`, default 18) titled with the error's source,
// " - " and `Rutina` when one is given, and `finTitulo`; appends its line to `rutaLog` in
// Windows-1252 with CR LF; returns the button pressed. An error number 0 shows nothing, writes
// nothing and returns 0. A log that cannot be written is skipped: the answer still comes back.
int AvisaError(const plataforma::ErrObj& err, std::optional<int> Botones,
               const std::optional<QString>& Rutina, const QString& finTitulo, const QString& rutaLog);

// The module handler's flavour of the dialog, for the procedures of the global module and for
// the lower layers that report through it: titled " Aviso al operador!!! - 2 ", logged in
// KTERR.LOG of the folder TMP names when TEMP is set (else the library's system folder). The log
// file is created even when the error number is 0 and nothing is shown.
int AvisaErrorDeModulo(const plataforma::ErrObj& err, std::optional<int> Botones = std::nullopt,
                       const std::optional<QString>& Rutina = std::nullopt);
// Where AvisaErrorDeModulo keeps its log.
QString ArchivoErroresDeModulo();
// The module log's line of an error that nobody was shown (a failure a procedure must not lose
// in silence, though it shows nothing): the dialog's line with no answer.
void AnotaErrorDeModulo(const plataforma::ErrObj& err, const std::optional<QString>& Rutina);

}  // namespace Dovrant2
