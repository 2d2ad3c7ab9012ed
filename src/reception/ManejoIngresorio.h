#pragma once
// How the reception window's procedures handle their run-time errors: through the library's error
// dialog, under the routine's name (4 retry the step, 5 go on, anything else leave).
#include "session/ManejoErrores.h"

#include <QString>
#include <optional>

namespace recepcion {

// The library's dialog; without a routine name, the dialog's own default.
PasosConManejo::Manejador ManejoDeFormulario(const std::optional<QString>& Rutina);
// The same, but an error number 5 goes on without a word (the toolbar and the cell editor).
PasosConManejo::Manejador ManejoSinError5(const QString& Rutina);

}  // namespace recepcion
