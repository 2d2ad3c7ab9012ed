#pragma once
// One batch of the program's SQL Server text run on a connection: read whole and cut into its
// statements, translated and compiled whole before any of it runs (as the server compiles a batch),
// then run one statement at a time, stopping at the first error and leaving an open transaction to
// the caller's ROLLBACK.
#include "outside/ado/Engine.h"

#include <vector>

struct sqlite3;

namespace ado {
struct Lexico;
struct Token;
}  // namespace ado

namespace ado::embebido {

class CachePreparadas;
class EsquemaSqlite;
class Transacciones;

// The parts of a connection a batch runs on.
struct Conexion {
    sqlite3* db;
    Transacciones& transacciones;
    CachePreparadas& preparadas;
    EsquemaSqlite& esquema;
    // The tokens of the last batch, kept for the next one to read into: a save's batch is read
    // into megabytes of them, and memory the process already holds is filled much faster.
    std::vector<Token>& fichas;
};

EngineResult CorreLote(const Conexion& c, const QString& sql, const std::vector<Variant>& params);

}  // namespace ado::embebido
