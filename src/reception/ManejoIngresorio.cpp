#include "reception/ManejoIngresorio.h"

#include "dialogs/EditorCelda.h"

#include "outside/maker/Utilidades.h"
#include "outside/platform/RuntimeError.h"

namespace recepcion {

PasosConManejo::Manejador ManejoDeFormulario(const std::optional<QString>& Rutina) {
    return [Rutina](const plataforma::ErrObj& e) {
        return Dovrant2::Utilidades::TrataError(e, std::nullopt, Rutina);
    };
}

PasosConManejo::Manejador ManejoSinError5(const QString& Rutina) {
    return [Rutina](const plataforma::ErrObj& e) { return dialogos::ManejaErrorEditor(e, Rutina); };
}

}  // namespace recepcion
