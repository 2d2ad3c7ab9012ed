#include "outside/ado/odbc/MotorOdbc.h"

#include "outside/ado/Tipos.h"
#include "outside/ado/odbc/DiagnosticoOdbc.h"
#include "outside/ado/odbc/LecturaOdbc.h"
#include "outside/ado/odbc/ParametrosOdbc.h"
#include "outside/ado/odbc/TextoOdbc.h"
#include "outside/ado/odbc/TiposOdbc.h"
#include "outside/platform/RuntimeError.h"

#include <QStringList>

namespace ado::odbc {

namespace {

constexpr SQLULEN kEsperaConexion = 15;  // seconds, ADO's default connection time-out
constexpr long kEsperaOrden = 30;        // seconds, ADO's default command time-out
// A driver that keeps failing without moving on would hold the batch loop for ever.
constexpr int kMaxErroresSeguidos = 10000;

// A statement handle freed when it goes out of scope.
class Sentencia {
  public:
    explicit Sentencia(SQLHDBC conexion) {
        if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, conexion, &h_))) h_ = SQL_NULL_HSTMT;
    }
    ~Sentencia() {
        if (h_ != SQL_NULL_HSTMT) SQLFreeHandle(SQL_HANDLE_STMT, h_);
    }
    Sentencia(const Sentencia&) = delete;
    Sentencia& operator=(const Sentencia&) = delete;
    SQLHSTMT get() const { return h_; }
    bool valida() const { return h_ != SQL_NULL_HSTMT; }

  private:
    SQLHSTMT h_ = SQL_NULL_HSTMT;
};

bool TieneEstado(const std::vector<Error>& errores, const QStringList& estados) {
    for (const Error& e : errores)
        for (const QString& s : estados)
            if (e.SQLState.startsWith(s)) return true;
    return false;
}

// After these the batch cannot go on: the connection is gone, the statement was cancelled or
// timed out, or the driver lost track of the statement.
bool CortaElLote(const std::vector<Error>& errores) {
    return TieneEstado(errores, {"08", "HY008", "HY010", "HYT00", "HYT01"});
}

// The driver does not have the attribute at all, as opposed to refusing its value.
bool NoAdmitido(const std::vector<Error>& errores) {
    return TieneEstado(errores, {"HYC00", "HY092", "IM001", "S1C00", "S1092"});
}

SQLULEN NivelAislamientoOdbc(long nivel) {
    switch (nivel) {
        case adXactReadUncommitted:
            return SQL_TXN_READ_UNCOMMITTED;
        case adXactReadCommitted:
            return SQL_TXN_READ_COMMITTED;
        case 65536:
            return SQL_TXN_REPEATABLE_READ;  // adXactRepeatableRead
        case adXactSerializable:
            return SQL_TXN_SERIALIZABLE;
        default:
            return 0;
    }
}

class MotorOdbc final : public Engine {
  public:
    MotorOdbc(QString cadena, Dialecto dialecto, QString alConectar, QString proveedor)
        : cadena_(std::move(cadena)),
          dialecto_(dialecto),
          alConectar_(std::move(alConectar)),
          proveedor_(std::move(proveedor)) {}
    ~MotorOdbc() override { Close(); }

    void Open() override;
    void Close() override;
    bool IsOpen() const override { return abierto_; }
    EngineResult Execute(const QString& sql, const std::vector<Variant>& params) override;
    void BeginTrans() override;
    void CommitTrans() override;
    void RollbackTrans() override;
    void SetCommandTimeout(long seconds) override { espera_ = seconds < 0 ? 0 : seconds; }
    void SetIsolationLevel(long level) override;
    QString DefaultDatabase() override;
    void SetDefaultDatabase(const QString& name) override;
    std::vector<TableInfo> Tables() override;
    std::vector<ColumnSchema> Columns(const QString& table) override;
    QString Provider() const override { return proveedor_; }

  private:
    Error ErrorPropio(long numero, const QString& descripcion, const QString& estado) const {
        return Error{numero, descripcion, 0, estado, proveedor_};
    }
    std::vector<Error> ErroresConexion() const { return ErroresOdbc(SQL_HANDLE_DBC, dbc_, proveedor_); }
    void ExigeAbierta() const;
    void Libera();
    void AplicaAislamiento();
    void TerminaTransaccion(SQLSMALLINT como);
    void Drena(SQLHSTMT sentencia, SQLRETURN rc, EngineResult& resultado) const;

