#pragma once
// The server's "+" joins texts and adds numbers; SQLite's only adds, so that 'a' + 'b' would be 0.
// The translation writes each "+" between two operands as the function mas(a, b), which decides
// by the values' types as the server decides by the expressions' types (a text column's values
// are texts, a number column's numbers). This finds, in the tokens of one statement, the operands
// of every such "+": where each chain of additions starts, and where each right operand ends.
#include "outside/ado/Lexico.h"

#include <vector>

namespace ado::embebido {

// The name of the function, registered on every connection (Funciones.cpp).
inline constexpr char16_t kFuncionMas[] = u"mas(";

struct PlanDeSumas {
    // Indexed by token - desde: how many "mas(" go before the token, how many ")" after it, and
    // whether the token is a "+" written as the function's comma.
    std::vector<int> abre;
    std::vector<int> cierra;
    std::vector<bool> coma;
    bool Vacio() const { return abre.empty(); }
};

// The plan for the tokens [desde, hasta); empty when the statement has no "+" between operands
// (a "+" whose operands it cannot read stays SQLite's addition).
PlanDeSumas PlanificaSumas(const Lexico& lex, int desde, int hasta);

}  // namespace ado::embebido
