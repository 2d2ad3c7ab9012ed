#pragma once
// A prepared SQLite statement that finalizes itself, with the readers its callers need: a text
// column as a QString, a text bound by position.
#include <QString>

struct sqlite3;
struct sqlite3_stmt;

namespace ado::embebido {

// A text column of the current row; empty for NULL.
QString TextoColumna(sqlite3_stmt* st, int columna);

class SentenciaSqlite {
  public:
    SentenciaSqlite() = default;
    // Prepared at once; Valida() tells whether SQLite took the text (its message is the handle's).
    SentenciaSqlite(sqlite3* db, const char* sql);
    SentenciaSqlite(sqlite3* db, const QString& sql);
    // Prepared with SQLite's preparation flags; `resto` receives what follows the first statement.
    SentenciaSqlite(sqlite3* db, const QByteArray& utf8, unsigned banderas, const char** resto);
    ~SentenciaSqlite();
    SentenciaSqlite(SentenciaSqlite&& otra) noexcept : st_(otra.st_) { otra.st_ = nullptr; }
    SentenciaSqlite& operator=(SentenciaSqlite&& otra) noexcept;
    SentenciaSqlite(const SentenciaSqlite&) = delete;
    SentenciaSqlite& operator=(const SentenciaSqlite&) = delete;

    bool Valida() const { return st_ != nullptr; }
    sqlite3_stmt* Stmt() const { return st_; }
    // One step: true while it gives a row.
    bool Fila();
    void Vincula(int indice, const QString& texto);
    QString Texto(int columna) const { return TextoColumna(st_, columna); }
    int Entero(int columna) const;

  private:
    sqlite3_stmt* st_ = nullptr;
};

}  // namespace ado::embebido
