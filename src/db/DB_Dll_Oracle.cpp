// The SQL Server text of the program as Oracle takes it, and the runner that feeds Oracle an
// action batch one statement at a time. Every rule reads the text through the SQL token cursor, so
// that nothing inside a quoted literal, a bracketed name or a comment is ever touched; what lies
// between the tokens (blanks, line breaks) is copied as written.
#include "db/DB_Dll.h"
#include "outside/ado/Lexico.h"
#include "outside/maker/Utilidades.h"

#include <QRegularExpression>
#include <functional>

namespace {

using ado::Clave;
using ado::Cursor;
using ado::Lexico;
using ado::Reescritura;
using ado::TipoToken;

// A rule looks at token i and may replace a span of the text; it answers the token to look at next.
using Regla = std::function<int(const Cursor&, int, Reescritura&)>;

// One pass of a rule over the tokens of `s`.
QString Pasada(const QString& s, const Regla& regla) {
    const Lexico lex(s);
    const Cursor c(lex);
    Reescritura r(s);
    for (int i = c.Desde(); i < c.Hasta();) i = regla(c, i, r);
    return r.Vacia() ? s : r.Resultado();
}

bool Adyacentes(const Cursor& c, int i) {
    return c.Dentro(i + 1) && c.PosFin(i) == c.PosInicio(i + 1);
}

bool EsNumeroEntero(const Cursor& c, int i) {
    if (!c.Dentro(i) || c.T(i).tipo != TipoToken::Numero) return false;
    for (QChar ch : c.Texto(i))
        if (!ch.isDigit()) return false;
    return true;
}

// NOMBRE ( becomes `por`( wherever the function is called.
QString RenombraFuncion(const QString& s, const char* nombre, const QString& por) {
    return Pasada(s, [&](const Cursor& c, int i, Reescritura& r) {
        if (!c.PalTexto(i, nombre) || !c.Sim(i + 1, u'(')) return i + 1;
        r.Reemplaza(c.PosInicio(i), c.PosFin(i + 1), por + u'(');
        return i + 2;
    });
}

// CONVERT ( TIPO , becomes `por`( for one target type.
QString TraduceConvert(const QString& s, const char* tipo, const QString& por) {
    return Pasada(s, [&](const Cursor& c, int i, Reescritura& r) {
        if (!c.Pal(i, Clave::Convert) || !c.Sim(i + 1, u'(') || !c.PalTexto(i + 2, tipo) ||
            !c.Sim(i + 3, u','))
            return i + 1;
        r.Reemplaza(c.PosInicio(i), c.PosFin(i + 3), por + u'(');
        return i + 4;
    });
}

// with(nolock) goes with the blanks around it: one blank stays between its neighbours.
QString QuitaNolock(const QString& s) {
    int usado = 0;
    return Pasada(s, [&](const Cursor& c, int i, Reescritura& r) {
        if (!c.Pal(i, Clave::With) || !c.Sim(i + 1, u'(') || !c.PalTexto(i + 2, "NOLOCK") ||
            !c.Sim(i + 3, u')'))
            return i + 1;
        int desde = c.PosInicio(i);
        while (desde > usado && s[desde - 1].isSpace()) --desde;
        int hasta = c.PosFin(i + 3);
        while (hasta < s.size() && s[hasta].isSpace()) ++hasta;
        r.Reemplaza(desde, hasta, hasta == s.size() ? QString() : QStringLiteral(" "));
        usado = hasta;
        return i + 4;
    });
}

// dbo.T is T: Oracle has no owner of that name.
QString QuitaDueno(const QString& s) {
    return Pasada(s, [](const Cursor& c, int i, Reescritura& r) {
        if (!c.PalTexto(i, "DBO") || !c.Sim(i + 1, u'.') || !Adyacentes(c, i)) return i + 1;
        r.Reemplaza(c.PosInicio(i), c.PosFin(i + 1), QString());
        return i + 2;
    });
}

// TOP 100 PERCENT is every row: no limit at all.
QString QuitaTopCompleto(const QString& s) {
    return Pasada(s, [&](const Cursor& c, int i, Reescritura& r) {
        if (!c.Pal(i, Clave::Top) || !c.Dentro(i + 2) || c.Texto(i + 1) != u"100" ||
            !c.Pal(i + 2, Clave::Percent) || !c.T(i + 1).espacioAntes || !c.T(i + 2).espacioAntes)
            return i + 1;
        int hasta = c.PosFin(i + 2);
        if (hasta >= s.size() || !s[hasta].isSpace()) return i + 1;
        while (hasta < s.size() && s[hasta].isSpace()) ++hasta;
        r.Reemplaza(c.PosInicio(i), hasta, QString());
        return i + 3;
    });
}

// TOP n of the first SELECT that has one, as a row limit that Oracle applies after ordering and
// grouping: such a query is wrapped; any other gets the limit added to its own WHERE.
bool TraduceUnTop(QString& s) {
    const Lexico lex(s);
    const Cursor c(lex);
    int top = -1;
    for (int i = c.Desde(); i < c.Hasta() && top < 0; ++i)
        // A percentage is no row count: left for Oracle to refuse.
        if (c.Pal(i, Clave::Top) && EsNumeroEntero(c, i + 1) && c.T(i + 1).espacioAntes &&
            !c.Pal(i + 2, Clave::Percent))
            top = i;
    if (top < 0) return false;
    // The query the TOP belongs to: from its enclosing parenthesis (or the start) to the matching one.
    const int abre = c.Envolvente(top);
    const qsizetype inicio = abre >= 0 ? c.PosFin(abre) : 0;
    qsizetype fin = s.size();
    for (int k = top, nivel = 0; k < c.Hasta(); ++k) {
        if (c.Sim(k, u'(')) {
            ++nivel;
        } else if (c.Sim(k, u')') && nivel-- == 0) {
            fin = c.PosInicio(k);
            break;
        }
    }
    const QString n = c.Texto(top + 1).toString();
    QString resto = s.mid(c.PosFin(top + 1), fin - c.PosFin(top + 1));
    while (!resto.isEmpty() && resto.front().isSpace()) resto.remove(0, 1);
    QString consulta = s.mid(inicio, c.PosInicio(top) - inicio) + resto;
    // Blanks at the end stay at the end, after the limit.
    qsizetype largo = consulta.size();
    while (largo > 0 && consulta[largo - 1].isSpace()) --largo;
    const QString cola = consulta.mid(largo);
    consulta.truncate(largo);
    // The keywords at the query's own level.
    const Lexico lexC(consulta);
    const Cursor q(lexC);
    int select = -1;
    int orden = -1;
    int where = -1;
    for (int k = q.Desde(), nivel = 0; k < q.Hasta(); ++k) {
        if (q.Sim(k, u'(')) ++nivel;
        if (q.Sim(k, u')')) --nivel;
        if (nivel != 0) continue;
        if (select < 0 && q.Pal(k, Clave::Select)) select = k;
        if (where < 0 && q.Pal(k, Clave::Where)) where = k;
        if (orden < 0 && (((q.Pal(k, Clave::Order) || q.Pal(k, Clave::Group)) && q.Pal(k + 1, Clave::By)) ||
                          q.Pal(k, Clave::Union)))
            orden = k;
    }
    const QString limite = "ROWNUM <= " + n;
    QString traducida;
    if (orden >= 0 && select >= 0)
        traducida = consulta.left(q.PosInicio(select)) + "SELECT * FROM (" +
                    consulta.mid(q.PosInicio(select)) + ") WHERE " + limite;
    else if (where >= 0)
        traducida = consulta.left(q.PosInicio(where)) + "WHERE (" + consulta.mid(q.PosFin(where)).trimmed() +
                    ") AND " + limite;
    else
        traducida = consulta + " WHERE " + limite;
    traducida += cola;
    s = s.left(inicio) + traducida + s.mid(fin);
    return true;
}

// [NOMBRE] is "NOMBRE" to Oracle.
QString TraduceCorchetes(const QString& s) {
    return Pasada(s, [](const Cursor& c, int i, Reescritura& r) {
        if (c.T(i).tipo != TipoToken::Corchetes) return i + 1;
        QString nombre = c.Texto(i).toString();
        nombre.replace(u'[', u'"').replace(u']', u'"');
        r.Reemplaza(c.PosInicio(i), c.PosFin(i), nombre);
        return i + 1;
    });
}

// CHARINDEX(buscado, texto[, desde]) is INSTR(texto, buscado[, desde]); calls nested in the
// arguments are found again on the next round.
QString TraduceCharindex(QString s) {
    for (;;) {
        const Lexico lex(s);
        const Cursor c(lex);
        int i = c.Desde();
        while (i < c.Hasta() && !(c.PalTexto(i, "CHARINDEX") && c.Sim(i + 1, u'('))) ++i;
        if (i >= c.Hasta()) return s;
        const int abre = i + 1;
        const int cierre = c.Cierre(abre);
        const int hasta = cierre >= 0 ? cierre : c.Hasta();
        const qsizetype cierra = cierre >= 0 ? c.PosInicio(cierre) : s.size();
        QStringList args;
        for (auto [a, b] : c.Elementos(abre + 1, hasta)) {
            const qsizetype desde = c.PosFin(a - 1);
            const qsizetype fin = b < c.Hasta() ? c.PosInicio(b) : s.size();
            args << s.mid(desde, (b == hasta ? cierra : fin) - desde);
        }
        QString dentro;
        if (args.size() >= 2) {
            std::swap(args[0], args[1]);
            for (QString& a : args) a = a.trimmed();
            dentro = args.join(QLatin1String(", "));
        } else {
            dentro = s.mid(c.PosFin(abre), cierra - c.PosFin(abre));
        }
        s = s.left(c.PosInicio(i)) + "InStr(" + dentro + ")" + s.mid(qMin(cierra + 1, s.size()));
    }
}

// A quoted date or time as an Oracle date, its time kept; a literal already inside TO_DATE stays.
QString TraduceFechas(const QString& s) {
    static const QRegularExpression reFecha(
        QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{2}|\\d{4})(\\s+\\d{1,2}:\\d{2}(:\\d{2})?)?$"));
    static const QRegularExpression reHora(QStringLiteral("^(\\d{1,2}):(\\d{2})(:(\\d{2}))?$"));
    return Pasada(s, [](const Cursor& c, int i, Reescritura& r) {
        const ado::Token& t = c.T(i);
        if (t.tipo != TipoToken::Texto || t.prefijoN || t.comillasDobladas) return i + 1;
        if (c.Sim(i - 1, u'(') && c.PalTexto(i - 2, "TO_DATE")) return i + 1;
        const QString L = c.Lex().ContenidoCrudo(t).trimmed().toString();
        QString nuevo;
        if (reFecha.match(L).hasMatch()) {
            const QDateTime f = ado::FechaDesdeTexto(L);
            if (f.isValid()) {
                if (L.contains(':'))
                    nuevo = "TO_DATE('" + f.toString("dd/MM/yyyy HH:mm:ss") + "','DD/MM/YYYY HH24:MI:SS')";
                else
                    nuevo = "TO_DATE('" + f.toString("dd/MM/yyyy") + "','DD/MM/YYYY')";
            }
        } else if (const auto h = reHora.match(L); h.hasMatch()) {
            const QTime hora(h.captured(1).toInt(), h.captured(2).toInt(), h.captured(4).toInt());
            if (hora.isValid()) nuevo = "TO_DATE('" + hora.toString("HH:mm:ss") + "','HH24:MI:SS')";
        }
        if (!nuevo.isEmpty()) r.Reemplaza(c.PosInicio(i), c.PosFin(i), nuevo);
        return i + 1;
    });
}

// After the first WHERE, a comparison with an empty text is a test for Null: Oracle keeps an empty
// text as Null, so "= ''" would never hold.
QString TraduceVacios(const QString& s) {
    bool trasWhere = false;
    return Pasada(s, [&](const Cursor& c, int i, Reescritura& r) {
        if (c.Pal(i, Clave::Where)) trasWhere = true;
        if (!trasWhere || c.T(i).tipo != TipoToken::Simbolo || !c.Dentro(i + 1)) return i + 1;
        const QStringView op = c.Texto(i);
        const ado::Token& v = c.T(i + 1);
        if ((op != u"=" && op != u"<>" && op != u"!=") || v.tipo != TipoToken::Texto || v.prefijoN ||
            c.Texto(i + 1) != u"''")
            return i + 1;
        r.Reemplaza(c.PosInicio(i), c.PosFin(i + 1),
                    op == u"=" ? QStringLiteral(" IS NULL ") : QStringLiteral(" IS NOT NULL "));
        return i + 2;
    });
}

// A LIKE pattern whose wildcards are escaped the server's way ([%], [_], [[], as the lookups write
// typed text) matches them as themselves on Oracle through an ESCAPE clause: Oracle reads the
// brackets as plain characters. The escape character itself, when the pattern holds it, is doubled.
QString TraduceEscapesLike(const QString& s) {
    return Pasada(s, [](const Cursor& c, int i, Reescritura& r) {
        const ado::Token& t = c.T(i);
        if (t.tipo != TipoToken::Texto || !c.Pal(i - 1, Clave::Like) || c.Pal(i + 1, Clave::Escape))
            return i + 1;
        const QStringView crudo = c.Lex().ContenidoCrudo(t);
        QString patron;
        bool escapado = false;
        for (qsizetype k = 0; k < crudo.size(); ++k) {
            const QChar ch = crudo[k];
            const bool clase = ch == u'[' && k + 2 < crudo.size() && crudo[k + 2] == u']' &&
                               (crudo[k + 1] == u'%' || crudo[k + 1] == u'_' || crudo[k + 1] == u'[');
            if (clase) {
                escapado = true;
                if (crudo[k + 1] != u'[') patron += u'\\';
                patron += crudo[k + 1];
                k += 2;
            } else {
                if (ch == u'\\') patron += u'\\';
                patron += ch;
            }
        }
        if (!escapado) return i + 1;
        // The span is the quoted text; an N in front of it stays where it is.
        r.Reemplaza(c.PosInicio(i), c.PosFin(i), "'" + patron + QStringLiteral("' ESCAPE '\\'"));
        return i + 1;
    });
}

// Style 103 of a date turned to text is the mask DD/MM/YYYY.
QString TraduceEstilo103(const QString& s) {
    return Pasada(s, [](const Cursor& c, int i, Reescritura& r) {
        if (c.T(i).tipo != TipoToken::Numero || c.Texto(i) != u"103") return i + 1;
        const int abre = c.Envolvente(i);
        if (abre < 0 || !c.PalTexto(abre - 1, "TO_CHAR")) return i + 1;
        r.Reemplaza(c.PosInicio(i), c.PosFin(i), QStringLiteral("'DD/MM/YYYY'"));
        return i + 1;
    });
}

// The batch as the Oracle runner reads it: SET NOCOUNT goes, so does the separator GO with the
// blanks in front of it; the transaction words take Oracle's spelling; a carriage return outside
// the literals becomes a blank (a line feed stays).
QString NormalizaLoteOracle(const QString& lote) {
    int usado = 0;
    const QString s = Pasada(lote, [&](const Cursor& c, int i, Reescritura& r) {
        if (c.Pal(i, Clave::Set) && c.PalTexto(i + 1, "NOCOUNT") &&
            (c.Pal(i + 2, Clave::On) || c.PalTexto(i + 2, "OFF"))) {
            r.Reemplaza(c.PosInicio(i), c.PosFin(i + 2), QString());
            usado = c.PosFin(i + 2);
            return i + 3;
        }
        if (c.PalTexto(i, "GO") && c.T(i).espacioAntes &&
            (i + 1 >= c.Hasta() ? c.PosFin(i) == lote.size() || lote[c.PosFin(i)].isSpace()
                                : c.T(i + 1).espacioAntes)) {
            int desde = c.PosInicio(i);
            while (desde > usado && lote[desde - 1].isSpace()) --desde;
            r.Reemplaza(desde, c.PosFin(i), QString());
            usado = c.PosFin(i);
            return i + 1;
        }
        const Clave verbo = c.ClaveEn(i);
        if ((verbo == Clave::Begin || verbo == Clave::Commit || verbo == Clave::Rollback) &&
            (c.Pal(i + 1, Clave::Transaction) || c.PalTexto(i + 1, "TRANS"))) {
            r.Reemplaza(c.PosInicio(i), c.PosFin(i + 1),
                        verbo == Clave::Begin    ? QStringLiteral("SET TRANSACTION")
                        : verbo == Clave::Commit ? QStringLiteral("COMMIT")
                                                 : QStringLiteral("ROLLBACK"));
            usado = c.PosFin(i + 1);
            return i + 2;
        }
        return i + 1;
    });
    QString sinRetornos = s;
    const Lexico lex(s);
    qsizetype k = 0;
    for (int t = 0; t <= lex.Cantidad(); ++t) {
        const bool literal =
            t < lex.Cantidad() && lex.tokens[static_cast<size_t>(t)].tipo == TipoToken::Texto;
        const qsizetype hasta = t < lex.Cantidad() ? lex.tokens[static_cast<size_t>(t)].inicio : s.size();
        if (literal) {
            for (; k < hasta; ++k)
                if (sinRetornos[k] == u'\r') sinRetornos[k] = u' ';
            k = hasta + lex.tokens[static_cast<size_t>(t)].largo;
        }
    }
    for (; k < sinRetornos.size(); ++k)
        if (sinRetornos[k] == u'\r') sinRetornos[k] = u' ';
    return sinRetornos;
}

// Where each statement of a normalised batch starts: at INSERT, DELETE, UPDATE, CREATE, DROP, ALTER or
// GRANT followed by a blank, SET TRANSACTION, COMMIT, ROLLBACK, IF [NOT] EXISTS, outside
// parentheses. Text in front of the first start is never run.
std::vector<qsizetype> IniciosDeSentencias(const QString& s) {
    const Lexico lex(s);
    const Cursor c(lex);
    auto blancoDetras = [&](int i) { return c.PosFin(i) < s.size() && s[c.PosFin(i)].isSpace(); };
    auto existe = [&](int i) {
        return c.Dentro(i) && c.T(i).tipo == TipoToken::Palabra &&
               c.Texto(i).startsWith(u"EXIST", Qt::CaseInsensitive);
    };
    std::vector<qsizetype> inicios;
    for (int i = c.Desde(), nivel = 0; i < c.Hasta(); ++i) {
        if (c.Sim(i, u'(')) ++nivel;
        if (c.Sim(i, u')') && nivel > 0) --nivel;
        if (nivel > 0) continue;
        bool inicio = false;
        switch (c.ClaveEn(i)) {
            case Clave::Insert:
            case Clave::Delete:
            case Clave::Update:
            case Clave::Create:
            case Clave::Drop:
            case Clave::Alter:
                inicio = blancoDetras(i);
                break;
            case Clave::Set:
                inicio = c.Pal(i + 1, Clave::Transaction);
                break;
            case Clave::Commit:
            case Clave::Rollback:
                inicio = true;
                break;
            case Clave::If:
                inicio = existe(i + 1) || (c.Pal(i + 1, Clave::Not) && existe(i + 2));
                break;
            default:
                inicio = c.PalTexto(i, "GRANT") && blancoDetras(i);
                break;
        }
        if (inicio) inicios.push_back(c.PosInicio(i));
    }
    return inicios;
}

}  // namespace

