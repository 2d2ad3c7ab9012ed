#include "session/ManejoErrores.h"

#include "outside/maker/Utilidades.h"
#include "outside/platform/RuntimeError.h"

PasosConManejo::Manejador ManejoDeGrabacion(std::function<void()> AlFallar) {
    return [AlFallar = std::move(AlFallar)](const plataforma::ErrObj& e) {
        if (AlFallar) AlFallar();
        return Dovrant2::Utilidades::TrataError(e) == pasos::Reintentar ? pasos::Reintentar
                                                                        : pasos::Abandonar;
    };
}

PasosConManejo::Manejador ManejoDeFoco(const QString& Rutina) {
    return [Rutina](const plataforma::ErrObj& e) {
        if (e.Number == plataforma::errnum::InvalidProcedureCall) return pasos::Continuar;
        return Dovrant2::Utilidades::TrataError(e, std::nullopt, Rutina);
    };
}
