/*
 * Translates a report's selection formula into a parameterised SQL condition. Lector cuts the text
 * into pieces on demand, and Traductor keeps one piece of lookahead while parsing by recursive
 * descent, writing SQL as it goes. Fields become the mapped column text, values become "?" with
 * their values pushed in order, and connectives and parentheses are copied. Every deviation throws
 * through Rechaza, with a 1-based position. LeeFormulaNombrada separately parses "Nombre =
 * 'valor'" texts with a regular expression.
 */
#include "outside/maker/FormulaSeleccion.h"

#include "outside/platform/RuntimeError.h"

#include <QRegularExpression>

namespace Dovrant2 {

namespace {

const QString kOrigen = QStringLiteral("Dovrant2.Reportes");
// Deeper than any formula the program writes; a text of thousands of "(" is refused before it
// exhausts the stack.
constexpr int kProfundidadMaxima = 64;

// Positions are held 0-based and shown 1-based.
[[noreturn]] void Rechaza(const QString& motivo, qsizetype posicion) {
    throw plataforma::RuntimeError(
        plataforma::errnum::InvalidProcedureCall,
        QStringLiteral("Fórmula de selección no válida: %1 (posición %2).").arg(motivo).arg(posicion + 1),
        kOrigen);
}

// Fin marks the end of the text and is also a new Pieza's default.
enum class Clase { Campo, Valor, Comparador, Abre, Cierra, Y, O, No, Fin };

struct Pieza {
    Clase clase = Clase::Fin;
    QString texto;  // the field's key, the comparator, or the piece as written
    ado::Variant valor;
    qsizetype posicion = 0;
};

bool EsInicioDeNombre(QChar c) {
    return c.isLetter() || c == u'_';
}
bool EsParteDeNombre(QChar c) {
    return c.isLetterOrNumber() || c == u'_';
}

// Cuts the formula into pieces, one at a time.
class Lector {
  public:
    // The reader keeps a reference to the formula, so the text must outlive it; here the text is
    // TraduceFormula's argument.
    explicit Lector(const QString& f) : f_(f) {}

    // Blanks are skipped before each piece, and the piece's position is where it starts. Past the
    // end, a Fin piece is returned each time it is asked for. A minus starts a number only when a
    // digit follows it directly, e.g. "-5" but not "- 5".
    Pieza Siguiente() {
        while (i_ < f_.size() && f_[i_].isSpace()) ++i_;
        Pieza p;
        p.posicion = i_;
        if (i_ >= f_.size()) return p;
        const QChar c = f_[i_];
        if (c == u'{') return Campo(p);
        if (c == u'\'' || c == u'"') return Texto(p, c);
        if (c.isDigit() || (c == u'-' && i_ + 1 < f_.size() && f_[i_ + 1].isDigit())) return Numero(p);
        if (c == u'(' || c == u')') {
            p.clase = c == u'(' ? Clase::Abre : Clase::Cierra;
            p.texto = c;
            ++i_;
            return p;
        }
        if (c == u'=' || c == u'<' || c == u'>') return Comparador(p);
        if (EsInicioDeNombre(c)) return Palabra(p);
        Rechaza(QStringLiteral("carácter inesperado «%1»").arg(c), i_);
    }

