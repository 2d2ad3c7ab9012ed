#pragma once
// How the position and lot picker reads the numbers of its cells and of its editor.
#include "outside/ado/Variant.h"

#include <QLocale>
#include <QString>

// The number a cell begins with (0 when it begins with none). Cells are written in the locale's
// form, so its decimal separator reads as one: "12,5" is 12.5 where the comma is the separator.
inline double NumeroDeCelda(const QString& texto) {
    const QString decimal = QLocale().decimalPoint();
    QString t = texto;
    if (decimal != QLatin1String(".")) t.replace(decimal, QLatin1String("."));
    return ado::NumeroInicial(t);
}

// A quantity of a cell, to four decimals as stock quantities are kept, so that totals compare as
// the operator reads them (three tenths are three tenths).
inline ado::Currency CantidadDeCelda(const QString& texto) {
    return ado::Currency::FromDouble(NumeroDeCelda(texto));
}
