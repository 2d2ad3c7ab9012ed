#include "outside/ado/embedded/SentenciaSqlite.h"

#include <sqlite3.h>

namespace ado::embebido {

QString TextoColumna(sqlite3_stmt* st, int columna) {
    auto p = reinterpret_cast<const char*>(sqlite3_column_text(st, columna));
    return QString::fromUtf8(p, sqlite3_column_bytes(st, columna));
}

SentenciaSqlite::SentenciaSqlite(sqlite3* db, const char* sql) {
    if (sqlite3_prepare_v2(db, sql, -1, &st_, nullptr) != SQLITE_OK) {
        sqlite3_finalize(st_);
        st_ = nullptr;
    }
}

SentenciaSqlite::SentenciaSqlite(sqlite3* db, const QString& sql)
    : SentenciaSqlite(db, sql.toUtf8().constData()) {}

SentenciaSqlite::SentenciaSqlite(sqlite3* db, const QByteArray& utf8, unsigned banderas, const char** resto) {
    if (sqlite3_prepare_v3(db, utf8.constData(), static_cast<int>(utf8.size()), banderas, &st_, resto) !=
        SQLITE_OK) {
        sqlite3_finalize(st_);
        st_ = nullptr;
    }
}

SentenciaSqlite::~SentenciaSqlite() {
    sqlite3_finalize(st_);
}

SentenciaSqlite& SentenciaSqlite::operator=(SentenciaSqlite&& otra) noexcept {
    if (this != &otra) {
        sqlite3_finalize(st_);
        st_ = otra.st_;
        otra.st_ = nullptr;
    }
    return *this;
}

bool SentenciaSqlite::Fila() {
    return st_ && sqlite3_step(st_) == SQLITE_ROW;
}

void SentenciaSqlite::Vincula(int indice, const QString& texto) {
    const QByteArray b = texto.toUtf8();
    sqlite3_bind_text(st_, indice, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
}

int SentenciaSqlite::Entero(int columna) const {
    return sqlite3_column_int(st_, columna);
}

}  // namespace ado::embebido
