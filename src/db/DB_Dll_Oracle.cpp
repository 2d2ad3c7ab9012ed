// The SQL Server text of the program as Oracle takes it, and the runner that feeds Oracle an
// action batch one statement at a time. Nothing inside a quoted literal is ever touched.
#include "db/DB_Dll.h"
#include "outside/maker/Utilidades.h"

#include <QRegularExpression>
#include <functional>
#include <vector>

namespace {

using Reemplazo = std::function<QString(const QRegularExpressionMatch&)>;

QRegularExpression Patron(const char* texto) {
    return QRegularExpression(QLatin1String(texto), QRegularExpression::CaseInsensitiveOption);
}

// Which positions of the text lie inside a quoted literal (quotes included); '' inside a literal
// is a quote. A literal left open runs to the end.
std::vector<bool> MascaraLiterales(const QString& s) {
    std::vector<bool> m(s.size() + 1, false);
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] != '\'') continue;
        qsizetype j = i + 1;
        for (; j < s.size(); ++j) {
            if (s[j] != '\'') continue;
            if (j + 1 < s.size() && s[j + 1] == '\'') {
                ++j;
                continue;
            }
            break;
        }
        for (qsizetype k = i; k <= j && k < s.size(); ++k) m[k] = true;
        i = j;
    }
    return m;
}

// Depth of parentheses before each position, outside literals.
std::vector<int> Profundidades(const QString& s, const std::vector<bool>& lit) {
    std::vector<int> p(s.size() + 1, 0);
    int d = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        p[i] = d;
        if (lit[i]) continue;
        if (s[i] == '(') ++d;
        if (s[i] == ')' && d > 0) --d;
    }
    p[s.size()] = d;
    return p;
}

// Every match that starts outside a literal replaced.
QString ReemplazaFuera(const QString& s, const QRegularExpression& re, const Reemplazo& f) {
    const std::vector<bool> lit = MascaraLiterales(s);
    QString out;
    qsizetype desde = 0;
    auto it = re.globalMatch(s);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (lit[m.capturedStart()] || m.capturedStart() < desde) continue;
        out += s.mid(desde, m.capturedStart() - desde);
        out += f(m);
        desde = m.capturedEnd();
    }
    return out + s.mid(desde);
}

QString ReemplazaFuera(const QString& s, const char* patron, const QString& por) {
    return ReemplazaFuera(s, Patron(patron), [&](const QRegularExpressionMatch&) { return por; });
}

// The first match outside literals at or after `desde`, or -1.
qsizetype BuscaFuera(const QString& s, const QRegularExpression& re, qsizetype desde,
                     QRegularExpressionMatch* m = nullptr) {
    const std::vector<bool> lit = MascaraLiterales(s);
    auto it = re.globalMatch(s, desde);
    while (it.hasNext()) {
        const QRegularExpressionMatch x = it.next();
        if (lit[x.capturedStart()]) continue;
        if (m) *m = x;
        return x.capturedStart();
    }
    return -1;
}

// The closing parenthesis of the one at `abre`, or the end of the text.
qsizetype Cierre(const QString& s, qsizetype abre) {
    const std::vector<bool> lit = MascaraLiterales(s);
    int d = 0;
    for (qsizetype i = abre; i < s.size(); ++i) {
        if (lit[i]) continue;
        if (s[i] == '(') ++d;
        if (s[i] == ')' && --d == 0) return i;
    }
    return s.size();
}

// The arguments between two parentheses, split at the commas of their own level.
QStringList Argumentos(const QString& s, qsizetype abre, qsizetype cierra) {
    const std::vector<bool> lit = MascaraLiterales(s);
    QStringList args;
    int d = 0;
    qsizetype inicio = abre + 1;
    for (qsizetype i = abre + 1; i < cierra; ++i) {
        if (lit[i]) continue;
        if (s[i] == '(') ++d;
        if (s[i] == ')') --d;
        if (s[i] == ',' && d == 0) {
            args << s.mid(inicio, i - inicio);
            inicio = i + 1;
        }
    }
    args << s.mid(inicio, cierra - inicio);
    return args;
}

