#pragma once
// Session start: the session command line, the workstation's INI settings, the main and the
// statistics connections, and what later work relies on (report text, lookup settings, query
// masks, configuration values, the login row).
#include <QString>
#include <optional>

// Starts the session, or refreshes it when gDB is already open (a second main form). LineaComando
// empty means the process's command line; UsarIni lets a blank line come from the INI's
// connection section; CadenaOracle receives the Oracle connection text a "#" server asks for.
// Ends the process when the main connection stays closed. An unexpected error is told to the
// operator and stops the start: the result is false, and the caller must not go on as if a
// session had started.
bool IniciaSesion(bool UsarIni, const QString& LineaComando, QString& CadenaOracle, long lCursor);

// The server name without a leading part up to "/" and without a ":" port: "ALIAS/SRV01:1433" is "SRV01".
QString NormalizaServidor(const QString& Servidor);

// The session string's values: items "key=value;" in any order, keys without regard to letter
// case, blanks around keys and values ignored; the value runs to the item's end and may itself
// hold "=". Keys absent from the line are absent here.
struct ParametrosSesion {
    std::optional<QString> ParametroAdicional;
    std::optional<QString> Menu;
    std::optional<QString> Servidor;
    std::optional<QString> BaseDatos;
    std::optional<QString> Usuario;
    std::optional<QString> Password;
    std::optional<QString> UsuarioLogeado;
    std::optional<QString> Caja;
};
ParametrosSesion LeeLineaSesion(const QString& Linea);
// The connection values of the workstation's section of the family's INI file, for a session
// started without a command line when the caller allows it.
ParametrosSesion LeeConexionIni();
// One key's value (the first item that has it), or nothing when no item has that key.
std::optional<QString> ValorDeSesion(const QString& Linea, const QString& Clave);
