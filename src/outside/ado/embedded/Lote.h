#pragma once
// A batch cut into its statements. The program sends several statements separated only by
// blanks or line breaks, so the cut is made before each statement keyword found outside
// quotes, brackets and parentheses, keeping whole what belongs together: INSERT ... SELECT,
// UNION SELECT, UPDATE ... SET, ON DELETE ..., and the branches of IF ... ELSE.
#include "outside/ado/Lexico.h"

#include <vector>

namespace ado::embebido {

struct Nodo {
    enum class Tipo {
        Simple,  // tokens [desde, hasta)
        Si,      // IF: condition [desde, hasta); the branches in entonces and sino
        Bloque,  // BEGIN ... END: the statements in entonces
    };
    Tipo tipo = Tipo::Simple;
    int desde = 0;
    int hasta = 0;
    std::vector<Nodo> entonces;
    std::vector<Nodo> sino;
    int traduccion = -1;  // the engine's translation of the statement or the condition, once checked
};

// Cuts the tokens of a batch; false and a reason when the batch is not well formed.
bool DivideLote(const Lexico& lex, std::vector<Nodo>& nodos, QString& error);

}  // namespace ado::embebido
