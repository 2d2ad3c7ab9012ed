#pragma once
// The business database's configuration table: one key at a time, and the values loaded once at
// session start.
#include <QString>

class DB_Dll;

// The key's value (" " when the key has no row, "" without a connection); ValorAux receives its
// auxiliary value. The key "THEME" reads "1" when missing or empty.
QString Cfg(const QString& Clave, QString& ValorAux);
// The same when the caller wants no auxiliary value, as most do.
QString Cfg(const QString& Clave);
// The same reading on any connection (the statistics database has its own table of keys); an
// error goes to the module's dialog under the routine's name.
QString LeeClaveDeConfiguracion(DB_Dll& Base, const QString& Clave, QString& ValorAux, const QString& Rutina);
// Loads the configuration values and the session's business unit; RutaApp ends in the separator.
void CargaConfiguracion(const QString& RutaApp);
