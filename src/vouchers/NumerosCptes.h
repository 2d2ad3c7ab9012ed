#pragma once
// Numbers written into voucher grid cells and status texts.
#include <QString>

// A number as the program shows it: up to 15 significant digits, the locale's decimal separator,
// no thousands separator.
QString NumeroATexto(double Numero);
