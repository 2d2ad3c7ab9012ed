#pragma once
// The SQL text of the lookups, without windows: the statement a lookup runs, the conditions the
// search keys add, and the checks that keep operator text and configuration names from changing
// what a statement does.
#include <QString>
#include <QStringList>

namespace consultas {

// Whether the text is a statement rather than a table name: the word SELECT stands in it as a
// whole word, so a table named V_SELECCION is still a table.
bool EsSentencia(const QString& SQL);

// The row limit of a built lookup: the number "TopConsArt" begins with, rounded half to even;
// 1000 when that is 0 (a missing, empty or non-numeric key included).
long LimiteDeFilas(const QString& TopConsArt);

// A condition longer than one character that does not begin with "(" comes back as " (" & it &
// ") "; any other comes back as it is.
QString EnvuelveCondicion(const QString& Where);

// Typed text as a LIKE literal: the pattern's own wildcards (%, _ and [) escaped so that they
// match themselves, then `Comodines` turned into "%" (the blanks or asterisks the operator types
// on purpose), "%" added in front when `Contiene`, "%" at the end, and the whole quoted by the
// literal helper. "O'Brien" finds O'Brien and never breaks the statement.
QString LiteralLike(const QString& Texto, bool Contiene, const QString& Comodines = QString());

// A lookup statement cut before its tail: the ORDER BY (and, when `ConGrupo`, the GROUP BY)
// that stands at the statement's own level, read through the SQL token cursor, so that the words
// inside a literal (what an earlier search wrote), a bracketed name, a comment or a subquery never
// cut it. `Base` keeps the blanks in front of the tail. A statement without one is all base.
struct PartesSentencia {
    QString Base;
    QString Cola;
};
PartesSentencia SeparaCola(const QString& SQL, bool ConGrupo = true);

// What a lookup window keeps between its server searches: the base and the tail worked out once
// from the statement it was given; every search adds its condition to the base and keeps the
// tail. `Sentencia` is the statement the last search made: a window statement that is another
// one (a new load, "Nueva Busqueda") is cut anew.
struct EstadoBusqueda {
    PartesSentencia Partes;
    QString Sentencia;
};

// The server-side search of the list window: the statement with one more condition
// `Prefijo``Campo` LIKE pattern, placed before its ORDER BY or GROUP BY tail. The text of the
// search box is rewritten as the window shows it ("*" become "%" without `UsaLike`).
struct BusquedaServidor {
    QString SQL;
    QString TextoBusqueda;
};
BusquedaServidor AgregaBusqueda(EstadoBusqueda& Estado, const QString& SQL, const QString& Campo,
                                const QString& Texto, bool UsaLike);
BusquedaServidor AgregaBusqueda(const QString& SQL, const QString& Campo, const QString& Texto, bool UsaLike);

// The tree window's search: Descripcion LIKE '%text%' before the ORDER BY tail.
QString AgregaBusquedaArbol(EstadoBusqueda& Estado, const QString& SQL, const QString& Texto);
QString AgregaBusquedaArbol(const QString& SQL, const QString& Texto);

// The table or view named after the first "from": the text from the letter after it up to the
// first blank from the one after that, trimmed.
QString NombreTablaDe(const QString& SQL);

// Whether the database has the table (or view) and every column named; "*" stands for all of
// them. `Falta` receives the first name not found. The names of a query mask are configuration
// and reach SQL only once found here.
bool EnCatalogo(const QString& Tabla, const QStringList& Columnas, QString* Falta = nullptr);

}  // namespace consultas
