#pragma once
// The program's own settings: values an installation may change without a new build (engine
// folders, ODBC driver names, the logins that used to be built in). Read from an INI file of our
// own (the path in DEPOSITO_AJUSTES, else "deposito.ini" in the per-user folder); every key has
// a default in code.
#include <QString>
#include <QStringList>

namespace plataforma {

// The value of "Section/Key" as written in the file (UTF-8, "[Section]" then "Key=value"), blanks
// around it dropped and nothing else interpreted; `defecto` when the file or the key is missing.
QString Ajuste(const QString& clave, const QString& defecto);
// Sets a value for this process only (tests, the demo).
void FijaAjuste(const QString& clave, const QString& valor);
void RestableceAjustes();

// A setting that holds a comma-separated list: its entries, trimmed, blank ones left out.
QStringList ListaDeAjuste(const QString& clave);
// Whether a name is one of a setting's list, without regard to case.
bool EstaEnAjuste(const QString& clave, const QString& nombre);
QString ArchivoAjustes();

// The installation's settings, which only an administrator can write: "/etc/deposito/deposito.ini",
// in the same form. The security switches (the programs exempt from row security or from the
// login row) are read from here alone: neither the operator's own file, nor a value set for the
// process, nor the environment can change them.
QString AjusteDeSistema(const QString& clave, const QString& defecto);
bool EstaEnAjusteDeSistema(const QString& clave, const QString& nombre);
QString ArchivoAjustesSistema();
// Points the installation's file elsewhere (tests); an empty path goes back to the real one.
void FijaArchivoAjustesSistema(const QString& ruta);

}  // namespace plataforma
