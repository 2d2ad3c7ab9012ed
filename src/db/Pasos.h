#pragma once
// A procedure of the data layer as numbered steps under its error handler: a step that fails is
// handed to the handler, whose answer follows the program's contract (4 repeat the step, 5 go on
// with the next one, anything else leave the procedure).
#include "outside/operator/Operador.h"
#include "outside/platform/RuntimeError.h"

// Runs steps 0 to `cuantos` - 1. `paso(i)` runs step i and returns the step to run next (i + 1, or
// further on to skip, or `cuantos` to finish); `trata(error, i)` answers for a failed step. Returns
// false when the handler's answer left the procedure.
template <class Paso, class Trata>
bool EjecutaPasos(int cuantos, Paso&& paso, Trata&& trata) {
    for (int i = 0; i < cuantos;) {
        try {
            i = paso(i);
        } catch (const plataforma::RuntimeError& e) {
            const int respuesta = trata(e, i);
            if (respuesta == operador::vbRetry) continue;
            if (respuesta != operador::vbIgnore) return false;
            ++i;
        }
    }
    return true;
}
