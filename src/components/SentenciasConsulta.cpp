/*
 * Builds and checks the SQL text of the lookup windows. SeparaCola cuts a statement into a base
 * and its top-level ORDER BY or GROUP BY tail. The search functions keep those parts in an
 * EstadoBusqueda, append each condition to the base with WHERE or AND, and put the tail back.
 * Parenthesis-level scans run over the SQL lexer's token cursor, so literals and subqueries are
 * not read as keywords. LiteralLike turns typed text into a quoted LIKE pattern, and EnCatalogo
 * checks configured names against the connection's catalog.
 */
#include "components/SentenciasConsulta.h"

#include "db/DB_Dll.h"
#include "db/Instancias.h"
#include "outside/ado/Catalog.h"
#include "outside/ado/Lexico.h"
#include "outside/ado/Variant.h"
#include "outside/platform/RuntimeError.h"

#include <QRegularExpression>
#include <cmath>

namespace consultas {

namespace {

qsizetype Busca(const QString& texto, const QString& parte, qsizetype desde = 0) {
    // Case-insensitive plain substring search; -1 when absent.
    return texto.indexOf(parte, desde, Qt::CaseInsensitive);
}

// Whether the statement's own level (outside parentheses) has a WHERE after its last SELECT: the
// condition a search adds then joins it with AND.
bool TieneWhere(const QString& SQL) {
    const ado::Lexico lex(SQL);
    const ado::Cursor c(lex);
    bool where = false;
    // Each top-level SELECT clears the flag. In "select a from T where x=1 union select b from U"
    // only the last part counts, the answer is false, and the next condition starts with " where
    // ".
    for (int i = c.Desde(), nivel = 0; i < c.Hasta(); ++i) {
        if (c.Sim(i, u'(')) {
            ++nivel;
        } else if (c.Sim(i, u')')) {
            // A stray closing parenthesis leaves the level at 0 rather than going negative.
            if (nivel > 0) --nivel;
        } else if (nivel == 0 && c.Pal(i, ado::Clave::Select)) {
            where = false;
        } else if (nivel == 0 && c.Pal(i, ado::Clave::Where)) {
            where = true;
        }
    }
    return where;
}

// Whether the statement names a column through the table `tabla` ("tabla.columna").
bool CalificaCon(const QString& SQL, const char* tabla) {
    const ado::Lexico lex(SQL);
    const ado::Cursor c(lex);
    for (int i = c.Desde(); i < c.Hasta(); ++i)
        if (c.PalTexto(i, tabla) && c.Sim(i + 1, u'.')) return true;
    return false;
}

// The search's condition added to the base; the tail stays.
QString Agrega(EstadoBusqueda& e, const QString& Condicion) {
    const QString union_ = TieneWhere(e.Partes.Base) ? QStringLiteral(" and ") : QStringLiteral(" where ");
    // The base still ends with the blanks that stood before the tail. Base "select * from T " and
    // tail "order by x" give "select * from T  where d like '%a%' order by x". The base keeps the
    // condition, so a second search joins with " and ".
    e.Partes.Base += union_ + Condicion + QLatin1Char(' ');
    e.Sentencia = e.Partes.Base + e.Partes.Cola;
    return e.Sentencia;
}

// The parts of the window's statement: the ones kept when it is the statement the last search
// made (the list window adds blanks at the end of every load), else cut anew.
void Actualiza(EstadoBusqueda& e, const QString& SQL, bool ConGrupo) {
    // The window text is taken as the last search's own only when it starts with that statement
    // and everything after is blank. Any other text resets the state, dropping earlier conditions
    // and emptying Sentencia.
    const bool propia = !e.Sentencia.isEmpty() && SQL.startsWith(e.Sentencia) &&
                        QStringView(SQL).mid(e.Sentencia.size()).trimmed().isEmpty();
    if (!propia) e = EstadoBusqueda{SeparaCola(SQL, ConGrupo), QString()};
}

}  // namespace

bool EsSentencia(const QString& SQL) {
    static const QRegularExpression select(QStringLiteral("\\bSELECT\\b"),
                                           QRegularExpression::CaseInsensitiveOption);
    return select.match(SQL).hasMatch();
}

long LimiteDeFilas(const QString& TopConsArt) {
    const double n = std::nearbyint(ado::NumeroInicial(TopConsArt));
    // A negative count would make the statement fail; it counts as none given.
    if (n <= 0 || !std::isfinite(n)) return 1000;
    // Counts beyond the 32-bit signed range are clamped to its maximum.
    return n > 2147483647.0 ? 2147483647L : static_cast<long>(n);
}

QString EnvuelveCondicion(const QString& Where) {
    // Length is tested on the trimmed text but "(" on the raw one: "a=1" becomes " (a=1) ";
    // "(a=1)" and "x" stay; " (a=1)" is wrapped.
    if (Where.trimmed().size() > 1 && !Where.startsWith(QLatin1Char('('))) return " (" + Where + ") ";
    return Where;
}

QString LiteralLike(const QString& Texto, bool Contiene, const QString& Comodines) {
    QString patron;
    patron.reserve(Texto.size() + 8);
    for (QChar c : Texto) {
        // Comodines are tested before the escapes. "a_b c" with Contiene and a blank as Comodines
        // gives '%a[_]b%c%'.
        if (Comodines.contains(c))
            patron += QLatin1Char('%');
        else if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('['))
            patron += QLatin1Char('[') + c + QLatin1Char(']');
        else
            patron += c;
    }
    if (Contiene) patron.prepend(QLatin1Char('%'));
    patron += QLatin1Char('%');
    // With "'" the helper doubles apostrophes and wraps the pattern in them.
    return DB_Dll::SQLValue(patron, QStringLiteral("'")).ToText();
}

