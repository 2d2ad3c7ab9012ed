#include "session/Sentencias.h"

#include "db/Instancias.h"
#include "outside/ado/Lexico.h"
#include "outside/maker/Utilidades.h"
#include "outside/operator/Operador.h"
#include "outside/platform/RuntimeError.h"
#include "session/ManejoErrores.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

QString Columnas(const std::vector<CampoValor>& campos) {
    QStringList l;
    for (const CampoValor& c : campos) l << c.Campo;
    return l.join(',');
}

QString Valores(const std::vector<CampoValor>& campos) {
    QStringList l;
    for (const CampoValor& c : campos) l << c.Valor;
    return l.join(',');
}

// A searched value never becomes part of the statement: texts and dates go as literals, a
// number as the number it begins with.
QString Consulta(const QString& Tabla, const QString& ValorBuscado, const QString& Campo,
                 const ado::Variant& Tipodato, const QString& Condicion) {
    QString condicion = Condicion.trimmed();
    if (!condicion.isEmpty()) {
        // A condition written with its own WHERE keeps just one; a blank one is no condition.
        static const QRegularExpression conWhere("^WHERE(\\s|$)", QRegularExpression::CaseInsensitiveOption);
        if (conWhere.match(condicion).hasMatch()) condicion = condicion.mid(5).trimmed();
        const bool traeWhere = (" " + condicion).contains(" WHERE ", Qt::CaseInsensitive);
        return "SELECT * FROM " + Tabla + " with(nolock)  " + (traeWhere ? " " : " WHERE ") + condicion;
    }
    const QString cabeza = "SELECT * FROM " + Tabla + "  with(nolock)  WHERE ";
    const QString texto = DB_Dll::SQLValue(ValorBuscado, "'").ToText();
    switch (Tipodato.ToInt64()) {
        case ado::adBSTR:
            // The column is compared trimmed; the value as it comes.
            return cabeza + "LTRIM(RTRIM(" + Campo + ")) =" + texto;
        case ado::adDate:
            return cabeza + Campo + " = " + DB_Dll::SQLValue(ValorBuscado.trimmed(), "'").ToText() + " ";
        case ado::adInteger:
        case ado::adSingle:
        case ado::adDouble:
            return cabeza + Campo + " = " + ado::Variant(ado::NumeroInicial(ValorBuscado)).ToText().trimmed();
        default:
            return cabeza + Campo + " = " +
                   (Dovrant2::Utilidades::EsNumero(ado::Variant(ValorBuscado)) ? ValorBuscado.trimmed()
                                                                               : texto);
    }
}

// A value as every statement builder writes it: it keeps its quotes (the literal doubles them);
// "NULL" in any case is Null.
QString ValorSQL(const QString& Valor, const QString& Tipo) {
    return QString::compare(Valor, "NULL", Qt::CaseInsensitive) == 0 ? QStringLiteral("Null")
                                                                     : DB_Dll::SQLValue(Valor, Tipo).ToText();
}

QString TextoInsert(const QString& Tabla, const std::vector<CampoValor>& Campos) {
    return "INSERT INTO " + Tabla + " " + "(" + Columnas(Campos) + ")" + " VALUES (" + Valores(Campos) + ")";
}

}  // namespace

void AgregaCampo(const QString& Campo, const QString& Valor, const QString& Tipo, bool Inicializa) {
    if (Inicializa) {
        gCamposSQL.assign(1, CampoValor{});
    } else {
        if (gCamposSQL.empty())
            throw plataforma::RuntimeError(9, "Subíndice fuera del intervalo", "ModGlobal");
        gCamposSQL.emplace_back();
    }
    CampoValor& par = gCamposSQL.back();
    par.Campo = Campo;
    par.Valor = ValorSQL(Valor, Tipo);
}

Insercion& Insercion::Agrega(const QString& Campo, const QString& Valor, const QString& Tipo) {
    campos_.push_back({Campo, ValorSQL(Valor, Tipo)});
    return *this;
}

QString Insercion::Texto(const QString& Tabla) const {
    return TextoInsert(Tabla, campos_);
}

void ArmaSentencia(std::vector<CampoValor>& Campos, std::vector<QString>& Sentencias, const QString& Tabla,
                   bool EsUpdate, QString& Where, bool Conservar) {
    QString sentencia;
    if (!EsUpdate) {
        sentencia = TextoInsert(Tabla, Campos);
    } else {
        QStringList asignaciones;
        for (const CampoValor& c : Campos) asignaciones << c.Campo + " = " + c.Valor;
        if (!Where.contains("WHERE", Qt::CaseInsensitive)) Where = " WHERE " + Where;
        sentencia = "UPDATE " + Tabla + " SET " + asignaciones.join(',') + " " + Where;
    }
    Sentencias.push_back(sentencia);
    Sentencias.emplace_back();
    if (!Conservar) Campos.assign(1, CampoValor{});
}

