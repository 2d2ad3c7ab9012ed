#pragma once
// The literals of the values the tables keep, through the data layer's one literal helper
// (DB_Dll::SQLValue): a text quoted with its quotes doubled, and a code right-aligned to the width
// it is stored with (voucher types, deposits, units, motives and business units 4, articles 25),
// so that a query compares it with the stored value: leading blanks count in a comparison.
#include "outside/maker/Utilidades.h"

#include <QString>

namespace literales {

// 'O''Brien'
QString Texto(const QString& Valor);
// "RM" as '  RM': trimmed, then right-aligned to `Ancho`.
QString Codigo(const QString& Codigo, int Ancho = Dovrant2::Utilidades::kAnchoCodigo);

}  // namespace literales
