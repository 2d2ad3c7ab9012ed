/*
 * Maps a column's ODBC type code, type name, size and decimal digits to an ADO type, defined size,
 * precision, scale and the way its values are read. The type name is checked first, so the money
 * types become currency whatever code the driver reports. After that, the code picks the entry,
 * and text and binary sizes pass through Largo.
 */
#include "outside/ado/odbc/TiposOdbc.h"

#include "outside/ado/Tipos.h"

#include <sqlext.h>
#include <sqlucode.h>
#include <QRegularExpression>

namespace ado::odbc {

namespace {

// SQL Server's time type as its drivers report it; the ODBC headers do not name it.
constexpr SQLSMALLINT kSqlSsTime2 = -154;
// These are the sizes used when a driver reports 0 or more than kLargoMaximo. Wide text types get
// the smaller one.
constexpr long kLargoMaximo = 2147483647L;
constexpr long kLargoMaximoAncho = 1073741823L;

// "money", "smallmoney", "int identity", "varchar(20)": the leading word, in lower case.
QString PalabraInicial(const QString& nombreTipo) {
    // The separator is whitespace or an opening parenthesis: "varchar(20)" gives "varchar" and
    // "int identity" gives "int".
    static const QRegularExpression separador(R"([\s(])");
    QString t = nombreTipo.trimmed().toLower();
    // With no separator, the whole trimmed lower-case name is the word.
    int corte = t.indexOf(separador);
    return corte < 0 ? t : t.left(corte);
}

// A zero or oversized length falls back to the default. For SQL_WVARCHAR, a size of 0 gives
// 1073741823, while 50 stays 50.
long Largo(SQLULEN tamano, long porDefecto) {
    return tamano == 0 || tamano > static_cast<SQLULEN>(kLargoMaximo) ? porDefecto
                                                                      : static_cast<long>(tamano);
}

}  // namespace

TipoOdbc TipoDesdeOdbc(SQLSMALLINT tipoSql, const QString& nombreTipo, SQLULEN tamano,
                       SQLSMALLINT decimales) {
    const QString palabra = PalabraInicial(nombreTipo);
    // This comes before the switch so money keeps its fixed size, precision and scale whatever
    // code the driver gives.
    if (palabra == "money") return {adCurrency, 8, 19, 4, Lectura::Moneda};
    if (palabra == "smallmoney") return {adCurrency, 4, 10, 4, Lectura::Moneda};

    switch (tipoSql) {
        case SQL_CHAR:
            return {adChar, Largo(tamano, kLargoMaximo), 0, 0, Lectura::Texto};
        case SQL_VARCHAR:
            return {adVarChar, Largo(tamano, kLargoMaximo), 0, 0, Lectura::Texto};
        case SQL_LONGVARCHAR:
            return {adLongVarChar, Largo(tamano, kLargoMaximo), 0, 0, Lectura::Texto};
        case SQL_WCHAR:
            return {adWChar, Largo(tamano, kLargoMaximoAncho), 0, 0, Lectura::Texto};
        case SQL_WVARCHAR:
            return {adVarWChar, Largo(tamano, kLargoMaximoAncho), 0, 0, Lectura::Texto};
        case SQL_WLONGVARCHAR:
            return {adLongVarWChar, Largo(tamano, kLargoMaximoAncho), 0, 0, Lectura::Texto};
        case SQL_INTEGER:
            return {adInteger, 4, 10, 0, Lectura::Entero};
        case SQL_SMALLINT:
            return {adSmallInt, 2, 5, 0, Lectura::Entero};
        case SQL_TINYINT:
            return {adUnsignedTinyInt, 1, 3, 0, Lectura::Entero};
        case SQL_BIGINT:
            return {adBigInt, 8, 19, 0, Lectura::Entero};
        case SQL_BIT:
            return {adBoolean, 2, 0, 0, Lectura::Bit};
        case SQL_FLOAT:
        case SQL_DOUBLE:
            return {adDouble, 8, 15, 0, Lectura::Doble};
        case SQL_REAL:
            return {adSingle, 4, 7, 0, Lectura::Doble};
        case SQL_NUMERIC:
        case SQL_DECIMAL:
            // Precision is capped at 38, so a size of 50 gives 38. The decimal digits become the
            // scale.
            return {adNumeric, 19, static_cast<int>(tamano > 38 ? 38 : tamano), decimales, Lectura::Decimal};
        case SQL_TIMESTAMP:
        case SQL_TYPE_TIMESTAMP:
            return {adDBTimeStamp, 16, 23, 3, Lectura::FechaHora};
        case SQL_DATE:
        case SQL_TYPE_DATE:
            return {adDBDate, 3, 10, 0, Lectura::Fecha};
        case SQL_TIME:
        case SQL_TYPE_TIME:
        // SQL Server's time type is read as time as well.
        case kSqlSsTime2:
            return {adDBTime, 5, 8, 0, Lectura::Hora};
        case SQL_GUID:
            return {adGUID, 16, 0, 0, Lectura::Guid};
        case SQL_BINARY:
            return {adBinary, Largo(tamano, kLargoMaximo), 0, 0, Lectura::Binario};
        case SQL_VARBINARY:
            return {adVarBinary, Largo(tamano, kLargoMaximo), 0, 0, Lectura::Binario};
        case SQL_LONGVARBINARY:
            return {adLongVarBinary, Largo(tamano, kLargoMaximo), 0, 0, Lectura::Binario};
        default:
            // Types the program never declares (xml, sql_variant ...) still read, as text.
            return {adVarChar, Largo(tamano, kLargoMaximo), 0, 0, Lectura::Texto};
    }
}

}  // namespace ado::odbc
