/*
 * Answers the program's questions about the machine: its folders, host and user names, executable
 * name, clock, environment and process end. Each getter first looks at the shared `Estado` held by
 * `estado()`, where a `Fija…` call may have put a value, and otherwise asks the machine or the
 * settings. `Restablece` clears those values but keeps the end handler, and `TerminaProceso` runs
 * that handler before `std::exit`.
 */
#include "outside/platform/Plataforma.h"

#include "outside/platform/Ajustes.h"

#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QSysInfo>
#include <cstdlib>
#include <fstream>
#include <optional>

namespace plataforma {

namespace {
// An empty optional means that name or folder is not fixed, and a default-built (invalid) `ahora`
// means the clock runs.
struct Estado {
    std::optional<QString> carpeta;
    std::optional<QString> equipo;
    std::optional<QString> usuario;
    std::optional<QString> ejecutable;
    QDateTime ahora;
    std::function<void(int)> fin;
};
Estado& estado() {
    static Estado e;
    return e;
}

QString RutaEjecutable() {
    if (QCoreApplication::instance()) return QCoreApplication::applicationFilePath();
    // Without an application object (tools, early start) read the link of the running image.
    char buf[4096];
    // readlink does not end the text with a NUL, so one byte is kept free for it; failure gives an
    // empty path.
    ssize_t n = readlink("/proc/self/exe", buf, sizeof(buf) - 1);
    if (n <= 0) return QString();
    buf[n] = 0;
    return QString::fromLocal8Bit(buf);
}
}  // namespace

QString CarpetaPrograma() {
    // A fixed folder comes first, then the setting (a blank-only setting counts as unset), then
    // the executable's folder.
    if (estado().carpeta) return *estado().carpeta;
    QString ajuste = Ajuste("Programa/Carpeta", QString());
    if (!ajuste.trimmed().isEmpty()) return QDir::cleanPath(ajuste);
    return QFileInfo(RutaEjecutable()).absolutePath();
}

void FijaCarpetaPrograma(const QString& carpeta) {
    estado().carpeta = QDir::cleanPath(carpeta);
}

QString CarpetaSistemaUsuario() {
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty()) base = QDir::homePath() + "/.local/share";
    QString dir = base + "/deposito";
    CreaCarpetaPrivada(dir);
    return dir;
}

bool CreaCarpetaPrivada(const QString& carpeta) {
    const QString ruta = QDir::cleanPath(QDir(carpeta).absolutePath());
    if (QFileInfo(ruta).isDir()) return true;
    const QString padre = QFileInfo(ruta).absolutePath();
    // Walks up to the first folder that exists; at the root `padre` equals `ruta`, which ends the
    // recursion. For /a/b/c with only /a present, b is made before c.
    if (padre != ruta && !CreaCarpetaPrivada(padre)) return false;
    // The umask only takes bits away: 0700 stays 0700. Another process may make it meanwhile.
    ::mkdir(QFile::encodeName(ruta).constData(), 0700);
    // The mkdir result is ignored: success means a folder is there now, even one made by another
    // process.
    return QFileInfo(ruta).isDir();
}

QString NombreEquipo() {
    if (estado().equipo) return *estado().equipo;
    return QSysInfo::machineHostName();
}

QString NombreUsuario() {
    if (estado().usuario) return *estado().usuario;
    QString u = Entorno("USER");
    // USER first, then LOGNAME; empty when neither is set.
    if (u.isEmpty()) u = Entorno("LOGNAME");
    return u;
}

void FijaNombres(const QString& equipo, const QString& usuario) {
    estado().equipo = equipo;
    estado().usuario = usuario;
}

QString NombreEjecutable() {
    if (estado().ejecutable) return *estado().ejecutable;
    return QFileInfo(RutaEjecutable()).completeBaseName();
}

QString TituloAplicacion() {
    return NombreEjecutable();
}

void FijaNombreEjecutable(const QString& nombre) {
    estado().ejecutable = nombre;
}

QChar Separador() {
    return QChar('/');
}

QDateTime Ahora() {
    // `FijaAhora(QDateTime())` makes `ahora` invalid again, so the real clock is read.
    if (estado().ahora.isValid()) return estado().ahora;
    return QDateTime::currentDateTime();
}

QDate Hoy() {
    return Ahora().date();
}

void FijaAhora(const QDateTime& momento) {
    estado().ahora = momento;
}

QString Entorno(const char* nombre) {
    return qEnvironmentVariable(nombre);
}

void AvisaVentanaPrincipal(const QString& nombre) {
    const QString archivo = Entorno("DEPOSITO_AVISO_VENTANA");
    if (archivo.isEmpty()) return;
    // Written whole under another name and then moved, so a reader never sees half of it.
    const QString parcial = archivo + ".parcial";
    QFile f(parcial);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    f.write(nombre.toUtf8());
    f.close();
    QFile::remove(archivo);
    QFile::rename(parcial, archivo);
}

void TerminaProceso(int codigo) {
    if (estado().fin) estado().fin(codigo);
    // Reached only when no handler is set or the handler returns.
    std::exit(codigo);
}

void FijaFinProceso(std::function<void(int)> handler) {
    estado().fin = std::move(handler);
}

void Restablece() {
    // The end handler outlives the reset, so a test's handler stays in place across cases.
    auto fin = estado().fin;
    estado() = Estado{};
    estado().fin = fin;
    RestableceAjustes();
}

}  // namespace plataforma
