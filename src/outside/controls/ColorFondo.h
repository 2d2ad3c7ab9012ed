#pragma once
// The back colour a form gives an edit box (a text box, or an editable combo and its line): the
// colour of the box in use, with black text, whatever skin is in force.
#include <QWidget>

namespace controles {

// A colour value 0x00BBGGRR (see ColorQt); a value that is no colour leaves the box as it is. The
// colour goes through the box's own style sheet, which outweighs a skin's (a skin gives every line
// a white background that would hide a palette colour), and it is dropped when the box is
// disabled: the style's disabled look keeps its greyed text readable. The box's own style sheet is
// this function's.
void PoneColorFondo(QWidget& Caja, long Color);

}  // namespace controles
