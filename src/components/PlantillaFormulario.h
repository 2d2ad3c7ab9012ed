#pragma once
// General procedures that both main forms carry from the family's form template, written once and
// given the form's own controls: a check of a free SQL text held in a field, a grid written as an
// HTML page, the walk over the text fields that fills none of them, and the key filters of the
// point-of-sale and letter combos. The forms' own workflows use none of them.
#include "outside/controls/MatrizControles.h"
#include "outside/controls/TextBox.h"

#include <QString>
#include <cstdint>

namespace controles {
class FlexGrid;
}

namespace plantilla {

// Whether the free SQL text of the field bound to "sql" may be run: it is refused, with a message
// and the offending word or name selected in the field, when it holds (anywhere, in any letter
// case) the word TRUNCATE, DELETE or DROP, tested in that order, or the name of a table or view
// of the database other than V_MA_PRECIOS and TMP_REPCAR, in the order the schema lists them.
//
// This is NOT a guard and nothing may rely on it as one: it compares plain text, so a statement
// that passes can still write (UPDATE, INSERT, EXEC ...) or reach a table through a name it does
// not spell whole (brackets, a synonym, another database). Text typed by an operator reaches SQL
// only through the literal helper, never because it passed this check.
//
// A form without an "sql" field gets the lookup's message and error 340.
bool ValidarSentenciaSQL(controles::MatrizControles<controles::TextBox>& TxtFields);

// Writes the grid to `Ruta` as an HTML page headed by the form's `Caption`: row 0 as the header,
// every later row as data, each cell's text trimmed and written as text (its "<", "&" and quotes
// escaped), an empty cell as a non-breaking space. Windows-1252, CR LF. The grid's current cell
// ends on its last row and column. Raises 75 when the file cannot be written.
void ExportarGrillaHTML(const QString& Ruta, controles::FlexGrid& Grilla, const QString& Caption);

// "&nbsp" for 1; otherwise `Cantidad` times "&nbsp;" (nothing for 0 or less).
QString EspaciosHTML(int16_t Cantidad);

// The template's walk over the text fields that take their values from elsewhere (code and family
// ranges, a file path, a password, an SQL text): no field of either main form is one, so nothing
// changes. An error goes to the library's dialog under "Asignar Datos".
void AsignarDatos(const controles::MatrizControles<controles::TextBox>& TxtFields);

// The key filters of the point-of-sale and letter combos: the combos take no typed character and
// no Delete key (46); any other key passes, whatever the shift state.
void ComboKeyPress(int16_t& KeyAscii);
void ComboKeyDown(int16_t& KeyCode, int16_t Shift);

}  // namespace plantilla
