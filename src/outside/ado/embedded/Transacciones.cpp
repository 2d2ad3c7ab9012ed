#include "outside/ado/embedded/Transacciones.h"

#include "outside/ado/embedded/Errores.h"

#include <sqlite3.h>

namespace ado::embebido {

bool EjecutaDirecto(sqlite3* db, const char* sql, std::vector<Error>& errores) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    auto e = ErroresDeSqlite(sqlite3_extended_errcode(db), QString::fromUtf8(sqlite3_errmsg(db)));
    errores.insert(errores.end(), e.begin(), e.end());
    return false;
}

bool Transacciones::Inicia(std::vector<Error>& errores) {
    // The write lock is taken at once, so that a save never meets a busy database halfway.
    if (cuenta_ == 0 && !EjecutaDirecto(db_, "BEGIN IMMEDIATE", errores)) return false;
    ++cuenta_;
    return true;
}

bool Transacciones::Confirma(std::vector<Error>& errores) {
    if (cuenta_ == 0) {
        errores.push_back(ErrorSinTransaccion(true));
        return false;
    }
    if (cuenta_ > 1) {
        --cuenta_;
        return true;
    }
    if (!EjecutaDirecto(db_, "COMMIT", errores)) {
        if (sqlite3_get_autocommit(db_)) cuenta_ = 0;
        return false;
    }
    cuenta_ = 0;
    return true;
}

bool Transacciones::Deshace(std::vector<Error>& errores) {
    if (cuenta_ == 0) {
        errores.push_back(ErrorSinTransaccion(false));
        return false;
    }
    cuenta_ = 0;
    if (sqlite3_get_autocommit(db_)) return true;
    return EjecutaDirecto(db_, "ROLLBACK", errores);
}

void Transacciones::Revisa() {
    if (cuenta_ > 0 && sqlite3_get_autocommit(db_)) cuenta_ = 0;
}

}  // namespace ado::embebido
