#pragma once
// A procedure that handles its own run-time errors, step by step, as the program's procedures do:
// a step that fails goes to the procedure's handler, whose answer repeats the step (Reintentar),
// goes on with the next one (Continuar) or leaves the procedure (any other answer). The data
// layer, the session and the classes above them all run their steps here.
#include "outside/operator/Operador.h"
#include "outside/platform/RuntimeError.h"

#include <functional>

namespace pasos {

// The handler's answers: the error dialog's Retry and Ignore; Abort, like any other answer, leaves.
inline constexpr int Reintentar = operador::vbRetry;  // 4
inline constexpr int Continuar = operador::vbIgnore;  // 5
inline constexpr int Abandonar = operador::vbAbort;

// Runs one step; `trata(error)` answers for it when it fails. True when the procedure goes on (the
// step ran, or the handler said to go on), false when it must leave.
template <class Paso, class Trata>
bool EjecutaPaso(Paso&& paso, Trata&& trata) {
    for (;;) {
        try {
            paso();
            return true;
        } catch (const plataforma::RuntimeError& e) {
            const int respuesta = trata(e);
            if (respuesta == Reintentar) continue;
            return respuesta == Continuar;
        }
    }
}

}  // namespace pasos

// Runs steps 0 to `cuantos` - 1. `paso(i)` runs step i and returns the step to run next (i + 1, or
// further on to skip, or `cuantos` to finish); `trata(error, i)` answers for a failed step, after
// which going on means step i + 1. Returns false when the handler's answer left the procedure.
template <class Paso, class Trata>
bool EjecutaPasos(int cuantos, Paso&& paso, Trata&& trata) {
    for (int i = 0; i < cuantos;) {
        int siguiente = i + 1;
        if (!pasos::EjecutaPaso([&] { siguiente = paso(i); },
                                [&](const plataforma::RuntimeError& e) { return trata(e, i); }))
            return false;
        i = siguiente;
    }
    return true;
}

// The same for a procedure written as a sequence of calls, one per step:
//     PasosConManejo paso(manejador);
//     paso([&] { ... });
//     if (!paso([&] { ... })) return;
class PasosConManejo {
  public:
    using Manejador = std::function<int(const plataforma::ErrObj&)>;
    explicit PasosConManejo(Manejador manejador) : manejador_(std::move(manejador)) {}

    // Runs one step. False when the procedure must leave: the handler said so now or earlier (a
    // step after a leave is not run). Without a handler a failing step leaves.
    bool operator()(const std::function<void()>& paso) {
        if (salio_) return false;
        salio_ = !pasos::EjecutaPaso(paso, [this](const plataforma::RuntimeError& e) {
            return manejador_ ? manejador_(e.Err()) : pasos::Abandonar;
        });
        return !salio_;
    }
    bool Salio() const { return salio_; }

  private:
    Manejador manejador_;
    bool salio_ = false;
};

// The handler of the procedures that skip a failing step silently.
inline int IgnoraErrores(const plataforma::ErrObj&) {
    return pasos::Continuar;
}
