#pragma once
// Transactions of one connection counted as the server counts them: BEGIN nests, the outermost
// COMMIT commits, ROLLBACK undoes everything and leaves the count at 0.
#include "outside/ado/Error.h"

#include <vector>

struct sqlite3;

namespace ado::embebido {

// Runs a statement of SQLite's own (BEGIN, SAVEPOINT ...); its failure is added to `errores`.
bool EjecutaDirecto(sqlite3* db, const char* sql, std::vector<Error>& errores);

class Transacciones {
  public:
    // A new connection starts with no transaction.
    void Usa(sqlite3* db) {
        db_ = db;
        cuenta_ = 0;
    }
    bool Inicia(std::vector<Error>& errores);
    bool Confirma(std::vector<Error>& errores);
    bool Deshace(std::vector<Error>& errores);
    // SQLite undoes a transaction by itself after some failures (disk full, out of memory).
    void Revisa();
    // @@TRANCOUNT reads the count through this address for as long as the connection lives.
    const long* Cuenta() const { return &cuenta_; }

  private:
    sqlite3* db_ = nullptr;
    long cuenta_ = 0;
};

}  // namespace ado::embebido