    QString cadena_;
    Dialecto dialecto_;
    QString alConectar_;
    QString proveedor_;
    SQLHENV env_ = SQL_NULL_HENV;
    SQLHDBC dbc_ = SQL_NULL_HDBC;
    bool abierto_ = false;
    long espera_ = kEsperaOrden;
    long aislamiento_ = 0;  // 0: the driver's own
    int transacciones_ = 0;
    QString base_;  // the database named at connection or set since, for drivers that cannot tell
};

void MotorOdbc::Libera() {
    if (dbc_ != SQL_NULL_HDBC) SQLFreeHandle(SQL_HANDLE_DBC, dbc_);
    if (env_ != SQL_NULL_HENV) SQLFreeHandle(SQL_HANDLE_ENV, env_);
    dbc_ = SQL_NULL_HDBC;
    env_ = SQL_NULL_HENV;
}

void MotorOdbc::Open() {
    if (abierto_) return;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env_)) ||
        !SQL_SUCCEEDED(
            SQLSetEnvAttr(env_, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0)) ||
        !SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_DBC, env_, &dbc_))) {
        Libera();
        throw EngineFailure(ErrorPropio(plataforma::errnum::EFail,
                                        "No se pudo iniciar el administrador de controladores ODBC.",
                                        "HY001"));
    }
    SQLSetConnectAttrW(dbc_, SQL_ATTR_LOGIN_TIMEOUT, reinterpret_cast<SQLPOINTER>(kEsperaConexion), 0);

    // The connection text holds the password: it goes to the driver and nowhere else.
    SQLRETURN rc =
        SQLDriverConnectW(dbc_, nullptr, TextoW(cadena_), SQL_NTS, nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT);
    if (!SQL_SUCCEEDED(rc)) {
        std::vector<Error> errores = ErroresConexion();
        // Whatever the driver's state, a connection that could not be made is reported as ADO does.
        for (Error& e : errores) e.Number = plataforma::errnum::EFail;
        Libera();
        throw EngineFailure(std::move(errores));
    }
    abierto_ = true;
    transacciones_ = 0;
    if (base_.isEmpty()) base_ = ConnectionSpec(cadena_).Get("Database");
    AplicaAislamiento();

    for (const QString& linea : alConectar_.split('\n')) {
        const QString orden = linea.trimmed();
        if (orden.isEmpty()) continue;
        EngineResult r = Execute(orden, {});
        if (r.Failed()) {
            Close();
            throw EngineFailure(std::move(r.Errors));
        }
    }
}

void MotorOdbc::Close() {
    if (dbc_ != SQL_NULL_HDBC && abierto_) {
        // Work left uncommitted is undone, never committed by the disconnection.
        if (transacciones_ > 0) SQLEndTran(SQL_HANDLE_DBC, dbc_, SQL_ROLLBACK);
        SQLDisconnect(dbc_);
    }
    transacciones_ = 0;
    abierto_ = false;
    Libera();
}

void MotorOdbc::ExigeAbierta() const {
    if (!abierto_)
        throw EngineFailure(
            ErrorPropio(plataforma::errnum::ConnectionClosed, "La conexión está cerrada.", "08003"));
}

EngineResult MotorOdbc::Execute(const QString& sql, const std::vector<Variant>& params) {
    EngineResult resultado;
    if (!abierto_) {
        resultado.Errors.push_back(
            ErrorPropio(plataforma::errnum::ConnectionClosed, "La conexión está cerrada.", "08003"));
        return resultado;
    }
    Sentencia sentencia(dbc_);
    if (!sentencia.valida()) {
        resultado.Errors = ErroresConexion();
        return resultado;
    }
    // A driver without time-outs still runs the statement.
    SQLSetStmtAttrW(sentencia.get(), SQL_ATTR_QUERY_TIMEOUT,
                    reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(espera_)), 0);
    ParametrosOdbc parametros;
    if (!parametros.Enlaza(sentencia.get(), params, proveedor_, resultado.Errors)) return resultado;

    SQLRETURN rc = SQLExecDirectW(sentencia.get(), TextoW(sql), SQL_NTS);
    Drena(sentencia.get(), rc, resultado);
    return resultado;
}

