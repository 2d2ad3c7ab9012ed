#pragma once
// The error dialog of the global module and of the lookup library.
#include "outside/platform/RuntimeError.h"

#include <QString>
#include <optional>

// Shows the error (style `Botones`, default Abort, Retry, Ignore with the critical icon) titled
// with its source, " - " and `Rutina`, and " Aviso al operador!!! - 2 "; appends its line to
// KTERR.LOG in the temporary folder (the folder of TMP when TEMP is set, else the library's system
// folder) and returns the button pressed: 4 retry, 5 go on, anything else leave. An error number 0
// shows nothing and returns 0, though the log file is created all the same.
int AvisoAlOperador(const plataforma::ErrObj& ErrObj, std::optional<int> Botones = std::nullopt,
                    std::optional<QString> Rutina = std::nullopt);
