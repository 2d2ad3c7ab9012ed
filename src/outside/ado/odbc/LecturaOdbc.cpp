/*
 * Reads the result of an executed ODBC statement into a ResultSet. LeeResultado first describes
 * every column, turning its SQL type, type name, size and scale into a TipoOdbc through
 * TipoDesdeOdbc. It then fetches row by row and reads each cell in column order with LeeCelda,
 * which picks a reader by the type's Lectura. Text, GUID, decimal and binary values come in pieces
 * through LeeTrozos, and fixed-size values come through LeeFijo. Any failed describe, fetch or
 * cell read appends the driver's diagnostics to `errores` and stops reading.
 */
#include "outside/ado/odbc/LecturaOdbc.h"

#include "outside/ado/odbc/DiagnosticoOdbc.h"
#include "outside/ado/odbc/TextoOdbc.h"
#include "outside/ado/odbc/TiposOdbc.h"

#include <cmath>

namespace ado::odbc {

namespace {

constexpr size_t kTrozo = 4096;  // 16-bit units or bytes fetched per SQLGetData call

// A value read from a column: a value, Null, or a failed read.
struct Celda {
    Variant valor = Variant::Null();
    bool fallo = false;
};

// `bytes` is in bytes, so it is divided by the unit size and capped at 511, which keeps the
// terminator's slot even when the driver reports more than it wrote. A failed call gives an empty
// string.
QString AtributoTexto(SQLHSTMT sentencia, SQLUSMALLINT columna, SQLUSMALLINT campo) {
    SQLWCHAR buffer[512] = {};
    SQLSMALLINT bytes = 0;
    SQLRETURN rc = SQLColAttributeW(sentencia, columna, campo, buffer, sizeof(buffer), &bytes, nullptr);
    if (!SQL_SUCCEEDED(rc)) return QString();
    qsizetype unidades = std::min<qsizetype>(bytes / static_cast<qsizetype>(sizeof(SQLWCHAR)), 511);
    return DesdeW(buffer, unidades < 0 ? 0 : unidades);
}

// Long values come in pieces: SQLGetData reports truncation (01004) until the last piece.
// Returns false when the read failed; `nulo` tells a Null apart from an empty value.
bool LeeTrozos(SQLHSTMT sentencia, SQLUSMALLINT columna, bool ancho, QByteArray& datos, bool& nulo) {
    const SQLSMALLINT tipoC = ancho ? SQL_C_WCHAR : SQL_C_BINARY;
    // Each wide piece ends with one SQLWCHAR terminator that is not data, and binary pieces have
    // none. So a 4096-unit piece holds 4096 characters of text but is sized in bytes.
    const SQLLEN terminador = ancho ? static_cast<SQLLEN>(sizeof(SQLWCHAR)) : 0;
    std::vector<char> buffer(kTrozo * (ancho ? sizeof(SQLWCHAR) : 1));
    const SQLLEN capacidad = static_cast<SQLLEN>(buffer.size());
    nulo = false;
    for (;;) {
        SQLLEN indicador = 0;
        SQLRETURN rc = SQLGetData(sentencia, columna, tipoC, buffer.data(), capacidad, &indicador);
        if (rc == SQL_NO_DATA) return true;
        if (!SQL_SUCCEEDED(rc)) return false;
        if (indicador == SQL_NULL_DATA) {
            nulo = true;
            return true;
        }
        // A piece is complete when the indicator gives the remaining length and that length fits
        // beside the terminator; otherwise the whole buffer, less the terminator, is data. For
        // example, a 10000-byte binary value comes as 4096, 4096, then 1808 bytes, and the last
        // piece ends the loop.
        const bool completo = indicador != SQL_NO_TOTAL && indicador <= capacidad - terminador;
        datos.append(buffer.data(), completo ? indicador : capacidad - terminador);
        // SQL_SUCCESS_WITH_INFO with a full buffer means truncation, so the loop asks for the next
        // piece.
        if (rc == SQL_SUCCESS || completo) return true;
    }
}

// Fixed-size C types fill `valor` in one call, so `tipoC` must describe a value of exactly
// sizeof(T) bytes. `nulo` is written only when the call succeeds.
template <typename T>
bool LeeFijo(SQLHSTMT sentencia, SQLUSMALLINT columna, SQLSMALLINT tipoC, T& valor, bool& nulo) {
    SQLLEN indicador = 0;
    SQLRETURN rc = SQLGetData(sentencia, columna, tipoC, &valor, sizeof(T), &indicador);
    if (!SQL_SUCCEEDED(rc)) return false;
    nulo = indicador == SQL_NULL_DATA;
    return true;
}

// The bytes are the UTF-16 units SQL_C_WCHAR delivered; an odd trailing byte is dropped by the
// integer division.
QString TextoDeBytes(const QByteArray& datos) {
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(datos.constData()),
                              datos.size() / static_cast<qsizetype>(sizeof(SQLWCHAR)));
}

// Exact decimals with up to four places are money-like and keep their exactness as Currency,
// as long as they fit in it; anything else reads as a double.
Variant DecimalDesdeTexto(const QString& texto, int escala, bool siempreMoneda) {
    // The double both tests the range and serves as the fallback, so magnitudes at or above 9.0e14
    // read as double even from a money column. For example, "12.34" at scale 2 reads as Currency
    // parsed from the text, while at scale 6 it reads as the double 12.34.
    const double doble = texto.trimmed().toDouble();
    const bool cabe = std::fabs(doble) < 9.0e14;
    if ((siempreMoneda || escala <= 4) && cabe) {
        if (auto c = Currency::FromText(texto)) return Variant(*c);
        return Variant(Currency::FromDouble(doble));
    }
    return Variant(doble);
}

// Reads one cell of the current row by `tipo.lectura`. A failed read yields Null with `fallo` set,
// so the caller can tell it apart from a real Null.
Celda LeeCelda(SQLHSTMT sentencia, SQLUSMALLINT columna, const TipoOdbc& tipo) {
    Celda celda;
    bool nulo = false;
    bool ok = true;
    switch (tipo.lectura) {
        case Lectura::Texto:
        case Lectura::Guid:
        case Lectura::Decimal:
        case Lectura::Moneda: {
            QByteArray datos;
            ok = LeeTrozos(sentencia, columna, true, datos, nulo);
            if (!ok || nulo) break;
            QString texto = TextoDeBytes(datos);
            if (tipo.lectura == Lectura::Decimal || tipo.lectura == Lectura::Moneda)
                celda.valor = DecimalDesdeTexto(texto, tipo.escala, tipo.lectura == Lectura::Moneda);
            else if (tipo.lectura == Lectura::Guid && !texto.startsWith('{'))
                celda.valor = Variant("{" + texto.toUpper() + "}");  // the form ADO gives a GUID
            else
                celda.valor = Variant(texto);
            break;
        }
        case Lectura::Binario: {
            QByteArray datos;
            ok = LeeTrozos(sentencia, columna, false, datos, nulo);
            // Binary reads back as upper-case hex text, two characters per byte: bytes 0x0A 0xFF
            // give "0AFF".
            if (ok && !nulo) celda.valor = Variant(QString::fromLatin1(datos.toHex().toUpper()));
            break;
        }
        case Lectura::Entero: {
            SQLBIGINT v = 0;
            ok = LeeFijo(sentencia, columna, SQL_C_SBIGINT, v, nulo);
            if (ok && !nulo) celda.valor = Variant(static_cast<long long>(v));
            break;
        }
        case Lectura::Doble: {
            SQLDOUBLE v = 0;
            ok = LeeFijo(sentencia, columna, SQL_C_DOUBLE, v, nulo);
            if (ok && !nulo) celda.valor = Variant(static_cast<double>(v));
            break;
        }
        case Lectura::Bit: {
            unsigned char v = 0;
            ok = LeeFijo(sentencia, columna, SQL_C_BIT, v, nulo);
            if (ok && !nulo) celda.valor = Variant(v != 0);
            break;
        }
        case Lectura::FechaHora: {
            SQL_TIMESTAMP_STRUCT v{};
            ok = LeeFijo(sentencia, columna, SQL_C_TYPE_TIMESTAMP, v, nulo);
            // ODBC fractions are nanoseconds, and dividing by 1000000 keeps whole milliseconds, so
            // 123456789 becomes 123 ms.
            if (ok && !nulo)
                celda.valor = Variant(
                    QDateTime(QDate(v.year, v.month, v.day),
                              QTime(v.hour, v.minute, v.second, static_cast<int>(v.fraction / 1000000))));
            break;
        }
        case Lectura::Fecha: {
            SQL_DATE_STRUCT v{};
            ok = LeeFijo(sentencia, columna, SQL_C_TYPE_DATE, v, nulo);
            if (ok && !nulo) celda.valor = Variant(QDate(v.year, v.month, v.day));
            break;
        }
        case Lectura::Hora: {
            // A time of day is a date on day zero, as the program's dates count days.
            SQL_TIME_STRUCT v{};
            ok = LeeFijo(sentencia, columna, SQL_C_TYPE_TIME, v, nulo);
            if (ok && !nulo)
                celda.valor = Variant(QDateTime(QDate(1899, 12, 30), QTime(v.hour, v.minute, v.second)));
            break;
        }
    }
    celda.fallo = !ok;
    // Whatever was partly built is discarded, so a failed cell is Null.
    if (!ok) celda.valor = Variant::Null();
    return celda;
}

}  // namespace

