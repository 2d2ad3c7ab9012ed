#pragma once
// The shared database's SQL Server DDL turned into the embedded schema: declared type names
// kept (so that a column reads back with its type and size), the collation added to text
// columns, IDENTITY made an auto-increment key, primary-key columns made NOT NULL, a datetime
// column's default in the program's date form stored as its dates are, and each column's CHECK
// that refuses a text longer than its declared size or a text that is no date in a datetime
// column.
#include "outside/ado/Lexico.h"

#include <QString>
#include <vector>

struct sqlite3;

namespace ado::embebido {

struct PlanDdl {
    std::vector<QString> sentencias;  // SQLite statements, run in order
    QString tablaDisparadores;        // the table whose earlier guard triggers are made again afterwards
    bool quitaDisparadoresAntes = false;
    std::vector<QString> columnasSinNulos;  // columns added NOT NULL without a default
    QString error;                          // not empty: the statement cannot be taken
    long nativo = 102;                      // the server's number for that error
};

// True when the statement starting at `desde` is DDL (CREATE, ALTER, DROP, TRUNCATE).
bool EsDdl(const Lexico& lex, int desde);

// `db` answers what the plan depends on (whether the table has rows); without it the statement is
// only checked, as a batch is before any of it runs.
bool TraduceDdl(sqlite3* db, const Lexico& lex, int desde, int hasta, PlanDdl& plan);

// A table made by an earlier version of the engine guards sizes and dates with a pair of triggers
// (named for the sizes they first guarded) instead of its columns' CHECKs. They are kept working:
// dropped before a column of the table is, and made again, for all its columns, after a column is
// added or dropped. False and SQLite's message on failure.
bool TieneDisparadores(sqlite3* db, const QString& tabla);
bool GeneraDisparadores(sqlite3* db, const QString& tabla, QString* error);
bool QuitaDisparadores(sqlite3* db, const QString& tabla, QString* error);
// The triggers that refuse NULL in a column added NOT NULL to a table without a default.
bool GeneraDisparadoresSinNulos(sqlite3* db, const QString& tabla, const QString& columna, QString* error);
QString NombreDisparadorSinNulos(const QString& tabla, const QString& columna);

// A name quoted for SQLite ("a ""b""").
QString Entrecomillado(const QString& nombre);

}  // namespace ado::embebido
