#include "outside/ado/embedded/MotorSqlite.h"

#include "outside/ado/embedded/CorredorLote.h"
#include "outside/ado/embedded/Errores.h"
#include "outside/ado/embedded/Funciones.h"
#include "outside/ado/embedded/Intercalacion.h"
#include "outside/ado/embedded/Permisos.h"
#include "outside/platform/RuntimeError.h"

#include <sqlite3.h>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace ado::embebido {

namespace {

// The server waits without limit when the time-out is 0.
int EsperaSinLimite(void*, int) {
    sqlite3_sleep(20);
    return 1;
}

void FijaEspera(sqlite3* db, long segundos) {
    if (segundos == 0)
        sqlite3_busy_handler(db, EsperaSinLimite, nullptr);
    else
        sqlite3_busy_timeout(db, static_cast<int>(std::min<long>(segundos, 2000000) * 1000));
}

// The file behind a path: it changes when another file is put in its place.
MotorSqlite::Identidad IdentidadDe(const QString& archivo) {
    MotorSqlite::Identidad id;
#ifdef Q_OS_UNIX
    struct stat datos {};
    if (::stat(QFile::encodeName(archivo).constData(), &datos) == 0) {
        id.existe = true;
        id.dispositivo = static_cast<quint64>(datos.st_dev);
        id.nodo = static_cast<quint64>(datos.st_ino);
    }
#else
    id.existe = QFileInfo::exists(archivo);
#endif
    return id;
}

QString MensajeDe(sqlite3* db) {
    return QString::fromUtf8(sqlite3_errmsg(db));
}

}  // namespace

MotorSqlite::MotorSqlite(const QString& carpeta, const QString& base)
    : carpeta_(QDir::cleanPath(QDir(carpeta).absolutePath())),
      base_(base.trimmed()),
      nombreDado_(base.trimmed()) {
    // The local-file form gives a file of `carpeta` itself; anything else is a database's name,
    // which never leads out of the folder. A relative path is read from `carpeta`, here and only
    // here, so that what is checked is what is opened.
    const bool pareceArchivo = base_.contains(u'/') || base_.contains(u'\\') ||
                               base_.endsWith(QLatin1String(".db"), Qt::CaseInsensitive) ||
                               base_.endsWith(QLatin1String(".mdb"), Qt::CaseInsensitive);
    if (!pareceArchivo) return;
    const QFileInfo archivo(QDir(carpeta_), base_);
    if (QDir::cleanPath(archivo.absolutePath()) != carpeta_) return;
    esArchivo_ = true;
    nombreDado_ = QDir::cleanPath(archivo.absoluteFilePath());
    base_ = archivo.completeBaseName();
}

MotorSqlite::~MotorSqlite() {
    Close();
}

std::unique_ptr<MotorSqlite> MotorSqlite::CreaArchivo(const QString& archivo, QString* error) {
    std::unique_ptr<MotorSqlite> m(new MotorSqlite());
    QFileInfo fi(archivo);
    m->carpeta_ = fi.absolutePath();
    m->base_ = fi.completeBaseName();
    m->nombreDado_ = fi.absoluteFilePath();
    m->esArchivo_ = true;
    try {
        m->AbreArchivo(fi.absoluteFilePath(), true);
    } catch (const EngineFailure& f) {
        if (error) *error = f.Errors.empty() ? QString() : f.Errors.front().Description;
        return nullptr;
    }
    return m;
}

