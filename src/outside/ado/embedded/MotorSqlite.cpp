#include "outside/ado/embedded/MotorSqlite.h"

#include "outside/ado/Lexico.h"
#include "outside/ado/Tipos.h"
#include "outside/ado/embedded/Ddl.h"
#include "outside/ado/embedded/Errores.h"
#include "outside/ado/embedded/Funciones.h"
#include "outside/ado/embedded/Intercalacion.h"
#include "outside/ado/embedded/Lote.h"
#include "outside/ado/embedded/SentenciaSqlite.h"
#include "outside/ado/embedded/Traductor.h"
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

constexpr size_t kCapacidadPreparadas = 128;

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

// The server's number for a function it does not know: the batch does not compile.
constexpr long kFuncionDesconocida = 195;

Error ErrorDeDdl(const PlanDdl& plan) {
    Error e = ErrorDeSintaxis(plan.error);
    e.NativeError = plan.nativo;
    return e;
}

const char* TextoVerbo(Verbo v) {
    switch (v) {
        case Verbo::Select:
            return "SELECT";
        case Verbo::Insert:
            return "INSERT";
        case Verbo::Update:
            return "UPDATE";
        case Verbo::Delete:
            return "DELETE";
        default:
            return "";
    }
}

}  // namespace

struct MotorSqlite::Preparada {
    SentenciaSqlite sentencia;
    std::vector<Conversion> conversiones;
    std::vector<PlanColumna> columnas;
    uint64_t uso = 0;
};

struct MotorSqlite::Ejecucion {
    const Lexico& lex;
    const std::vector<Variant>& params;
    EngineResult& r;
    // Each statement's (and condition's) translation, made when the batch was checked.
    std::vector<Traduccion> traducciones;
    // A DDL statement of this batch ran: what follows it is translated again for the new schema.
    bool esquemaCambiado = false;
    Traduccion tr;
    // The statements of the batch last translated from scratch, the most recent first: the ones of
    // the same shape that follow take their translation.
    struct Molde {
        int traduccion;  // index into traducciones
        int desde;
        int hasta;
    };
    std::vector<Molde> moldes;
};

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
    sqlite3* db = nullptr;
    const int banderas = SQLITE_OPEN_READWRITE | (crea ? SQLITE_OPEN_CREATE : 0);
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
    transacciones_ = 0;
    Configura();
}

void MotorSqlite::Configura() {
    RegistraIntercalacion(db_);
    RegistraFunciones(db_, &transacciones_);
    sqlite3_exec(db_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db_, "PRAGMA foreign_keys=ON", nullptr, nullptr, nullptr);
    // A committed save survives a power cut.
    sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
}

void MotorSqlite::Close() {
    if (!db_) return;
    LimpiaCaches();
    // The log beside a file that was moved or replaced is no longer this connection's: closing must
    // neither fold it into the path's new file nor delete it.
    if (Perdida()) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close_v2(db_);  // an open transaction is rolled back
    db_ = nullptr;
    transacciones_ = 0;
}

void MotorSqlite::LimpiaCaches() {
    preparadas_.clear();
    esquemas_.clear();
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

// ---- transactions -------------------------------------------------------------------------

bool MotorSqlite::EjecutaDirecto(const char* sql, std::vector<Error>& errores) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    auto e = ErroresDeSqlite(sqlite3_extended_errcode(db_), MensajeDe(db_));
    errores.insert(errores.end(), e.begin(), e.end());
    return false;
}

bool MotorSqlite::Inicia(std::vector<Error>& errores) {
    // The write lock is taken at once, so that a save never meets a busy database halfway.
    if (transacciones_ == 0 && !EjecutaDirecto("BEGIN IMMEDIATE", errores)) return false;
    ++transacciones_;
    return true;
}

bool MotorSqlite::Confirma(std::vector<Error>& errores) {
    if (transacciones_ == 0) {
        errores.push_back(ErrorSinTransaccion(true));
        return false;
    }
    if (transacciones_ > 1) {
        --transacciones_;
        return true;
    }
    if (!EjecutaDirecto("COMMIT", errores)) {
        if (sqlite3_get_autocommit(db_)) transacciones_ = 0;
        return false;
    }
    transacciones_ = 0;
    return true;
}

