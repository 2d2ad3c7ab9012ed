#pragma once
// The server's "+" joins texts and adds numbers; SQLite's only adds, so that 'a' + 'b' would be 0.
// The translation writes each "+" between two operands as the function mas(a, b), which decides
// by the values' types as the server decides by the expressions' types (a text column's values
// are texts, a number column's numbers). A "-" between two operands is written menos(a, b): the
// server subtracts decimals exactly, SQLite as binary fractions (0.3 - 0.1 - 0.2 is not 0 there).
// This finds, in the tokens of one statement, the operands of every such "+" and "-": where each
// chain of additions and subtractions starts, and where each right operand ends.
#include "outside/ado/Lexico.h"

#include <QString>
#include <vector>

namespace ado::embebido {

// The names of the functions, registered on every connection (Funciones.cpp).
inline constexpr char16_t kFuncionMas[] = u"mas(";
inline constexpr char16_t kFuncionMenos[] = u"menos(";

struct PlanDeSumas {
    // Indexed by token - desde: the calls opened before the token (the outermost first), how many
    // ")" of a "+" and of a "-" go after it, and whether the token is an operator written as the
    // function's comma.
    std::vector<QString> abre;
    std::vector<int> cierra;
    std::vector<int> cierraResta;
    std::vector<bool> coma;
    bool Vacio() const { return abre.empty(); }
};

// The plan for the tokens [desde, hasta); empty when the statement has no "+" or "-" between
// operands (one whose operands it cannot read stays SQLite's).
PlanDeSumas PlanificaSumas(const Lexico& lex, int desde, int hasta);

}  // namespace ado::embebido
