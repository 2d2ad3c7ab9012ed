#pragma once
// The program measures in twips and colours as Windows colour values; Qt wants pixels and QColor.
// Everything is converted here, at the edge, so that forms keep the program's numbers.
#include <QColor>
#include <QString>
#include <optional>

namespace controles {

// 1440 twips to the inch, at the screen's logical dots per inch (15 twips a pixel at 96): the
// resolution the program's letter is drawn at, so that widths in twips keep to the letter.
double TwipsPorPixel();

int TwipsAPixeles(long twips);
long PixelesATwips(int pixeles);

// A colour value 0x00BBGGRR (red in the low byte). Nothing for 0 and for the system colours
// (high bit set, or negative as a 32-bit value): the control's own colour applies.
std::optional<QColor> ColorQt(long colorWindows);
long ColorWindows(const QColor& color);

// The number a cell's text holds, written in the locale's form or with a point, without thousands
// separators; nothing for a text that is no number.
std::optional<double> NumeroDeTexto(const QString& texto);
// A number as the program writes it into a cell: up to 15 significant digits, the locale's decimal
// separator, no thousands separator.
QString TextoDeNumero(double numero);

}  // namespace controles
