#include "outside/controls/TextBox.h"

#include "outside/platform/RuntimeError.h"

#include <algorithm>

namespace controles {

namespace {
// Qt's own default, the longest text a line edit takes.
constexpr int SinLimite = 32767;
}  // namespace

TextBox::TextBox(const QString& nombre, QWidget* parent) : QLineEdit(parent) {
    setObjectName(nombre);
}

void TextBox::SetMaxLength(long largo) {
    if (largo < 0) {
        throw plataforma::RuntimeError(380, QStringLiteral("Invalid property value"), objectName());
    }
    maxLength_ = largo;
    setMaxLength(largo == 0 ? SinLimite : static_cast<int>(std::min<long>(largo, SinLimite)));
}

}  // namespace controles
