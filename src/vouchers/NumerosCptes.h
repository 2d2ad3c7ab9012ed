#pragma once
// Numbers written into voucher grid cells and status texts.
#include <QString>

// A number as the program shows it: up to 15 significant digits, the locale's decimal separator,
// no thousands separator.
QString NumeroATexto(double Numero);

// A number written into a grid cell that is read back as a number (TextoAMoneda): "." as the
// decimal point whatever the locale, up to 15 significant digits.
QString NumeroParaCelda(double Numero);
