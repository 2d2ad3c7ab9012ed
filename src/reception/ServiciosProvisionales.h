#pragma once
// PROVISIONAL: the two services of the voucher library the reception calls, with the signatures
// the numbering module (vouchers/ast.h) and the stock module (vouchers/Stock.h) give them, until
// those modules are part of the program. The call sites stay as they are when they arrive.
#include <QString>
#include <cstdint>

// Proposes the next number of the voucher type: point of sale "0000", number "00000000" and
// letter; with VerificaLibre the number moves past the vouchers already stored.
void Obtener_Nro_Comprobante(const QString& TC, QString& Sucursal, QString& Numero, QString& Letra,
                             bool& ModificaNumeracion, bool VerificaLibre, const QString& Reservado,
                             const QString& UnidadNegocio, int16_t* Talonario = nullptr);

// Looks in S_TA_EQUIV for the row from the base unit to Unidad ("/"), else the row the other way
// round ("*"). A blank base unit takes the article's own.
bool IdArticuloTieneEquivalencias(const QString& IdArticulo, const QString& Unidad, QString& Operador,
                                  QString& UnidadBase, double& Coeficiente, bool& SinUnidad);