// Every result of the batch, in order, as SQL Server sends them: a failed statement adds its
// errors and the batch goes on with the next one, as the server does. When the very first
// result is a failure, unixODBC's driver manager answers "no more results" itself (it holds the
// statement for one with nothing to read), so only that first error is reported; the driver
// discards the rest when the statement is freed. A prepared execution would get past this, but
// FreeTDS runs prepared text inside sp_prepexec, where SET options and temporary tables do not
// outlive the call: the batch must go as a plain batch.
void MotorOdbc::Drena(SQLHSTMT sentencia, SQLRETURN rc, EngineResult& resultado) const {
    auto sumaFilas = [&](SQLLEN n) {
        resultado.RecordsAffected =
            (resultado.RecordsAffected < 0 ? 0 : resultado.RecordsAffected) + static_cast<long>(n);
    };
    bool primero = true;
    int erroresSeguidos = 0;
    for (;;) {
        if (rc == SQL_ERROR) {
            std::vector<Error> errores = ErroresOdbc(SQL_HANDLE_STMT, sentencia, proveedor_);
            resultado.Errors.insert(resultado.Errors.end(), errores.begin(), errores.end());
            if (CortaElLote(errores) || ++erroresSeguidos >= kMaxErroresSeguidos) break;
        } else if (rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO) {
            erroresSeguidos = 0;
            SQLSMALLINT columnas = 0;
            if (!SQL_SUCCEEDED(SQLNumResultCols(sentencia, &columnas))) columnas = 0;
            if (columnas > 0) {
                resultado.Sets.push_back(LeeResultado(sentencia, columnas, proveedor_, resultado.Errors));
            } else {
                SQLLEN filas = -1;
                if (SQL_SUCCEEDED(SQLRowCount(sentencia, &filas)) && filas >= 0) sumaFilas(filas);
            }
        } else if (rc == SQL_NO_DATA && primero) {
            // Either an UPDATE or DELETE that touched no row (a count of 0) or, from FreeTDS, a
            // batch with nothing to count at all (no count): the driver's row count tells them apart.
            SQLLEN filas = -1;
            if (SQL_SUCCEEDED(SQLRowCount(sentencia, &filas)) && filas >= 0) sumaFilas(filas);
        } else {
            // Data requested at execution or a call still running: nothing this engine asked for.
            resultado.Errors.push_back(
                ErrorPropio(plataforma::errnum::EFail,
                            QString("El controlador ODBC devolvió %1 al ejecutar.").arg(rc), "HY000"));
            break;
        }
        primero = false;
        rc = SQLMoreResults(sentencia);
        if (rc == SQL_NO_DATA) break;
    }
}

void MotorOdbc::BeginTrans() {
    ExigeAbierta();
    if (transacciones_ == 0) {
        SQLRETURN rc = SQLSetConnectAttrW(dbc_, SQL_ATTR_AUTOCOMMIT,
                                          reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), SQL_IS_UINTEGER);
        if (!SQL_SUCCEEDED(rc)) throw EngineFailure(ErroresConexion());
    }
    ++transacciones_;
}

void MotorOdbc::CommitTrans() {
    ExigeAbierta();
    if (transacciones_ == 0)
        throw EngineFailure(
            ErrorPropio(plataforma::errnum::ErrorsInCommand, "No hay ninguna transacción activa.", "25000"));
    // An inner commit only closes its level, as SQL Server counts nested transactions.
    if (transacciones_ > 1) {
        --transacciones_;
        return;
    }
    TerminaTransaccion(SQL_COMMIT);
}

void MotorOdbc::RollbackTrans() {
    ExigeAbierta();
    if (transacciones_ == 0)
        throw EngineFailure(
            ErrorPropio(plataforma::errnum::ErrorsInCommand, "No hay ninguna transacción activa.", "25000"));
    TerminaTransaccion(SQL_ROLLBACK);  // undoes every level
}