bool MotorSqlite::Deshace(std::vector<Error>& errores) {
    if (transacciones_ == 0) {
        errores.push_back(ErrorSinTransaccion(false));
        return false;
    }
    transacciones_ = 0;
    if (sqlite3_get_autocommit(db_)) return true;
    return EjecutaDirecto("ROLLBACK", errores);
}

// SQLite undoes a transaction by itself after some failures (disk full, out of memory).
void MotorSqlite::RevisaTransaccion() {
    if (transacciones_ > 0 && sqlite3_get_autocommit(db_)) transacciones_ = 0;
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

void MotorSqlite::BeginTrans() {
    if (!db_) throw Cerrado();
    if (auto p = Perdida()) throw EngineFailure(*p);
    std::vector<Error> e;
    if (!Inicia(e)) throw EngineFailure(e);
}

void MotorSqlite::CommitTrans() {
    if (!db_) throw Cerrado();
    if (auto p = Perdida()) throw EngineFailure(*p);
    std::vector<Error> e;
    if (!Confirma(e)) throw EngineFailure(e);
}

void MotorSqlite::RollbackTrans() {
    if (!db_) throw Cerrado();
    if (auto p = Perdida()) throw EngineFailure(*p);
    std::vector<Error> e;
    if (!Deshace(e)) throw EngineFailure(e);
}

// ---- execution ----------------------------------------------------------------------------

EngineResult MotorSqlite::Execute(const QString& sql, const std::vector<Variant>& params) {
    EngineResult r;
    if (!db_) {
        r.Errors = Cerrado().Errors;
        return r;
    }
    if (auto p = Perdida()) {
        r.Errors.push_back(*p);
        return r;
    }
    Lexico lex(sql);
    if (!lex.error.isEmpty()) {
        r.Errors.push_back(ErrorDeSintaxis(lex.error));
        return r;
    }
    if (lex.marcas > static_cast<int>(params.size())) {
        r.Errors.push_back(ErrorFaltanParametros(lex.marcas, static_cast<int>(params.size())));
        return r;
    }
    std::vector<Nodo> nodos;
    QString error;
    if (!DivideLote(lex, nodos, error)) {
        r.Errors.push_back(ErrorDeSintaxis(error));
        return r;
    }
    Ejecucion e{lex, params, r, {}, false, {}, {}};
    if (Revisa(nodos, e)) EjecutaNodos(nodos, e);
    RevisaTransaccion();
    return r;
}

namespace {

// RAISERROR ('message', severity, state) [WITH LOG | NOWAIT | SETERROR]: the message as a literal
// (no message numbers, no arguments), where "%%" stands for "%".
struct Raiserror {
    QString mensaje;
    int severidad = 0;
    int estado = 0;
};

Raiserror LeeRaiserror(const Lexico& lex, int desde, int hasta, QString* error) {
    const Cursor c(lex, desde, hasta);
    Raiserror r;
    const auto numero = [&](int i, int* valor) {
        if (!c.Dentro(i) || c.T(i).tipo != TipoToken::Numero) return false;
        bool ok = false;
        *valor = c.Texto(i).toInt(&ok);
        return ok;
    };
    int i = desde + 1;
    const bool bien = c.Sim(i, u'(') && c.Dentro(i + 1) && c.T(i + 1).tipo == TipoToken::Texto &&
                      c.Sim(i + 2, u',') && numero(i + 3, &r.severidad) && c.Sim(i + 4, u',') &&
                      numero(i + 5, &r.estado) && c.Sim(i + 6, u')');
    if (bien) {
        r.mensaje = lex.Contenido(c.T(i + 1)).replace(QLatin1String("%%"), QLatin1String("%"));
        i += 7;
        if (c.Pal(i, Clave::With)) {
            for (++i; c.Dentro(i); ++i)
                if (!c.PalTexto(i, "LOG") && !c.PalTexto(i, "NOWAIT") && !c.PalTexto(i, "SETERROR") &&
                    !c.Sim(i, u','))
                    break;
        }
    }
    if ((!bien || i < hasta) && error && error->isEmpty())
        *error = QStringLiteral(
            "El motor embebido admite RAISERROR solo con un mensaje literal, la gravedad y el estado.");
    return r;
}

}  // namespace

// What a statement is, by its first words; `error` says why the engine cannot take it.
MotorSqlite::Clase MotorSqlite::Clasifica(const Lexico& lex, int desde, int hasta, QString* error) {
    const Cursor c(lex, desde, hasta);
    const Clave primera = c.ClaveEn(desde);
    const Clave segunda = c.ClaveEn(desde + 1);
    switch (primera) {
        case Clave::Begin:
            // BEGIN TRAN[SACTION] [name]
            if (hasta - desde > 3) *error = QStringLiteral("Sintaxis incorrecta en BEGIN TRANSACTION.");
            return Clase::Inicia;
        case Clave::Commit:
        case Clave::Rollback: {
            const int largo =
                (segunda == Clave::Tran || segunda == Clave::Transaction || segunda == Clave::Work) ? 2 : 1;
            if (hasta - desde > largo + 1)
                *error = QStringLiteral("Sintaxis incorrecta cerca de '%1'.").arg(lex.Texto(desde + largo));
            return primera == Clave::Commit ? Clase::Confirma : Clase::Deshace;
        }
        case Clave::Set:
            // SET NOCOUNT, DATEFORMAT, TRANSACTION ISOLATION LEVEL ...: the embedded engine has no
            // use for them. A variable is another matter.
            if (c.Dentro(desde + 1) && c.T(desde + 1).tipo == TipoToken::Variable)
                *error =
                    QStringLiteral("El motor embebido no admite variables (%1).").arg(lex.Texto(desde + 1));
            return Clase::Nada;
        case Clave::Raiserror:
            LeeRaiserror(lex, desde, hasta, error);
            return Clase::Aviso;
        case Clave::Declare:
        case Clave::Exec:
        case Clave::Execute:
            *error =
                QStringLiteral("El motor embebido no admite %1.").arg(lex.Texto(desde).toString().toUpper());
            return Clase::Nada;
        default:
            return EsDdl(lex, desde) ? Clase::Ddl : Clase::Consulta;
    }
}

// The whole batch is translated and checked before any of it runs, as the server compiles a batch
// first: a statement it cannot take fails the batch with nothing done. A table the batch itself
// creates is no failure yet (the server resolves names when the statement runs).
bool MotorSqlite::Revisa(std::vector<Nodo>& nodos, Ejecucion& e) {
    for (Nodo& n : nodos)
        if (!RevisaNodo(n, e)) return false;
    return true;
}

bool MotorSqlite::RevisaNodo(Nodo& n, Ejecucion& e) {
    switch (n.tipo) {
        case Nodo::Tipo::Bloque:
            return Revisa(n.entonces, e);
        case Nodo::Tipo::Si:
            return Compila(n, Modo::Condicion, e) && Revisa(n.entonces, e) && Revisa(n.sino, e);
        case Nodo::Tipo::Simple:
            break;
    }
    QString error;
    const Clase clase = Clasifica(e.lex, n.desde, n.hasta, &error);
    if (!error.isEmpty()) {
        e.r.Errors.push_back(ErrorDeSintaxis(error));
        return false;
    }
    if (clase == Clase::Consulta) return Compila(n, Modo::Sentencia, e);
    if (clase == Clase::Ddl) {
        PlanDdl plan;
        if (!TraduceDdl(nullptr, e.lex, n.desde, n.hasta, plan)) {
            e.r.Errors.push_back(ErrorDeDdl(plan));
            return false;
        }
    }
    return true;
}

namespace {

constexpr size_t kMoldes = 8;

// Whether the statement [desde, hasta) has the shape of the translated one [mDesde, ...): the same
// tokens, spacing and words (in the same case), its literals differing only where the translation
// made them parameters. The translation of such a statement is the same text with the same rules,
// its token indexes moved; a batch of a thousand rows of one table is translated once.
bool MismaForma(const Lexico& lex, int mDesde, const Traduccion& molde, int desde, int hasta) {
    const std::vector<Token>& t = lex.tokens;
    size_t p = 0;  // the molde's next parameter (in token order)
    for (int k = 0; k < hasta - desde; ++k) {
        const Token& a = t[static_cast<size_t>(mDesde + k)];
        const Token& b = t[static_cast<size_t>(desde + k)];
        if (a.tipo != b.tipo || a.espacioAntes != b.espacioAntes) return false;
        if (p < molde.parametros.size() && molde.parametros[p] == mDesde + k) {
            ++p;
            continue;
        }
        if (a.largo != b.largo || a.prefijoN != b.prefijoN || a.comillasDobladas != b.comillasDobladas ||
            lex.Texto(a) != lex.Texto(b))
            return false;
    }
    return true;
}

// The molde's translation for the statement that starts at `desde`.
Traduccion Desplazada(const Traduccion& molde, int mDesde, int desde) {
    const int d = desde - mDesde;
    const auto mueve = [d](int i) { return i >= 0 ? i + d : i; };
    Traduccion tr;
    tr.texto = molde.texto;
    tr.verbo = molde.verbo;
    tr.tabla = mueve(molde.tabla);
    tr.finTabla = molde.finTabla;
    tr.parametros.reserve(molde.parametros.size());
    for (int i : molde.parametros) tr.parametros.push_back(i + d);
    tr.destinos = molde.destinos;
    for (Destino& x : tr.destinos) {
        x.columna = mueve(x.columna);
        x.calificador = mueve(x.calificador);
    }
    tr.columnasInsert.reserve(molde.columnasInsert.size());
    for (int i : molde.columnasInsert) tr.columnasInsert.push_back(i + d);
    return tr;
}

}  // namespace

bool MotorSqlite::Compila(Nodo& n, Modo modo, Ejecucion& e) {
    if (modo == Modo::Sentencia) {
        for (size_t k = 0; k < e.moldes.size(); ++k) {
            const Ejecucion::Molde m = e.moldes[k];
            const Traduccion& molde = e.traducciones[static_cast<size_t>(m.traduccion)];
            if (m.hasta - m.desde != n.hasta - n.desde ||
                !MismaForma(e.lex, m.desde, molde, n.desde, n.hasta))
                continue;
            // Checked already: the molde was prepared (or its failure let pass) when it was compiled.
            Traduccion tr = Desplazada(molde, m.desde, n.desde);
            std::rotate(e.moldes.begin(), e.moldes.begin() + static_cast<long>(k),
                        e.moldes.begin() + static_cast<long>(k) + 1);
            n.traduccion = static_cast<int>(e.traducciones.size());
            e.traducciones.push_back(std::move(tr));
            return true;
        }
    }
    Traduccion tr;
    if (!Traduce(e.lex, n.desde, n.hasta, modo, tr)) {
        e.r.Errors.push_back(ErrorDeSintaxis(tr.error));
        return false;
    }
    AgregaColumnasInsert(tr, e.lex);
    std::vector<Error> errores;
    if (!Prepara(tr, n.desde, n.hasta, e.lex, errores) && !errores.empty()) {
        const long nativo = errores.front().NativeError;
        if (nativo == nativo::SintaxisIncorrecta || nativo == kFuncionDesconocida) {
            e.r.Errors.insert(e.r.Errors.end(), errores.begin(), errores.end());
            return false;
        }
    }
    n.traduccion = static_cast<int>(e.traducciones.size());
    e.traducciones.push_back(std::move(tr));
    if (modo == Modo::Sentencia) {
        if (e.moldes.size() == kMoldes) e.moldes.pop_back();
        e.moldes.insert(e.moldes.begin(), Ejecucion::Molde{n.traduccion, n.desde, n.hasta});
    }
    return true;
}

bool MotorSqlite::EjecutaNodos(const std::vector<Nodo>& nodos, Ejecucion& e) {
    for (const Nodo& n : nodos)
        if (!EjecutaNodo(n, e)) return false;
    return true;
}

bool MotorSqlite::EjecutaNodo(const Nodo& nodo, Ejecucion& e) {
    switch (nodo.tipo) {
        case Nodo::Tipo::Simple:
            return EjecutaSimple(nodo, e);
        case Nodo::Tipo::Bloque:
            return EjecutaNodos(nodo.entonces, e);
        case Nodo::Tipo::Si: {
            bool verdadero = false;
            if (!Corre(nodo, e, &verdadero)) return false;
            return EjecutaNodos(verdadero ? nodo.entonces : nodo.sino, e);
        }
    }
    return true;
}

bool MotorSqlite::EjecutaSimple(const Nodo& n, Ejecucion& e) {
    QString error;
    switch (Clasifica(e.lex, n.desde, n.hasta, &error)) {
        case Clase::Inicia:
            return Inicia(e.r.Errors);
        case Clase::Confirma:
            return Confirma(e.r.Errors);
        case Clase::Deshace:
            return Deshace(e.r.Errors);
        case Clase::Nada:
            return true;
        case Clase::Ddl:
            return EjecutaDdl(n.desde, n.hasta, e);
        case Clase::Consulta:
            return Corre(n, e, nullptr);
        case Clase::Aviso: {
            const Raiserror r = LeeRaiserror(e.lex, n.desde, n.hasta, &error);
            // Up to severity 10 the server only informs: the batch goes on.
            if (r.severidad <= 10) return true;
            e.r.Errors.push_back(ErrorDeUsuario(r.mensaje));
            return false;
        }
    }
    return true;
}

bool MotorSqlite::EjecutaDdl(int desde, int hasta, Ejecucion& e) {
    e.esquemaCambiado = true;
    PlanDdl plan;
    if (!TraduceDdl(db_, e.lex, desde, hasta, plan)) {
        e.r.Errors.push_back(ErrorDeDdl(plan));
        return false;
    }
    LimpiaCaches();
    // The statement is whole or nothing: the table and its triggers go together.
    if (!EjecutaDirecto("SAVEPOINT ddl", e.r.Errors)) return false;
    QString error;
    bool ok = !plan.quitaDisparadoresAntes || QuitaDisparadores(db_, plan.tablaDisparadores, &error);
    int codigo = SQLITE_OK;
    for (size_t k = 0; ok && k < plan.sentencias.size(); ++k) {
        if (sqlite3_exec(db_, plan.sentencias[k].toUtf8().constData(), nullptr, nullptr, nullptr) !=
            SQLITE_OK) {
            codigo = sqlite3_extended_errcode(db_);
            error = MensajeDe(db_);
            ok = false;
        }
    }
    if (ok && !plan.tablaDisparadores.isEmpty()) ok = GeneraDisparadores(db_, plan.tablaDisparadores, &error);
    for (const QString& col : plan.columnasSinNulos)
        if (ok) ok = GeneraDisparadoresSinNulos(db_, plan.tablaDisparadores, col, &error);
    if (!ok) {
        if (codigo == SQLITE_OK) codigo = sqlite3_extended_errcode(db_);
        auto errores = ErroresDeSqlite(codigo == SQLITE_OK ? SQLITE_ERROR : codigo, error);
        std::vector<Error> ignorados;
        EjecutaDirecto("ROLLBACK TO ddl", ignorados);
        EjecutaDirecto("RELEASE ddl", ignorados);
        e.r.Errors.insert(e.r.Errors.end(), errores.begin(), errores.end());
        LimpiaCaches();
        return false;
    }
    ok = EjecutaDirecto("RELEASE ddl", e.r.Errors);
    LimpiaCaches();
    return ok;
}

bool MotorSqlite::Corre(const Nodo& n, Ejecucion& e, bool* condicion) {
    const Traduccion* tr = &e.traducciones[static_cast<size_t>(n.traduccion)];
    if (e.esquemaCambiado) {
        if (!Traduce(e.lex, n.desde, n.hasta, condicion ? Modo::Condicion : Modo::Sentencia, e.tr)) {
            e.r.Errors.push_back(ErrorDeSintaxis(e.tr.error));
            return false;
        }
        AgregaColumnasInsert(e.tr, e.lex);
        tr = &e.tr;
    }
    Preparada* p = Prepara(*tr, n.desde, n.hasta, e.lex, e.r.Errors);
    if (!p) return false;
    sqlite3_stmt* st = p->sentencia.Stmt();
    for (size_t k = 0; k < tr->parametros.size(); ++k) {
        const Token& t = e.lex.tokens[static_cast<size_t>(tr->parametros[k])];
        const int indice = static_cast<int>(k) + 1;
        const int rc =
            t.tipo == TipoToken::Marca
                ? VinculaValor(st, indice, e.params[static_cast<size_t>(t.marca)], p->conversiones[k])
                : VinculaLiteral(st, indice, e.lex, t, p->conversiones[k]);
        if (rc != SQLITE_OK) {
            if (rc == kFechaNoValida || rc == kBitNoValido)
                e.r.Errors.push_back(ErrorConversion(rc == kFechaNoValida,
                                                     t.tipo == TipoToken::Marca
                                                         ? e.params[static_cast<size_t>(t.marca)].ToText()
                                                         : e.lex.Contenido(t)));
            else
                e.r.Errors.push_back(ErroresDeSqlite(sqlite3_extended_errcode(db_), MensajeDe(db_)).front());
            sqlite3_clear_bindings(st);
            return false;
        }
    }
    const bool conColumnas = !condicion && !p->columnas.empty();
    ResultSet rs;
    if (conColumnas) {
        rs.Columns.reserve(p->columnas.size());
        for (const PlanColumna& c : p->columnas) rs.Columns.push_back(c.info);
    }
    const int columnas = static_cast<int>(p->columnas.size());
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        if (condicion) {
            *condicion = sqlite3_column_int(st, 0) != 0;
            continue;
        }
        if (!conColumnas) continue;
        std::vector<Variant> fila;
        fila.reserve(static_cast<size_t>(columnas));
        for (int c = 0; c < columnas; ++c)
            fila.push_back(LeeColumna(st, c, p->columnas[static_cast<size_t>(c)]));
        rs.Rows.push_back(std::move(fila));
    }
    if (rc != SQLITE_DONE) {
        const int codigo = sqlite3_extended_errcode(db_);
        const QString mensaje = MensajeDe(db_);
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        auto errores = ErroresDeSqlite(codigo, mensaje, QString::fromLatin1(TextoVerbo(tr->verbo)),
                                       tr->tabla >= 0 ? NombreDe(e.lex, tr->tabla) : QString());
        e.r.Errors.insert(e.r.Errors.end(), errores.begin(), errores.end());
        RevisaTransaccion();
        return false;
    }
    if (tr->verbo == Verbo::Insert || tr->verbo == Verbo::Update || tr->verbo == Verbo::Delete)
        e.r.RecordsAffected = std::max(0L, e.r.RecordsAffected) + static_cast<long>(sqlite3_changes64(db_));
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    if (conColumnas) {
        FijaTiposLibres(p->columnas, rs);
        e.r.Sets.push_back(std::move(rs));
    }
    return true;
}

