/*
 * Builds the handlers that PasosConManejo calls on a failed step, and each overload without a
 * dialog uses the library's TrataError.
 */
#include "session/ManejoErrores.h"

#include "outside/maker/Utilidades.h"
#include "outside/platform/RuntimeError.h"

namespace {

int DialogoDeLaBiblioteca(const plataforma::ErrObj& e, const std::optional<QString>& Rutina) {
    return Dovrant2::Utilidades::TrataError(e, std::nullopt, Rutina);
}

}  // namespace

PasosConManejo::Manejador ManejoDeGrabacion(std::function<void()> AlFallar) {
    return ManejoDeGrabacion(DialogoDeLaBiblioteca, std::move(AlFallar));
}

PasosConManejo::Manejador ManejoDeGrabacion(DialogoDeError Dialogo, std::function<void()> AlFallar) {
    return [Dialogo = std::move(Dialogo), AlFallar = std::move(AlFallar)](const plataforma::ErrObj& e) {
        if (AlFallar) AlFallar();
        // Saves pass no routine, so the dialog keeps its own title. Only Reintentar comes through;
        // every other answer becomes Abandonar.
        return Dialogo(e, std::nullopt) == pasos::Reintentar ? pasos::Reintentar : pasos::Abandonar;
    };
}

PasosConManejo::Manejador ManejoDeFoco(const QString& Rutina) {
    return ManejoDeFoco(DialogoDeLaBiblioteca, Rutina);
}

PasosConManejo::Manejador ManejoDeFoco(DialogoDeError Dialogo, const QString& Rutina) {
    return [Dialogo = std::move(Dialogo), Rutina](const plataforma::ErrObj& e) {
        // This error is skipped with Continuar before any dialog shows, and other errors return
        // the dialog's answer unchanged.
        if (e.Number == plataforma::errnum::InvalidProcedureCall) return pasos::Continuar;
        return Dialogo(e, Rutina);
    };
}
