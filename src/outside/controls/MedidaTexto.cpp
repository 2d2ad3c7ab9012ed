/*
 * Measures a text's width in the widget's current font and converts the pixel advance to twips.
 */
#include "outside/controls/MedidaTexto.h"

#include "outside/controls/Conversiones.h"

#include <QFontMetrics>
#include <QWidget>

namespace controles {

long MedidaDeFormulario::TextWidth(const QString& texto) const {
    return PixelesATwips(QFontMetrics(formulario_.font()).horizontalAdvance(texto));
}

}  // namespace controles
