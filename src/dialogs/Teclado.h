#pragma once
// Keys as the dialogs' handlers receive them. A control's KeyDown sees the key code first (set to 0
// it swallows the key), then its KeyPress the character code (0 swallows it; another code types
// that character instead). A window's key preview sees every key of its controls before they do,
// as the dialogs' F2, F5 and Esc need.
#include <functional>

class QObject;
class QWidget;

namespace dialogos {

using ManejaKeyDown = std::function<void(int& KeyCode, int Shift)>;
using ManejaKeyPress = std::function<void(int& KeyAscii)>;

// Hooks the handlers to the control's keys; either may be empty. The hook lives as long as the control.
void EscuchaTeclas(QWidget& Control, ManejaKeyDown KeyDown, ManejaKeyPress KeyPress = {});

// Hooks `Previa` to every key pressed in `Ventana` or any of its controls, before the control sees
// it. True from `Previa` swallows the key.
void VistaPreviaTeclas(QWidget& Ventana, std::function<bool(int KeyCode, int Shift)> Previa);

}  // namespace dialogos