  private:
    Pieza Campo(Pieza p) {
        static const QRegularExpression kNombre(
            QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*\\.[A-Za-z_][A-Za-z0-9_]*$"));
        // The braces must hold exactly table.column, made of letters, digits and underscores, with
        // no spaces. The name is lowered so the lookup in the fields map ignores case, e.g.
        // {V_MV_CPTE.TC} becomes "v_mv_cpte.tc".
        const qsizetype cierre = f_.indexOf(u'}', i_ + 1);
        if (cierre < 0) Rechaza(QStringLiteral("falta la llave que cierra el campo"), i_);
        const QString nombre = f_.mid(i_ + 1, cierre - i_ - 1);
        if (!kNombre.match(nombre).hasMatch())
            Rechaza(QStringLiteral("campo mal escrito {%1}").arg(nombre), i_);
        p.clase = Clase::Campo;
        p.texto = nombre.toLower();
        i_ = cierre + 1;
        return p;
    }

    // A text between apostrophes (or double quotes); the mark written twice stands for itself.
    Pieza Texto(Pieza p, QChar marca) {
        // E.g. 'D''Angelo' yields D'Angelo and leaves i_ past the closing apostrophe. The other
        // quote mark inside the text is plain text.
        QString valor;
        qsizetype j = i_ + 1;
        for (;;) {
            if (j >= f_.size()) Rechaza(QStringLiteral("falta la comilla que cierra el texto"), i_);
            if (f_[j] == marca) {
                if (j + 1 < f_.size() && f_[j + 1] == marca) {
                    valor += marca;
                    j += 2;
                    continue;
                }
                break;
            }
            valor += f_[j++];
        }
        p.clase = Clase::Valor;
        p.valor = valor;
        i_ = j + 1;
        return p;
    }

    Pieza Numero(Pieza p) {
        qsizetype j = i_ + 1;
        while (j < f_.size() && f_[j].isDigit()) ++j;
        bool decimal = false;
        // A point counts only when a digit follows it, so "5." stops at the point, which is then
        // refused as an unexpected character.
        if (j + 1 < f_.size() && f_[j] == u'.' && f_[j + 1].isDigit()) {
            decimal = true;
            j += 2;
            while (j < f_.size() && f_[j].isDigit()) ++j;
        }
        // A number run into a name, e.g. "12abc", is refused instead of being read as 12 followed
        // by a word.
        if (j < f_.size() && EsParteDeNombre(f_[j])) Rechaza(QStringLiteral("número mal escrito"), i_);
        const QString texto = f_.mid(i_, j - i_);
        p.clase = Clase::Valor;
        // Decimals become Currency and whole numbers a 64-bit integer. A failed conversion of
        // either is reported as out of range.
        if (decimal) {
            const auto moneda = ado::Currency::FromText(texto);
            if (!moneda) Rechaza(QStringLiteral("número fuera de rango"), i_);
            p.valor = *moneda;
        } else {
            bool ok = false;
            const qlonglong n = texto.toLongLong(&ok);
            if (!ok) Rechaza(QStringLiteral("número fuera de rango"), i_);
            p.valor = static_cast<long long>(n);
        }
        i_ = j;
        return p;
    }

    Pieza Comparador(Pieza p) {
        const QString dos = f_.mid(i_, 2);
        p.clase = Clase::Comparador;
        // Two-character comparators are tried first, so "<=" is not read as "<" followed by "=".
        if (dos == u"<>" || dos == u"<=" || dos == u">=") {
            p.texto = dos;
            i_ += 2;
        } else {
            p.texto = f_[i_];
            i_ += 1;
        }
        return p;
    }

    Pieza Palabra(Pieza p) {
        qsizetype j = i_;
        while (j < f_.size() && EsParteDeNombre(f_[j])) ++j;
        const QString palabra = f_.mid(i_, j - i_);
        const QString minuscula = palabra.toLower();
        // The only words are and, or and not, in any case. Any other name is refused, so a bare
        // column name cannot reach SQL.
        if (minuscula == u"and")
            p.clase = Clase::Y;
        else if (minuscula == u"or")
            p.clase = Clase::O;
        else if (minuscula == u"not")
            p.clase = Clase::No;
        else
            Rechaza(QStringLiteral("palabra desconocida «%1»").arg(palabra), i_);
        p.texto = palabra;
        i_ = j;
        return p;
    }

    const QString& f_;
    qsizetype i_ = 0;
};

// Recursive descent over the grammar, writing the SQL condition as it goes:
//   o := y ("or" y)*   y := no ("and" no)*   no := "not" no | "(" o ")" | comparación
//   comparación := operando comparador operando, at least one of them a field
// SQL gives not, and, or the same precedence as the report syntax, so the source's own
// parentheses are all the condition needs.
class Traductor {
  public:
    Traductor(const QString& formula, const CamposFormula& campos) : lector_(formula), campos_(campos) {
        Avanza();
    }

    CondicionSQL Traduce() {
        CondicionSQL r;
        // An empty or all-blank formula gives an empty condition with no parameters.
        if (actual_.clase == Clase::Fin) return r;
        r.Where = O(0);
        // Anything left after a full expression, such as a stray ")", is refused.
        if (actual_.clase != Clase::Fin)
            Rechaza(QStringLiteral("sobra «%1»").arg(Escrito()), actual_.posicion);
        r.Parametros = std::move(parametros_);
        return r;
    }

  private:
    void Avanza() { actual_ = lector_.Siguiente(); }

