// A scripted ODBC driver for the tests: each line of the statement text is one result of a
// batch, the way SQL Server returns a batch through its driver. It lets the tests drive the
// engine through results that the SQLite driver never produces (several results, a failure
// between them, informational messages, a failure while fetching).
//
//   FILAS 1,2,3            a result with one integer column "valor" and these rows
//   FILAS_ROTAS 1,2        the same, but fetching after the last row fails (22012)
//   CUENTA n               an action that touched n rows
//   NADA                   a statement with neither rows nor a count (SET ...)
//   SIN_DATOS n            execution answered "no data" with this row count (-1: none)
//   AVISO estado texto     an informational message and no count (PRINT)
//   ERROR estado nativo texto   a failed statement
//
// Connecting: when ODBC_GUION_CLAVE is set, only that password logs in (read from the connection
// text as the driver manager hands it over, a braced value undone); when ODBC_GUION_CONEXIONES
// names a file, every connection text received is appended to it, one per line.
#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

// One diagnostic record as SQLGetDiagRecW hands it out: five-character state, native number and
// message text, which always starts with "[Guion]".
struct Diagnostico {
    std::string estado;
    int nativo = 0;
    std::string texto;
};

// One result of a scripted batch, built from one line of the statement text by Interpreta.
struct Resultado {
    // What SQLExecDirectW or SQLMoreResults returns when this result becomes current: SQL_ERROR
    // for ERROR and for unknown orders, SQL_SUCCESS_WITH_INFO for AVISO, SQL_NO_DATA for
    // SIN_DATOS.
    SQLRETURN rc = SQL_SUCCESS;
    // Only FILAS and FILAS_ROTAS set this, and SQLNumResultCols then reports exactly one column.
    bool conColumnas = false;
    std::vector<long> filas;
    // When set, the fetch after the last row fails instead of answering SQL_NO_DATA.
    bool rompeAlFinal = false;
    // Stays -1 ("no count") unless CUENTA or SIN_DATOS gives a number, so a FILAS result reports
    // -1 through SQLRowCount.
    SQLLEN cuenta = -1;
    std::vector<Diagnostico> diagnosticos;
};

// The same struct stands behind every handle type; a connection uses only diagnostics, while a
// statement also uses the result fields below.
struct Manejador {
    SQLSMALLINT tipo = 0;
    std::vector<Diagnostico> diagnosticos;
    // sentencias
    std::vector<Resultado> resultados;
    // Index of the current result; once it reaches resultados.size() the statement has no current
    // result and most calls answer -1, 0 or SQL_NO_DATA.
    size_t actual = 0;
    // Index of the current row: -1 before the first SQLFetch, so the first fetch lands on row 0.
    long fila = -1;
    // Set by SQLGetData so that a second read of the same row's column answers SQL_NO_DATA, as a
    // column drained completely does.
    bool leido = false;
};

Manejador* M(SQLHANDLE h) {
    return static_cast<Manejador*>(h);
}

// Narrows wide text by keeping the low seven bits of each unit, so ASCII survives unchanged;
// SQL_NTS means the text runs to its terminator, otherwise largo counts units.
std::string Ancho(const SQLWCHAR* t, SQLINTEGER largo) {
    std::string s;
    if (!t) return s;
    for (SQLINTEGER i = 0; largo == SQL_NTS ? t[i] != 0 : i < largo; ++i) s += static_cast<char>(t[i] & 0x7f);
    return s;
}

// Copies at most unidades-1 characters and always terminates, e.g. "valor" into 4 units gives
// "val"; unidades counts wide units, not bytes.
void CopiaAncho(const std::string& s, SQLWCHAR* destino, SQLINTEGER unidades) {
    if (!destino || unidades <= 0) return;
    SQLINTEGER n = 0;
    for (; n < static_cast<SQLINTEGER>(s.size()) && n < unidades - 1; ++n)
        destino[n] = static_cast<SQLWCHAR>(s[n]);
    destino[n] = 0;
}

