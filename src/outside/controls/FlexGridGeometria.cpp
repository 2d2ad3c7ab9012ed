// Where the current cell and the grid lie, in twips: the editor of a form is placed with them.
#include "outside/controls/Conversiones.h"
#include "outside/controls/FlexGrid.h"
#include "outside/controls/FlexGridVista.h"

namespace controles {

// Without a view, the left edge is the sum of the widths of the columns before the current one,
// counted from column 0 with no scrolling. For example, col_ 2 with widths 1000 and 500 gives
// 1500. With a view, the view's rectangle supplies it, already in twips.
long FlexGrid::CellLeft() const {
    CompruebaCelda(fila_, col_);
    if (vista_) return vista_->RectanguloCelda(fila_, col_).x();
    long x = 0;
    for (long c = 0; c < col_; ++c) x += ColWidth(c);
    return x;
}

// Without a view, a fixed row's top is the sum of the rows above it. Any other row starts below
// all fixed rows and is offset from filaSuperior_. Only one of the two last loops runs for a given
// row.
long FlexGrid::CellTop() const {
    CompruebaCelda(fila_, col_);
    if (vista_) return vista_->RectanguloCelda(fila_, col_).y();
    long y = 0;
    if (fila_ < fijasFilas_) {
        for (long f = 0; f < fila_; ++f) y += RowHeight(f);
        return y;
    }
    for (long f = 0; f < fijasFilas_; ++f) y += RowHeight(f);
    for (long f = filaSuperior_; f < fila_; ++f) y += RowHeight(f);
    // For example, one fixed row of 300 with filaSuperior_ 5, fila_ 3 and rows of 240 gives 300 -
    // 480 = -180, above the grid's top edge.
    for (long f = fila_; f < filaSuperior_; ++f) y -= RowHeight(f);  // scrolled out above
    return y;
}

long FlexGrid::CellWidth() const {
    CompruebaCelda(fila_, col_);
    if (vista_) return vista_->RectanguloCelda(fila_, col_).width();
    return ColWidth(col_);
}

long FlexGrid::CellHeight() const {
    CompruebaCelda(fila_, col_);
    if (vista_) return vista_->RectanguloCelda(fila_, col_).height();
    return RowHeight(fila_);
}

// Without a view these getters return the fields that the setters below always store. With a view
// they read the widget's pixel geometry and convert it.
long FlexGrid::Left() const {
    return vista_ ? PixelesATwips(vista_->x()) : left_;
}
long FlexGrid::Top() const {
    return vista_ ? PixelesATwips(vista_->y()) : top_;
}
long FlexGrid::Width() const {
    return vista_ ? PixelesATwips(vista_->width()) : width_;
}
long FlexGrid::Height() const {
    return vista_ ? PixelesATwips(vista_->height()) : height_;
}

void FlexGrid::SetLeft(long twips) {
    left_ = twips;
    if (vista_) vista_->move(TwipsAPixeles(twips), vista_->y());
}

void FlexGrid::SetTop(long twips) {
    top_ = twips;
    if (vista_) vista_->move(vista_->x(), TwipsAPixeles(twips));
}

void FlexGrid::SetWidth(long twips) {
    // Negative widths are clamped to 0 before they are stored and passed to the view.
    width_ = std::max(0L, twips);
    if (vista_) vista_->resize(TwipsAPixeles(width_), vista_->height());
}

void FlexGrid::SetHeight(long twips) {
    height_ = std::max(0L, twips);
    if (vista_) vista_->resize(vista_->width(), TwipsAPixeles(height_));
}

}  // namespace controles
