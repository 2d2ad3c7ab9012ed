#pragma once
// How an ODBC column type reads as an ADO field: type code, DefinedSize, precision and scale,
// and the form in which its values are fetched.
#include <sql.h>
#include <QString>

namespace ado::odbc {

enum class Lectura { Texto, Entero, Doble, Decimal, Moneda, Bit, FechaHora, Fecha, Hora, Binario, Guid };

struct TipoOdbc {
    int tipo = 200;
    long tamano = 0;
    int precision = 0;
    int escala = 0;
    Lectura lectura = Lectura::Texto;
};

// `nombreTipo` is the data source's own type name (SQL_DESC_TYPE_NAME or TYPE_NAME): SQL
// Server's money types arrive as decimals and are told apart only by it.
TipoOdbc TipoDesdeOdbc(SQLSMALLINT tipoSql, const QString& nombreTipo, SQLULEN tamano, SQLSMALLINT decimales);

}  // namespace ado::odbc