MotorSqlite::Preparada* MotorSqlite::Prepara(const Traduccion& tr, int desde, int hasta, const Lexico& lex,
                                             std::vector<Error>& errores) {
    ++usos_;
    auto it = preparadas_.find(tr.texto);
    if (it != preparadas_.end()) {
        it->second->uso = usos_;
        return it->second.get();
    }
    const char* resto = nullptr;
    const QByteArray utf8 = tr.texto.toUtf8();
    SentenciaSqlite st(db_, utf8, SQLITE_PREPARE_PERSISTENT, &resto);
    if (!st.Valida()) {
        if (sqlite3_errcode(db_) == SQLITE_OK) {
            errores.push_back(ErrorDeSintaxis(QStringLiteral("La instrucción está vacía.")));
            return nullptr;
        }
        auto e = ErroresDeSqlite(sqlite3_extended_errcode(db_), MensajeDe(db_),
                                 QString::fromLatin1(TextoVerbo(tr.verbo)),
                                 tr.tabla >= 0 ? NombreDe(lex, tr.tabla) : QString());
        errores.insert(errores.end(), e.begin(), e.end());
        return nullptr;
    }
    if (resto && QByteArray(resto).trimmed().size() > 0) {
        errores.push_back(ErrorDeSintaxis(QStringLiteral("Sintaxis incorrecta cerca de '%1'.")
                                              .arg(QString::fromUtf8(resto).trimmed().left(40))));
        return nullptr;
    }
    auto p = std::make_unique<Preparada>();
    p->conversiones = Conversiones(tr, lex, desde, hasta);
    p->columnas = PlanDeColumnas(db_, st.Stmt());
    p->sentencia = std::move(st);
    p->uso = usos_;
    if (preparadas_.size() >= kCapacidadPreparadas) {
        auto viejo = preparadas_.begin();
        for (auto k = preparadas_.begin(); k != preparadas_.end(); ++k)
            if (k->second->uso < viejo->second->uso) viejo = k;
        preparadas_.erase(viejo);
    }
    Preparada* r = p.get();
    preparadas_.emplace(tr.texto, std::move(p));
    return r;
}

