#include "outside/ado/embedded/Lote.h"

namespace ado::embebido {

namespace {

bool IniciaSentencia(Clave c) {
    switch (c) {
        case Clave::Select:
        case Clave::Insert:
        case Clave::Update:
        case Clave::Delete:
        case Clave::Begin:
        case Clave::Commit:
        case Clave::Rollback:
        case Clave::Set:
        case Clave::If:
        case Clave::Create:
        case Clave::Alter:
        case Clave::Drop:
        case Clave::Truncate:
        case Clave::Declare:
        case Clave::Exec:
        case Clave::Execute:
        case Clave::Raiserror:
            return true;
        default:
            return false;
    }
}

// IF and BEGIN ... END nested deeper than this are refused: the batch is read and run by
// recursion, and no program of the family nests more than a few levels.
constexpr int kAnidamientoMaximo = 128;

class Divisor : private Cursor {
  public:
    Divisor(const Lexico& lex, QString& error) : Cursor(lex), lex_(lex), n_(lex.Cantidad()), error_(error) {}

    // A parenthesis without its pair would make the cut swallow the rest of the batch.
    bool Parentesis() {
        const int k = ParentesisSinPareja();
        if (k < 0) return true;
        if (Sim(k, u')'))
            error_ = QStringLiteral("Sintaxis incorrecta cerca de ')': no cierra ningún paréntesis abierto.");
        else {
            const int desde = PosInicio(k > 0 ? k - 1 : k);
            error_ = QStringLiteral("Falta el paréntesis de cierre del abierto cerca de '%1'.")
                         .arg(lex_.fuente.mid(desde, PosFin(k) - desde));
        }
        return false;
    }

    bool Lista(int& i, bool enBloque, std::vector<Nodo>& salida) {
        while (i < n_) {
            if (Sim(i, u';')) {
                ++i;
                continue;
            }
            if (Pal(i, Clave::End)) {
                if (enBloque) {
                    ++i;
                    return true;
                }
                error_ = QStringLiteral("Sintaxis incorrecta cerca de la palabra clave 'END'.");
                return false;
            }
            if (Pal(i, Clave::Else)) {
                error_ = QStringLiteral("Sintaxis incorrecta cerca de la palabra clave 'ELSE'.");
                return false;
            }
            Nodo nodo;
            if (!Uno(i, nodo)) return false;
            salida.push_back(std::move(nodo));
        }
        if (enBloque) {
            error_ = QStringLiteral("Falta el END de un bloque BEGIN.");
            return false;
        }
        return true;
    }

  private:
    // One level deeper while `nivel` lives.
    struct Nivel {
        explicit Nivel(int& n) : n_(++n) {}
        ~Nivel() { --n_; }
        int& n_;
    };

    bool Hondo() {
        if (profundidad_ <= kAnidamientoMaximo) return false;
        error_ = QStringLiteral(
                     "El lote anida IF o BEGIN ... END en más de %1 niveles; vuelva a escribirlo con menos "
                     "niveles.")
                     .arg(kAnidamientoMaximo);
        return true;
    }

    bool Uno(int& i, Nodo& nodo) {
        const Nivel nivel(profundidad_);
        if (Hondo()) return false;
        if (Pal(i, Clave::If)) {
            nodo.tipo = Nodo::Tipo::Si;
            nodo.desde = i + 1;
            int j = i + 1;
            int parentesis = 0;
            for (; j < n_; ++j) {
                if (Sim(j, u'('))
                    ++parentesis;
                else if (Sim(j, u')'))
                    --parentesis;
                else if (parentesis == 0 && IniciaSentencia(ClaveEn(j)))
                    break;
            }
            nodo.hasta = j;
            if (j == nodo.desde || j >= n_) {
                error_ = QStringLiteral("Sintaxis incorrecta: IF sin condición o sin instrucción.");
                return false;
            }
            Nodo rama;
            if (!Uno(j, rama)) return false;
            nodo.entonces.push_back(std::move(rama));
            while (Sim(j, u';')) ++j;
            if (Pal(j, Clave::Else)) {
                ++j;
                if (j >= n_) {
                    error_ = QStringLiteral("Sintaxis incorrecta cerca de la palabra clave 'ELSE'.");
                    return false;
                }
                Nodo otra;
                if (!Uno(j, otra)) return false;
                nodo.sino.push_back(std::move(otra));
            }
            i = j;
            return true;
        }
        if (Pal(i, Clave::Begin) && !Pal(i + 1, Clave::Tran) && !Pal(i + 1, Clave::Transaction) &&
            !PalTexto(i + 1, "DISTRIBUTED")) {
            nodo.tipo = Nodo::Tipo::Bloque;
            nodo.desde = i;
            ++i;
            if (!Lista(i, true, nodo.entonces)) return false;
            nodo.hasta = i;
            return true;
        }
        nodo.tipo = Nodo::Tipo::Simple;
        nodo.desde = i;
        nodo.hasta = Fin(i);
        i = nodo.hasta;
        return true;
    }

