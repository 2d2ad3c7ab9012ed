/*
 * Turns each Variant into a C value held in a byte buffer and binds it to the matching "?" mark
 * with SQLBindParameter. Prepara picks the C type, SQL type, column size and decimal digits for
 * the value's kind, and fills the buffer and its length indicator. Enlaza numbers the marks from 1
 * and stores each buffer in the object's deque before binding it. It stops at the first bind the
 * driver refuses, and the buffers must still be alive when the statement executes.
 */
#include "outside/ado/odbc/ParametrosOdbc.h"

#include "outside/ado/odbc/DiagnosticoOdbc.h"
#include "outside/ado/odbc/TextoOdbc.h"

#include <cstring>
#include <limits>

namespace ado::odbc {

namespace {

// Longer texts than this go as long text: SQL Server's nvarchar stops at 4000 characters.
constexpr qsizetype kTextoCorto = 4000;

// The arguments SQLBindParameter takes besides the buffer. The defaults describe a one-character
// varchar, which is what the fall-through return of Prepara yields.
struct Enlace {
    SQLSMALLINT tipoC = SQL_C_CHAR;
    SQLSMALLINT tipoSql = SQL_VARCHAR;
    SQLULEN tamano = 1;
    SQLSMALLINT decimales = 0;
};

template <typename T>
void Copia(std::vector<char>& datos, const T& valor) {
    // The buffer is exactly one value long, and Enlaza passes that size as the buffer length.
    datos.resize(sizeof(T));
    std::memcpy(datos.data(), &valor, sizeof(T));
}

void CopiaTexto(std::vector<char>& datos, SQLLEN& indicador, const QString& texto) {
    // Lengths are in bytes. The extra zero unit at the end is left out of the indicator: "abc"
    // gives 6 data bytes, an 8-byte buffer and an indicator of 6.
    const size_t bytes = static_cast<size_t>(texto.size()) * sizeof(SQLWCHAR);
    datos.assign(bytes + sizeof(SQLWCHAR), 0);
    std::memcpy(datos.data(), texto.utf16(), bytes);
    indicador = static_cast<SQLLEN>(bytes);
}

Enlace Prepara(const Variant& v, std::vector<char>& datos, SQLLEN& indicador) {
    indicador = 0;
    switch (v.tipo()) {
        case Variant::Tipo::Empty:
        case Variant::Tipo::Null:
            datos.assign(1, 0);
            indicador = SQL_NULL_DATA;
            return {SQL_C_CHAR, SQL_VARCHAR, 1, 0};
        case Variant::Tipo::Boolean:
            Copia(datos, static_cast<unsigned char>(v.ToBool() ? 1 : 0));
            return {SQL_C_BIT, SQL_BIT, 1, 0};
        case Variant::Tipo::Integer: {
            const int64_t n = v.ToInt64();
            // A value that fits in 32 bits goes as INTEGER with size 10. Anything wider, such as
            // 3000000000, goes as BIGINT with size 19.
            if (n >= std::numeric_limits<SQLINTEGER>::min() && n <= std::numeric_limits<SQLINTEGER>::max()) {
                Copia(datos, static_cast<SQLINTEGER>(n));
                return {SQL_C_SLONG, SQL_INTEGER, 10, 0};
            }
            Copia(datos, static_cast<SQLBIGINT>(n));
            return {SQL_C_SBIGINT, SQL_BIGINT, 19, 0};
        }
        case Variant::Tipo::Double:
            Copia(datos, static_cast<SQLDOUBLE>(v.ToDouble()));
            return {SQL_C_DOUBLE, SQL_DOUBLE, 15, 0};
        case Variant::Tipo::Currency:
            // As exact decimal text: no binary fraction ever touches a money value.
            CopiaTexto(datos, indicador, v.ToCurrency().ToString());
            // Declared as a decimal with precision 19 and scale 4.
            return {SQL_C_WCHAR, SQL_DECIMAL, 19, 4};
        case Variant::Tipo::Text: {
            const QString texto = v.ToText();
            CopiaTexto(datos, indicador, texto);
            // Text of 4001 characters is sent as long wide text. The size is at least 1, so empty
            // text still declares a column of size 1.
            const bool largo = texto.size() > kTextoCorto;
            return {SQL_C_WCHAR, static_cast<SQLSMALLINT>(largo ? SQL_WLONGVARCHAR : SQL_WVARCHAR),
                    static_cast<SQLULEN>(std::max<qsizetype>(texto.size(), 1)), 0};
        }
        case Variant::Tipo::Date: {
            const QDateTime f = v.ToDate();
            // An invalid date is sent as Null, the same way as Empty and Null.
            if (!f.isValid()) {
                datos.assign(1, 0);
                indicador = SQL_NULL_DATA;
                return {SQL_C_CHAR, SQL_VARCHAR, 1, 0};
            }
            SQL_TIMESTAMP_STRUCT ts{};
            ts.year = static_cast<SQLSMALLINT>(f.date().year());
            ts.month = static_cast<SQLUSMALLINT>(f.date().month());
            ts.day = static_cast<SQLUSMALLINT>(f.date().day());
            ts.hour = static_cast<SQLUSMALLINT>(f.time().hour());
            ts.minute = static_cast<SQLUSMALLINT>(f.time().minute());
            ts.second = static_cast<SQLUSMALLINT>(f.time().second());
            // Milliseconds are scaled to the nanoseconds ODBC's fraction holds, so 250 ms becomes
            // 250000000. That is why it is declared with size 23 and 3 decimals.
            ts.fraction = static_cast<SQLUINTEGER>(f.time().msec()) * 1000000u;
            Copia(datos, ts);
            return {SQL_C_TYPE_TIMESTAMP, SQL_TYPE_TIMESTAMP, 23, 3};
        }
    }
    return {};
}

}  // namespace

bool ParametrosOdbc::Enlaza(SQLHSTMT sentencia, const std::vector<Variant>& valores, const QString& fuente,
                            std::vector<Error>& errores) {
    SQLUSMALLINT numero = 0;
    for (const Variant& v : valores) {
        ++numero;
        // The buffer is added before binding. A deque's emplace_back never moves existing
        // elements, so addresses given to the driver for earlier marks stay valid.
        Buffer& b = buffers_.emplace_back();
        const Enlace e = Prepara(v, b.datos, b.indicador);
        SQLRETURN rc =
            SQLBindParameter(sentencia, numero, SQL_PARAM_INPUT, e.tipoC, e.tipoSql, e.tamano, e.decimales,
                             b.datos.data(), static_cast<SQLLEN>(b.datos.size()), &b.indicador);
        if (!SQL_SUCCEEDED(rc)) {
            auto errs = ErroresOdbc(SQL_HANDLE_STMT, sentencia, fuente);
            errores.insert(errores.end(), errs.begin(), errs.end());
            // The buffers added so far stay in buffers_ after a refusal.
            return false;
        }
    }
    return true;
}

}  // namespace ado::odbc
