#pragma once
// The server engines: SQL Server through FreeTDS and Oracle through the driver named in a
// setting, both over unixODBC. The text goes to the server as written.
#include "outside/ado/Engine.h"

namespace ado::odbc {

enum class Dialecto { SqlServer, Oracle };

// `cadenaOdbc` is a complete ODBC connection string (DRIVER=...;...). `alConectar` holds
// statements run right after connecting (one per line; empty for none). `proveedor` is the name
// the connection reports as its Provider.
std::unique_ptr<Engine> CreaMotorOdbc(const QString& cadenaOdbc, Dialecto dialecto, const QString& alConectar,
                                      const QString& proveedor);

}  // namespace ado::odbc
