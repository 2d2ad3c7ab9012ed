#pragma once
// The list lookup window's saved column widths: "CONSULTASLEN.QDX" in the program folder, one
// line per table, "TABLE","w1|w2|...|" with the widths in twips, in the Windows-1252 code page.
#include <QString>
#include <functional>
#include <vector>

namespace consultas {

QString ArchivoAnchos();

// Applies the widths saved for `Tabla` (case ignored) to the first `Columnas` columns:
// `Aplica(i, twips)` for column i = 0 ... of every matching line in file order, so a later line
// wins. A missing file applies nothing; a line with fewer widths than columns applies the ones it
// has and ends the reading silently, as does an unreadable file. A width is never negative.
void LeeAnchos(const QString& Tabla, int Columnas, const std::function<void(int, long)>& Aplica);

// Saves the widths of `Tabla`: every other table's line kept, this table's line written last.
// The file is replaced whole, never left half written; a file that stands there but cannot be
// read is never replaced. A failure raises a run-time error.
void GuardaAnchos(const QString& Tabla, const std::vector<long>& Anchos);

}  // namespace consultas
