#pragma once
// What a table's columns give the fields that carry their names: the length by the column's type
// and the "FECHA" tag for a date, read from the session's connection. The text-field helper sizes
// its boxes with it; a form's document, whose fields are kept apart from any box, sizes its fields.
#include <QString>
#include <functional>
#include <vector>

namespace ado {
struct CatalogColumn;
}

namespace largos {

// A column's name, the maximum length of a field of it (0 no limit) and whether the field becomes
// a date ("FECHA" tag).
struct LargoDeColumna {
    QString Columna;
    long Largo = 0;
    bool EsFecha = false;
};

LargoDeColumna LargoPorColumna(const ado::CatalogColumn& Columna);

// Each column of the table on the session's connection; no table, no columns. A failure (of the
// catalog, or of what `Cada` does) is told to the operator and ends the walk.
void RecorreColumnas(const QString& NombreTabla, const std::function<void(const ado::CatalogColumn&)>& Cada);

// Every column's length and tag, for fields kept apart from their boxes; nothing for a table the
// database lacks.
std::vector<LargoDeColumna> LargosDeTabla(const QString& NombreTabla);

}  // namespace largos
