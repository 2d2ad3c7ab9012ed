#pragma once
// The item model a FlexGridVista shows: the grid's non-fixed rows as the table's rows, its fixed
// rows as the column headers, every column as a table column (fixed columns painted as headers
// and never current). While the grid's Redraw is off the model keeps its size and announces
// nothing; turned on again, it starts afresh.
#include "outside/controls/FlexGrid.h"

#include <QAbstractTableModel>
#include <QPointer>

namespace controles {

class ModeloFlexGrid : public QAbstractTableModel {
    Q_OBJECT

  public:
    explicit ModeloFlexGrid(FlexGrid& grid, QObject* parent = nullptr);

    int rowCount(const QModelIndex& padre = QModelIndex()) const override;
    int columnCount(const QModelIndex& padre = QModelIndex()) const override;
    QVariant data(const QModelIndex& indice, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int seccion, Qt::Orientation orientacion, int rol = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;

    // The table index of a grid cell; invalid for a fixed row.
    QModelIndex IndiceDe(long fila, long columna) const;
    long FilaDeGrilla(int filaModelo) const;

  private:
    QVariant Formato(const CeldaFlexGrid& celda, long columna, bool fija, int rol) const;
    void CeldasCambiadas(long fila1, long col1, long fila2, long col2);

    QPointer<FlexGrid> grid_;
    // While the grid's Redraw is off: the table's size as the view last saw it, which stays.
    bool retenido_ = false;
    int filasRetenidas_ = 0;
    int columnasRetenidas_ = 0;
};

}  // namespace controles
