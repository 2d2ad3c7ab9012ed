#include "session/ManejoErrores.h"

bool PasosConManejo::operator()(const std::function<void()>& paso) {
    if (salio_) return false;
    for (;;) {
        try {
            paso();
            return true;
        } catch (const plataforma::RuntimeError& e) {
            const int respuesta = manejador_ ? manejador_(e.Err()) : 0;
            if (respuesta == 4) continue;
            if (respuesta == 5) return true;
            salio_ = true;
            return false;
        }
    }
}
