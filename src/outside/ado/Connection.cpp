/*
 * Gives ADO-style connection behaviour over an Engine created from the connection string. All
 * state lives in one Estado behind d_; settings made while closed (command timeout, isolation,
 * default database) are kept there and applied at Open. Each call that reaches the engine first
 * clears the Errors collection, and engine failures go through Falla, which stores every error and
 * throws the first as a RuntimeError. BeginTrans, CommitTrans and RollbackTrans keep a nesting
 * count, and OpenSchema builds table and column rowsets from the engine's own lists.
 */
#include "outside/ado/Connection.h"

#include "outside/ado/Recordset.h"
#include "outside/platform/RuntimeError.h"

#include <atomic>

namespace ado {

using plataforma::RuntimeError;
namespace errnum = plataforma::errnum;

const Error& Errors::Item(long index) const {
    // Valid positions are 0 to Count()-1; any other raises ItemNotFound.
    if (index < 0 || index >= Count())
        throw RuntimeError(
            errnum::ItemNotFound,
            "No se encontró el elemento en la colección que corresponde al nombre o al ordinal pedido.",
            "ADODB.Errors");
    return items_[static_cast<size_t>(index)];
}

struct Connection::Estado {
    std::unique_ptr<Engine> motor;
    ado::Errors errores;
    QString cadena;
    // Seconds; commandTimeout and isolation are passed to each engine when Open creates it.
    long commandTimeout = 30;
    long connectionTimeout = 15;
    long isolation = adXactReadCommitted;
    long cursorLocation = adUseServer;
    // A default database set while closed, applied once by the next Open.
    QString baseInicial;
    // Depth of open transactions: BeginTrans raises it, CommitTrans lowers it to no less than 0,
    // and RollbackTrans, Open and Close set it to 0.
    long nivelTransaccion = 0;
};

namespace {
const QString kFuente = QStringLiteral("ADODB.Connection");

[[noreturn]] void ErrorAdo(long numero, const QString& texto) {
    throw RuntimeError(numero, texto, kFuente);
}
}  // namespace

Connection::Connection() : d_(std::make_shared<Estado>()) {}

void Connection::Falla(std::vector<Error> errores) {
    // An engine failure with no error listed still reports one: a generic EFail entry takes its
    // place.
    if (errores.empty())
        errores.push_back(Error{errnum::EFail, "Error no especificado", 0, "HY000", kFuente});
    d_->errores.Fija(errores);
    const Error& e = errores.front();
    // Every error is kept in the collection, but only the first is thrown, with the connection as
    // source when it names none.
    throw RuntimeError(e.Number, e.Description, e.Source.isEmpty() ? kFuente : e.Source);
}

// The operation name is not used; any call on a closed or never-opened connection raises
// ConnectionUnusable.
Engine& Connection::MotorAbierto(const char*) {
    if (!d_->motor || !d_->motor->IsOpen())
        ErrorAdo(
            errnum::ConnectionUnusable,
            "La conexión no se puede usar para realizar esta operación. Está cerrada o no es válida en este "
            "contexto.");
    return *d_->motor;
}

void Connection::Open(const QString& connectionString, const QString& userId, const QString& password, long) {
    if (d_->motor && d_->motor->IsOpen())
        ErrorAdo(errnum::ConnectionAlreadyOpen,
                 "No se permite realizar la operación si el objeto está abierto.");
    d_->errores.Clear();
    // An empty text reuses the string stored before, by SetConnectionString or an earlier Open.
    if (!connectionString.isEmpty()) d_->cadena = connectionString;
    try {
        auto motor = CreaMotor(ConnectionSpec(d_->cadena), userId, password);
        motor->Open();
        motor->SetCommandTimeout(d_->commandTimeout);
        motor->SetIsolationLevel(d_->isolation);
        // The engine is kept only after it opened and took the settings, so a failure before this
        // point leaves d_->motor as it was.
        d_->motor = std::move(motor);
        d_->nivelTransaccion = 0;
        if (!d_->baseInicial.isEmpty()) {
            QString base = d_->baseInicial;
            // Cleared before it is applied, so a database that fails to be set is not tried again
            // by the next Open.
            d_->baseInicial.clear();
            // Applied only when it differs, ignoring case, from the one the engine opened on.
            if (base.compare(d_->motor->DefaultDatabase(), Qt::CaseInsensitive) != 0)
                d_->motor->SetDefaultDatabase(base);
        }
    } catch (const EngineFailure& f) {
        // A failure after the engine was kept closes and drops it, leaving the connection closed.
        if (d_->motor && d_->motor->IsOpen()) d_->motor->Close();
        d_->motor.reset();
        Falla(f.Errors);
    }
}

void Connection::Close() {
    if (!d_->motor || !d_->motor->IsOpen())
        ErrorAdo(errnum::ConnectionClosed, "No se permite realizar la operación si el objeto está cerrado.");
    d_->motor->Close();
    d_->motor.reset();
    d_->nivelTransaccion = 0;
}

long Connection::State() const {
    return (d_->motor && d_->motor->IsOpen()) ? adStateOpen : adStateClosed;
}

// The options argument is ignored; this is ExecuteParams with no parameters.
Recordset Connection::Execute(const QString& commandText, long* recordsAffected, long) {
    return ExecuteParams(commandText, {}, recordsAffected);
}

namespace {
// Counts the statements sent by every connection in the process, including those that fail, since
// it is raised before the engine runs them.
std::atomic<long long> gTextosEjecutados{0};
}  // namespace

long long Connection::TextosEjecutados() {
    return gTextosEjecutados.load();
}

Recordset Connection::ExecuteParams(const QString& commandText, const std::vector<Variant>& params,
                                    long* recordsAffected) {
    Engine& motor = MotorAbierto("Execute");
    ++gTextosEjecutados;
    // Every call that reaches the provider starts with an empty collection, so the callers that
    // read it afterwards see this statement's outcome and no earlier one.
    d_->errores.Clear();
    EngineResult r = motor.Execute(commandText, params);
    // The affected count is written before the failure check, so a caller sees it even when the
    // call throws.
    if (recordsAffected) *recordsAffected = r.RecordsAffected;
    if (r.Failed()) Falla(r.Errors);
    // Returns the first result set that has columns; a statement that returns none gives an empty
    // Recordset.
    for (const ResultSet& rs : r.Sets)
        if (!rs.Columns.empty()) return Recordset::DesdeResultado(rs, *this, commandText);
    return Recordset();
}

long Connection::BeginTrans() {
    Engine& motor = MotorAbierto("BeginTrans");
    d_->errores.Clear();
    try {
        motor.BeginTrans();
    } catch (const EngineFailure& f) {
        Falla(f.Errors);
    }
    // The level rises only when the engine began the transaction, since Falla throws otherwise;
    // the first BeginTrans returns 1, a nested one 2.
    return ++d_->nivelTransaccion;
}

void Connection::CommitTrans() {
    Engine& motor = MotorAbierto("CommitTrans");
    d_->errores.Clear();
    try {
        motor.CommitTrans();
    } catch (const EngineFailure& f) {
        Falla(f.Errors);
    }
    // Kept from going below 0 when a commit comes without a counted BeginTrans.
    if (d_->nivelTransaccion > 0) --d_->nivelTransaccion;
}

void Connection::RollbackTrans() {
    Engine& motor = MotorAbierto("RollbackTrans");
    d_->errores.Clear();
    try {
        motor.RollbackTrans();
    } catch (const EngineFailure& f) {
        Falla(f.Errors);
    }
    // A rollback undoes every nested level, as the server does.
    d_->nivelTransaccion = 0;
}

ado::Errors& Connection::Errors() {
    return d_->errores;
}
const ado::Errors& Connection::Errors() const {
    return d_->errores;
}

QString Connection::ConnectionString() const {
    return d_->cadena;
}

void Connection::SetConnectionString(const QString& s) {
    // The string can only change while the connection is closed.
    if (State() == adStateOpen)
        ErrorAdo(errnum::ConnectionAlreadyOpen,
                 "No se permite realizar la operación si el objeto está abierto.");
    d_->cadena = s;
}

long Connection::CommandTimeout() const {
    return d_->commandTimeout;
}

void Connection::SetCommandTimeout(long seconds) {
    d_->commandTimeout = seconds;
    // Stored for the next Open and, while open, applied to the engine at once.
    if (State() == adStateOpen) d_->motor->SetCommandTimeout(seconds);
}

long Connection::ConnectionTimeout() const {
    return d_->connectionTimeout;
}
void Connection::SetConnectionTimeout(long seconds) {
    d_->connectionTimeout = seconds;
}

long Connection::IsolationLevel() const {
    return d_->isolation;
}

void Connection::SetIsolationLevel(long level) {
    d_->isolation = level;
    if (State() == adStateOpen) d_->motor->SetIsolationLevel(level);
}

long Connection::CursorLocation() const {
    return d_->cursorLocation;
}
void Connection::SetCursorLocation(long location) {
    d_->cursorLocation = location;
}

QString Connection::DefaultDatabase() const {
    // While closed it reports the name waiting for the next Open, which is empty when none was
    // set.
    if (State() == adStateOpen) return d_->motor->DefaultDatabase();
    return d_->baseInicial;
}

void Connection::SetDefaultDatabase(const QString& name) {
    // While closed the name is only kept; Open applies it.
    if (State() != adStateOpen) {
        d_->baseInicial = name;
        return;
    }
    d_->errores.Clear();
    try {
        d_->motor->SetDefaultDatabase(name);
    } catch (const EngineFailure& f) {
        Falla(f.Errors);
    }
}

QString Connection::Provider() const {
    if (State() == adStateOpen) return d_->motor->Provider();
    QString p = ConnectionSpec(d_->cadena).Get("Provider");
    // While closed the provider comes from the string's Provider key, with a fixed default when
    // the key is absent.
    return p.isEmpty() ? QStringLiteral("MSDASQL") : p;
}

// Catalog::Tables reads a table's columns through this; engine failures go through Falla like any
// other call.
std::vector<ColumnSchema> Connection::Columnas(const QString& tabla) {
    Engine& motor = MotorAbierto("OpenSchema");
    d_->errores.Clear();
    try {
        return motor.Columns(tabla);
    } catch (const EngineFailure& f) {
        Falla(f.Errors);
    }
}

namespace {

bool Restringe(const std::vector<Variant>& r, size_t i, const QString& valor) {
    // A missing, empty or null restriction matches everything; otherwise the trimmed values must
    // match ignoring case. Example: restrictions {Empty, Empty, "Clientes"} keep only the table
    // Clientes, of any type.
    if (i >= r.size() || r[i].IsEmpty() || r[i].IsNull()) return true;
    return r[i].ToText().trimmed().compare(valor.trimmed(), Qt::CaseInsensitive) == 0;
}

// Size defaults to 128, the size of the rowsets' text columns.
ColumnInfo Col(const QString& nombre, int tipo, long tamano = 128) {
    ColumnInfo c;
    c.Name = nombre;
    c.Type = tipo;
    c.DefinedSize = tamano;
    return c;
}

}  // namespace

Recordset Connection::OpenSchema(long schema, const std::vector<Variant>& restrictions) {
    // Schema reads get the same handling as other engine calls: a cleared collection first, and
    // failures through Falla.
    d_->errores.Clear();
    try {
        return LeeEsquema(schema, restrictions);
    } catch (const EngineFailure& f) {
        Falla(f.Errors);
    }
}

Recordset Connection::LeeEsquema(long schema, const std::vector<Variant>& restrictions) {
    Engine& motor = MotorAbierto("OpenSchema");
    // The engine's current database is the only catalog reported, and restriction 0, when given,
    // must name it.
    const QString catalogo = motor.DefaultDatabase();
    ResultSet rs;
    if (schema == adSchemaTables) {
        rs.Columns = {Col("TABLE_CATALOG", adVarWChar), Col("TABLE_SCHEMA", adVarWChar),
                      Col("TABLE_NAME", adVarWChar), Col("TABLE_TYPE", adVarWChar)};
        // A catalog restriction that does not match gives a rowset with its columns and no rows.
        if (!Restringe(restrictions, 0, catalogo)) return Recordset::DesdeResultado(rs, *this, "OpenSchema");
        for (const TableInfo& t : motor.Tables()) {
            if (!Restringe(restrictions, 2, t.Name) || !Restringe(restrictions, 3, t.Type)) continue;
            // TABLE_SCHEMA is always null; restrictions 2 and 3 filter by table name and type.
            rs.Rows.push_back({Variant(catalogo), Variant::Null(), Variant(t.Name), Variant(t.Type)});
        }
    } else if (schema == adSchemaColumns) {
        rs.Columns = {Col("TABLE_CATALOG", adVarWChar),        Col("TABLE_SCHEMA", adVarWChar),
                      Col("TABLE_NAME", adVarWChar),           Col("COLUMN_NAME", adVarWChar),
                      Col("ORDINAL_POSITION", adInteger, 4),   Col("IS_NULLABLE", adBoolean, 2),
                      Col("DATA_TYPE", adSmallInt, 2),         Col("CHARACTER_MAXIMUM_LENGTH", adInteger, 4),
                      Col("NUMERIC_PRECISION", adSmallInt, 2), Col("NUMERIC_SCALE", adSmallInt, 2)};
        if (!Restringe(restrictions, 0, catalogo)) return Recordset::DesdeResultado(rs, *this, "OpenSchema");
        std::vector<QString> tablas;
        // A table restriction reads only that table, without checking that it is among the
        // engine's tables; without one, every table is read.
        if (restrictions.size() > 2 && !restrictions[2].IsEmpty() && !restrictions[2].IsNull())
            tablas.push_back(restrictions[2].ToText().trimmed());
        else
            for (const TableInfo& t : motor.Tables()) tablas.push_back(t.Name);
        for (const QString& tabla : tablas) {
            for (const ColumnSchema& c : motor.Columns(tabla)) {
                if (!Restringe(restrictions, 3, c.Name)) continue;
                // The length is filled only for text types, and precision and scale only for
                // numeric types other than boolean; the rest get null.
                bool texto = EsTipoTexto(c.Type);
                bool numero = EsTipoNumerico(c.Type) && c.Type != adBoolean;
                rs.Rows.push_back({Variant(catalogo), Variant::Null(), Variant(c.Table), Variant(c.Name),
                                   Variant(c.Ordinal), Variant(c.Nullable), Variant(c.Type),
                                   texto ? Variant(c.DefinedSize) : Variant::Null(),
                                   numero ? Variant(c.Precision) : Variant::Null(),
                                   numero ? Variant(c.Scale) : Variant::Null()});
            }
        }
    } else {
        // Any schema other than tables and columns is refused with this error.
        ErrorAdo(static_cast<long>(0x800A0CB3), "El proveedor no admite el esquema pedido.");
    }
    return Recordset::DesdeResultado(rs, *this, "OpenSchema");
}

}  // namespace ado
