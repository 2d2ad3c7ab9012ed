#pragma once
// How the dialogs read the numbers of their cells and editors: they write their numbers with a
// point, and the operator types either a point or the locale's decimal separator.
#include "outside/ado/Variant.h"

#include <QLocale>
#include <QString>

// The text with the locale's decimal separator written as a point.
inline QString ConPunto(const QString& texto) {
    const QString decimal = QLocale().decimalPoint();
    if (decimal == QLatin1String(".")) return texto;
    return QString(texto).replace(decimal, QLatin1String("."));
}

// The number a cell begins with (0 when it begins with none): "12,5" is 12.5 where the comma is
// the locale's separator.
inline double NumeroDeCelda(const QString& texto) {
    return ado::NumeroInicial(ConPunto(texto));
}

// A quantity of a cell, to four decimals as stock quantities are kept, so that totals compare as
// the operator reads them (three tenths are three tenths).
inline ado::Currency CantidadDeCelda(const QString& texto) {
    return ado::Currency::FromDouble(NumeroDeCelda(texto));
}
