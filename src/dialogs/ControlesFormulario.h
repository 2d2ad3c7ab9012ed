#pragma once
// The state of a main form's controls as its document keeps it, without the controls: a button
// and the toolbar's seven states. The window shows them whenever the document announces a change.

namespace dialogos {

struct EstadoBoton {
    bool Habilitado = true;
    bool Visible = true;
};

// The toolbar's seven states (which buttons each governs is the toolbar's).
struct EstadosBarra {
    bool Estado07 = true;
    bool Estado0A = true;
    bool Estado0B = true;
    bool Estado0C = true;
    bool Estado0F = true;
    bool Estado10 = true;
    bool Estado11 = true;
};

}  // namespace dialogos
