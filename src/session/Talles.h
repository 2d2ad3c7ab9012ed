#pragma once
// The size breakdown of a detail line: "|38-ROJO-H|40-AZUL-M|" split into sizes, colours and sexes.
#include <QString>
#include <vector>

// Fills three parallel lists from the entries of Texto (each closed by "|", an optional "|" in
// front), an entry being size, Separador, colour, Separador, sex; only the first separator counts
// at each level. n entries fill elements 0 to n-1 and element n of each list is empty. A malformed
// entry (fewer than two separators, or a last one not closed by "|") is told to the operator:
// Retry tries it again, Ignore goes on without it, anything else stops with the lists as they are.
void ExtraeTalles_colores_sexo(const QString& Texto, const QString& Separador, std::vector<QString>& Talles,
                               std::vector<QString>& Colores, std::vector<QString>& Sexos);