QString MotorSqlite::Localiza(const QString& base, QString* detalle) const {
    if (base.isEmpty()) {
        *detalle = QStringLiteral("no se indicó el nombre de la base de datos.");
        return QString();
    }
    if (esArchivo_ && base == nombreDado_) {
        const QFileInfo fi(base);
        if (fi.isFile()) return fi.absoluteFilePath();
        QFileInfo conExtension(fi.absoluteFilePath() + QStringLiteral(".db"));
        if (conExtension.isFile()) return conExtension.absoluteFilePath();
        *detalle = QStringLiteral("no existe el archivo \"%1\".").arg(fi.absoluteFilePath());
        return QString();
    }
    if (base.contains(u'/') || base.contains(u'\\') || base == QLatin1String(".") ||
        base == QLatin1String("..")) {
        *detalle = QStringLiteral("el nombre no es válido: no puede contener carpetas.");
        return QString();
    }
    QDir dir(carpeta_);
    if (!dir.exists()) {
        *detalle = QStringLiteral("no existe la carpeta de las bases de datos \"%1\".").arg(carpeta_);
        return QString();
    }
    const QString exacto = dir.filePath(base + QStringLiteral(".db"));
    if (QFileInfo(exacto).isFile()) return QFileInfo(exacto).absoluteFilePath();
    for (const QString& f : dir.entryList({QStringLiteral("*.db"), QStringLiteral("*.DB")}, QDir::Files))
        if (QFileInfo(f).completeBaseName().compare(base, Qt::CaseInsensitive) == 0)
            return QFileInfo(dir.filePath(f)).absoluteFilePath();
    *detalle = QStringLiteral("no existe el archivo \"%1.db\" en la carpeta \"%2\".").arg(base, carpeta_);
    return QString();
}

void MotorSqlite::Open() {
    if (db_) return;
    QString detalle;
    const QString archivo = Localiza(esArchivo_ ? nombreDado_ : base_, &detalle);
    if (archivo.isEmpty()) throw EngineFailure(ErrorBaseInexistente(base_, detalle, esArchivo_));
    AbreArchivo(archivo, false);
}

void MotorSqlite::AbreArchivo(const QString& archivo, bool crea) {
    QString motivo = RevisaAntesDeAbrir(archivo);
    if (motivo.isEmpty() && crea) CreaArchivoDeBase(archivo, &motivo);
    if (!motivo.isEmpty()) throw EngineFailure(ErrorBaseInexistente(base_, motivo, esArchivo_));
    AjustaPermisos(archivo);
    // SQLite counts every allocation it makes for statistics nothing here reads, each count behind a
    // lock: a reading allocates for most values it copies. Told once, before SQLite starts (a process
    // that started it already keeps counting).
    static const bool sinEstadisticas = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
    Q_UNUSED(sinEstadisticas);
    sqlite3* db = nullptr;
    // The file was checked to be no link; SQLite makes sure of it again as it opens it. A connection
    // is used by the thread that opened it alone: SQLite need not lock it around every call (each
    // step, each value read).
    const int banderas = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW | SQLITE_OPEN_NOMUTEX;
    int rc = sqlite3_open_v2(QFile::encodeName(archivo).constData(), &db, banderas, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(db, 1);
        // Before anything reads the file: another program may be opening or closing it this very
        // moment, and without the wait the first read would find it locked.
        FijaEspera(db, tiempoEspera_);
        // A file that is no database fails here, not at the first statement.
        rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr);
    }
    if (rc != SQLITE_OK) {
        const QString m = db ? MensajeDe(db) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close_v2(db);
        throw EngineFailure(
            ErrorBaseInexistente(base_,
                                 QStringLiteral("el archivo \"%1\" no se pudo abrir como base de "
                                                "datos (%2).")
                                     .arg(archivo, m),
                                 esArchivo_));
    }
    db_ = db;
    archivo_ = archivo;
    identidad_ = IdentidadDe(archivo);
    transacciones_.Usa(db_);
    preparadas_.Usa(db_);
    esquema_.Usa(db_);
    Configura();
}

void MotorSqlite::Configura() {
    RegistraIntercalacion(db_);
    RegistraFunciones(db_, transacciones_.Cuenta());
    sqlite3_exec(db_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db_, "PRAGMA foreign_keys=ON", nullptr, nullptr, nullptr);
    // A committed save survives a power cut.
    sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
}