void ArmaValores(QString& Texto, std::vector<CampoValor>& Campos, bool Borrar) {
    // Written in place: a save builds one of these for every stock row it posts.
    qsizetype largo = Texto.size() + 12 + 2 * static_cast<qsizetype>(Campos.size());
    for (const CampoValor& c : Campos) largo += c.Campo.size() + c.Valor.size();
    // One resize and plain copies: appending each of the hundred pieces measured several times
    // slower than the copies themselves.
    qsizetype n = Texto.size();
    Texto.resize(largo);
    char16_t* d = reinterpret_cast<char16_t*>(Texto.data());
    const auto pon = [&](QStringView v) {
        std::copy(v.utf16(), v.utf16() + v.size(), d + n);
        n += v.size();
    };
    const auto lista = [&](QString CampoValor::*miembro) {
        for (size_t i = 0; i < Campos.size(); ++i) {
            if (i > 0) d[n++] = u',';
            pon(Campos[i].*miembro);
        }
    };
    d[n++] = u'(';
    lista(&CampoValor::Campo);
    pon(u") VALUES (");
    lista(&CampoValor::Valor);
    d[n++] = u')';
    Texto.truncate(n);
    if (Borrar) Campos.clear();
}

QString ArmaFiltro(const QString& Campo, const QString& Operador, const std::vector<QString>& Valores,
                   const QString& Conector, const QString& Delimitador, const ado::Variant& IncluirNulos,
                   bool SoloNoVacios) {
    // An empty list has no first term: the filter then keeps every row.
    if (Valores.empty()) return QStringLiteral("1=1");
    // Between quotes a value's own quotes are doubled, so that it stays one literal.
    auto termino = [&](const QString& valor) {
        const QString v = Delimitador == "'" ? QString(valor).replace("'", "''") : valor;
        return Campo + Operador + Delimitador + v + Delimitador;
    };
    QString filtro = termino(Valores[0]);
    for (size_t i = 1; i < Valores.size(); ++i)
        if (!SoloNoVacios || !Valores[i].trimmed().isEmpty()) filtro += Conector + termino(Valores[i]);
    if (!IncluirNulos.IsNull() && IncluirNulos.ToBool()) filtro += Conector + Campo + " is null ";
    return filtro;
}

bool ExisteRegistro(const QString& Tabla, const QString& ValorBuscado, const QString& Campo,
                    ado::Recordset* Lrcs, const ado::Variant& Tipodato, const QString& Condicion,
                    bool SoloLectura) {
    bool existe = false;
    QString sql;
    ado::Recordset propio;
    PasosConManejo paso([](const plataforma::ErrObj& e) {
        return operador::MsgBox(e.Description, operador::vbAbortRetryIgnore | operador::vbCritical,
                                "Aviso al Operador");
    });
    paso([&] { sql = Consulta(Tabla, ValorBuscado, Campo, Tipodato, Condicion); });
    paso([&] { sql = gDB->SS_TSinonimos(sql); });
    if (!Lrcs) {
        paso([&] { propio.Open(sql, gDB->gCnn.Obj(), ado::adOpenForwardOnly, ado::adLockReadOnly, -1); });
        paso([&] { existe = !propio.BOF(); });
        paso([&] {
            if (propio.State() != ado::adStateClosed) propio.Close();
        });
    } else {
        paso([&] {
            if (Lrcs->State() != ado::adStateClosed) Lrcs->Close();
        });
        // Unless asked read-only, the recordset opens with its own cursor and lock.
        paso([&] {
            if (SoloLectura)
                Lrcs->Open(sql, gDB->gCnn.Obj(), ado::adOpenForwardOnly, ado::adLockReadOnly, -1);
            else
                Lrcs->Open(sql, gDB->gCnn.Obj(), Lrcs->CursorType(), Lrcs->LockType(), -1);
        });
        paso([&] { existe = !Lrcs->BOF(); });
    }
    return existe;
}

QString AdaptaSQLOracle(const QString& SQL) {
    if (!gDB->gConnString.contains("oracle", Qt::CaseInsensitive)) return SQL;
    if (Dovrant2::Utilidades::CuentaPalabras(SQL) <= 1)
        return QString::compare(SQL, "LEN", Qt::CaseInsensitive) == 0 ? QStringLiteral("LENGTH") : SQL;
    // The first TOP keyword with a blank behind it (never three letters of a name or a literal): the
    // count up to the "*" after it becomes a ROWNUM limit at the end, its blanks kept.
    const ado::Lexico lex(SQL);
    const ado::Cursor c(lex);
    int top = c.Desde();
    while (top < c.Hasta() &&
           !(c.Pal(top, ado::Clave::Top) && c.PosFin(top) < SQL.size() && SQL[c.PosFin(top)] == u' '))
        ++top;
    if (top >= c.Hasta()) return SQL;
    int asterisco = top + 1;
    while (asterisco < c.Hasta() && !c.Sim(asterisco, u'*')) ++asterisco;
    if (asterisco >= c.Hasta())
        throw plataforma::RuntimeError(5, "Llamada a procedimiento o argumento no válidos", "ModGlobal");
    const QString antes = SQL.left(c.PosInicio(top));
    const QString cuenta = SQL.mid(c.PosFin(top), c.PosInicio(asterisco) - c.PosFin(top));
    const QString despues = SQL.mid(c.PosFin(asterisco));
    return antes + " * " + despues + " WHERE ROWNUM <= " + cuenta;
}
