#pragma once
// PROVISIONAL: the unit equivalence lookup of the stock module, with the signature vouchers/Stock.h
// gives it, until that module is part of the program. The call site stays as it is when it arrives.
#include <QString>

// Looks in S_TA_EQUIV for the row from the base unit to Unidad ("/"), else the row the other way
// round ("*"). A blank base unit takes the article's own.
bool IdArticuloTieneEquivalencias(const QString& IdArticulo, const QString& Unidad, QString& Operador,
                                  QString& UnidadBase, double& Coeficiente, bool& SinUnidad);
