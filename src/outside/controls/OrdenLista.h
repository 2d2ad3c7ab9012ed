#pragma once
// How a list sorts, apart from any widget: the kind of a column's texts and the two senses. The
// list view and the list models the forms' documents keep share them.
#include <QString>

namespace controles {

struct OrdenLista {
    // How a column's texts compare when the list sorts by it (text unless said otherwise).
    enum OrdenColumna { OrdenTexto, OrdenNumero, OrdenFecha };
    // SortOrder values.
    enum : int { lvwAscending = 0, lvwDescending = 1 };
};

// How two cell texts of a list compare (below 0, 0, above 0) when the list sorts by a column of
// that kind: by value for numbers and dates (a text that is none goes after those that are), then
// as text without regard to letter case.
int ComparaTextosDeLista(const QString& a, const QString& b, OrdenLista::OrdenColumna orden);

}  // namespace controles
