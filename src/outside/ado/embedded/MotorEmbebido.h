#pragma once
// The embedded engine: SQLite files in a folder, one file per database name, speaking the
// program's SQL Server text through a translation made at execution time.
#include "outside/ado/Engine.h"

#include <QStringList>

namespace ado::embebido {

// The engine for database `base` in `carpeta` (file "<base>.db", name matched without regard
// to case). `base` may also be the path of an existing database file (the local-file form).
// Opening a database whose file is missing fails as an unreachable server would.
std::unique_ptr<Engine> CreaMotorEmbebido(const QString& carpeta, const QString& base);

// Creates (or replaces) a database file from DDL texts written as the shared database's
// SQL Server DDL; used only by the demo and test tools. Returns false and a reason on failure.
bool CreaBaseDeDatos(const QString& archivo, const QStringList& textosDdl, QString* error = nullptr);

}  // namespace ado::embebido
