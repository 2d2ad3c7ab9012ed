#include "session/Lanzador.h"

#include "db/Instancias.h"
#include "outside/maker/Utilidades.h"
#include "outside/operator/Operador.h"
#include "outside/platform/Plataforma.h"
#include "session/AvisoAlOperador.h"
#include "session/ManejoErrores.h"
#include "session/ModGlobal.h"

#include <QFileInfo>
#include <QProcess>

namespace {

using plataforma::RuntimeError;

constexpr long kArchivoNoEncontrado = 53;
constexpr long kLlamadaNoValida = 5;
const QString kPrefijoShell = QStringLiteral("SHELL:");

// The program to start: a name after "SHELL:" or a bare name lives in the program folder; a name
// that carries a folder of its own is started where it is. The family writes folders with "\".
QString RutaDelPrograma(const QString& Programa) {
    QString nombre = Programa;
    if (nombre.startsWith(kPrefijoShell, Qt::CaseInsensitive)) nombre = nombre.mid(kPrefijoShell.size());
    if (!nombre.contains(QLatin1Char('\\')) && !nombre.contains(QLatin1Char('/')))
        return Dovrant2::Utilidades::AgregaBarra(plataforma::CarpetaPrograma()) + nombre;
    if (QFileInfo(nombre).isFile()) return nombre;
    return QString(nombre).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

// Starts the program with the session string as its one argument: no shell ever reads it, so a
// value of the session cannot turn into a command. The errors name the program only, never the
// session string, which carries the password.
int32_t Arranca(const QString& ruta, const QString& linea) {
    if (!QFileInfo(ruta).isFile()) {
        throw RuntimeError(kArchivoNoEncontrado, "No se encontró el archivo " + ruta,
                           QStringLiteral("ModGlobal"));
    }
    qint64 pid = 0;
    if (!QProcess::startDetached(ruta, {linea}, QString(), &pid) || pid <= 0) {
        throw RuntimeError(kLlamadaNoValida, "No se pudo iniciar el programa " + ruta,
                           QStringLiteral("ModGlobal"));
    }
    return static_cast<int32_t>(pid);
}

}  // namespace

QString LineaSesionHermano(const QString& Parametro) {
    return " ; @server=" + gDB->gServidor + "; @dbname=" + gDB->gDBName + "; @usuario=" + gDB->gUsuario +
           "; @Password=" + gDB->gUserPassWord + "; @ParametroAdicional=" + Parametro +
           "; zorp@ ; @UsuarioLogeado = " + gUsuarioLogeado + "; @Caja=" + gCaja + ";";
}

void MenuExes(const QString& Programa, QString& Parametro, int32_t& IdTarea) {
    PasosConManejo paso([](const plataforma::ErrObj& e) {
        return AvisoAlOperador(e, std::nullopt, QStringLiteral("MenuExes"));
    });
    QString linea;
    QString ruta;
    paso([&] {
        const qsizetype blanco = Parametro.indexOf(QLatin1Char(' '));
        if (blanco >= 0) Parametro = Parametro.mid(blanco + 1);
    });
    paso([&] { linea = LineaSesionHermano(Parametro); });
    paso([&] { ruta = RutaDelPrograma(Programa); });
    // The string's leading blank only parted it from the program's name on a command line.
    paso([&] { IdTarea = Arranca(ruta, linea.mid(1)); });
    if (paso.Salio()) return;
    if (IdTarea == 0) {
        operador::MsgBox("Opcion no Implementada!\rComuniquese con su proveedor de sistemas",
                         operador::vbOKOnly | operador::vbCritical, QStringLiteral("Atención"));
    }
}
