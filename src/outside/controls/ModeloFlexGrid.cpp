/*
 * Adapts a FlexGrid to a Qt table model: grid row r, from FixedRows upward, is model row r -
 * FixedRows, while columns map one to one. The constructor connects each change signal of the grid
 * to the matching begin/end or dataChanged notification, shifting row numbers by the fixed-row
 * count at the time of the signal. While retenido_ is set, rowCount and columnCount report the
 * size frozen when Redraw went off, and every signal is dropped, so a view never sees half of a
 * begin/end pair. Turning Redraw on resets the model once. Formato builds display text, colours,
 * bold and alignment for both data and headerData.
 */
#include "outside/controls/ModeloFlexGrid.h"

#include "outside/controls/Conversiones.h"

#include <QBrush>
#include <QFont>
#include <QGuiApplication>
#include <QPalette>

namespace controles {

namespace {

Qt::Alignment Alineacion(int alineacion, const QString& texto) {
    switch (alineacion) {
        case flexAlignLeftTop:
            return Qt::AlignLeft | Qt::AlignTop;
        case flexAlignLeftCenter:
            return Qt::AlignLeft | Qt::AlignVCenter;
        case flexAlignLeftBottom:
            return Qt::AlignLeft | Qt::AlignBottom;
        case flexAlignCenterTop:
            return Qt::AlignHCenter | Qt::AlignTop;
        case flexAlignCenterCenter:
            return Qt::AlignHCenter | Qt::AlignVCenter;
        case flexAlignCenterBottom:
            return Qt::AlignHCenter | Qt::AlignBottom;
        case flexAlignRightTop:
            return Qt::AlignRight | Qt::AlignTop;
        case flexAlignRightCenter:
            return Qt::AlignRight | Qt::AlignVCenter;
        case flexAlignRightBottom:
            return Qt::AlignRight | Qt::AlignBottom;
        // Any alignment value not listed here aligns right when NumeroDeTexto accepts the text,
        // and left otherwise, always vertically centred.
        default:
            return (NumeroDeTexto(texto) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    }
}

}  // namespace

ModeloFlexGrid::ModeloFlexGrid(FlexGrid& grid, QObject* parent) : QAbstractTableModel(parent), grid_(&grid) {
    // FixedRows is read through the QPointer at each call, so a later change to the fixed rows is
    // honoured, and a destroyed grid gives 0.
    auto fijas = [this] { return grid_ ? grid_->FixedRows() : 0L; };
    // Nothing is announced while the grid's Redraw is off (the pairs of a change alike).
    auto sigue = [this] { return !retenido_; };
    // Grid rows become model rows shifted by the fixed rows: with one fixed row, grid rows 3..4
    // are announced as model rows 2..3.
    connect(&grid, &FlexGrid::filasPorInsertar, this, [this, fijas, sigue](long desde, long hasta) {
        if (sigue())
            beginInsertRows(QModelIndex(), static_cast<int>(desde - fijas()),
                            static_cast<int>(hasta - fijas()));
    });
    connect(&grid, &FlexGrid::filasInsertadas, this, [this, sigue] {
        if (sigue()) endInsertRows();
    });
    connect(&grid, &FlexGrid::filasPorQuitar, this, [this, fijas, sigue](long desde, long hasta) {
        if (sigue())
            beginRemoveRows(QModelIndex(), static_cast<int>(desde - fijas()),
                            static_cast<int>(hasta - fijas()));
    });
    connect(&grid, &FlexGrid::filasQuitadas, this, [this, sigue] {
        if (sigue()) endRemoveRows();
    });
    // A structural change announced by the grid may move the whole row and column mapping, so the
    // model is reset instead of patched.
    connect(&grid, &FlexGrid::estructuraPorCambiar, this, [this, sigue] {
        if (sigue()) beginResetModel();
    });
    connect(&grid, &FlexGrid::estructuraCambiada, this, [this, sigue] {
        if (sigue()) endResetModel();
    });
    // CeldasCambiadas splits the range into header sections and body rows.
    connect(&grid, &FlexGrid::celdasCambiadas, this, [this, sigue](long f1, long c1, long f2, long c2) {
        if (sigue()) CeldasCambiadas(f1, c1, f2, c2);
    });
    // Only the alignment role is refreshed, across every row of the columns. An empty table is
    // skipped because index(-1, ...) would be invalid.
    connect(&grid, &FlexGrid::columnasCambiadas, this, [this, sigue](long desde, long hasta) {
        if (sigue() && rowCount() > 0) {
            emit dataChanged(index(0, static_cast<int>(desde)),
                             index(rowCount() - 1, static_cast<int>(hasta)), {Qt::TextAlignmentRole});
        }
    });
    // The size is captured before retenido_ is set, so rowCount and columnCount still read the
    // live grid. On the way back, beginResetModel runs while the frozen size still holds, and
    // endResetModel then reports the live size.
    connect(&grid, &FlexGrid::redibujoCambiado, this, [this](bool redibuja) {
        if (!redibuja) {
            filasRetenidas_ = rowCount();
            columnasRetenidas_ = columnCount();
            retenido_ = true;
            return;
        }
        beginResetModel();
        retenido_ = false;
        endResetModel();
    });
    // A grid that already has Redraw off emits no redibujoCambiado for that state, so the model
    // starts frozen here.
    if (!grid.Redraw()) {
        filasRetenidas_ = rowCount();
        columnasRetenidas_ = columnCount();
        retenido_ = true;
    }
}

long ModeloFlexGrid::FilaDeGrilla(int filaModelo) const {
    return grid_ ? filaModelo + grid_->FixedRows() : filaModelo;
}

// Fixed rows have no table index. With 2 fixed rows, grid row 5, column 3 becomes model index (3,
// 3).
QModelIndex ModeloFlexGrid::IndiceDe(long fila, long columna) const {
    if (!grid_ || fila < grid_->FixedRows()) return QModelIndex();
    return index(static_cast<int>(fila - grid_->FixedRows()), static_cast<int>(columna));
}

int ModeloFlexGrid::rowCount(const QModelIndex& padre) const {
    if (padre.isValid() || !grid_) return 0;
    if (retenido_) return filasRetenidas_;
    return static_cast<int>(grid_->Rows() - grid_->FixedRows());
}

int ModeloFlexGrid::columnCount(const QModelIndex& padre) const {
    if (padre.isValid() || !grid_) return 0;
    if (retenido_) return columnasRetenidas_;
    return static_cast<int>(grid_->Cols());
}

// Relies on callers having checked grid_, as data and headerData do. Unset colours fall back to
// the palette's button colours for fixed cells only, and bold uses a default font with bold set.
QVariant ModeloFlexGrid::Formato(const CeldaFlexGrid& celda, long columna, bool fija, int rol) const {
    const QPalette paleta = QGuiApplication::palette();
    switch (rol) {
        case Qt::DisplayRole:
            return celda.texto;
        case Qt::BackgroundRole:
            if (auto c = ColorQt(celda.colorFondo)) return QBrush(*c);
            return fija ? QVariant(paleta.button()) : QVariant();
        case Qt::ForegroundRole:
            if (auto c = ColorQt(celda.colorTexto)) return QBrush(*c);
            return fija ? QVariant(paleta.buttonText()) : QVariant();
        case Qt::FontRole:
            if (celda.negrita) {
                QFont f;
                f.setBold(true);
                return f;
            }
            return QVariant();
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Alineacion(grid_->ColAlignment(columna), celda.texto));
        default:
            return QVariant();
    }
}

QVariant ModeloFlexGrid::data(const QModelIndex& indice, int rol) const {
    if (!grid_ || !indice.isValid()) return QVariant();
    const long fila = FilaDeGrilla(indice.row());
    const long columna = indice.column();
    // While frozen, the model may report more rows or columns than the grid now has; those cells
    // show nothing.
    if (fila >= grid_->Rows() || columna >= grid_->Cols()) return QVariant();
    return Formato(grid_->Celda(fila, columna), columna, columna < grid_->FixedCols(), rol);
}

// Only horizontal sections inside Cols are answered here. With no fixed rows the header is empty.
// Otherwise the texts of each fixed row in that column are joined on separate lines (fixed rows
// "Total" and "kg" give "Total\nkg"), and colours and font come from fixed row 0.
QVariant ModeloFlexGrid::headerData(int seccion, Qt::Orientation orientacion, int rol) const {
    if (!grid_ || orientacion != Qt::Horizontal || seccion < 0 || seccion >= grid_->Cols()) {
        return QAbstractTableModel::headerData(seccion, orientacion, rol);
    }
    const long fijas = grid_->FixedRows();
    if (fijas == 0) return QVariant();
    if (rol == Qt::DisplayRole) {
        QStringList lineas;
        for (long f = 0; f < fijas; ++f) lineas << grid_->TextMatrix(f, seccion);
        return lineas.join(QLatin1Char('\n'));
    }
    if (rol == Qt::BackgroundRole || rol == Qt::ForegroundRole || rol == Qt::FontRole) {
        return Formato(grid_->Celda(0, seccion), seccion, true, rol);
    }
    return QVariant();
}

Qt::ItemFlags ModeloFlexGrid::flags(const QModelIndex& indice) const {
    // Fixed columns get no flags, so they can never be enabled, selected or made current.
    if (!grid_ || !indice.isValid() || indice.column() < grid_->FixedCols()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

// With one fixed row, a change to rows 0..3 of column 2 refreshes header section 2 and then model
// rows 0..2 of column 2, because the body range is clamped to begin at the first non-fixed row.
void ModeloFlexGrid::CeldasCambiadas(long fila1, long col1, long fila2, long col2) {
    if (!grid_) return;
    const long fijas = grid_->FixedRows();
    if (fila1 < fijas) emit headerDataChanged(Qt::Horizontal, static_cast<int>(col1), static_cast<int>(col2));
    const long desde = std::max(fila1, fijas);
    if (desde <= fila2) {
        emit dataChanged(index(static_cast<int>(desde - fijas), static_cast<int>(col1)),
                         index(static_cast<int>(fila2 - fijas), static_cast<int>(col2)));
    }
}

}  // namespace controles