void MotorSqlite::Close() {
    if (!db_) return;
    // Every prepared statement is finalized before the connection closes.
    preparadas_.Usa(nullptr);
    esquema_.Usa(nullptr);
    // The log beside a file that was moved or replaced is no longer this connection's: closing must
    // neither fold it into the path's new file nor delete it.
    if (Perdida()) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close_v2(db_);  // an open transaction is rolled back
    db_ = nullptr;
    transacciones_.Usa(nullptr);
}

void MotorSqlite::SetCommandTimeout(long seconds) {
    tiempoEspera_ = seconds < 0 ? 0 : seconds;
    if (db_) FijaEspera(db_, tiempoEspera_);
}

void MotorSqlite::SetDefaultDatabase(const QString& name) {
    const QString nombre = name.trimmed();
    if (nombre.compare(base_, Qt::CaseInsensitive) == 0) return;
    if (!db_) {
        base_ = nombre;
        esArchivo_ = false;
        return;
    }
    const bool eraArchivo = esArchivo_;
    esArchivo_ = false;
    QString detalle;
    const QString archivo = Localiza(nombre, &detalle);
    esArchivo_ = eraArchivo;
    if (archivo.isEmpty()) throw EngineFailure(ErrorBaseInexistente(nombre, detalle, false));
    const QString archivoAnterior = archivo_;
    const QString baseAnterior = base_;
    Close();
    base_ = nombre;
    esArchivo_ = false;
    try {
        AbreArchivo(archivo, false);
    } catch (const EngineFailure&) {
        base_ = baseAnterior;
        esArchivo_ = eraArchivo;
        try {
            AbreArchivo(archivoAnterior, false);
        } catch (const EngineFailure&) {
        }
        throw;
    }
}

namespace {
EngineFailure Cerrado() {
    return EngineFailure(Error{plataforma::errnum::EFail,
                               QStringLiteral("La conexión con la base de datos está cerrada."), 0,
                               QStringLiteral("08003"), kOrigen});
}
}  // namespace

// A database file that went away (moved or deleted under the program, or another file put in its
// place) is what an unreachable server is to the other engines: the connection is lost until it is
// opened again. Writing on would write into a file nobody will read again.
std::optional<Error> MotorSqlite::Perdida() const {
    const Identidad ahora = IdentidadDe(archivo_);
    if (ahora.existe && ahora == identidad_) return std::nullopt;
    return Error{plataforma::errnum::EFail,
                 ahora.existe
                     ? QStringLiteral("Se perdió la conexión con la base de datos \"%1\": su archivo fue "
                                      "reemplazado por otro.")
                           .arg(base_)
                     : QStringLiteral("Se perdió la conexión con la base de datos \"%1\": su archivo ya "
                                      "no está.")
                           .arg(base_),
                 0, QStringLiteral("08S01"), kOrigen};
}

void MotorSqlite::RevisaAbierta() const {
    if (!db_) throw Cerrado();
    if (auto p = Perdida()) throw EngineFailure(*p);
}

void MotorSqlite::BeginTrans() {
    RevisaAbierta();
    std::vector<Error> e;
    if (!transacciones_.Inicia(e)) throw EngineFailure(e);
}

void MotorSqlite::CommitTrans() {
    RevisaAbierta();
    std::vector<Error> e;
    if (!transacciones_.Confirma(e)) throw EngineFailure(e);
}

void MotorSqlite::RollbackTrans() {
    RevisaAbierta();
    std::vector<Error> e;
    if (!transacciones_.Deshace(e)) throw EngineFailure(e);
}

EngineResult MotorSqlite::Execute(const QString& sql, const std::vector<Variant>& params) {
    if (!db_) {
        EngineResult r;
        r.Errors = Cerrado().Errors;
        return r;
    }
    if (auto p = Perdida()) {
        EngineResult r;
        r.Errors.push_back(*p);
        return r;
    }
    return CorreLote(Conexion{db_, transacciones_, preparadas_, esquema_, fichas_}, sql, params);
}

}  // namespace ado::embebido
