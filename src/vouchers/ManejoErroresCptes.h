#pragma once
// How the class's methods handle their run-time errors, step by step (see ClsCmnCptes.h): the ones
// that ask the operator go through the data layer's error dialog with their routine's name; the
// ones that ignore errors skip the failing step (IgnoraErrores).
#include "session/ManejoErrores.h"

#include <QString>
#include <functional>
#include <optional>

namespace controles {
class FlexGrid;
}

// Steps whose errors go to gDB's TratamientoErrores with the default buttons and this routine name
// (none: the dialog's title names no routine). The dialogs above the vouchers use it too.
PasosConManejo PasosConAviso(const std::optional<QString>& Rutina);

// Runs `linea` for every filled line of the grid (a row from 1 on whose column 0 is not blank),
// each reading a step of the caller's handler; a null grid fails its first step with 91. False
// when the handler said to leave, or `linea` did.
bool RecorreLineas(const controles::FlexGrid* grilla, PasosConManejo& paso,
                   const std::function<bool(long)>& linea);
