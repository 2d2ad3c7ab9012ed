#include "session/AvisoAlOperador.h"

#include "outside/maker/DialogoError.h"

// The dialog itself lives with the library's error-dialog core, so that the data layer's
// connection dialog, below this module, reports through the same one.
int AvisoAlOperador(const plataforma::ErrObj& ErrObj, std::optional<int> Botones,
                    std::optional<QString> Rutina) {
    return Dovrant2::AvisaErrorDeModulo(ErrObj, Botones, Rutina);
}