// ---- what the schema says of a statement's columns ----------------------------------------

const MotorSqlite::EsquemaTabla& MotorSqlite::EsquemaDe(const QString& tabla) {
    const QString clave = tabla.toLower();
    auto it = esquemas_.find(clave);
    if (it != esquemas_.end()) return *it;
    EsquemaTabla e;
    bool autoincremento = false;
    SentenciaSqlite sql(db_,
                        "SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = ?1 COLLATE NOCASE");
    sql.Vincula(1, tabla);
    if (sql.Fila())
        autoincremento = sql.Texto(0).contains(QLatin1String("AUTOINCREMENT"), Qt::CaseInsensitive);
    SentenciaSqlite info(db_, "PRAGMA table_info(" + Entrecomillado(tabla) + ")");
    while (info.Fila()) {
        const QString tipo = info.Texto(2);
        if (autoincremento && info.Entero(5) == 1 &&
            tipo.compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0)
            e.identidad = static_cast<int>(e.columnas.size());
        e.columnas.emplace_back(info.Texto(1), tipo);
    }
    return *esquemas_.insert(clave, std::move(e));
}

QString MotorSqlite::TipoDeColumna(const QString& tabla, const QString& columna) {
    for (const auto& [nombre, tipo] : EsquemaDe(tabla).columnas)
        if (nombre.compare(columna, Qt::CaseInsensitive) == 0)
            return tipo.isEmpty() ? QStringLiteral("?") : tipo;
    return QString();
}

