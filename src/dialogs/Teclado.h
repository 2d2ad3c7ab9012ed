#pragma once
// A window's key preview: it sees every key of its controls before they do, as the dialogs' F2, F5
// and Esc need wherever the focus is.
#include <functional>

class QObject;
class QWidget;

namespace dialogos {

// Hooks `Previa` to every key pressed in `Ventana` or any of its controls, before the control sees
// it. True from `Previa` swallows the key.
void VistaPreviaTeclas(QWidget& Ventana, std::function<bool(int KeyCode, int Shift)> Previa);

}  // namespace dialogos