// Parses a comma-separated list of integers, skipping empty items: "1,,2" gives {1, 2} and ""
// gives an empty list.
std::vector<long> Numeros(const std::string& lista) {
    std::vector<long> v;
    size_t i = 0;
    while (i < lista.size()) {
        size_t coma = lista.find(',', i);
        if (coma == std::string::npos) coma = lista.size();
        if (coma > i) v.push_back(std::stol(lista.substr(i, coma - i)));
        i = coma + 1;
    }
    return v;
}

// Turns the script into one Resultado per non-empty line, in order; an empty text yields no
// results, so execution answers SQL_NO_DATA.
std::vector<Resultado> Interpreta(const std::string& texto) {
    std::vector<Resultado> resultados;
    size_t inicio = 0;
    while (inicio <= texto.size()) {
        size_t fin = texto.find('\n', inicio);
        if (fin == std::string::npos) fin = texto.size();
        std::string linea = texto.substr(inicio, fin - inicio);
        inicio = fin + 1;
        // Blank lines, including the one after a trailing newline, produce no result.
        if (linea.empty()) continue;
        size_t espacio = linea.find(' ');
        std::string orden = linea.substr(0, espacio);
        // A line with no space has an empty rest, which is fine for NADA and FILAS (no rows).
        std::string resto = espacio == std::string::npos ? "" : linea.substr(espacio + 1);
        Resultado r;
        if (orden == "FILAS" || orden == "FILAS_ROTAS") {
            r.conColumnas = true;
            r.filas = Numeros(resto);
            r.rompeAlFinal = orden == "FILAS_ROTAS";
        } else if (orden == "CUENTA") {
            r.cuenta = std::stol(resto);
        } else if (orden == "SIN_DATOS") {
            // The execution itself answers SQL_NO_DATA yet still carries a count, e.g. "SIN_DATOS
            // 0" reports 0 rows.
            r.rc = SQL_NO_DATA;
            r.cuenta = std::stol(resto);
        } else if (orden == "NADA") {
        } else if (orden == "AVISO" || orden == "ERROR") {
            // The state is the first word; for ERROR the native number follows, and the remainder
            // is the message, e.g. "ERROR 23000 2627 duplicada" gives 23000, 2627 and
            // "[Guion]duplicada".
            size_t e2 = resto.find(' ');
            Diagnostico d;
            d.estado = resto.substr(0, e2);
            std::string tras = resto.substr(e2 + 1);
            if (orden == "ERROR") {
                size_t e3 = tras.find(' ');
                d.nativo = std::stoi(tras.substr(0, e3));
                tras = tras.substr(e3 + 1);
            }
            d.texto = "[Guion]" + tras;
            r.rc = orden == "ERROR" ? SQL_ERROR : SQL_SUCCESS_WITH_INFO;
            r.diagnosticos.push_back(d);
        } else {
            r.rc = SQL_ERROR;
            // An unknown order becomes a failed statement rather than being skipped, so a typo in
            // a test script shows up as an error with the order's name.
            r.diagnosticos.push_back({"42000", 102, "[Guion]orden desconocida: " + orden});
        }
        resultados.push_back(r);
        if (fin == texto.size()) break;
    }
    return resultados;
}

// The value of `clave` (upper case) in an ODBC connection text: up to the next ";", or a braced
// value with "}}" standing for "}". Empty when missing.
std::string ValorDeConexion(const std::string& texto, const std::string& clave) {
    size_t i = 0;
    while (i < texto.size()) {
        const size_t igual = texto.find('=', i);
        if (igual == std::string::npos) break;
        std::string nombre = texto.substr(i, igual - i);
        // Keys are compared in upper case with surrounding spaces removed, so " pwd =x" matches
        // "PWD"; callers must pass clave in upper case.
        for (char& c : nombre) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        while (!nombre.empty() && nombre.front() == ' ') nombre.erase(0, 1);
        while (!nombre.empty() && nombre.back() == ' ') nombre.pop_back();
        std::string valor;
        size_t j = igual + 1;
        // Braced value: read up to the closing brace, with "}}" kept as one "}", e.g.
        // "PWD={a}}b;c}" yields "a}b;c", and the semicolon inside does not end it.
        if (j < texto.size() && texto[j] == '{') {
            for (++j; j < texto.size(); ++j) {
                if (texto[j] == '}') {
                    if (j + 1 < texto.size() && texto[j + 1] == '}') {
                        valor += '}';
                        ++j;
                        continue;
                    }
                    break;
                }
                valor += texto[j];
            }
            // After a braced value, the pair ends at the next ";" after the closing brace.
            j = texto.find(';', j);
        } else {
            const size_t fin = texto.find(';', j);
            valor = texto.substr(j, fin == std::string::npos ? std::string::npos : fin - j);
            j = fin;
        }
        // The first pair with a matching key wins; later duplicates are never looked at.
        if (nombre == clave) return valor;
        if (j == std::string::npos) break;
        i = j + 1;
    }
    return std::string();
}

