#pragma once
// Key events as the program's handlers receive them: KeyDown with a key code and a shift state,
// KeyPress with the character code. Codes are the platform's virtual-key numbers.
#include <Qt>

class QKeyEvent;

namespace controles {

// The key codes the program's handlers test by number.
enum Tecla : int {
    vbKeyBack = 8,
    vbKeyTab = 9,
    vbKeyReturn = 13,
    vbKeyShift = 16,
    vbKeyControl = 17,
    vbKeyMenu = 18,
    vbKeyEscape = 27,
    vbKeySpace = 32,
    vbKeyPageUp = 33,
    vbKeyPageDown = 34,
    vbKeyEnd = 35,
    vbKeyHome = 36,
    vbKeyLeft = 37,
    vbKeyUp = 38,
    vbKeyRight = 39,
    vbKeyDown = 40,
    vbKeyInsert = 45,
    vbKeyDelete = 46,
    vbKeyF1 = 112,
    vbKeyF2 = 113,
    vbKeyF3 = 114,
    vbKeyF4 = 115,
    vbKeyF5 = 116,
    vbKeyF6 = 117,
    vbKeyF7 = 118,
    vbKeyF8 = 119,
    vbKeyF9 = 120,
    vbKeyF10 = 121,
    vbKeyF11 = 122,
    vbKeyF12 = 123,
};

// Shift state bits: 1 Shift, 2 Ctrl, 4 Alt.
int EstadoShift(Qt::KeyboardModifiers modificadores);

// The virtual-key code of the key, 0 for a key without one.
int CodigoTecla(const QKeyEvent& evento);

// The character code KeyPress receives (the Windows-1252 code of a typed character; 8, 13 and 27
// for Backspace, Enter and Escape), 0 when the key types nothing.
int CodigoAscii(const QKeyEvent& evento);

}  // namespace controles
