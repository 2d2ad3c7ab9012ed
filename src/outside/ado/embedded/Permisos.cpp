#include "outside/ado/embedded/Permisos.h"

#include "outside/platform/Ajustes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

namespace ado::embebido {

namespace {

mode_t ModoCarpeta() {
    return InstalacionDeGrupo() ? 0770 : 0700;
}

mode_t ModoArchivo() {
    return InstalacionDeGrupo() ? 0660 : 0600;
}

QByteArray Ruta(const QString& ruta) {
    return QFile::encodeName(ruta);
}

QString Sistema() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

}  // namespace

bool InstalacionDeGrupo() {
    const QString v = plataforma::Ajuste(QStringLiteral("Embebida/InstalacionDeGrupo"), QString()).trimmed();
    for (const char* si : {"si", "sí", "1", "true", "verdadero"})
        if (v.compare(QString::fromUtf8(si), Qt::CaseInsensitive) == 0) return true;
    return false;
}

bool CreaCarpetaDeBases(const QString& carpeta, QString* error) {
    const QString ruta = QDir::cleanPath(QDir(carpeta).absolutePath());
    if (QFileInfo(ruta).isDir()) return true;
    const QString padre = QFileInfo(ruta).absolutePath();
    if (!QDir().mkpath(padre)) {
        if (error) *error = QStringLiteral("No se pudo crear la carpeta \"%1\".").arg(padre);
        return false;
    }
    // The mode is set again after mkdir: the process's umask may have taken the group's bits.
    if (::mkdir(Ruta(ruta).constData(), ModoCarpeta()) != 0 ||
        ::chmod(Ruta(ruta).constData(), ModoCarpeta()) != 0) {
        if (error) *error = QStringLiteral("No se pudo crear la carpeta \"%1\": %2").arg(ruta, Sistema());
        return false;
    }
    return true;
}

bool CreaArchivoDeBase(const QString& archivo, QString* error) {
    const int fd = ::open(Ruta(archivo).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          ModoArchivo());
    if (fd < 0 || ::fchmod(fd, ModoArchivo()) != 0) {
        if (error) *error = QStringLiteral("No se pudo crear el archivo \"%1\": %2").arg(archivo, Sistema());
        if (fd >= 0) ::close(fd);
        return false;
    }
    ::close(fd);
    return true;
}

QString RevisaAntesDeAbrir(const QString& archivo) {
    const QString carpeta = QFileInfo(archivo).absolutePath();
    struct stat c {};
    if (::stat(Ruta(carpeta).constData(), &c) != 0)
        return QStringLiteral("no se pudo leer la carpeta \"%1\": %2.").arg(carpeta, Sistema());
    if (c.st_mode & S_IWOTH)
        return QStringLiteral(
                   "cualquier usuario puede escribir en la carpeta \"%1\"; las bases de datos deben estar en "
                   "una carpeta que solo escriban sus usuarios.")
            .arg(carpeta);
    struct stat base {};
    const bool hayBase = ::lstat(Ruta(archivo).constData(), &base) == 0;
    if (hayBase && S_ISLNK(base.st_mode))
        return QStringLiteral("\"%1\" es un enlace simbólico, no el archivo de la base de datos.")
            .arg(archivo);
    for (const char* sufijo : {"-wal", "-shm"}) {
        const QString registro = archivo + QLatin1String(sufijo);
        struct stat r {};
        if (::lstat(Ruta(registro).constData(), &r) != 0) continue;
        if (S_ISLNK(r.st_mode))
            return QStringLiteral("\"%1\" es un enlace simbólico; la base de datos no se abre con él.")
                .arg(registro);
        // In a group install another member may have opened the database first: its logs then
        // belong to that member, in the database's group.
        const bool delGrupo = InstalacionDeGrupo() && hayBase && r.st_gid == base.st_gid;
        if (r.st_uid != ::geteuid() && !delGrupo)
            return QStringLiteral(
                       "el archivo \"%1\" pertenece a otro usuario; la base de datos no se abre "
                       "con él.")
                .arg(registro);
    }
    return QString();
}

void AjustaPermisos(const QString& archivo) {
    const mode_t permitido = ModoArchivo();
    for (const char* sufijo : {"", "-wal", "-shm"}) {
        const int fd = ::open(Ruta(archivo + QLatin1String(sufijo)).constData(),
                              O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat e {};
        if (::fstat(fd, &e) == 0 && S_ISREG(e.st_mode) && e.st_uid == ::geteuid() &&
            (e.st_mode & 07777 & ~permitido) != 0)
            ::fchmod(fd, e.st_mode & permitido);
        ::close(fd);
    }
}

}  // namespace ado::embebido