bool DB_Dll::EsConexionOracle() const {
    return gConnString.contains(QLatin1String("ORACLE"), Qt::CaseInsensitive);
}

QString DB_Dll::ORACLE_Dicc(const QString& Valor) const {
    if (!EsConexionOracle()) return Valor;
    if (Dovrant2::Utilidades::CuentaPalabras(Valor) < 2)
        return Valor.trimmed().compare(QLatin1String("LEN"), Qt::CaseInsensitive) == 0
                   ? QStringLiteral("LENGTH")
                   : Valor;
    // Table hints and the owner prefix mean nothing to Oracle.
    QString S = QuitaNolock(Valor);
    S = QuitaDueno(S);
    // Every row is no limit at all.
    S = QuitaTopCompleto(S);
    for (int vueltas = 0; vueltas < 100 && TraduceUnTop(S); ++vueltas) {
    }
    S = RenombraFuncion(S, "LEN", QStringLiteral("LENGTH"));
    S = TraduceCorchetes(S);
    S = TraduceEscapesLike(S);
    S = TraduceFechas(S);
    S = TraduceCharindex(S);
    S = TraduceConvert(S, "NVARCHAR", QStringLiteral("TO_CHAR"));
    S = TraduceConvert(S, "INT", QStringLiteral("TO_NUMBER"));
    S = TraduceVacios(S);
    S = TraduceEstilo103(S);
    S = RenombraFuncion(S, "SUBSTRING", QStringLiteral("SUBSTR"));
    S = RenombraFuncion(S, "ISNULL", QStringLiteral("NVL"));
    return S;
}

