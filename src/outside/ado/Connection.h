#pragma once
// ADO's Connection as the program uses it. A Connection is a handle: copies refer to the same
// connection, as object variables do in the program.
#include "outside/ado/Engine.h"
#include "outside/ado/Error.h"
#include "outside/ado/Tipos.h"
#include "outside/ado/Variant.h"

#include <memory>

namespace ado {

class Recordset;

class Connection {
  public:
    Connection();  // a new, closed connection

    // Opens on a connection text (the program's OLE DB forms, the local-file form, or an ODBC
    // text). Raises a RuntimeError with the first error, which also stays in Errors().
    void Open(const QString& connectionString = QString(), const QString& userId = QString(),
              const QString& password = QString(), long options = -1);
    void Close();  // raises 3704 when the connection is not open
    long State() const;

    // Runs a statement or a batch. Raises a RuntimeError when any statement failed; every error
    // is in Errors(). Returns the first result that has rows and columns (closed when none).
    Recordset Execute(const QString& commandText, long* recordsAffected = nullptr, long options = -1);
    // The same with "?" marks filled from `params`.
    Recordset ExecuteParams(const QString& commandText, const std::vector<Variant>& params,
                            long* recordsAffected = nullptr);

    long BeginTrans();
    void CommitTrans();
    void RollbackTrans();

    ado::Errors& Errors();
    const ado::Errors& Errors() const;

    QString ConnectionString() const;
    void SetConnectionString(const QString& s);
    long CommandTimeout() const;
    void SetCommandTimeout(long seconds);
    long ConnectionTimeout() const;
    void SetConnectionTimeout(long seconds);
    long IsolationLevel() const;
    void SetIsolationLevel(long level);
    long CursorLocation() const;
    void SetCursorLocation(long location);
    QString DefaultDatabase() const;
    void SetDefaultDatabase(const QString& name);
    QString Provider() const;

    // adSchemaTables (TABLE_CATALOG, TABLE_SCHEMA, TABLE_NAME, TABLE_TYPE) and adSchemaColumns
    // (TABLE_CATALOG, TABLE_SCHEMA, TABLE_NAME, COLUMN_NAME, ORDINAL_POSITION, IS_NULLABLE,
    // DATA_TYPE, CHARACTER_MAXIMUM_LENGTH, NUMERIC_PRECISION, NUMERIC_SCALE). Restrictions, when
    // given, are catalog, schema, table name and (tables) type; Empty or Null entries match all.
    Recordset OpenSchema(long schema, const std::vector<Variant>& restrictions = {});

    // The engine's schema answers, for the catalog and the schema probes.
    std::vector<ColumnSchema> Columnas(const QString& tabla);

    bool operator==(const Connection& o) const { return d_ == o.d_; }

    // How many texts the process's connections sent to their providers (benchmarks count a
    // load's reads with it).
    static long long TextosEjecutados();

    struct Estado;

  private:
    [[noreturn]] void Falla(std::vector<Error> errores);
    Engine& MotorAbierto(const char* operacion);
    Recordset LeeEsquema(long schema, const std::vector<Variant>& restrictions);
    std::shared_ptr<Estado> d_;
};

}  // namespace ado