// TOP n of the first SELECT that has one, as a row limit that Oracle applies after ordering and
// grouping: such a query is wrapped; any other gets the limit added to its own WHERE.
bool TraduceUnTop(QString& s) {
    // A percentage is no row count: left for Oracle to refuse.
    static const QRegularExpression reTop = Patron("\\bTOP\\s+(\\d+)\\b(?!\\s*PERCENT\\b)");
    QRegularExpressionMatch m;
    const qsizetype pos = BuscaFuera(s, reTop, 0, &m);
    if (pos < 0) return false;
    const std::vector<bool> lit = MascaraLiterales(s);
    const std::vector<int> prof = Profundidades(s, lit);
    const int nivel = prof[pos];
    // The query the TOP belongs to: from its enclosing parenthesis (or the start) to the matching one.
    qsizetype inicio = 0;
    for (qsizetype i = pos - 1; i >= 0; --i)
        if (!lit[i] && s[i] == '(' && prof[i] == nivel - 1) {
            inicio = i + 1;
            break;
        }
    qsizetype fin = s.size();
    for (qsizetype i = pos; i < s.size(); ++i)
        if (!lit[i] && s[i] == ')' && prof[i] == nivel) {
            fin = i;
            break;
        }
    const QString n = m.captured(1);
    QString resto = s.mid(m.capturedEnd(), fin - m.capturedEnd());
    while (!resto.isEmpty() && resto.front().isSpace()) resto.remove(0, 1);
    QString consulta = s.mid(inicio, pos - inicio) + resto;
    // Blanks at the end stay at the end, after the limit.
    qsizetype largo = consulta.size();
    while (largo > 0 && consulta[largo - 1].isSpace()) --largo;
    const QString cola = consulta.mid(largo);
    consulta.truncate(largo);
    // The keywords at the query's own level.
    const std::vector<bool> litC = MascaraLiterales(consulta);
    const std::vector<int> profC = Profundidades(consulta, litC);
    auto nivelPropio = [&](const QRegularExpression& re) {
        auto it = re.globalMatch(consulta);
        while (it.hasNext()) {
            const auto x = it.next();
            if (!litC[x.capturedStart()] && profC[x.capturedStart()] == 0) return x.capturedStart();
        }
        return qsizetype(-1);
    };
    static const QRegularExpression reSelect = Patron("\\bSELECT\\b");
    static const QRegularExpression reOrden = Patron("\\b(ORDER|GROUP)\\s+BY\\b|\\bUNION\\b");
    static const QRegularExpression reWhere = Patron("\\bWHERE\\b");
    const QString limite = "ROWNUM <= " + n;
    QString traducida;
    const qsizetype select = nivelPropio(reSelect);
    if (nivelPropio(reOrden) >= 0 && select >= 0)
        traducida = consulta.left(select) + "SELECT * FROM (" + consulta.mid(select) + ") WHERE " + limite;
    else if (const qsizetype where = nivelPropio(reWhere); where >= 0)
        traducida = consulta.left(where) + "WHERE (" + consulta.mid(where + 5).trimmed() + ") AND " + limite;
    else
        traducida = consulta + " WHERE " + limite;
    traducida += cola;
    s = s.left(inicio) + traducida + s.mid(fin);
    return true;
}

// CHARINDEX(buscado, texto[, desde]) is INSTR(texto, buscado[, desde]).
QString TraduceCharindex(QString s) {
    static const QRegularExpression re = Patron("\\bCHARINDEX\\s*\\(");
    for (qsizetype desde = 0;;) {
        QRegularExpressionMatch m;
        const qsizetype pos = BuscaFuera(s, re, desde, &m);
        if (pos < 0) return s;
        const qsizetype abre = m.capturedEnd() - 1;
        const qsizetype cierra = Cierre(s, abre);
        QStringList args = Argumentos(s, abre, cierra);
        QString dentro;
        if (args.size() >= 2) {
            std::swap(args[0], args[1]);
            for (QString& a : args) a = a.trimmed();
            dentro = args.join(QLatin1String(", "));
        } else {
            dentro = s.mid(abre + 1, cierra - abre - 1);
        }
        const QString nuevo = "InStr(" + dentro + ")";
        s = s.left(pos) + nuevo + s.mid(qMin(cierra + 1, s.size()));
        desde = pos + 6;  // nested calls inside the arguments are found again
    }
}

