#pragma once
// The embedded engine on one SQLite file: finds and opens the file, keeps its identity (a file
// moved or replaced under the connection is a lost connection) and hands each batch to the batch
// runner (CorredorLote) with the connection's transactions, prepared statements and schema.
#include "outside/ado/Engine.h"
#include "outside/ado/Lexico.h"
#include "outside/ado/embedded/CacheSentencias.h"
#include "outside/ado/embedded/EsquemaSqlite.h"
#include "outside/ado/embedded/Transacciones.h"

#include <QString>
#include <memory>
#include <optional>

struct sqlite3;

namespace ado::embebido {

class MotorSqlite : public Engine {
  public:
    // Database `base` of `carpeta`; `base` may also be the path of a database file.
    MotorSqlite(const QString& carpeta, const QString& base);
    ~MotorSqlite() override;
    MotorSqlite(const MotorSqlite&) = delete;
    MotorSqlite& operator=(const MotorSqlite&) = delete;

    // A new, empty database file, for the tools that create databases.
    static std::unique_ptr<MotorSqlite> CreaArchivo(const QString& archivo, QString* error);

    void Open() override;
    void Close() override;
    bool IsOpen() const override { return db_ != nullptr; }
    EngineResult Execute(const QString& sql, const std::vector<Variant>& params = {}) override;
    void BeginTrans() override;
    void CommitTrans() override;
    void RollbackTrans() override;
    void SetCommandTimeout(long seconds) override;
    void SetIsolationLevel(long) override {}
    QString DefaultDatabase() override { return base_; }
    void SetDefaultDatabase(const QString& name) override;
    std::vector<TableInfo> Tables() override { return esquema_.Tablas(); }
    std::vector<ColumnSchema> Columns(const QString& table) override { return esquema_.Columnas(table); }
    QString Provider() const override { return QStringLiteral("SQLOLEDB"); }

    QString Archivo() const { return archivo_; }
    // Which file a path leads to (device and node where the system tells them).
    struct Identidad {
        bool existe = false;
        quint64 dispositivo = 0;
        quint64 nodo = 0;
        bool operator==(const Identidad&) const = default;
    };
    // The lost-connection error when the database file is no longer there.
    std::optional<Error> Perdida() const;

  private:
    MotorSqlite() = default;
    QString Localiza(const QString& base, QString* detalle) const;
    void AbreArchivo(const QString& archivo, bool crea);
    void Configura();
    // Refuses a call on a closed or lost connection.
    void RevisaAbierta() const;

    QString carpeta_;
    QString base_;        // the database's name, as DefaultDatabase answers it
    QString nombreDado_;  // the name or path as the connection gave it
    QString archivo_;     // the file once found
    bool esArchivo_ = false;
    Identidad identidad_;  // of archivo_ when it was opened
    sqlite3* db_ = nullptr;
    long tiempoEspera_ = 30;
    Transacciones transacciones_;
    CachePreparadas preparadas_;
    EsquemaSqlite esquema_;
    std::vector<Token> fichas_;  // the last batch's tokens, their memory kept for the next
};

}  // namespace ado::embebido
