#pragma once
// Shows a FlexGrid on a form: widths and heights converted from twips, the cells' colours and
// bold font, the fixed rows as column headers. A shown column is at least as wide as its caption
// and, up to half again its width, as the texts of the rows on view: the forms' widths were made
// for another letter and narrower cell margins. The grid's own widths stay as the program set them. The
// grid's current cell follows the operator's moves and the operator's clicks, keys, focus and scrolling reach
// the grid's events. Only a grid that is on screen has a view; hidden grids have none.
#include "outside/controls/FlexGrid.h"

#include <QPointer>
#include <QRect>
#include <QTableView>
#include <utility>
#include <vector>

namespace controles {

class ModeloFlexGrid;

class FlexGridVista : public QTableView {
    Q_OBJECT

  public:
    explicit FlexGridVista(FlexGrid& grid, QWidget* parent = nullptr);
    ~FlexGridVista() override;

    FlexGrid* Grilla() const { return grid_; }
    // The first non-fixed row on view.
    long FilaSuperior() const;
    // A cell's place inside the view and its size, in twips.
    QRect RectanguloCelda(long fila, long columna) const;
    // The shown columns that are not fixed share out the width the view has beyond them, so that
    // no bare stretch of header is left at the right where a column without caption seems to be
    // (a dialog's grid of one or two narrow columns). Off unless asked; the grid's widths stay.
    void LlenaElAncho(bool Llena);

  protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;
    void currentChanged(const QModelIndex& actual, const QModelIndex& anterior) override;
    void paintEvent(QPaintEvent* evento) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* evento) override;

  private:
    void AplicaTodo();
    void AplicaAnchos(long desde, long hasta);
    void AplicaAltos();
    void AplicaCeldaActual();
    void AplicaFilaSuperior();
    int AltoFilasFijas() const;
    // Widens the shown columns to what their caption and the rows on view need.
    void AjustaAlContenido();
    // Rows of the model on view, first and last; last < first when none.
    std::pair<int, int> FilasALaVista() const;
    void MarcaSiSeVe(int desde, int hasta);

    QPointer<FlexGrid> grid_;
    ModeloFlexGrid* modelo_;
    // Set while the view follows the grid, so that the move is not reported back.
    bool sincronizando_ = false;
    // Set by a double click until its button is released.
    bool dobleClic_ = false;
    // The width in pixels the program gave each column; a column grows from it.
    std::vector<int> anchosDados_;
    // Something on view changed since the columns were last fitted.
    bool porAjustar_ = true;
    bool llenaAncho_ = false;
    // What filling the width added to each column, taken off again before the next fitting.
    std::vector<int> relleno_;
    // Shares the view's spare width among the shown columns that are not fixed.
    void Rellena();
};

}  // namespace controles
