#include "outside/controls/TextBox.h"

#include "outside/controls/MatrizControles.h"
#include "outside/controls/Teclas.h"
#include "outside/platform/Cp1252.h"
#include "outside/platform/RuntimeError.h"

#include <QKeyEvent>
#include <QPointer>
#include <algorithm>

namespace controles {

namespace {
// Qt's own default, the longest text a line edit takes.
constexpr int SinLimite = 32767;
}  // namespace

TextBox::TextBox(const QString& nombre, QWidget* parent) : QLineEdit(parent) {
    setObjectName(nombre);
}

std::optional<int16_t> TextBox::Index() const {
    return IndiceDeControl(*this);
}

void TextBox::SetMaxLength(long largo) {
    if (largo < 0) {
        throw plataforma::RuntimeError(380, QStringLiteral("Invalid property value"), objectName());
    }
    maxLength_ = largo;
    // Qt sets the text again even for the limit it has, losing the selection and the caret: a form
    // that restates its limits would undo the whole-text selection of the box being entered.
    const int limite = largo == 0 ? SinLimite : static_cast<int>(std::min<long>(largo, SinLimite));
    if (limite != maxLength()) setMaxLength(limite);
}

long TextBox::SelStart() const {
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

void TextBox::SetSelStart(long posicion) {
    deselect();
    setCursorPosition(static_cast<int>(std::clamp<long>(posicion, 0, text().size())));
}

long TextBox::SelLength() const {
    return selectedText().size();
}

void TextBox::SetSelLength(long largo) {
    const int desde = static_cast<int>(SelStart());
    const int hasta =
        static_cast<int>(std::clamp<long>(desde + std::max<long>(largo, 0), desde, text().size()));
    if (hasta == desde) {
        SetSelStart(desde);
        return;
    }
    setSelection(desde, hasta - desde);
}

void TextBox::keyPressEvent(QKeyEvent* evento) {
    // A handler may close the form that owns this box.
    QPointer<TextBox> vivo(this);
    int codigo = CodigoTecla(*evento);
    if (codigo != 0) {
        emit KeyDown(codigo, EstadoShift(evento->modifiers()));
        if (!vivo) return;
        if (codigo == 0) {
            evento->accept();
            return;
        }
    }
    // Selecting the whole text types nothing: the box selects, whatever a mask would make of it.
    if (evento->matches(QKeySequence::SelectAll)) {
        QLineEdit::keyPressEvent(evento);
        return;
    }
    const int tecleado = CodigoAscii(*evento);
    if (tecleado == 0) {
        QLineEdit::keyPressEvent(evento);
        return;
    }
    int ascii = tecleado;
    emit KeyPress(ascii);
    if (!vivo) return;
    if (ascii == 0) {
        evento->accept();
        return;
    }
    if (ascii == tecleado) {
        QLineEdit::keyPressEvent(evento);
        return;
    }
    // The handler typed another character in place of the key.
    if (ascii == 8) {
        backspace();
    } else if (ascii >= 32) {
        insert(plataforma::DesdeCp1252(QByteArray(1, static_cast<char>(ascii))));
    }
    evento->accept();
}

}  // namespace controles
