#pragma once
// A driver's diagnostic records as the provider errors the program reads.
#include "outside/ado/Error.h"

#include <sql.h>
#include <QString>
#include <vector>

namespace ado::odbc {

// The error number ADO reports for a SQLSTATE: by class, as the program tests them.
long NumeroAdoDesdeEstado(const QString& sqlState);

// The errors behind a call that returned SQL_ERROR. Informational records (class "01") are left
// out unless they are all the driver gave, and a failure with no record at all still yields one
// error, so that a failure is never taken for success.
std::vector<Error> ErroresOdbc(SQLSMALLINT tipoManejador, SQLHANDLE manejador, const QString& fuente);

}  // namespace ado::odbc
