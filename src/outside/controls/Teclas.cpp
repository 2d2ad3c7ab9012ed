#include "outside/controls/Teclas.h"

#include "outside/platform/Cp1252.h"

#include <QKeyEvent>

namespace controles {

int EstadoShift(Qt::KeyboardModifiers modificadores) {
    int estado = 0;
    if (modificadores & Qt::ShiftModifier) estado |= 1;
    if (modificadores & Qt::ControlModifier) estado |= 2;
    if (modificadores & Qt::AltModifier) estado |= 4;
    return estado;
}

int CodigoTecla(const QKeyEvent& evento) {
    const int k = evento.key();
    // Letters and digits share their codes with the capital letter and the digit.
    if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9)) {
        if ((evento.modifiers() & Qt::KeypadModifier) && k >= Qt::Key_0 && k <= Qt::Key_9) {
            return 96 + (k - Qt::Key_0);  // numeric keypad digits
        }
        return k;
    }
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return vbKeyF1 + (k - Qt::Key_F1);
    switch (k) {
        case Qt::Key_Backspace:
            return vbKeyBack;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return vbKeyTab;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return vbKeyReturn;
        case Qt::Key_Shift:
            return vbKeyShift;
        case Qt::Key_Control:
            return vbKeyControl;
        case Qt::Key_Alt:
            return vbKeyMenu;
        case Qt::Key_Pause:
            return 19;
        case Qt::Key_CapsLock:
            return 20;
        case Qt::Key_Escape:
            return vbKeyEscape;
        case Qt::Key_Space:
            return vbKeySpace;
        case Qt::Key_PageUp:
            return vbKeyPageUp;
        case Qt::Key_PageDown:
            return vbKeyPageDown;
        case Qt::Key_End:
            return vbKeyEnd;
        case Qt::Key_Home:
            return vbKeyHome;
        case Qt::Key_Left:
            return vbKeyLeft;
        case Qt::Key_Up:
            return vbKeyUp;
        case Qt::Key_Right:
            return vbKeyRight;
        case Qt::Key_Down:
            return vbKeyDown;
        case Qt::Key_Print:
            return 44;
        case Qt::Key_Insert:
            return vbKeyInsert;
        case Qt::Key_Delete:
            return vbKeyDelete;
        case Qt::Key_Asterisk:
            return 106;
        case Qt::Key_Plus:
            return (evento.modifiers() & Qt::KeypadModifier) ? 107 : 187;
        case Qt::Key_Minus:
            return (evento.modifiers() & Qt::KeypadModifier) ? 109 : 189;
        case Qt::Key_Period:
            return (evento.modifiers() & Qt::KeypadModifier) ? 110 : 190;
        case Qt::Key_Slash:
            return (evento.modifiers() & Qt::KeypadModifier) ? 111 : 191;
        case Qt::Key_Comma:
            return 188;
        case Qt::Key_NumLock:
            return 144;
        case Qt::Key_ScrollLock:
            return 145;
        default:
            return 0;
    }
}

int CodigoAscii(const QKeyEvent& evento) {
    switch (evento.key()) {
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_Delete:
            return 0;  // Delete types nothing
        default:
            break;
    }
    const QString texto = evento.text();
    if (texto.size() != 1) return 0;
    const QChar c = texto.at(0);
    if (c.unicode() < 32 && !(evento.modifiers() & Qt::ControlModifier)) return 0;
    if (c.unicode() == 127) return 0;
    const QByteArray b = plataforma::ACp1252(texto);
    return b.size() == 1 ? static_cast<unsigned char>(b.at(0)) : 0;
}

}  // namespace controles
