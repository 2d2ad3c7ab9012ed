#pragma once
// Values between the program and SQLite: parameters bound with the conversion their column
// asks for (dates to ISO text, 'True'/'False' to 1/0, numbers to a decimal column's scale), and
// columns read back with the type their declaration gives (dates, flags, money, padded fixed-size
// text).
#include "outside/ado/Engine.h"
#include "outside/ado/Lexico.h"
#include "outside/ado/Variant.h"

#include <QString>
#include <QStringView>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace ado::embebido {

// What a parameter's column asks of its value: a date the stored form, a flag 1 or 0, and a number
// written into a decimal or money column its scale (the server stores 19.6667 for 19.666666...).
struct Conversion {
    enum class Tipo : uint8_t { Ninguna, Fecha, Bit, Escala };
    Tipo tipo = Tipo::Ninguna;
    uint8_t escala = 0;
    bool operator==(Tipo t) const { return tipo == t; }
};

// `asigna`: the value is written into the column (INSERT, SET), not compared with it.
Conversion ConversionParaTipo(const QString& declarado, bool asigna);

// A date as the program writes it ("dd/mm/yy", "dd/mm/yyyy", with " hh:mm[:ss]") or as ISO
// text, into the stored form "yyyy-mm-dd hh:mm:ss"; empty when the text is no valid date.
QString FechaAlmacenada(QStringView texto);
QString FechaAlmacenada(const QDateTime& fecha);
// The stored form (or any form FechaAlmacenada takes) back as a date; invalid when it is none.
QDateTime FechaLeida(QStringView texto);

// SQLite's result code, or one of these when a text does not fit its datetime or bit column.
inline constexpr int kFechaNoValida = -1;
inline constexpr int kBitNoValido = -2;
// A text is bound as UTF-8 with its terminator, kept in `texto` and not copied by SQLite
// (SQLITE_STATIC): `texto` must stay as it is until the statement has run, and each parameter of
// a statement needs its own. Bound so, SQLite neither translates it from UTF-16 nor copies it
// again to read it as a C string (a CHECK's length(), datetime()).
int VinculaValor(sqlite3_stmt* st, int indice, const Variant& v, Conversion c, std::string& texto);
int VinculaLiteral(sqlite3_stmt* st, int indice, const Lexico& lex, const Token& t, Conversion c,
                   std::string& texto);

// How a result column reads back.
struct PlanColumna {
    enum class Lector : uint8_t { Libre, Texto, TextoFijo, Entero, Bit, Moneda, Doble, Fecha };
    ColumnInfo info;
    Lector lector = Lector::Libre;
};

std::vector<PlanColumna> PlanDeColumnas(sqlite3* db, sqlite3_stmt* st);
Variant LeeColumna(sqlite3_stmt* st, int indice, const PlanColumna& plan);
// Columns without a declared type (expressions) take their type from the values read.
void FijaTiposLibres(const std::vector<PlanColumna>& planes, ResultSet& rs);

}  // namespace ado::embebido