// Column metadata is read before any fetch. A failed describe returns an empty ResultSet, while a
// failed fetch or cell keeps the rows already read.
ResultSet LeeResultado(SQLHSTMT sentencia, SQLSMALLINT columnas, const QString& fuente,
                       std::vector<Error>& errores) {
    ResultSet resultado;
    std::vector<TipoOdbc> tipos;
    for (SQLUSMALLINT c = 1; c <= static_cast<SQLUSMALLINT>(columnas); ++c) {
        SQLWCHAR nombre[512] = {};
        SQLSMALLINT largoNombre = 0, tipoSql = 0, decimales = 0, admiteNulos = SQL_NULLABLE_UNKNOWN;
        SQLULEN tamano = 0;
        // A name longer than the 512-unit buffer is cut there, and `largoNombre` can then exceed
        // it, hence the cap at 511 below.
        SQLRETURN rc = SQLDescribeColW(sentencia, c, nombre, 512, &largoNombre, &tipoSql, &tamano, &decimales,
                                       &admiteNulos);
        if (!SQL_SUCCEEDED(rc)) {
            auto e = ErroresOdbc(SQL_HANDLE_STMT, sentencia, fuente);
            errores.insert(errores.end(), e.begin(), e.end());
            return ResultSet{};
        }
        TipoOdbc tipo =
            TipoDesdeOdbc(tipoSql, AtributoTexto(sentencia, c, SQL_DESC_TYPE_NAME), tamano, decimales);
        ColumnInfo info;
        info.Name = DesdeW(nombre, std::min<qsizetype>(largoNombre, 511));
        info.Type = tipo.tipo;
        info.DefinedSize = tipo.tamano;
        info.Precision = tipo.precision;
        info.NumericScale = tipo.escala;
        info.BaseTable = AtributoTexto(sentencia, c, SQL_DESC_BASE_TABLE_NAME);
        info.BaseColumn = AtributoTexto(sentencia, c, SQL_DESC_BASE_COLUMN_NAME);
        // SQL_NULLABLE_UNKNOWN counts as nullable; only SQL_NO_NULLS does not.
        info.Nullable = admiteNulos != SQL_NO_NULLS;
        resultado.Columns.push_back(info);
        tipos.push_back(tipo);
    }

    for (;;) {
        SQLRETURN rc = SQLFetch(sentencia);
        if (rc == SQL_NO_DATA) break;
        if (!SQL_SUCCEEDED(rc)) {
            auto e = ErroresOdbc(SQL_HANDLE_STMT, sentencia, fuente);
            errores.insert(errores.end(), e.begin(), e.end());
            break;
        }
        std::vector<Variant> fila;
        fila.reserve(tipos.size());
        bool fallo = false;
        // Cells are read from column 1 upward, the order SQLGetData is generally called in, and
        // reading stops at the first failed cell.
        for (size_t i = 0; i < tipos.size() && !fallo; ++i) {
            Celda celda = LeeCelda(sentencia, static_cast<SQLUSMALLINT>(i + 1), tipos[i]);
            fallo = celda.fallo;
            fila.push_back(celda.valor);
        }
        if (fallo) {
            // A value the driver cannot give: the error is reported and the rest of this
            // result is left unread rather than shown half right.
            auto e = ErroresOdbc(SQL_HANDLE_STMT, sentencia, fuente);
            errores.insert(errores.end(), e.begin(), e.end());
            break;
        }
        resultado.Rows.push_back(std::move(fila));
    }
    return resultado;
}

// Reads one text column of the current row; a Null and a failed read both give nullopt.
std::optional<QString> LeeTextoColumna(SQLHSTMT sentencia, SQLUSMALLINT columna) {
    QByteArray datos;
    bool nulo = false;
    if (!LeeTrozos(sentencia, columna, true, datos, nulo) || nulo) return std::nullopt;
    return TextoDeBytes(datos);
}

// Reads a 32-bit integer column; a Null and a failed read both give `porDefecto`.
long LeeEnteroColumna(SQLHSTMT sentencia, SQLUSMALLINT columna, long porDefecto) {
    SQLINTEGER v = 0;
    bool nulo = false;
    if (!LeeFijo(sentencia, columna, SQL_C_SLONG, v, nulo) || nulo) return porDefecto;
    return static_cast<long>(v);
}

}  // namespace ado::odbc
