#pragma once
// A save whose number another workstation took meanwhile (the batch refused as a duplicate key) is
// tried again under the next number proposed, the same way in both main forms; each form names how
// many times.
#include "db/Pasos.h"

#include <functional>

namespace dialogos {

class PuertoFormulario;

// How a save that renumbers ended.
enum class FinRenumeracion {
    Grabada,  // saved, under the last number proposed
    Fallida,  // failed for another cause, or a step the error dialog left (`HuboError`)
    Agotada   // every number tried was taken: the operator was told to change it
};

// The save's state the renumbering reads: whether the last save failed, and whether it failed on
// its number.
struct EstadoRenumeracion {
    bool& HuboError;
    bool& NumeroDuplicado;
};

// `Graba` (which leaves the state as the save ended) under the number proposed and, while that
// number turns out taken, again under the next one `Renumera` proposes, at most `Reintentos`
// times more. Each step runs under `Paso`; a step it leaves is a failed save.
FinRenumeracion GrabaRenumerando(PuertoFormulario& Puerto, PasosConManejo& Paso, int Reintentos,
                                 EstadoRenumeracion Estado, const std::function<void()>& Graba,
                                 const std::function<void()>& Renumera);

}  // namespace dialogos
