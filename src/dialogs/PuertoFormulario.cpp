/*
 * Builds the port's step handlers over one callable that forwards each failed step to this port's
 * TrataError, so whatever port answers, every handler reaches the same error dialog.
 */
#include "dialogs/PuertoFormulario.h"

#include "components/ArchivosColectora.h"

namespace dialogos {

DialogoDeError PuertoFormulario::Dialogo() {
    return [this](const plataforma::ErrObj& Error, const std::optional<QString>& Rutina) {
        return TrataError(Error, Rutina);
    };
}

PasosConManejo::Manejador PuertoFormulario::Manejo(const std::optional<QString>& Rutina) {
    // The routine's name is captured by value and so outlives the caller's argument; the port
    // itself is captured by pointer.
    return [this, Rutina](const plataforma::ErrObj& Error) { return TrataError(Error, Rutina); };
}

PasosConManejo::Manejador PuertoFormulario::ManejoDeGrabacion(std::function<void()> AlFallar) {
    return ::ManejoDeGrabacion(Dialogo(), std::move(AlFallar));
}

PasosConManejo::Manejador PuertoFormulario::ManejoDeFoco(const QString& Rutina) {
    return ::ManejoDeFoco(Dialogo(), Rutina);
}

PasosConManejo::Manejador PuertoFormulario::ManejoColectora() {
    return colectora::ManejoColectora(Dialogo());
}

}  // namespace dialogos