// A quoted date or time as an Oracle date, its time kept.
QString TraduceFechas(const QString& s) {
    static const QRegularExpression reFecha(
        QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{2}|\\d{4})(\\s+\\d{1,2}:\\d{2}(:\\d{2})?)?$"));
    static const QRegularExpression reHora(QStringLiteral("^(\\d{1,2}):(\\d{2})(:(\\d{2}))?$"));
    static const QRegularExpression reLiteral(QStringLiteral("'([^']*)'"));
    static const QRegularExpression reToDate = Patron("TO_DATE\\s*\\(\\s*$");
    QString out;
    qsizetype desde = 0;
    const std::vector<bool> lit = MascaraLiterales(s);
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] != '\'' || !lit[i] || (i > 0 && lit[i - 1])) continue;
        qsizetype j = i + 1;
        while (j < s.size() && lit[j]) ++j;
        const QString literal = s.mid(i, j - i);
        const auto m = reLiteral.match(literal);
        if (!m.hasMatch() || m.capturedLength(0) != literal.size()) continue;
        const QString L = m.captured(1).trimmed();
        QString nuevo;
        if (reToDate.match(s.left(i)).hasMatch()) {
            // Already an Oracle date.
        } else if (reFecha.match(L).hasMatch()) {
            const QDateTime f = ado::FechaDesdeTexto(L);
            if (f.isValid()) {
                if (L.contains(':'))
                    nuevo = "TO_DATE('" + f.toString("dd/MM/yyyy HH:mm:ss") + "','DD/MM/YYYY HH24:MI:SS')";
                else
                    nuevo = "TO_DATE('" + f.toString("dd/MM/yyyy") + "','DD/MM/YYYY')";
            }
        } else if (const auto h = reHora.match(L); h.hasMatch()) {
            const QTime t(h.captured(1).toInt(), h.captured(2).toInt(), h.captured(4).toInt());
            if (t.isValid()) nuevo = "TO_DATE('" + t.toString("HH:mm:ss") + "','HH24:MI:SS')";
        }
        if (!nuevo.isEmpty()) {
            out += s.mid(desde, i - desde) + nuevo;
            desde = j;
        }
        i = j - 1;
    }
    return out + s.mid(desde);
}

// After the first WHERE, a comparison with an empty text is a test for Null: Oracle keeps an empty
// text as Null, so "= ''" would never hold.
QString TraduceVacios(const QString& s) {
    static const QRegularExpression reWhere = Patron("\\bWHERE\\b");
    const qsizetype where = BuscaFuera(s, reWhere, 0);
    if (where < 0) return s;
    static const QRegularExpression reIgual(QStringLiteral("(<>|!=|(?<![<>!])=)\\s*''(?!')"));
    return s.left(where) + ReemplazaFuera(s.mid(where), reIgual, [](const QRegularExpressionMatch& m) {
               return m.captured(1) == QLatin1String("=") ? QStringLiteral(" IS NULL ")
                                                          : QStringLiteral(" IS NOT NULL ");
           });
}

// Style 103 of a date turned to text is the mask DD/MM/YYYY.
QString TraduceEstilo103(const QString& s) {
    static const QRegularExpression re103(QStringLiteral("\\b103\\b"));
    static const QRegularExpression reToChar = Patron("TO_CHAR\\s*$");
    const std::vector<bool> lit = MascaraLiterales(s);
    const std::vector<int> prof = Profundidades(s, lit);
    QString out;
    qsizetype desde = 0;
    auto it = re103.globalMatch(s);
    while (it.hasNext()) {
        const auto m = it.next();
        const qsizetype p = m.capturedStart();
        if (lit[p] || prof[p] == 0) continue;
        qsizetype abre = -1;
        for (qsizetype i = p - 1; i >= 0; --i)
            if (!lit[i] && s[i] == '(' && prof[i] == prof[p] - 1) {
                abre = i;
                break;
            }
        if (abre < 0 || !reToChar.match(s.left(abre)).hasMatch()) continue;
        out += s.mid(desde, p - desde) + "'DD/MM/YYYY'";
        desde = m.capturedEnd();
    }
    return out + s.mid(desde);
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
    QString S = ReemplazaFuera(Valor, Patron("\\s*\\bwith\\s*\\(\\s*nolock\\s*\\)\\s*"),
                               [&Valor](const QRegularExpressionMatch& m) {
                                   return m.capturedEnd() == Valor.size() ? QString() : QStringLiteral(" ");
                               });
    S = ReemplazaFuera(S, "\\bdbo\\.", QString());
    // Every row is no limit at all.
    S = ReemplazaFuera(S, "\\bTOP\\s+100\\s+PERCENT\\s+", QString());
    for (int vueltas = 0; vueltas < 100 && TraduceUnTop(S); ++vueltas) {
    }
    S = ReemplazaFuera(S, "\\bLEN\\s*\\(", QStringLiteral("LENGTH("));
    S = ReemplazaFuera(S, "[\\[\\]]", QStringLiteral("\""));
    S = TraduceFechas(S);
    S = TraduceCharindex(S);
    S = ReemplazaFuera(S, "\\bCONVERT\\s*\\(\\s*NVARCHAR\\s*,", QStringLiteral("TO_CHAR("));
    S = ReemplazaFuera(S, "\\bCONVERT\\s*\\(\\s*INT\\s*,", QStringLiteral("TO_NUMBER("));
    S = TraduceVacios(S);
    S = TraduceEstilo103(S);
    S = ReemplazaFuera(S, "\\bSUBSTRING\\s*\\(", QStringLiteral("SUBSTR("));
    S = ReemplazaFuera(S, "\\bISNULL\\s*\\(", QStringLiteral("NVL("));
    return S;
}

