#pragma once
// Run-time errors in the tests: the number of the one an action raises (0 when none), and a
// window whose board raises one.
#include "outside/platform/RuntimeError.h"

#include <QString>
#include <functional>

inline long NumeroDeError(const std::function<void()>& accion) {
    try {
        accion();
    } catch (const plataforma::RuntimeError& e) {
        return e.Number();
    }
    return 0;
}

// What a window's board does that fails to open with `titulo`: it raises error 5 (an invalid
// procedure call, as a focus move to a control that cannot take it would), whatever the window.
inline std::function<void(const QString&)> CartelQueFallaAlAbrir(const QString& titulo) {
    return [titulo](const QString& abierto) {
        if (abierto == titulo)
            throw plataforma::RuntimeError(plataforma::errnum::InvalidProcedureCall,
                                           QStringLiteral("Llamada a procedimiento o argumento no válidos"),
                                           QStringLiteral("Ventana"));
    };
}
