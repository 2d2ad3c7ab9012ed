#pragma once
// Reading what a statement returned: the columns and rows of its current result, and single
// values of a catalog result (SQLTables, SQLColumns ...).
#include "outside/ado/Engine.h"

#include <sql.h>
#include <QString>
#include <optional>
#include <vector>

namespace ado::odbc {

// The current result of `sentencia`, which has `columnas` columns (at least one), with every
// row fetched. Errors met while fetching go to `errores`; the rows read before them are kept.
ResultSet LeeResultado(SQLHSTMT sentencia, SQLSMALLINT columnas, const QString& fuente,
                       std::vector<Error>& errores);

// One value of the current row, read as text of any length; nullopt for Null or a failed read.
std::optional<QString> LeeTextoColumna(SQLHSTMT sentencia, SQLUSMALLINT columna);
// One value of the current row as an integer; `porDefecto` for Null or a failed read.
long LeeEnteroColumna(SQLHSTMT sentencia, SQLUSMALLINT columna, long porDefecto = 0);

}  // namespace ado::odbc
