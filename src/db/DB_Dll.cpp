/*
 * Sends database errors to the shared error dialog, choosing the file the error line is written
 * to.
 */
#include "db/DB_Dll.h"

#include "outside/maker/DialogoError.h"
#include "outside/maker/Utilidades.h"
#include "outside/platform/Plataforma.h"

int DB_Dll::TratamientoErrores(const plataforma::ErrObj& CodErr, std::optional<int> Botones,
                               std::optional<QString> Rutina) {
    // An empty gLogErr falls back to the errors file in the program folder, with a separator
    // ensured between folder and name.
    const QString log = gLogErr.isEmpty() ? Dovrant2::Utilidades::AgregaBarra(plataforma::CarpetaPrograma()) +
                                                Dovrant2::kArchivoErrores
                                          : gLogErr;
    return Dovrant2::AvisaError(CodErr, Botones, Rutina, QStringLiteral(" Aviso al operador!!! - 5 "), log);
}
