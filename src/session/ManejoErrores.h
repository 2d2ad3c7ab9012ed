#pragma once
// The module's procedures handle their errors step by step through the data layer's step runner
// (PasosConManejo, IgnoraErrores and the named answers in db/Pasos.h).
#include "db/Pasos.h"

#include <QString>
#include <functional>
#include <optional>

// An error dialog as a handler shows it: the library's (Utilidades::TrataError) or the one a form's
// document asks its port for, under a routine's name (none: the dialog's own title). Its answer: 4
// retry the step, 5 go on, anything else leave.
using DialogoDeError =
    std::function<int(const plataforma::ErrObj& Error, const std::optional<QString>& Rutina)>;

// The failure rule of a save, the same in every form: a failed step goes to the library's error
// dialog; Retry runs it again, and any other answer (Ignore as much as Abort) ends the save with
// nothing written, since going on would leave half a line or a line's check out of what commits.
// `AlFallar` runs before the dialog shows (the progress board is closed first).
PasosConManejo::Manejador ManejoDeGrabacion(std::function<void()> AlFallar = {});
// The same rule over another dialog (a document's port's).
PasosConManejo::Manejador ManejoDeGrabacion(DialogoDeError Dialogo, std::function<void()> AlFallar);

// A move of the focus that the control cannot take (error 5, as a disabled field gives) is passed
// over silently; any other error goes to the library's error dialog under the routine's name.
PasosConManejo::Manejador ManejoDeFoco(const QString& Rutina);
PasosConManejo::Manejador ManejoDeFoco(DialogoDeError Dialogo, const QString& Rutina);
