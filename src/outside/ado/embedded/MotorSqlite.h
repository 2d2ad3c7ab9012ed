#pragma once
#include <optional>
// The embedded engine on one SQLite file: runs the program's SQL Server text through the
// translation, one statement of a batch at a time on the same connection, counting
// transactions as the server does (BEGIN nests, the outermost COMMIT commits, ROLLBACK undoes
// everything). Statements of one shape share one prepared statement from a small cache.
#include "outside/ado/Engine.h"
#include "outside/ado/embedded/Valores.h"

#include <QHash>
#include <QString>
#include <memory>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace ado {
struct Lexico;
}

namespace ado::embebido {

struct Nodo;
struct Traduccion;
enum class Modo;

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
    std::vector<TableInfo> Tables() override;
    std::vector<ColumnSchema> Columns(const QString& table) override;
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
    struct Preparada;
    struct Ejecucion;

    MotorSqlite() = default;
    QString Localiza(const QString& base, QString* detalle) const;
    void AbreArchivo(const QString& archivo, bool crea);
    void Configura();
    void LimpiaCaches();

    enum class Clase { Inicia, Confirma, Deshace, Nada, Ddl, Consulta, Aviso };
    static Clase Clasifica(const Lexico& lex, int desde, int hasta, QString* error);
    bool Revisa(std::vector<Nodo>& nodos, Ejecucion& e);
    bool RevisaNodo(Nodo& nodo, Ejecucion& e);
    bool Compila(Nodo& nodo, Modo modo, Ejecucion& e);
    bool EjecutaNodos(const std::vector<Nodo>& nodos, Ejecucion& e);
    bool EjecutaNodo(const Nodo& nodo, Ejecucion& e);
    bool EjecutaSimple(const Nodo& nodo, Ejecucion& e);
    bool EjecutaDdl(int desde, int hasta, Ejecucion& e);
    // Runs a statement (or an IF's condition, whose answer goes to `condicion`).
    bool Corre(const Nodo& nodo, Ejecucion& e, bool* condicion);
    Preparada* Prepara(const Traduccion& tr, int desde, int hasta, const Lexico& lex,
                       std::vector<Error>& errores);
    std::vector<Conversion> Conversiones(const Traduccion& tr, const Lexico& lex, int desde, int hasta);
    struct EsquemaTabla {
        std::vector<std::pair<QString, QString>> columnas;  // name, declared type
        int identidad = -1;                                 // the IDENTITY column, when any
    };
    const EsquemaTabla& EsquemaDe(const QString& tabla);
    QString TipoDeColumna(const QString& tabla, const QString& columna);
    QString ColumnaEnPosicion(const QString& tabla, int posicion);
    void AgregaColumnasInsert(Traduccion& tr, const Lexico& lex);

    bool Inicia(std::vector<Error>& errores);
    bool Confirma(std::vector<Error>& errores);
    bool Deshace(std::vector<Error>& errores);
    bool EjecutaDirecto(const char* sql, std::vector<Error>& errores);
    void RevisaTransaccion();

    QString carpeta_;
    QString base_;        // the database's name, as DefaultDatabase answers it
    QString nombreDado_;  // the name or path as the connection gave it
    QString archivo_;     // the file once found
    bool esArchivo_ = false;
    Identidad identidad_;  // of archivo_ when it was opened
    sqlite3* db_ = nullptr;
    long transacciones_ = 0;
    long tiempoEspera_ = 30;
    uint64_t usos_ = 0;
    std::unordered_map<QString, std::unique_ptr<Preparada>> preparadas_;
    QHash<QString, EsquemaTabla> esquemas_;  // by table name in small letters
};

}  // namespace ado::embebido