QString DB_Dll::LimpiaSentenciaOracle(QString& Sentencia) {
    if (Sentencia.contains(QLatin1String("SET NOCOUNT"), Qt::CaseInsensitive) ||
        Sentencia.contains(QLatin1String("IF NOT EXIST"), Qt::CaseInsensitive))
        Sentencia.clear();
    return Sentencia;
}

void DB_Dll::EjecutaScriptOracle(QString& SentenciaSQL, long& RecordsAffected) {
    SentenciaSQL = NormalizaLoteOracle(SentenciaSQL);
    const std::vector<qsizetype> inicios = IniciosDeSentencias(SentenciaSQL);
    const QString lote = SentenciaSQL;
    if (inicios.empty()) SentenciaSQL.clear();  // nothing Oracle would run
    for (size_t k = 0; k < inicios.size(); ++k) {
        const qsizetype fin = k + 1 < inicios.size() ? inicios[k + 1] : lote.size();
        // The variable holds what is not yet run, should this statement fail.
        SentenciaSQL = lote.mid(inicios[k]);
        const QString sentencia = lote.mid(inicios[k], fin - inicios[k]).trimmed();
        const QString palabras = sentencia.simplified();
        if (palabras.compare(QLatin1String("SET TRANSACTION"), Qt::CaseInsensitive) == 0) {
            gCnn->BeginTrans();
        } else if (palabras.compare(QLatin1String("COMMIT"), Qt::CaseInsensitive) == 0) {
            gCnn->CommitTrans();
        } else if (palabras.compare(QLatin1String("ROLLBACK"), Qt::CaseInsensitive) == 0) {
            gCnn->RollbackTrans();
        } else {
            QString traducida = ORACLE_Dicc(sentencia);
            if (!LimpiaSentenciaOracle(traducida).trimmed().isEmpty()) {
                long filas = 0;
                gCnn->Execute(traducida, &filas, -1);
                if (filas > 0) RecordsAffected += filas;
            }
        }
        SentenciaSQL = lote.mid(fin);
    }
    // "No result set" is no failure.
    if (gCnn->Errors().Count() == 1 && gCnn->Errors().Item(0).Number == 265929) gCnn->Errors().Clear();
}
