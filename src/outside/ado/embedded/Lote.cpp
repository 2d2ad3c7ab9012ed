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
            return true;
        default:
            return false;
    }
}

class Divisor {
  public:
    Divisor(const Lexico& lex, QString& error)
        : lex_(lex), t_(lex.tokens), n_(lex.Cantidad()), error_(error) {}

    bool Lista(int& i, bool enBloque, std::vector<Nodo>& salida) {
        while (i < n_) {
            if (EsSimbolo(t_[i], lex_.fuente, u';')) {
                ++i;
                continue;
            }
            if (t_[i].clave == Clave::End && t_[i].tipo == TipoToken::Palabra) {
                if (enBloque) {
                    ++i;
                    return true;
                }
                error_ = QStringLiteral("Sintaxis incorrecta cerca de la palabra clave 'END'.");
                return false;
            }
            if (t_[i].clave == Clave::Else) {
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
    bool EsPalabra(int i, Clave c) const {
        return i >= 0 && i < n_ && t_[i].tipo == TipoToken::Palabra && t_[i].clave == c;
    }

    bool Uno(int& i, Nodo& nodo) {
        if (EsPalabra(i, Clave::If)) {
            nodo.tipo = Nodo::Tipo::Si;
            nodo.desde = i + 1;
            int j = i + 1;
            int nivel = 0;
            for (; j < n_; ++j) {
                if (EsSimbolo(t_[j], lex_.fuente, u'('))
                    ++nivel;
                else if (EsSimbolo(t_[j], lex_.fuente, u')'))
                    --nivel;
                else if (nivel == 0 && t_[j].tipo == TipoToken::Palabra && IniciaSentencia(t_[j].clave))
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
            while (j < n_ && EsSimbolo(t_[j], lex_.fuente, u';')) ++j;
            if (EsPalabra(j, Clave::Else)) {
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
        if (EsPalabra(i, Clave::Begin) && !EsPalabra(i + 1, Clave::Tran) &&
            !EsPalabra(i + 1, Clave::Transaction) &&
            !(i + 1 < n_ && Igual(lex_.Texto(i + 1), "DISTRIBUTED"))) {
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
        const Clave primera = t_[i].clave;
        // CREATE VIEW, TRIGGER, PROCEDURE and FUNCTION are alone in their batch.
        if (primera == Clave::Create || primera == Clave::Alter) {
            const Clave objeto = i + 1 < n_ ? t_[i + 1].clave : Clave::Ninguna;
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
            const Token& t = t_[j];
            if (t.tipo == TipoToken::Simbolo) {
                if (EsSimbolo(t, lex_.fuente, u'('))
                    ++nivel;
                else if (EsSimbolo(t, lex_.fuente, u')'))
                    --nivel;
                else if (nivel <= 0 && EsSimbolo(t, lex_.fuente, u';'))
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
            const Token& previo = t_[j - 1];
            if (EsSimbolo(previo, lex_.fuente, u'.')) continue;
            const Clave p = previo.tipo == TipoToken::Palabra ? previo.clave : Clave::Ninguna;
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
            return j;
        }
        return n_;
    }

    const Lexico& lex_;
    const std::vector<Token>& t_;
    const int n_;
    QString& error_;
};

}  // namespace

bool DivideLote(const Lexico& lex, std::vector<Nodo>& nodos, QString& error) {
    Divisor d(lex, error);
    int i = 0;
    return d.Lista(i, false, nodos);
}

}  // namespace ado::embebido
