#pragma once
// A report's selection formula, in the report syntax the program writes ({tabla.campo} = 'texto',
// numbers, and/or/not, parentheses), read into a WHERE condition whose values are bound as
// parameters. The formula's text never reaches SQL: fields become the columns the report lists for
// them, values become "?" marks, and anything outside the grammar is refused.
// Also the named formulas the program hands every report ("Nombre = 'valor'").
#include "outside/ado/Variant.h"

#include <QString>
#include <map>
#include <optional>
#include <vector>

namespace Dovrant2 {

// What the formula selects, as SQL: a condition with "?" marks and their values, in order.
// An empty condition selects every row.
struct CondicionSQL {
    QString Where;
    std::vector<ado::Variant> Parametros;
};

// The fields a report lets its formula name: "tabla.campo" in lower case -> the column as the
// report's query writes it (e.g. "v_mv_cpte.tc" -> "C.TC").
using CamposFormula = std::map<QString, QString>;

// Reads the formula. A formula that does not follow the grammar, names a field the report does
// not list, or compares two values without a field, is refused with a RuntimeError (number 5)
// that says what was found where.
CondicionSQL TraduceFormula(const QString& Formula, const CamposFormula& Campos);

// A named formula: its name, and its value without the apostrophes around it. The value is taken
// as a whole, from the first apostrophe after the equals sign to the last one of the text, so
// an apostrophe inside it (a company name "D'Angelo") stays part of the value.
struct FormulaNombrada {
    QString Nombre;
    QString Valor;
};
// Empty when the text is not "Nombre = 'valor'".
std::optional<FormulaNombrada> LeeFormulaNombrada(const QString& Formula);

}  // namespace Dovrant2
