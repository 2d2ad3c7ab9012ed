#pragma once
// What a Connection asks of the database engine behind it. An engine runs SQL Server text (the
// embedded one translates it), reports every result of a batch and every error, and answers the
// schema questions of OpenSchema and the catalog.
#include "outside/ado/Error.h"
#include "outside/ado/Variant.h"

#include <QHash>
#include <QString>
#include <exception>
#include <memory>
#include <vector>

namespace ado {

struct ColumnInfo {
    QString Name;
    int Type = 200;  // ADO type code (Tipos.h)
    long DefinedSize = 0;
    int Precision = 0;
    int NumericScale = 0;
    QString BaseTable;  // the table the column comes from, when the engine knows it
    QString BaseColumn;
    bool Nullable = true;
};

struct ResultSet {
    std::vector<ColumnInfo> Columns;
    std::vector<std::vector<Variant>> Rows;
};

struct EngineResult {
    std::vector<ResultSet> Sets;  // every result that has columns, in order
    long RecordsAffected = -1;    // summed over the statements that report a count; -1 when none did
    std::vector<Error> Errors;    // every error met; empty on success
    bool Failed() const { return !Errors.empty(); }
};

struct TableInfo {
    QString Name;
    QString Type;  // "TABLE" or "VIEW"
};

struct ColumnSchema {
    QString Table;
    QString Name;
    int Ordinal = 0;       // 1-based
    int Type = 200;        // ADO type code
    long DefinedSize = 0;  // characters for text, bytes otherwise
    int Precision = 0;
    int Scale = 0;
    bool Nullable = true;
    bool PrimaryKey = false;
    bool Identity = false;
};

// An engine's failure outside a statement (open, transaction calls, default database).
class EngineFailure : public std::exception {
  public:
    explicit EngineFailure(std::vector<Error> e) : Errors(std::move(e)) {}
    explicit EngineFailure(Error e) : Errors{std::move(e)} {}
    const char* what() const noexcept override { return "engine failure"; }
    std::vector<Error> Errors;
};

// The items of a connection text, keys compared without regard to case or surrounding blanks
// ("Database =" and "database=" are the same key). A value in braces, as ODBC writes one, runs to
// its closing brace ("}}" standing for "}"), its ";" and "=" its own; the first of each key wins.
class ConnectionSpec {
  public:
    ConnectionSpec() = default;
    explicit ConnectionSpec(const QString& text);
    QString Text() const { return text_; }
    QString Get(const QString& key) const;  // "" when absent
    bool Has(const QString& key) const;
    void Set(const QString& key, const QString& value);

  private:
    QString text_;
    QHash<QString, QString> items_;
};

class Engine {
  public:
    virtual ~Engine() = default;
    virtual void Open() = 0;  // throws EngineFailure
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    // Runs one statement or a batch. Parameters, when given, fill the "?" marks in text order.
    // SQL errors come back in the result; nothing is thrown for them.
    virtual EngineResult Execute(const QString& sql, const std::vector<Variant>& params = {}) = 0;
    virtual void BeginTrans() = 0;  // these three throw EngineFailure
    virtual void CommitTrans() = 0;
    virtual void RollbackTrans() = 0;
    virtual void SetCommandTimeout(long seconds) = 0;
    virtual void SetIsolationLevel(long level) = 0;
    virtual QString DefaultDatabase() = 0;
    virtual void SetDefaultDatabase(const QString& name) = 0;  // throws EngineFailure
    virtual std::vector<TableInfo> Tables() = 0;
    // Empty when there is no such table or view.
    virtual std::vector<ColumnSchema> Columns(const QString& table) = 0;
    // The provider name the connection reports.
    virtual QString Provider() const = 0;
};

// A value as an item of a connection text: braced, as ODBC does, when it holds ";", "=", a brace
// or blanks at either end, so that it can never end its item and start another (a "Driver=" of
// its own) and comes back whole.
QString ValorOdbc(const QString& valor);

// The server name that selects the embedded engine. It holds neither "/" nor ":" nor "#", so it
// comes through the server-name normaliser unchanged and never selects Oracle.
inline const QString kServidorEmbebido = QStringLiteral("(embebida)");

// Picks and builds the engine for a connection text; user and password, when not empty, take
// the place of those of the text. Throws EngineFailure when the text names no usable engine.
std::unique_ptr<Engine> CreaMotor(const ConnectionSpec& datos, const QString& user, const QString& password);

}  // namespace ado
