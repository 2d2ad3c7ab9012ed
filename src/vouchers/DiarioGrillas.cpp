// The changes a stored-voucher load makes to the caller's grids, and taking them back.
#include "vouchers/CargaComprobante.h"

namespace {

// Oculta gives a cell's text this colour.
constexpr long kBlanco = 0xFFFFFF;

// A cell as it was: its text, and its colours and font when they differ from what it holds now.
// The grid's current cell comes back as it was.
void Repone(controles::FlexGrid& g, long fila, long col, const controles::CeldaFlexGrid& antes) {
    // The text is always written back. The colour and bold setters act on the grid's current cell,
    // so that cell is selected first and the former row and column set again afterwards.
    g.SetTextMatrix(fila, col, antes.texto);
    const controles::CeldaFlexGrid& ahora = g.Celda(fila, col);
    if (ahora.colorTexto == antes.colorTexto && ahora.colorFondo == antes.colorFondo &&
        ahora.negrita == antes.negrita)
        return;
    const long filaActual = g.Row();
    const long colActual = g.Col();
    g.SetRow(fila);
    g.SetCol(col);
    g.SetCellForeColor(antes.colorTexto);
    g.SetCellBackColor(antes.colorFondo);
    g.SetCellFontBold(antes.negrita);
    g.SetRow(filaActual);
    g.SetCol(colActual);
}

}  // namespace

void DiarioGrillas::Guarda(controles::FlexGrid& g, long fila, long col) {
    // The cell's whole prior state (text, colours, bold) is kept so that Repone can bring it back.
    cambios_.push_back(Cambio{Tipo::Celda, &g, fila, col, g.Celda(fila, col), {}});
}

void DiarioGrillas::Escribe(controles::FlexGrid& g, long fila, long col, const QString& texto) {
    const controles::CeldaFlexGrid& antes = g.Celda(fila, col);  // 381 outside the grid
    // An unchanged text records nothing, so Deshace only restores cells that really changed.
    if (antes.texto == texto) return;
    Guarda(g, fila, col);
    g.SetTextMatrix(fila, col, texto);
}

void DiarioGrillas::Posicion(controles::FlexGrid& g) {
    Cambio c{Tipo::Posicion, &g, g.Row(), g.Col(), {}, {}};
    cambios_.push_back(std::move(c));
}

void DiarioGrillas::PoneFila(controles::FlexGrid& g, long fila) {
    Posicion(g);
    g.SetRow(fila);
}

// The cell and the current position are recorded before moving. Deshace replays newest first, so
// it restores the position and then the cell's colour.
void DiarioGrillas::Oculta(controles::FlexGrid& g, long fila, long col) {
    Guarda(g, fila, col);
    Posicion(g);
    g.SetCol(col);
    g.SetRow(fila);
    g.SetCellForeColor(kBlanco);
}

void DiarioGrillas::AgregaFila(controles::FlexGrid& g) {
    // The former row count is recorded as the row: with 5 rows the grid grows to 6, and undoing
    // sets 5 again.
    cambios_.push_back(Cambio{Tipo::FilaAgregada, &g, g.Rows(), 0, {}, {}});
    g.SetRows(g.Rows() + 1);
}

void DiarioGrillas::QuitaUltimaFila(controles::FlexGrid& g) {
    const long ultima = g.Rows() - 1;
    Cambio c{Tipo::FilaQuitada, &g, ultima, 0, {}, {}};
    c.quitada.reserve(static_cast<size_t>(g.Cols()));
    // Every column of the last row is copied before SetRows drops it.
    for (long col = 0; col < g.Cols(); ++col) c.quitada.push_back(g.Celda(ultima, col));
    // The current cell must stay inside the grid.
    if (g.Row() >= ultima && ultima > 0) PoneFila(g, ultima - 1);
    cambios_.push_back(std::move(c));
    g.SetRows(ultima);
}

void DiarioGrillas::Deshace(size_t marca) {
    // Changes are popped newest first down to `marca`, so each undo meets the grid as it stood
    // right after that change. A `marca` at or above the size undoes nothing.
    while (cambios_.size() > marca) {
        Cambio c = std::move(cambios_.back());
        cambios_.pop_back();
        controles::FlexGrid& g = *c.grilla;
        switch (c.tipo) {
            case Tipo::Celda:
                Repone(g, c.fila, c.col, c.antes);
                break;
            case Tipo::Posicion:
                g.SetRow(c.fila);
                g.SetCol(c.col);
                break;
            case Tipo::FilaAgregada:
                g.SetRows(c.fila);
                break;
            case Tipo::FilaQuitada:
                // The grid grows back to the removed row's count, and each saved cell is restored
                // in column order.
                g.SetRows(c.fila + 1);
                for (long col = 0; col < static_cast<long>(c.quitada.size()); ++col)
                    Repone(g, c.fila, col, c.quitada[static_cast<size_t>(col)]);
                break;
        }
    }
}
