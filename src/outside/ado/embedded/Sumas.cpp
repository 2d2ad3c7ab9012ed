#include "outside/ado/embedded/Sumas.h"

namespace ado::embebido {

namespace {

// An operand read over the tokens: a literal, a name (qualified or not), a function call, a
// parenthesis, CASE ... END, with unary signs before it and *, / and % binding tighter than +.
class Operandos : private Cursor {
  public:
    Operandos(const Lexico& lex, int desde, int hasta) : Cursor(lex, desde, hasta) {}
    using Cursor::Sim;

    // Whether token k ends an operand (so that a sign after it is a binary operator).
    bool TerminaOperando(int k) const {
        return Dentro(k) && (Valor(k) || Nom(k) || Pal(k, Clave::End) || Sim(k, u')'));
    }

    bool Aditivo(int k) const {
        return (Sim(k, u'+') || Sim(k, u'-') || Sim(k, u'&') || Sim(k, u'|') || Sim(k, u'^')) &&
               TerminaOperando(k - 1);
    }

    // The first token of the operand that ends at k (its signs and factors included), or -1.
    int InicioTermino(int k) const {
        int s = InicioPrimario(k);
        while (s >= 0) {
            while ((Sim(s - 1, u'-') || Sim(s - 1, u'+') || Sim(s - 1, u'~')) && !TerminaOperando(s - 2)) --s;
            if (!Sim(s - 1, u'*') && !Sim(s - 1, u'/') && !Sim(s - 1, u'%')) break;
            s = InicioPrimario(s - 2);
        }
        return s;
    }

    // The last token of the operand that starts at k, or -1.
    int FinTermino(int k) const {
        while (true) {
            while (Sim(k, u'-') || Sim(k, u'+') || Sim(k, u'~')) ++k;
            const int e = FinPrimario(k);
            if (e < 0) return -1;
            if (!Sim(e + 1, u'*') && !Sim(e + 1, u'/') && !Sim(e + 1, u'%')) return e;
            k = e + 2;
        }
    }

  private:
    // A word that names a function when "(" follows it.
    bool Funcion(int k) const {
        if (!Dentro(k)) return false;
        if (Nom(k)) return true;
        const Clave c = ClaveEn(k);
        return c == Clave::Left || c == Clave::Right || c == Clave::Cast || c == Clave::Convert;
    }

    // owner.table.column, dbo.function: the first part, going back from the last at k.
    int InicioCalificado(int k) const {
        while (Sim(k - 1, u'.') && Nom(k - 2)) k -= 2;
        return k;
    }

    // A value in one token: a literal, a number, a caller's mark, a variable, NULL.
    bool Valor(int k) const {
        switch (T(k).tipo) {
            case TipoToken::Texto:
            case TipoToken::Numero:
            case TipoToken::Marca:
            case TipoToken::Variable:
                return true;
            default:
                return Pal(k, Clave::Null);
        }
    }

    // The CASE of the END at k (paso -1), or the END of the CASE at k (paso 1), or -1.
    int Pareja(int k, int paso) const {
        const Clave propia = paso > 0 ? Clave::Case : Clave::End;
        const Clave otra = paso > 0 ? Clave::End : Clave::Case;
        int nivel = 0;
        for (int j = k; Dentro(j); j += paso) {
            if (Pal(j, propia))
                ++nivel;
            else if (Pal(j, otra) && --nivel == 0)
                return j;
        }
        return -1;
    }

    int InicioPrimario(int k) const {
        if (!Dentro(k)) return -1;
        if (Sim(k, u')')) {
            const int abre = Envolvente(k);
            if (abre < 0) return -1;
            return Funcion(abre - 1) ? InicioCalificado(abre - 1) : abre;
        }
        if (Pal(k, Clave::End)) return Pareja(k, -1);
        if (Valor(k)) return k;
        return Nom(k) ? InicioCalificado(k) : -1;
    }

    int FinPrimario(int k) const {
        if (!Dentro(k)) return -1;
        if (Sim(k, u'(')) return Cierre(k);
        if (Pal(k, Clave::Case)) return Pareja(k, 1);
        if (Valor(k)) return k;
        if (!Funcion(k)) return -1;
        int e = k;
        while (Sim(e + 1, u'.') && Nom(e + 2)) e += 2;
        if (Sim(e + 1, u'(')) return Cierre(e + 1);
        return Nom(e) ? e : -1;
    }
};

}  // namespace

PlanDeSumas PlanificaSumas(const Lexico& lex, int desde, int hasta) {
    PlanDeSumas plan;
    const Operandos o(lex, desde, hasta);
    const auto resta = [&](int k) { return o.Sim(k, u'-'); };
    for (int i = desde; i < hasta; ++i) {
        if ((!o.Sim(i, u'+') && !resta(i)) || !o.Aditivo(i) ||
            (!plan.Vacio() && plan.coma[static_cast<size_t>(i - desde)]))
            continue;
        // The chain this operator belongs to starts with the terms before it joined by &, | or ^
        // (a "+" or "-" before it would have been met first).
        int inicio = o.InicioTermino(i - 1);
        if (inicio < 0) continue;
        while (o.Aditivo(inicio - 1)) {
            const int antes = o.InicioTermino(inicio - 2);
            if (antes < 0) break;
            inicio = antes;
        }
        // Left to right: each operator takes the chain so far and the term after it.
        std::vector<std::pair<int, int>> operaciones;  // the operator and the last token of its right operand
        int fin = o.FinTermino(inicio);
        while (fin >= 0 && o.Aditivo(fin + 1)) {
            const int operador = fin + 1;
            const int siguiente = o.FinTermino(operador + 1);
            if (siguiente < 0) break;
            if (o.Sim(operador, u'+') || resta(operador)) operaciones.emplace_back(operador, siguiente);
            fin = siguiente;
        }
        if (operaciones.empty()) continue;
        if (plan.Vacio()) {
            const size_t n = static_cast<size_t>(hasta - desde);
            plan.abre.assign(n, QString());
            plan.cierra.assign(n, 0);
            plan.cierraResta.assign(n, 0);
            plan.coma.assign(n, false);
        }
        QString& abre = plan.abre[static_cast<size_t>(inicio - desde)];
        for (auto it = operaciones.rbegin(); it != operaciones.rend(); ++it)
            abre += resta(it->first) ? kFuncionMenos : kFuncionMas;
        for (const auto& [operador, termino] : operaciones) {
            plan.coma[static_cast<size_t>(operador - desde)] = true;
            ++(resta(operador) ? plan.cierraResta : plan.cierra)[static_cast<size_t>(termino - desde)];
        }
    }
    return plan;
}

}  // namespace ado::embebido
