/*
 * Turns the diagnostic records an ODBC handle holds after a failed call into the program's Error
 * list. LeeRegistros walks the record numbers from 1 until SQLGetDiagRecW stops succeeding.
 * ErroresOdbc drops the class "01" warnings whenever a real error sits beside them.
 * NumeroAdoDesdeEstado maps each record's SQLSTATE to an ADO error number, either by exact code or
 * by its two-character class.
 */
#include "outside/ado/odbc/DiagnosticoOdbc.h"

#include "outside/ado/odbc/TextoOdbc.h"
#include "outside/platform/RuntimeError.h"

namespace ado::odbc {

// The checks run top to bottom, so the first match wins: "23000" gives IntegrityViolation, while
// "42000" matches none and falls through to ErrorsInCommand.
long NumeroAdoDesdeEstado(const QString& estado) {
    namespace e = plataforma::errnum;
    if (estado.startsWith("23")) return e::IntegrityViolation;
    if (estado == "22001") return e::DataOverflow;
    if (estado == "42S02") return e::NoSuchTable;
    if (estado == "HYT00" || estado == "HYT01") return e::Timeout;
    // The driver manager's own failures (no such driver or data source) are connection failures.
    if (estado.startsWith("08") || estado.startsWith("28") || estado.startsWith("IM")) return e::EFail;
    return e::ErrorsInCommand;
}

namespace {

struct Registro {
    QString estado;
    long nativo = 0;
    QString mensaje;
};

std::vector<Registro> LeeRegistros(SQLSMALLINT tipo, SQLHANDLE manejador) {
    std::vector<Registro> registros;
    for (SQLSMALLINT n = 1;; ++n) {
        SQLWCHAR estado[6] = {};
        SQLINTEGER nativo = 0;
        std::vector<SQLWCHAR> mensaje(1024);
        SQLSMALLINT largo = 0;
        SQLRETURN rc = SQLGetDiagRecW(tipo, manejador, n, estado, &nativo, mensaje.data(),
                                      static_cast<SQLSMALLINT>(mensaje.size()), &largo);
        // `largo` counts characters of the whole message, not those written. With 1024 units, a
        // 1500-character message gives `largo` 1500, so the buffer grows to 1501 to hold the
        // terminator.
        if (rc == SQL_SUCCESS_WITH_INFO && largo >= static_cast<SQLSMALLINT>(mensaje.size())) {
            // A longer message than the buffer: ask again with room for all of it.
            mensaje.assign(static_cast<size_t>(largo) + 1, 0);
            rc = SQLGetDiagRecW(tipo, manejador, n, estado, &nativo, mensaje.data(),
                                static_cast<SQLSMALLINT>(mensaje.size()), &largo);
        }
        // SQL_NO_DATA past the last record ends the loop, as does any other failure, so a handle
        // with no records yields an empty list.
        if (!SQL_SUCCEEDED(rc)) break;
        registros.push_back({DesdeW(estado, 5), static_cast<long>(nativo), DesdeW(mensaje.data())});
    }
    return registros;
}

}  // namespace

std::vector<Error> ErroresOdbc(SQLSMALLINT tipo, SQLHANDLE manejador, const QString& fuente) {
    std::vector<Registro> registros = LeeRegistros(tipo, manejador);
    bool hayErrores = false;
    // Becomes true as soon as any record has a class other than "01".
    for (const Registro& r : registros) hayErrores = hayErrores || !r.estado.startsWith("01");

    std::vector<Error> errores;
    for (const Registro& r : registros) {
        if (hayErrores && r.estado.startsWith("01")) continue;
        errores.push_back(Error{NumeroAdoDesdeEstado(r.estado), r.mensaje, r.nativo, r.estado, fuente});
    }
    if (errores.empty())
        errores.push_back(Error{plataforma::errnum::EFail,
                                "El controlador ODBC informó un error sin detalle.", 0, "HY000", fuente});
    return errores;
}

}  // namespace ado::odbc