// The place of a value in INSERT ... VALUES without a column list: the IDENTITY column takes none.
QString MotorSqlite::ColumnaEnPosicion(const QString& tabla, int posicion) {
    const EsquemaTabla& e = EsquemaDe(tabla);
    if (e.identidad >= 0 && posicion >= e.identidad) ++posicion;
    return posicion >= 0 && posicion < static_cast<int>(e.columnas.size())
               ? e.columnas[static_cast<size_t>(posicion)].first
               : QString();
}

// INSERT INTO T VALUES (...) leaves the IDENTITY column out on the server; SQLite wants a value
// for every column unless they are named.
void MotorSqlite::AgregaColumnasInsert(Traduccion& tr, const Lexico& lex) {
    if (tr.verbo != Verbo::Insert || !tr.columnasInsert.empty() || tr.tabla < 0 || tr.finTabla < 0) return;
    const EsquemaTabla& e = EsquemaDe(NombreDe(lex, tr.tabla));
    if (e.identidad < 0) return;
    QStringList nombres;
    for (size_t k = 0; k < e.columnas.size(); ++k)
        if (static_cast<int>(k) != e.identidad) nombres << Entrecomillado(e.columnas[k].first);
    tr.texto.insert(tr.finTabla, " (" + nombres.join(QStringLiteral(", ")) + u')');
}