void MotorOdbc::TerminaTransaccion(SQLSMALLINT como) {
    // On failure the transaction stays open and manual: turning autocommit back on would
    // commit what the caller may still want to roll back.
    if (!SQL_SUCCEEDED(SQLEndTran(SQL_HANDLE_DBC, dbc_, como))) throw EngineFailure(ErroresConexion());
    transacciones_ = 0;
    SQLRETURN rc = SQLSetConnectAttrW(dbc_, SQL_ATTR_AUTOCOMMIT,
                                      reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON), SQL_IS_UINTEGER);
    if (!SQL_SUCCEEDED(rc)) throw EngineFailure(ErroresConexion());
}

void MotorOdbc::SetIsolationLevel(long level) {
    aislamiento_ = level;
    if (abierto_) AplicaAislamiento();
}

void MotorOdbc::AplicaAislamiento() {
    const SQLULEN nivel = NivelAislamientoOdbc(aislamiento_);
    // A driver that refuses the level keeps its own; ADO does not fail for it either.
    if (nivel != 0)
        SQLSetConnectAttrW(dbc_, SQL_ATTR_TXN_ISOLATION, reinterpret_cast<SQLPOINTER>(nivel),
                           SQL_IS_UINTEGER);
}

QString MotorOdbc::DefaultDatabase() {
    if (abierto_) {
        SQLWCHAR buffer[512] = {};
        SQLINTEGER bytes = 0;
        SQLRETURN rc = SQLGetConnectAttrW(dbc_, SQL_ATTR_CURRENT_CATALOG, buffer,
                                          sizeof(buffer) - sizeof(SQLWCHAR), &bytes);
        if (SQL_SUCCEEDED(rc)) {
            QString nombre = DesdeW(buffer);
            if (!nombre.isEmpty()) return nombre;
        }
    }
    return base_;
}

void MotorOdbc::SetDefaultDatabase(const QString& name) {
    if (!abierto_) {
        base_ = name;
        return;
    }
    SQLRETURN rc = SQLSetConnectAttrW(dbc_, SQL_ATTR_CURRENT_CATALOG, TextoW(name), SQL_NTS);
    if (SQL_SUCCEEDED(rc)) {
        base_ = name;
        return;
    }
    std::vector<Error> errores = ErroresConexion();
    if (!NoAdmitido(errores)) throw EngineFailure(std::move(errores));
    if (dialecto_ == Dialecto::SqlServer) {
        QString nombre = name;
        EngineResult r = Execute("USE [" + nombre.replace("]", "]]") + "]", {});
        if (r.Failed()) throw EngineFailure(std::move(r.Errors));
    }
    base_ = name;
}

std::vector<TableInfo> MotorOdbc::Tables() {
    ExigeAbierta();
    Sentencia sentencia(dbc_);
    if (!sentencia.valida()) throw EngineFailure(ErroresConexion());
    const QString tipos = "TABLE,VIEW";
    SQLRETURN rc = SQLTablesW(sentencia.get(), nullptr, 0, nullptr, 0, nullptr, 0, TextoW(tipos), SQL_NTS);
    if (!SQL_SUCCEEDED(rc)) throw EngineFailure(ErroresOdbc(SQL_HANDLE_STMT, sentencia.get(), proveedor_));
    std::vector<TableInfo> tablas;
    while (SQL_SUCCEEDED(SQLFetch(sentencia.get()))) {
        TableInfo t;
        t.Name = LeeTextoColumna(sentencia.get(), 3).value_or(QString());
        t.Type = LeeTextoColumna(sentencia.get(), 4).value_or(QString());
        tablas.push_back(t);
    }
    return tablas;
}

