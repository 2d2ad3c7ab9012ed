#include "outside/controls/ColorFondo.h"

#include "outside/controls/Conversiones.h"

namespace controles {

void PoneColorFondo(QWidget& Caja, long Color) {
    const std::optional<QColor> color = ColorQt(Color);
    if (!color) return;
    // Black text whatever the desktop's text colour; a selection keeps the palette's colours.
    const QString hoja =
        QStringLiteral("QLineEdit:enabled, QComboBox:enabled { background-color: %1; color: #000000; }")
            .arg(color->name());
    if (Caja.styleSheet() != hoja) Caja.setStyleSheet(hoja);
}

}  // namespace controles