// Makes resultados[actual] the current result: rewinds the row cursor, replaces the statement's
// diagnostics with that result's own, and returns its return code, or SQL_NO_DATA past the last
// result.
SQLRETURN Posiciona(Manejador* s) {
    s->fila = -1;
    s->leido = false;
    s->diagnosticos.clear();
    if (s->actual >= s->resultados.size()) return SQL_NO_DATA;
    const Resultado& r = s->resultados[s->actual];
    s->diagnosticos = r.diagnosticos;
    return r.rc;
}

}  // namespace

extern "C" {

// The parent handle is ignored; every handle is a fresh Manejador owned by the caller until
// SQLFreeHandle or SQLFreeStmt with SQL_DROP.
SQLRETURN SQL_API SQLAllocHandle(SQLSMALLINT tipo, SQLHANDLE, SQLHANDLE* salida) {
    auto* h = new Manejador;
    h->tipo = tipo;
    *salida = h;
    return SQL_SUCCESS;
}

SQLRETURN SQL_API SQLFreeHandle(SQLSMALLINT, SQLHANDLE h) {
    delete M(h);
    return SQL_SUCCESS;
}

SQLRETURN SQL_API SQLFreeStmt(SQLHSTMT h, SQLUSMALLINT opcion) {
    if (opcion == SQL_DROP) {
        delete M(h);
        return SQL_SUCCESS;
    }
    // Closing the cursor drops every result, so afterwards SQLMoreResults answers SQL_NO_DATA,
    // SQLNumResultCols 0 and SQLRowCount -1.
    if (opcion == SQL_CLOSE) M(h)->resultados.clear();
    return SQL_SUCCESS;
}

SQLRETURN SQL_API SQLSetEnvAttr(SQLHENV, SQLINTEGER, SQLPOINTER, SQLINTEGER) {
    return SQL_SUCCESS;
}
SQLRETURN SQL_API SQLSetConnectAttrW(SQLHDBC, SQLINTEGER, SQLPOINTER, SQLINTEGER) {
    return SQL_SUCCESS;
}
SQLRETURN SQL_API SQLSetStmtAttrW(SQLHSTMT, SQLINTEGER, SQLPOINTER, SQLINTEGER) {
    return SQL_SUCCESS;
}
// Every attribute query fails and leaves the handle's diagnostics as they were.
SQLRETURN SQL_API SQLGetStmtAttrW(SQLHSTMT, SQLINTEGER, SQLPOINTER, SQLINTEGER, SQLINTEGER*) {
    return SQL_ERROR;
}
SQLRETURN SQL_API SQLGetConnectAttrW(SQLHDBC, SQLINTEGER, SQLPOINTER, SQLINTEGER, SQLINTEGER*) {
    return SQL_ERROR;
}
SQLRETURN SQL_API SQLEndTran(SQLSMALLINT, SQLHANDLE, SQLSMALLINT) {
    return SQL_SUCCESS;
}
SQLRETURN SQL_API SQLDisconnect(SQLHDBC) {
    return SQL_SUCCESS;
}

SQLRETURN SQL_API SQLDriverConnectW(SQLHDBC h, SQLHWND, SQLWCHAR* entrada, SQLSMALLINT largoEntrada,
                                    SQLWCHAR* salida, SQLSMALLINT largo, SQLSMALLINT* largoSalida,
                                    SQLUSMALLINT) {
    const std::string texto = Ancho(entrada, largoEntrada);
    // Each connection text is appended as received, password included, so tests can check exactly
    // what the engine sent.
    if (const char* archivo = std::getenv("ODBC_GUION_CONEXIONES"))
        std::ofstream(archivo, std::ios::app) << texto << "\n";
    // With no ODBC_GUION_CLAVE in the environment any login succeeds; with it, the PWD value must
    // equal it exactly.
    if (const char* clave = std::getenv("ODBC_GUION_CLAVE");
        clave && ValorDeConexion(texto, "PWD") != clave) {
        // The failure is recorded on the connection handle itself, where SQLGetDiagRecW reads it.
        M(h)->diagnosticos = {{"28000", 18456, "[Guion]Login failed"}};
        return SQL_ERROR;
    }
    // The completed connection text handed back is always empty.
    CopiaAncho("", salida, largo);
    if (largoSalida) *largoSalida = 0;
    return SQL_SUCCESS;
}

SQLRETURN SQL_API SQLGetInfoW(SQLHDBC, SQLUSMALLINT tipo, SQLPOINTER valor, SQLSMALLINT largo,
                              SQLSMALLINT* largoSalida) {
    std::string texto;
    // Only the driver's ODBC version gets a value; any other information type answers an empty
    // string with success.
    if (tipo == SQL_DRIVER_ODBC_VER) texto = "03.00";
    if (valor && largo > 0) {
        std::memset(valor, 0, static_cast<size_t>(largo));
        // largo counts bytes here, so half of it is the room in wide units; the buffer is zeroed
        // first.
        CopiaAncho(texto, static_cast<SQLWCHAR*>(valor), largo / 2);
    }
    // The length reported is in bytes, two per character, e.g. 10 for "03.00".
    if (largoSalida) *largoSalida = static_cast<SQLSMALLINT>(texto.size() * 2);
    return SQL_SUCCESS;
}

SQLRETURN SQL_API SQLExecDirectW(SQLHSTMT h, SQLWCHAR* texto, SQLINTEGER largo) {
    Manejador* s = M(h);
    // A new execution throws away any results left from the previous one and starts at the first.
    s->resultados = Interpreta(Ancho(texto, largo));
    s->actual = 0;
    return Posiciona(s);
}

SQLRETURN SQL_API SQLMoreResults(SQLHSTMT h) {
    Manejador* s = M(h);
    // Once past the last result this stays put, so repeated calls keep answering SQL_NO_DATA
    // without advancing further.
    if (s->actual >= s->resultados.size()) return SQL_NO_DATA;
    // Moving onto the slot just past the last result makes Posiciona answer SQL_NO_DATA, e.g. with
    // two results the second call returns SQL_NO_DATA.
    ++s->actual;
    return Posiciona(s);
}

SQLRETURN SQL_API SQLNumResultCols(SQLHSTMT h, SQLSMALLINT* columnas) {
    Manejador* s = M(h);
    *columnas = s->actual < s->resultados.size() && s->resultados[s->actual].conColumnas ? 1 : 0;
    return SQL_SUCCESS;
}

SQLRETURN SQL_API SQLRowCount(SQLHSTMT h, SQLLEN* cuenta) {
    Manejador* s = M(h);
    *cuenta = s->actual < s->resultados.size() ? s->resultados[s->actual].cuenta : -1;
    return SQL_SUCCESS;
}

SQLRETURN SQL_API SQLDescribeColW(SQLHSTMT, SQLUSMALLINT, SQLWCHAR* nombre, SQLSMALLINT largo,
                                  SQLSMALLINT* largoNombre, SQLSMALLINT* tipo, SQLULEN* tamano,
                                  SQLSMALLINT* decimales, SQLSMALLINT* nulos) {
    // Every column is described the same way: an integer named "valor", width 10, no decimals, not
    // nullable; the column number is ignored.
    const std::string n = "valor";
    CopiaAncho(n, nombre, largo);
    if (largoNombre) *largoNombre = static_cast<SQLSMALLINT>(n.size());
    if (tipo) *tipo = SQL_INTEGER;
    if (tamano) *tamano = 10;
    if (decimales) *decimales = 0;
    if (nulos) *nulos = SQL_NO_NULLS;
    return SQL_SUCCESS;
}

SQLRETURN SQL_API SQLColAttributeW(SQLHSTMT, SQLUSMALLINT, SQLUSMALLINT, SQLPOINTER texto, SQLSMALLINT largo,
                                   SQLSMALLINT* largoTexto, SQLLEN* numero) {
    // Every attribute answers an empty text of length zero and the number 0; largo counts bytes.
    CopiaAncho("", static_cast<SQLWCHAR*>(texto), largo / 2);
    if (largoTexto) *largoTexto = 0;
    if (numero) *numero = 0;
    return SQL_SUCCESS;
}

SQLRETURN SQL_API SQLFetch(SQLHSTMT h) {
    Manejador* s = M(h);
    // Fetching with no current result is a failure, not SQL_NO_DATA.
    if (s->actual >= s->resultados.size()) return SQL_ERROR;
    const Resultado& r = s->resultados[s->actual];
    ++s->fila;
    s->leido = false;
    // Rows are served by index, e.g. for "FILAS_ROTAS 4,5" the first two fetches succeed on rows 0
    // and 1, and the third finds none.
    if (s->fila < static_cast<long>(r.filas.size())) return SQL_SUCCESS;
    // The failure replaces the statement's diagnostics, and the rows already fetched stay with the
    // caller.
    if (r.rompeAlFinal) {
        s->diagnosticos = {{"22012", 8134, "[Guion]Divide by zero error encountered."}};
        return SQL_ERROR;
    }
    return SQL_NO_DATA;
}

SQLRETURN SQL_API SQLGetData(SQLHSTMT h, SQLUSMALLINT, SQLSMALLINT tipoC, SQLPOINTER valor, SQLLEN,
                             SQLLEN* indicador) {
    Manejador* s = M(h);
    const Resultado& r = s->resultados[s->actual];
    // Only the first read of a row yields its value; the column number is ignored since there is
    // only one.
    if (s->leido) return SQL_NO_DATA;
    s->leido = true;
    const long v = r.filas[static_cast<size_t>(s->fila)];
    // Only 64-bit and 32-bit signed integer targets are served; any other C type fails.
    if (tipoC == SQL_C_SBIGINT)
        *static_cast<SQLBIGINT*>(valor) = v;
    else if (tipoC == SQL_C_SLONG)
        *static_cast<SQLINTEGER*>(valor) = static_cast<SQLINTEGER>(v);
    else
        return SQL_ERROR;
    *indicador = 0;
    return SQL_SUCCESS;
}

SQLRETURN SQL_API SQLGetDiagRecW(SQLSMALLINT, SQLHANDLE h, SQLSMALLINT numero, SQLWCHAR* estado,
                                 SQLINTEGER* nativo, SQLWCHAR* texto, SQLSMALLINT largo,
                                 SQLSMALLINT* largoTexto) {
    // Records are numbered from 1; a null handle, 0, or a number past the last record answers
    // SQL_NO_DATA.
    if (!h || numero < 1 || static_cast<size_t>(numero) > M(h)->diagnosticos.size()) return SQL_NO_DATA;
    const Diagnostico& d = M(h)->diagnosticos[static_cast<size_t>(numero - 1)];
    // Six units hold the five-character state plus its terminator.
    CopiaAncho(d.estado, estado, 6);
    if (nativo) *nativo = d.nativo;
    CopiaAncho(d.texto, texto, largo);
    // The full message length in characters is reported even when the buffer was too small to hold
    // all of it.
    if (largoTexto) *largoTexto = static_cast<SQLSMALLINT>(d.texto.size());
    return SQL_SUCCESS;
}

SQLRETURN SQL_API SQLGetDiagFieldW(SQLSMALLINT, SQLHANDLE h, SQLSMALLINT numero, SQLSMALLINT campo,
                                   SQLPOINTER valor, SQLSMALLINT, SQLSMALLINT*) {
    // Only the header field holding the record count is served; any other field or record number
    // answers SQL_NO_DATA.
    if (numero == 0 && campo == SQL_DIAG_NUMBER && h) {
        *static_cast<SQLINTEGER*>(valor) = static_cast<SQLINTEGER>(M(h)->diagnosticos.size());
        return SQL_SUCCESS;
    }
    return SQL_NO_DATA;
}

}  // extern "C"
