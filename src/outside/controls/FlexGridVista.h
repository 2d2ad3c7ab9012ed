#pragma once
// Shows a FlexGrid on a form: widths and heights converted from twips, the cells' colours and
// bold font, the fixed rows as column headers. The grid's current cell follows the operator's
// moves and the operator's clicks, keys, focus and scrolling reach the grid's events. Only a
// grid that is on screen has a view; hidden grids have none.
#include "outside/controls/FlexGrid.h"

#include <QPointer>
#include <QRect>
#include <QTableView>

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

  protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;
    void currentChanged(const QModelIndex& actual, const QModelIndex& anterior) override;

  private:
    void AplicaTodo();
    void AplicaAnchos(long desde, long hasta);
    void AplicaAltos();
    void AplicaCeldaActual();
    void AplicaFilaSuperior();
    int AltoFilasFijas() const;

    QPointer<FlexGrid> grid_;
    ModeloFlexGrid* modelo_;
    // Set while the view follows the grid, so that the move is not reported back.
    bool sincronizando_ = false;
    // Set by a double click until its button is released.
    bool dobleClic_ = false;
};

}  // namespace controles