std::vector<ColumnSchema> MotorOdbc::Columns(const QString& table) {
    ExigeAbierta();
    // "dbo.Tabla", "[Tabla]": the catalog functions take bare names.
    QString esquema, nombre = table.trimmed();
    const int punto = nombre.lastIndexOf('.');
    if (punto >= 0) {
        esquema = nombre.left(punto);
        nombre = nombre.mid(punto + 1);
    }
    auto sinDelimitar = [](QString s) {
        s = s.trimmed();
        if (s.size() >= 2 &&
            ((s.startsWith('[') && s.endsWith(']')) || (s.startsWith('"') && s.endsWith('"'))))
            s = s.mid(1, s.size() - 2);
        return s;
    };
    esquema = sinDelimitar(esquema.mid(esquema.lastIndexOf('.') + 1));
    nombre = sinDelimitar(nombre);
    if (nombre.isEmpty()) return {};

    SQLWCHAR* pEsquema = esquema.isEmpty() ? nullptr : TextoW(esquema);
    const SQLSMALLINT lEsquema = esquema.isEmpty() ? 0 : SQL_NTS;

    std::vector<ColumnSchema> columnas;
    {
        Sentencia sentencia(dbc_);
        if (!sentencia.valida()) throw EngineFailure(ErroresConexion());
        SQLRETURN rc =
            SQLColumnsW(sentencia.get(), nullptr, 0, pEsquema, lEsquema, TextoW(nombre), SQL_NTS, nullptr, 0);
        if (!SQL_SUCCEEDED(rc))
            throw EngineFailure(ErroresOdbc(SQL_HANDLE_STMT, sentencia.get(), proveedor_));
        std::optional<QString> primerEsquema;
        while (SQL_SUCCEEDED(SQLFetch(sentencia.get()))) {
            SQLHSTMT s = sentencia.get();
            // Columns in increasing order, as every driver allows.
            const QString suEsquema = LeeTextoColumna(s, 2).value_or(QString());
            const QString suTabla = LeeTextoColumna(s, 3).value_or(QString());
            const QString columna = LeeTextoColumna(s, 4).value_or(QString());
            const auto tipoSql = static_cast<SQLSMALLINT>(LeeEnteroColumna(s, 5, SQL_VARCHAR));
            const QString nombreTipo = LeeTextoColumna(s, 6).value_or(QString());
            const long tamano = LeeEnteroColumna(s, 7, 0);
            const auto decimales = static_cast<SQLSMALLINT>(LeeEnteroColumna(s, 9, 0));
            const long admiteNulos = LeeEnteroColumna(s, 11, SQL_NULLABLE_UNKNOWN);
            const long ordinal = LeeEnteroColumna(s, 17, 0);
            // A name found in several schemas: the first one answers, as an unqualified name would.
            if (!primerEsquema) primerEsquema = suEsquema;
            if (suEsquema != *primerEsquema) continue;

            const TipoOdbc tipo =
                TipoDesdeOdbc(tipoSql, nombreTipo, static_cast<SQLULEN>(tamano < 0 ? 0 : tamano), decimales);
            ColumnSchema c;
            c.Table = suTabla;
            c.Name = columna;
            c.Ordinal = ordinal > 0 ? static_cast<int>(ordinal) : static_cast<int>(columnas.size()) + 1;
            c.Type = tipo.tipo;
            c.DefinedSize = tipo.tamano;
            c.Precision = tipo.precision;
            c.Scale = tipo.escala;
            c.Nullable = admiteNulos != SQL_NO_NULLS;
            c.Identity = nombreTipo.contains("identity", Qt::CaseInsensitive);
            columnas.push_back(c);
        }
        if (!columnas.empty() && esquema.isEmpty() && primerEsquema && !primerEsquema->isEmpty()) {
            esquema = *primerEsquema;
            pEsquema = TextoW(esquema);
        }
    }
    if (columnas.empty()) return columnas;

    Sentencia claves(dbc_);
    if (claves.valida() &&
        SQL_SUCCEEDED(SQLPrimaryKeysW(claves.get(), nullptr, 0, esquema.isEmpty() ? nullptr : pEsquema,
                                      esquema.isEmpty() ? 0 : SQL_NTS, TextoW(nombre), SQL_NTS))) {
        while (SQL_SUCCEEDED(SQLFetch(claves.get()))) {
            const QString columna = LeeTextoColumna(claves.get(), 4).value_or(QString());
            for (ColumnSchema& c : columnas)
                if (c.Name.compare(columna, Qt::CaseInsensitive) == 0) c.PrimaryKey = true;
        }
    }
    return columnas;
}

}  // namespace

std::unique_ptr<Engine> CreaMotorOdbc(const QString& cadenaOdbc, Dialecto dialecto, const QString& alConectar,
                                      const QString& proveedor) {
    return std::make_unique<MotorOdbc>(cadenaOdbc, dialecto, alConectar, proveedor);
}

}  // namespace ado::odbc
