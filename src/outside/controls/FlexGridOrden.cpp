// The grid's Sort: whole rows, with their formats, keyed on a range of columns.
#include "outside/controls/Conversiones.h"
#include "outside/controls/FlexGrid.h"

#include <algorithm>

namespace controles {

namespace {

// Reduces any ordering to exactly -1, 0 or 1.
int ComparaNumeros(double a, double b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

int ComparaTextos(const QString& a, const QString& b, Qt::CaseSensitivity cs) {
    const int r = QString::compare(a, b, cs);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

// Negative, zero or positive as a goes before, with or after b in ascending order.
int Compara(const QString& a, const QString& b, int orden) {
    switch (orden) {
        case flexSortGenericAscending:
        case flexSortGenericDescending: {
            // Numbers go before texts, so that the order stays consistent on mixed columns.
            const auto na = NumeroDeTexto(a);
            const auto nb = NumeroDeTexto(b);
            // For example, "10" against "9" compares as 10 > 9, not as text. "abc" against "5"
            // gives 1, because the number goes first.
            if (na && nb) return ComparaNumeros(*na, *nb);
            if (na || nb) return na ? -1 : 1;
            return ComparaTextos(a, b, Qt::CaseInsensitive);
        }
        case flexSortNumericAscending:
        case flexSortNumericDescending:
            // A text that does not parse counts as 0, so all such texts tie with each other and
            // with a real zero.
            return ComparaNumeros(NumeroDeTexto(a).value_or(0.0), NumeroDeTexto(b).value_or(0.0));
        case flexSortStringNoCaseAscending:
        case flexSortStringNoCaseDescending:
            return ComparaTextos(a, b, Qt::CaseInsensitive);
        // The remaining sorts, string ascending and descending, compare case-sensitively.
        default:
            return ComparaTextos(a, b, Qt::CaseSensitive);
    }
}

bool Descendente(int orden) {
    return orden == flexSortGenericDescending || orden == flexSortNumericDescending ||
           orden == flexSortStringNoCaseDescending || orden == flexSortStringDescending;
}

}  // namespace

void FlexGrid::SetSort(int orden) {
    // The accepted values run from flexSortNone to flexSortStringDescending, the upper bound of
    // the check.
    if (orden < flexSortNone || orden > flexSortStringDescending) {
        Falla(errgrilla::ValorInvalido, QStringLiteral("Invalid property value"));
    }
    // flexSortNone, an empty grid or a grid without columns leaves the rows untouched.
    if (orden == flexSortNone || Rows() == 0 || cols_ == 0) return;
    long desde = std::min(fila_, filaSel_);
    long hasta = std::max(fila_, filaSel_);
    // When the selection covers a single row, every non-fixed row is sorted. Otherwise only the
    // selected rows are sorted: fila_ 3 with filaSel_ 7 sorts rows 3 to 7 inclusive.
    if (fila_ == filaSel_) {
        desde = fijasFilas_;
        hasta = Rows() - 1;
    }
    // Fewer than two rows in range leaves nothing to sort.
    if (desde >= hasta) return;
    const long col1 = std::min(col_, colSel_);
    const long col2 = std::max(col_, colSel_);
    const bool desc = Descendente(orden);
    // hasta + 1 because the end is exclusive. Whole Fila objects move, so each row's cells travel
    // together. stable_sort keeps rows that tie on every key in their previous order.
    std::stable_sort(filas_.begin() + desde, filas_.begin() + hasta + 1, [&](const Fila& a, const Fila& b) {
        for (long c = col1; c <= col2; ++c) {
            const int r = Compara(a.celdas[static_cast<size_t>(c)].texto,
                                  b.celdas[static_cast<size_t>(c)].texto, orden);
            // The key columns are tried left to right and the first difference decides. Descending
            // only flips the test on r, so ties still return false and the sort stays stable.
            if (r != 0) return desc ? r > 0 : r < 0;
        }
        return false;
    });
    // The whole sorted band, across every column, is announced as changed. The heights are
    // announced again because rows now sit in other positions.
    emit celdasCambiadas(desde, 0, hasta, cols_ - 1);
    emit altosCambiados();
}

}  // namespace controles