    QString Escrito() const {
        if (actual_.clase == Clase::Campo) return "{" + actual_.texto + "}";
        if (actual_.clase == Clase::Valor) return actual_.valor.ToText();
        return actual_.texto;
    }

    QString O(int nivel) {
        QString sql = Y(nivel);
        while (actual_.clase == Clase::O) {
            Avanza();
            sql += QStringLiteral(" OR ") + Y(nivel);
        }
        return sql;
    }

    QString Y(int nivel) {
        QString sql = No(nivel);
        while (actual_.clase == Clase::Y) {
            Avanza();
            sql += QStringLiteral(" AND ") + No(nivel);
        }
        return sql;
    }

    QString No(int nivel) {
        // The level rises with each not and each parenthesis, so nesting deeper than 64 is refused
        // before the recursion grows further.
        if (nivel > kProfundidadMaxima)
            Rechaza(QStringLiteral("demasiados niveles de paréntesis"), actual_.posicion);
        if (actual_.clase == Clase::No) {
            Avanza();
            return QStringLiteral("NOT ") + No(nivel + 1);
        }
        if (actual_.clase == Clase::Abre) {
            const qsizetype abre = actual_.posicion;
            Avanza();
            const QString dentro = O(nivel + 1);
            if (actual_.clase != Clase::Cierra)
                Rechaza(QStringLiteral("falta el paréntesis que cierra el abierto en la posición %1")
                            .arg(abre + 1),
                        actual_.posicion);
            Avanza();
            // The source's parentheses are copied, so the SQL groups as the formula does.
            return "(" + dentro + ")";
        }
        return Comparacion();
    }

    QString Comparacion() {
        const qsizetype inicio = actual_.posicion;
        bool hayCampo = false;
        const QString izquierda = Operando(hayCampo);
        if (actual_.clase != Clase::Comparador)
            Rechaza(actual_.clase == Clase::Fin
                        ? QStringLiteral("falta la comparación al final")
                        : QStringLiteral("se esperaba un comparador y hay «%1»").arg(Escrito()),
                    actual_.posicion);
        const QString comparador = actual_.texto;
        Avanza();
        const QString derecha = Operando(hayCampo);
        // E.g. '1' = '1' parses, but it is refused here because neither side is a field.
        if (!hayCampo) Rechaza(QStringLiteral("la comparación no nombra ningún campo"), inicio);
        // E.g. {v_mv_cpte.tc} = 'FA', with that field mapped to C.TC, gives "C.TC = ?" and the
        // parameter "FA".
        return izquierda + " " + comparador + " " + derecha;
    }

    QString Operando(bool& hayCampo) {
        if (actual_.clase == Clase::Campo) {
            // Only listed fields are accepted, and the text inserted is the mapped column, never
            // the formula's text.
            const auto it = campos_.find(actual_.texto);
            if (it == campos_.end())
                Rechaza(QStringLiteral("el campo {%1} no es del reporte").arg(actual_.texto),
                        actual_.posicion);
            hayCampo = true;
            Avanza();
            return it->second;
        }
        if (actual_.clase == Clase::Valor) {
            parametros_.push_back(actual_.valor);
            Avanza();
            return QStringLiteral("?");
        }
        if (actual_.clase == Clase::Fin)
            Rechaza(QStringLiteral("la fórmula termina antes de tiempo"), actual_.posicion);
        Rechaza(QStringLiteral("se esperaba un campo o un valor y hay «%1»").arg(Escrito()),
                actual_.posicion);
    }

    Lector lector_;
    const CamposFormula& campos_;
    Pieza actual_;
    std::vector<ado::Variant> parametros_;
};

}  // namespace

CondicionSQL TraduceFormula(const QString& Formula, const CamposFormula& Campos) {
    return Traductor(Formula, Campos).Traduce();
}

std::optional<FormulaNombrada> LeeFormulaNombrada(const QString& Formula) {
    // The greedy (.*) runs to the last apostrophe, and DotMatchesEverythingOption lets the value
    // span line breaks. The name must start with a letter or an underscore.
    static const QRegularExpression kForma(
        QStringLiteral("^\\s*([A-Za-z_][A-Za-z0-9_]*)\\s*=\\s*'(.*)'\\s*$"),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = kForma.match(Formula);
    if (!m.hasMatch()) return std::nullopt;
    return FormulaNombrada{m.captured(1), m.captured(2)};
}

}  // namespace Dovrant2