PartesSentencia SeparaCola(const QString& SQL, bool ConGrupo) {
    const ado::Lexico lex(SQL);
    const ado::Cursor c(lex);
    for (int i = c.Desde(), nivel = 0; i < c.Hasta(); ++i) {
        if (c.Sim(i, u'(')) {
            ++nivel;
        } else if (c.Sim(i, u')')) {
            if (nivel > 0) --nivel;
        } else if (nivel == 0 && c.Pal(i + 1, ado::Clave::By) &&
                   (c.Pal(i, ado::Clave::Order) || (ConGrupo && c.Pal(i, ado::Clave::Group)))) {
            // Cutting at the start of the keyword leaves the blanks before it in the base.
            return {SQL.left(c.PosInicio(i)), SQL.mid(c.PosInicio(i))};
        }
    }
    return {SQL, QString()};
}

BusquedaServidor AgregaBusqueda(EstadoBusqueda& Estado, const QString& SQL, const QString& Campo,
                                const QString& Texto, bool UsaLike) {
    Actualiza(Estado, SQL, true);
    QString prefijo;
    if (CalificaCon(Estado.Partes.Base, "STK_MA_ARTICULOS")) prefijo = QStringLiteral("stk_ma_articulos.");
    // Checked after the master table, so a statement naming both gets the view's prefix; with
    // neither, the field goes unqualified.
    if (CalificaCon(Estado.Partes.Base, "V_MA_ARTICULOS")) prefijo = QStringLiteral("v_ma_articulos.");

    BusquedaServidor r;
    if (UsaLike) {
        r.TextoBusqueda = Texto;
        r.SQL = Agrega(Estado, prefijo + Campo + " like " + LiteralLike(Texto, true, QStringLiteral(" ")));
    } else {
        // Only the shown text changes. The pattern is built from the original text with "*" as the
        // wildcard, so "ab*" becomes 'ab%%', anchored at the start.
        r.TextoBusqueda = QString(Texto).replace(QLatin1Char('*'), QLatin1Char('%'));
        // The asterisks the operator typed, and the percent signs they became, stand for any text.
        r.SQL = Agrega(Estado, prefijo + Campo + " like " + LiteralLike(Texto, false, QStringLiteral("*")));
    }
    return r;
}

BusquedaServidor AgregaBusqueda(const QString& SQL, const QString& Campo, const QString& Texto,
                                bool UsaLike) {
    // A fresh state means the statement is always cut anew and no earlier condition carries over.
    EstadoBusqueda estado;
    return AgregaBusqueda(estado, SQL, Campo, Texto, UsaLike);
}

QString AgregaBusquedaArbol(EstadoBusqueda& Estado, const QString& SQL, const QString& Texto) {
    Actualiza(Estado, SQL, false);
    // No wildcard set is passed, so blanks match literally, and the cut ignores GROUP BY.
    return Agrega(Estado, "Descripcion like " + LiteralLike(Texto, true));
}

QString AgregaBusquedaArbol(const QString& SQL, const QString& Texto) {
    EstadoBusqueda estado;
    return AgregaBusquedaArbol(estado, SQL, Texto);
}

QString NombreTablaDe(const QString& SQL) {
    const qsizetype p = Busca(SQL, QStringLiteral("from"));
    if (p < 0) return QString();
    const qsizetype desde = p + 4;
    // "select * from Clientes where x" gives "Clientes". With no later blank, the rest of the text
    // is taken.
    const qsizetype blanco = SQL.indexOf(QLatin1Char(' '), p + 5);
    return (blanco < 0 ? SQL.mid(desde) : SQL.mid(desde, blanco - desde)).trimmed();
}

bool EnCatalogo(const QString& Tabla, const QStringList& Columnas, QString* Falta) {
    ado::Catalog catalogo;
    catalogo.SetActiveConnection(*gDB->gCnn);
    ado::CatalogTable tabla;
    try {
        // A table the catalog does not know raises the platform's runtime error, reported through
        // Falta as the trimmed table name.
        tabla = catalogo.Tables(Tabla.trimmed());
    } catch (const plataforma::RuntimeError&) {
        if (Falta) *Falta = Tabla.trimmed();
        return false;
    }
    for (const QString& columna : Columnas) {
        const QString nombre = columna.trimmed();
        if (nombre == QLatin1String("*")) continue;
        bool esta = false;
        for (const ado::CatalogColumn& c : tabla.Columns)
            if (c.Name.compare(nombre, Qt::CaseInsensitive) == 0) esta = true;
        if (!esta) {
            if (Falta) *Falta = nombre;
            return false;
        }
    }
    return true;
}

}  // namespace consultas