QString DB_Dll::LimpiaSentenciaOracle(QString& Sentencia) {
    if (Sentencia.contains(QLatin1String("SET NOCOUNT"), Qt::CaseInsensitive) ||
        Sentencia.contains(QLatin1String("IF NOT EXIST"), Qt::CaseInsensitive))
        Sentencia.clear();
    return Sentencia;
}

void DB_Dll::EjecutaScriptOracle(QString& SentenciaSQL, long& RecordsAffected) {
    struct Cambio {
        const char* patron;
        const char* por;
    };
    static const Cambio kCambios[] = {
        {"SET NOCOUNT ON", ""},
        {"SET NOCOUNT OFF", ""},
        {" GO ", " "},
        {"\\r\\nGO ", " "},
        {"\\r\\nGO\\r\\n", " "},
        {"\\r", " "},
        {"\\bBEGIN TRANSACTION\\b", "SET TRANSACTION"},
        {"\\bBEGIN TRANS\\b", "SET TRANSACTION"},
        {"\\bCOMMIT TRANSACTION\\b", "COMMIT"},
        {"\\bCOMMIT TRANS\\b", "COMMIT"},
        {"\\bROLLBACK TRANSACTION\\b", "ROLLBACK"},
        {"\\bROLLBACK TRANS\\b", "ROLLBACK"},
    };
    for (const Cambio& c : kCambios)
        SentenciaSQL = ReemplazaFuera(SentenciaSQL, c.patron, QLatin1String(c.por));

    // A statement begins at one of these words, outside literals and parentheses.
    static const QRegularExpression reInicio = Patron(
        "\\b(?:INSERT\\s|DELETE\\s|UPDATE\\s|CREATE\\s|DROP\\s|ALTER\\s|GRANT\\s|SET\\s+TRANSACTION\\b|"
        "COMMIT\\b|"
        "ROLLBACK\\b|IF\\s+NOT\\s+EXIST|IF\\s+EXIST)");
    auto proximoInicio = [&](const QString& s, qsizetype desde) -> qsizetype {
        const std::vector<bool> lit = MascaraLiterales(s);
        const std::vector<int> prof = Profundidades(s, lit);
        auto it = reInicio.globalMatch(s, desde);
        while (it.hasNext()) {
            const auto m = it.next();
            if (!lit[m.capturedStart()] && prof[m.capturedStart()] == 0) return m.capturedStart();
        }
        return -1;
    };

    for (;;) {
        const qsizetype inicio = proximoInicio(SentenciaSQL, 0);
        if (inicio < 0) {
            // Nothing left that Oracle would run.
            SentenciaSQL.clear();
            break;
        }
        SentenciaSQL = SentenciaSQL.mid(inicio);
        const qsizetype fin = proximoInicio(SentenciaSQL, 1);
        QString sentencia = (fin < 0 ? SentenciaSQL : SentenciaSQL.left(fin)).trimmed();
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
        SentenciaSQL = fin < 0 ? QString() : SentenciaSQL.mid(fin);
    }
    // "No result set" is no failure.
    if (gCnn->Errors().Count() == 1 && gCnn->Errors().Item(0).Number == 265929) gCnn->Errors().Clear();
}