std::vector<Conversion> MotorSqlite::Conversiones(const Traduccion& tr, const Lexico& lex, int desde,
                                                  int hasta) {
    std::vector<Conversion> conv(tr.parametros.size(), Conversion::Ninguna);
    if (tr.destinos.empty()) return conv;
    const std::vector<TablaNombrada> tablas = TablasNombradas(lex, desde, hasta);
    for (const Destino& d : tr.destinos) {
        QString tipo;
        if (d.posicion >= 0) {
            if (tr.tabla < 0) continue;
            const QString tabla = NombreDe(lex, tr.tabla);
            QString columna;
            if (!tr.columnasInsert.empty()) {
                if (d.posicion < static_cast<int>(tr.columnasInsert.size()))
                    columna = NombreDe(lex, tr.columnasInsert[static_cast<size_t>(d.posicion)]);
            } else {
                columna = ColumnaEnPosicion(tabla, d.posicion);
            }
            if (!columna.isEmpty()) tipo = TipoDeColumna(tabla, columna);
        } else {
            const QString columna = NombreDe(lex, d.columna);
            if (d.calificador >= 0) {
                const QString cal = NombreDe(lex, d.calificador);
                QString tabla = cal;
                for (const TablaNombrada& t : tablas)
                    if (t.alias.compare(cal, Qt::CaseInsensitive) == 0) tabla = t.tabla;
                tipo = TipoDeColumna(tabla, columna);
            } else {
                for (const TablaNombrada& t : tablas) {
                    tipo = TipoDeColumna(t.tabla, columna);
                    if (!tipo.isEmpty()) break;
                }
            }
        }
        if (!tipo.isEmpty() && d.marca < static_cast<int>(conv.size()))
            conv[static_cast<size_t>(d.marca)] = ConversionParaTipo(tipo);
    }
    return conv;
}

