#pragma once
// Pieces the numbering procedures share: voucher types in their stored form, literals, numbers
// read from texts and written with leading zeros, the per-letter columns of a book, and a
// recordset's field as text.
#include "db/DB_Dll.h"
#include "outside/ado/Recordset.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace numeracion {

// A voucher type (or another short code) trimmed and right-aligned to 4 characters.
QString Codigo4(const QString& Codigo);
// A text literal (quotes doubled) and a number literal.
QString Literal(const QString& Valor);
QString LiteralNumero(int64_t Valor);
// The whole number a text begins with, read as the program reads amounts; 0 when none.
int64_t Entero(const QString& Texto);
// A number with leading zeros to `Digitos` digits ("00000125"); a minus in front when negative.
QString ConCeros(int64_t Valor, int Digitos);
// The column of a letter's book data, e.g. Columna("x", "_ULTIMO_NRO") is "X_ULTIMO_NRO". The
// letter must be a voucher letter (EsLetraComprobante): no other text ever names a column.
QString Columna(const QString& Letra, const QString& Sufijo);
// The expiry column of a letter ("VenceX").
QString ColumnaVence(const QString& Letra);
// A field's value as text (Null as ""); a field the row does not have raises 3265.
QString Campo(const ado::Recordset& rs, const QString& Nombre);
// Opens the query read-only on the session connection.
void Abre(const QString& Sentencia, ado::Recordset& rs);
// Whether the trimmed text is one of the list's (any case).
bool EsUno(const QString& Texto, const QStringList& Lista);
// Whether the query returns a row.
bool HayFila(const QString& Sentencia);
// The field ULTIMO of the query's first row; Null when it returns none.
ado::Variant Ultimo(const QString& Sentencia);
// The number after a stored one, "00000001" after none.
QString Siguiente(const ado::Variant& Ultimo);
// The number after the highest one of a voucher type's accounting entries for a point of sale and
// letter.
QString SiguienteAlAsiento(const QString& TC, const QString& Sucursal, const QString& Letra);

}  // namespace numeracion
