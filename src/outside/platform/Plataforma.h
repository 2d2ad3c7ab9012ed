#pragma once
// What the program asks of the machine it runs on: folders, names, the clock and the end of the
// process. Everything goes through here so that tests can point it at a temporary folder, a fixed
// day and an observable end.
#include <QDateTime>
#include <QString>
#include <functional>

namespace plataforma {

// The program folder (no trailing separator): where the executable lives unless the setting
// "Programa/Carpeta" names another (an installed program's folder may be read-only).
QString CarpetaPrograma();
void FijaCarpetaPrograma(const QString& carpeta);

// A per-user folder where the program may always write (logs, its own settings): "deposito" in
// the user's data folder (XDG_DATA_HOME, else ~/.local/share), made as CreaCarpetaPrivada makes it.
QString CarpetaSistemaUsuario();

// Makes the folder and whatever of its path is missing, each for its user alone (0700) whatever
// the umask, as the XDG base-directory rules ask of the folders a program makes in the user's
// data folder; a folder that exists keeps its mode. False when it is not a folder afterwards.
bool CreaCarpetaPrivada(const QString& carpeta);

QString NombreEquipo();
QString NombreUsuario();
void FijaNombres(const QString& equipo, const QString& usuario);

// The running program's name without folder or extension, and its title.
QString NombreEjecutable();
QString TituloAplicacion();
void FijaNombreEjecutable(const QString& nombre);

// The program's folder separator, the one AgregaBarra adds.
QChar Separador();

QDateTime Ahora();
QDate Hoy();
// Freezes the clock; an invalid value lets it run again.
void FijaAhora(const QDateTime& momento);

// An environment variable, empty when unset.
QString Entorno(const char* nombre);

// Tells a test that started the program which main window is up: the window's name goes into the
// file that DEPOSITO_AVISO_VENTANA names (nothing when it is unset), once the window shows.
void AvisaVentanaPrincipal(const QString& nombre);

// Ending the process goes through here so that a test observes it instead of dying.
class ProcesoTerminado : public std::exception {
  public:
    explicit ProcesoTerminado(int c) : codigo(c) {}
    const char* what() const noexcept override { return "process ended"; }
    int codigo;
};
[[noreturn]] void TerminaProceso(int codigo);
// The handler must not return (it throws or exits); by default the process exits.
void FijaFinProceso(std::function<void(int)> handler);

// Back to the machine's own values (tests call it between cases).
void Restablece();

}  // namespace plataforma