// ---- schema questions ---------------------------------------------------------------------

std::vector<TableInfo> MotorSqlite::Tables() {
    std::vector<TableInfo> r;
    if (!db_) return r;  // a closed connection has no catalog to show
    SentenciaSqlite st(db_,
                       "SELECT name, type FROM sqlite_schema WHERE type IN ('table', 'view') "
                       "AND substr(name, 1, 7) <> 'sqlite_' ORDER BY name");
    while (st.Fila()) {
        TableInfo t;
        t.Name = st.Texto(0);
        t.Type = st.Texto(1) == QLatin1String("view") ? QStringLiteral("VIEW") : QStringLiteral("TABLE");
        r.push_back(t);
    }
    return r;
}

std::vector<ColumnSchema> MotorSqlite::Columns(const QString& table) {
    std::vector<ColumnSchema> r;
    if (!db_) return r;
    // The name as the program may write it: [T], dbo.T.
    QString nombre = table.trimmed();
    {
        Lexico lex(nombre);
        if (lex.error.isEmpty() && lex.Cantidad() > 0) nombre = NombreDe(lex, lex.Cantidad() - 1);
    }
    QString real;
    bool autoincremento = false;
    {
        SentenciaSqlite st(
            db_,
            "SELECT name, sql FROM sqlite_schema WHERE type IN ('table', 'view') AND name = ?1 "
            "COLLATE NOCASE");
        st.Vincula(1, nombre);
        if (st.Fila()) {
            real = st.Texto(0);
            autoincremento = st.Texto(1).contains(QLatin1String("AUTOINCREMENT"), Qt::CaseInsensitive);
        }
    }
    if (real.isEmpty()) return r;
    // Columns added NOT NULL after the table was made keep the rule in a trigger.
    QStringList sinNulos;
    {
        SentenciaSqlite st(db_, "SELECT name FROM sqlite_schema WHERE type = 'trigger' AND tbl_name = ?1");
        st.Vincula(1, real);
        while (st.Fila()) sinNulos << st.Texto(0);
    }
    SentenciaSqlite st(db_, "PRAGMA table_info(" + Entrecomillado(real) + ")");
    while (st.Fila()) {
        ColumnSchema c;
        c.Table = real;
        c.Ordinal = st.Entero(0) + 1;
        c.Name = st.Texto(1);
        const QString declarado = st.Texto(2);
        const TipoDeclarado d = TipoDesdeDeclaracion(declarado);
        c.Type = d.tipo;
        c.DefinedSize = d.tamano;
        c.Precision = d.precision;
        c.Scale = d.escala;
        c.PrimaryKey = st.Entero(5) > 0;
        c.Identity = c.PrimaryKey && autoincremento &&
                     declarado.compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0;
        c.Nullable = st.Entero(3) == 0 && !c.PrimaryKey &&
                     !sinNulos.contains(NombreDisparadorSinNulos(real, c.Name) + QStringLiteral("_ins"));
        r.push_back(c);
    }
    return r;
}

}  // namespace ado::embebido