    // Where the statement that starts at i ends.
    int Fin(int i) const {
        const Clave primera = ClaveEn(i);
        // CREATE VIEW, TRIGGER, PROCEDURE and FUNCTION are alone in their batch.
        if (primera == Clave::Create || primera == Clave::Alter) {
            const Clave objeto = ClaveEn(i + 1);
            if (objeto == Clave::View || objeto == Clave::Trigger || objeto == Clave::Procedure ||
                objeto == Clave::Proc || objeto == Clave::Function)
                return n_;
        }
        int nivel = 0;
        int casos = 0;
        bool vioSelect = false;
        bool vioValues = false;
        bool vioSet = false;
        for (int j = i + 1; j < n_; ++j) {
            const Token& t = T(j);
            if (t.tipo == TipoToken::Simbolo) {
                if (Sim(j, u'('))
                    ++nivel;
                else if (Sim(j, u')'))
                    --nivel;
                else if (nivel <= 0 && Sim(j, u';'))
                    return j;
                continue;
            }
            if (nivel > 0 || t.tipo != TipoToken::Palabra) continue;
            const Clave c = t.clave;
            if (c == Clave::Case) {
                ++casos;
                continue;
            }
            if (c == Clave::End) {
                if (casos > 0) {
                    --casos;
                    continue;
                }
                return j;
            }
            if (casos > 0) continue;
            if (c == Clave::Else) return j;
            if (c == Clave::Values) vioValues = true;
            if (!IniciaSentencia(c)) continue;
            if (Sim(j - 1, u'.')) continue;
            const Clave p = ClaveEn(j - 1);
            if (c == Clave::Select) {
                if (p == Clave::Union || p == Clave::All || p == Clave::Except || p == Clave::Intersect)
                    continue;
                if (primera == Clave::Insert && !vioSelect && !vioValues) {
                    vioSelect = true;
                    continue;
                }
            }
            if (c == Clave::Set) {
                if (primera == Clave::Update && !vioSet) {
                    vioSet = true;
                    continue;
                }
            }
            // ON DELETE SET NULL in a table's definition; SET NOCOUNT ON UPDATE ... is two statements.
            const bool definicion = primera == Clave::Create || primera == Clave::Alter;
            if (definicion && c == Clave::Set && (p == Clave::Delete || p == Clave::Update)) continue;
            if (definicion && (c == Clave::Delete || c == Clave::Update) && p == Clave::On) continue;
            if (c == Clave::If && (p == Clave::Table || p == Clave::View || p == Clave::Index)) continue;
            // ALTER TABLE T DROP COLUMN c / DROP CONSTRAINT k is one statement.
            if (primera == Clave::Alter && c == Clave::Drop &&
                (Pal(j + 1, Clave::Column) || Pal(j + 1, Clave::Constraint)))
                continue;
            return j;
        }
        return n_;
    }

    const Lexico& lex_;
    const int n_;
    QString& error_;
    int profundidad_ = 0;
};

}  // namespace

bool DivideLote(const Lexico& lex, std::vector<Nodo>& nodos, QString& error) {
    Divisor d(lex, error);
    int i = 0;
    return d.Parentesis() && d.Lista(i, false, nodos);
}

}  // namespace ado::embebido
