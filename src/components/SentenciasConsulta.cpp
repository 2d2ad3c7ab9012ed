#include "components/SentenciasConsulta.h"

#include "db/DB_Dll.h"
#include "db/Instancias.h"
#include "outside/ado/Catalog.h"
#include "outside/ado/Variant.h"
#include "outside/platform/RuntimeError.h"

#include <QRegularExpression>
#include <cmath>

namespace consultas {

namespace {

qsizetype Busca(const QString& texto, const QString& parte, qsizetype desde = 0) {
    return texto.indexOf(parte, desde, Qt::CaseInsensitive);
}

bool Contiene(const QString& texto, const QString& parte) {
    return Busca(texto, parte) >= 0;
}

// The statement split before its first "order by": the base with the blank in front of it, and
// the tail. A statement without one is all base.
std::pair<QString, QString> SeparaOrden(const QString& SQL) {
    const qsizetype orden = Busca(SQL, QStringLiteral("order by"));
    if (orden < 0) return {SQL, QString()};
    return {SQL.left(orden), SQL.mid(orden)};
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
    return n > 2147483647.0 ? 2147483647L : static_cast<long>(n);
}

QString EnvuelveCondicion(const QString& Where) {
    if (Where.trimmed().size() > 1 && !Where.startsWith(QLatin1Char('('))) return " (" + Where + ") ";
    return Where;
}

QString LiteralLike(const QString& Texto, bool Contiene, const QString& Comodines) {
    QString patron;
    patron.reserve(Texto.size() + 8);
    for (QChar c : Texto) {
        if (Comodines.contains(c))
            patron += QLatin1Char('%');
        else if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('['))
            patron += QLatin1Char('[') + c + QLatin1Char(']');
        else
            patron += c;
    }
    if (Contiene) patron.prepend(QLatin1Char('%'));
    patron += QLatin1Char('%');
    return DB_Dll::SQLValue(patron, QStringLiteral("'")).ToText();
}

BusquedaServidor AgregaBusqueda(const QString& SQL, const QString& Campo, const QString& Texto,
                                bool UsaLike) {
    auto [base, cola] = SeparaOrden(SQL);
    // With both, the tail runs from GROUP BY on.
    const qsizetype grupo = Busca(SQL, QStringLiteral("group by"));
    if (grupo >= 0 && !SQL.mid(grupo).trimmed().isEmpty()) {
        cola = SQL.mid(grupo);
        base = SQL.left(grupo);
    }
    QString prefijo;
    if (Contiene(base, QStringLiteral("stk_ma_articulos."))) prefijo = QStringLiteral("stk_ma_articulos.");
    if (Contiene(base, QStringLiteral("v_ma_articulos."))) prefijo = QStringLiteral("v_ma_articulos.");
    const QString union_ =
        Contiene(SQL, QStringLiteral("where")) ? QStringLiteral(" and ") : QStringLiteral(" where ");

    BusquedaServidor r;
    if (UsaLike) {
        r.TextoBusqueda = Texto;
        r.SQL = base + union_ + prefijo + Campo + " like " + LiteralLike(Texto, true, QStringLiteral(" ")) +
                " " + cola;
    } else {
        r.TextoBusqueda = QString(Texto).replace(QLatin1Char('*'), QLatin1Char('%'));
        // The asterisks the operator typed, and the percent signs they became, stand for any text.
        r.SQL = base + union_ + prefijo + Campo + " like " + LiteralLike(Texto, false, QStringLiteral("*")) +
                " " + cola;
    }
    return r;
}

QString AgregaBusquedaArbol(const QString& SQL, const QString& Texto) {
    const auto [base, cola] = SeparaOrden(SQL);
    const QString union_ =
        Contiene(SQL, QStringLiteral("where")) ? QStringLiteral(" and ") : QStringLiteral(" where ");
    return base + union_ + "Descripcion like " + LiteralLike(Texto, true) + " " + cola;
}

QString NombreTablaDe(const QString& SQL) {
    const qsizetype p = Busca(SQL, QStringLiteral("from"));
    if (p < 0) return QString();
    const qsizetype desde = p + 4;
    const qsizetype blanco = SQL.indexOf(QLatin1Char(' '), p + 5);
    return (blanco < 0 ? SQL.mid(desde) : SQL.mid(desde, blanco - desde)).trimmed();
}

bool EnCatalogo(const QString& Tabla, const QStringList& Columnas, QString* Falta) {
    ado::Catalog catalogo;
    catalogo.SetActiveConnection(*gDB->gCnn);
    ado::CatalogTable tabla;
    try {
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
