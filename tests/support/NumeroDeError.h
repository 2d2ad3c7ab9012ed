#pragma once
// The number of the run-time error an action raises, 0 when it raises none.
#include "outside/platform/RuntimeError.h"

#include <functional>

inline long NumeroDeError(const std::function<void()>& accion) {
    try {
        accion();
    } catch (const plataforma::RuntimeError& e) {
        return e.Number();
    }
    return 0;
}
