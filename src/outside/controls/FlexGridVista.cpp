/*
 * Keeps a QTableView in step with a FlexGrid: the grid's signals drive the Aplica methods, which
 * copy widths, heights, the current cell and the top row into the view, and nothing follows while
 * the grid's Redraw is off. sincronizando_ marks current-index moves made on the grid's behalf so
 * currentChanged does not report them back as operator moves. Column fitting is deferred: data
 * changes in visible rows, vertical scrolling, resizing and width changes set porAjustar_, and the
 * next paintEvent runs AjustaAlContenido once. That pass removes earlier padding, widens columns
 * from the program's widths and optionally fills spare width. Operator keys, clicks, focus and
 * scrolling are raised as grid events, with a QPointer guard wherever a handler could destroy the
 * view.
 */
#include "outside/controls/FlexGridVista.h"

#include "outside/controls/Conversiones.h"
#include "outside/controls/ModeloFlexGrid.h"
#include "outside/controls/Teclas.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace controles {

namespace {

// Cells keep their own colours when current or selected; the current cell gets a frame instead,
// so that the colour legend stays readable where the operator stands.
class DelegadoFlexGrid : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The option is copied so that the selected, focus and hover states can be dropped. The base
    // paint then uses the cell's own colours. The focus flag is read before it is cleared because
    // it decides the frame.
    void paint(QPainter* pintor, const QStyleOptionViewItem& opcion,
               const QModelIndex& indice) const override {
        QStyleOptionViewItem op(opcion);
        const bool foco = op.state & QStyle::State_HasFocus;
        op.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver);
        QStyledItemDelegate::paint(pintor, op, indice);
        const auto* vista = qobject_cast<const QAbstractItemView*>(op.widget);
        if (vista == nullptr || vista->currentIndex() != indice) return;
        pintor->save();
        QPen pluma(op.palette.color(QPalette::Active, QPalette::Highlight));
        pluma.setWidth(foco ? 2 : 1);
        if (!foco) pluma.setStyle(Qt::DotLine);
        pintor->setPen(pluma);
        pintor->setBrush(Qt::NoBrush);
        // The frame is inset by one pixel so it stays inside the cell. It is solid and 2 px wide
        // when focused, dotted and 1 px when not.
        pintor->drawRect(op.rect.adjusted(1, 1, -1, -1));
        pintor->restore();
    }
};

// Only these keys reach QTableView's own handling, so only they move the current cell.
bool EsTeclaDeMovimiento(int tecla) {
    switch (tecla) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            return true;
        default:
            return false;
    }
}

// Keys the window may want (its function keys, Escape for a cancel button, shortcuts) go on to it.
bool EsTeclaDeVentana(const QKeyEvent& e) {
    // Any Control or Alt combination counts as a window key, whatever the key itself.
    if (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return true;
    return e.key() == Qt::Key_Escape || (e.key() >= Qt::Key_F1 && e.key() <= Qt::Key_F35);
}

}  // namespace

FlexGridVista::FlexGridVista(FlexGrid& grid, QWidget* parent) : QTableView(parent), grid_(&grid) {
    // The model is built before the view's own connections below, and Qt calls a signal's slots in
    // the order they were connected.
    modelo_ = new ModeloFlexGrid(grid, this);

    // The model follows a change first; the view then puts back what a change of rows resets.
    // While the grid's Redraw is off the view follows nothing, and shows it all once it is back on.
    auto sigue = [this] { return grid_ && grid_->Redraw(); };
    // Before rows are inserted or removed, or the structure changes, sincronizando_ is raised.
    // This keeps the current-index moves Qt makes while the model changes from being reported to
    // the grid.
    auto marca = [this, sigue] {
        if (sigue()) sincronizando_ = true;
    };
    connect(&grid, &FlexGrid::filasPorInsertar, this, marca);
    connect(&grid, &FlexGrid::filasPorQuitar, this, marca);
    connect(&grid, &FlexGrid::estructuraPorCambiar, this, marca);
    // After the change, the flag is lowered and the grid's current cell is put back on the view,
    // since Qt may have moved or cleared it.
    auto sigueFilas = [this, sigue] {
        if (!sigue()) return;
        sincronizando_ = false;
        AplicaCeldaActual();
    };
    connect(&grid, &FlexGrid::filasInsertadas, this, sigueFilas);
    connect(&grid, &FlexGrid::filasQuitadas, this, sigueFilas);
    // A structural change may alter columns, rows and fixed rows at once, so everything is
    // reapplied.
    connect(&grid, &FlexGrid::estructuraCambiada, this, [this, sigue] {
        if (!sigue()) return;
        sincronizando_ = false;
        AplicaTodo();
    });
    connect(&grid, &FlexGrid::columnasCambiadas, this, [this, sigue](long desde, long hasta) {
        if (sigue()) AplicaAnchos(desde, hasta);
    });
    connect(&grid, &FlexGrid::altosCambiados, this, [this, sigue] {
        if (sigue()) AplicaAltos();
    });
    connect(&grid, &FlexGrid::celdaActualCambiada, this, [this, sigue] {
        if (sigue()) AplicaCeldaActual();
    });
    connect(&grid, &FlexGrid::filaSuperiorCambiada, this, [this, sigue] {
        if (sigue()) AplicaFilaSuperior();
    });
    connect(&grid, &FlexGrid::refrescoPedido, this, [this, sigue] {
        if (!sigue()) return;
        viewport()->update();
        horizontalHeader()->viewport()->update();
    });
    // The model has started afresh by now (it was connected first).
    connect(&grid, &FlexGrid::redibujoCambiado, this, [this](bool redibuja) {
        if (redibuja) AplicaTodo();
    });

    setModel(modelo_);
    setItemDelegate(new DelegadoFlexGrid(this));
    // Cells are never edited in the view itself.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab is not used to move between cells, so it leaves the grid like any other control's Tab.
    setTabKeyNavigation(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Scrolling per item makes the vertical scrollbar's value a model row offset.
    // AplicaFilaSuperior relies on this.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setCornerButtonEnabled(false);
    // The vertical header is hidden and the fixed rows appear as the horizontal header. Model row
    // 0 is the grid's first non-fixed row, hence the "f - fijas" offsets elsewhere.
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // A minimum of 1 pixel lets small twip sizes be shown as given instead of being raised to Qt's
    // default minimum.
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setStretchLastSection(false);

    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        // Any change of the scrollbar, by the operator or by AplicaFilaSuperior, reports the
        // view's top row back to the grid.
        if (grid_) grid_->FijaFilaSuperiorDesdeVista(FilaSuperior());
    });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (grid_) emit grid_->Scroll();
    });

    // What the rows on view show may have changed: the columns are fitted again before painting.
    connect(modelo_, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& desde, const QModelIndex& hasta) {
                // Only a change that touches rows on view asks for a new fitting.
                MarcaSiSeVe(desde.row(), hasta.row());
            });
    connect(modelo_, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int desde, int) { MarcaSiSeVe(desde, modelo_->rowCount() - 1); });
    connect(modelo_, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex&, int desde, int) { MarcaSiSeVe(desde, modelo_->rowCount()); });
    // A reset or a header change may affect any column, so fitting is always requested.
    connect(modelo_, &QAbstractItemModel::modelReset, this, [this] { porAjustar_ = true; });
    connect(modelo_, &QAbstractItemModel::headerDataChanged, this, [this] { porAjustar_ = true; });

    // The grid is told about its view before AplicaTodo, because the grid's geometry getters
    // consult the view from then on.
    grid.vista_ = this;
    AplicaTodo();
}

FlexGridVista::~FlexGridVista() {
    // The grid's pointer is cleared only if it still names this view, so a view registered later
    // is not detached.
    if (grid_ && grid_->vista_ == this) grid_->vista_ = nullptr;
}

// ---- grid to view ----

void FlexGridVista::AplicaTodo() {
    // Widths come before heights and the current cell, and the top row comes last, so the scroll
    // position is set on the final layout.
    if (grid_) AplicaAnchos(0, grid_->Cols() - 1);
    AplicaAltos();
    AplicaCeldaActual();
    AplicaFilaSuperior();
}

void FlexGridVista::AplicaAnchos(long desde, long hasta) {
    if (!grid_) return;
    // anchosDados_ always has one entry per grid column. New entries start at 0, meaning no width
    // given.
    anchosDados_.resize(static_cast<std::size_t>(std::max(0L, grid_->Cols())), 0);
    // The range is clipped to 0 and to the grid's column count, so callers may pass wider bounds.
    for (long c = std::max(0L, desde); c <= hasta && c < grid_->Cols(); ++c) {
        const long ancho = grid_->ColWidth(c);
        const int columna = static_cast<int>(c);
        // A width of zero or less hides the column rather than giving it a zero-width section.
        if (ancho <= 0) {
            setColumnHidden(columna, true);
            continue;
        }
        setColumnHidden(columna, false);
        // The column gets its given width afresh, so any padding added earlier no longer applies
        // to it and is forgotten.
        if (static_cast<std::size_t>(c) < relleno_.size()) relleno_[static_cast<std::size_t>(c)] = 0;
        // At least 1 pixel, so a tiny twip width still shows the column.
        anchosDados_[static_cast<std::size_t>(c)] = std::max(1, TwipsAPixeles(ancho));
        setColumnWidth(columna, anchosDados_[static_cast<std::size_t>(c)]);
    }
    porAjustar_ = true;
}

std::pair<int, int> FlexGridVista::FilasALaVista() const {
    const int filas = modelo_->rowCount();
    if (filas == 0) return {0, -1};
    // rowAt gives -1 where no row lies. For the top this is clamped to 0.
    const int primera = std::max(0, rowAt(0));
    const int ultima = rowAt(viewport()->height() - 1);
    // If the rows end before the viewport's bottom, rowAt gives -1 there and the last model row is
    // taken. An empty model gives {0, -1}, which no range overlaps.
    return {primera, ultima < 0 ? filas - 1 : ultima};
}

void FlexGridVista::MarcaSiSeVe(int desde, int hasta) {
    // A fitting already pending covers this change too.
    if (porAjustar_) return;
    const auto [primera, ultima] = FilasALaVista();
    // Overlap test: with rows 10 to 25 on view, a change to rows 30 to 40 does not mark, while one
    // to rows 20 to 30 does.
    if (desde <= ultima && hasta >= primera) porAjustar_ = true;
}

void FlexGridVista::LlenaElAncho(bool Llena) {
    // Turning filling on or off changes widths, so a fitting is requested and a repaint scheduled
    // to run it.
    llenaAncho_ = Llena;
    porAjustar_ = true;
    viewport()->update();
}

void FlexGridVista::AjustaAlContenido() {
    // The flag is cleared first because this pass settles every pending change, including when
    // there is no grid.
    porAjustar_ = false;
    if (!grid_) return;
    // The columns go back to their own widths before they are fitted and filled again.
    for (std::size_t i = 0; i < relleno_.size(); ++i) {
        const int c = static_cast<int>(i);
        // Only padding on columns that still exist is subtracted. Every entry is zeroed either
        // way.
        if (relleno_[i] > 0 && c < modelo_->columnCount()) setColumnWidth(c, columnWidth(c) - relleno_[i]);
        relleno_[i] = 0;
    }
    const bool conTitulos = grid_->FixedRows() > 0;
    const auto [primera, ultima] = FilasALaVista();
    QStyleOptionViewItem opcion;
    initViewItemOption(&opcion);
    // One extra pixel per measured text when grid lines are drawn.
    const int linea = showGrid() ? 1 : 0;
    for (int c = 0; c < modelo_->columnCount(); ++c) {
        if (isColumnHidden(c)) continue;
        const std::size_t i = static_cast<std::size_t>(c);
        // The base width is the program's width in pixels. When none was recorded it is the
        // column's current width.
        const int dado = i < anchosDados_.size() && anchosDados_[i] > 0 ? anchosDados_[i] : columnWidth(c);
        int contenido = 0;
        // Only the rows on view are measured, and empty texts are skipped, so fitting stays cheap
        // on long grids.
        for (int f = primera; f <= ultima; ++f) {
            const QModelIndex celda = modelo_->index(f, c);
            if (modelo_->data(celda, Qt::DisplayRole).toString().isEmpty()) continue;
            contenido =
                std::max(contenido, itemDelegateForIndex(celda)->sizeHint(opcion, celda).width() + linea);
        }
        // One long text does not push the other columns out of view.
        int necesario = std::min(contenido, dado + dado / 2);
        // For example, a given width of 100 and a 200-pixel text give 150. A caption needing 160
        // then raises it to 160.
        if (conTitulos) necesario = std::max(necesario, horizontalHeader()->sectionSizeHint(c));
        // Columns are only ever widened here, never narrowed below their current width.
        if (necesario > columnWidth(c)) setColumnWidth(c, necesario);
    }
    // Filling comes after widening, so it shares out only what the fitted columns leave.
    if (llenaAncho_) Rellena();
}

void FlexGridVista::Rellena() {
    std::vector<int> columnas;
    int usado = 0;
    // All shown columns, fixed ones included, count toward the used width. Only the non-fixed ones
    // receive padding.
    for (int c = 0; c < modelo_->columnCount(); ++c) {
        if (isColumnHidden(c)) continue;
        usado += columnWidth(c);
        if (c >= grid_->FixedCols()) columnas.push_back(c);
    }
    const int sobra = viewport()->width() - usado;
    if (columnas.empty() || sobra <= 0) return;
    // relleno_ is rebuilt with one entry per model column, so AjustaAlContenido can take exactly
    // these amounts off again.
    relleno_.assign(static_cast<std::size_t>(modelo_->columnCount()), 0);
    const int cada = sobra / static_cast<int>(columnas.size());
    for (std::size_t i = 0; i < columnas.size(); ++i) {
        // The last one takes what the division leaves.
        const int extra = i + 1 == columnas.size() ? sobra - cada * static_cast<int>(i) : cada;
        relleno_[static_cast<std::size_t>(columnas[i])] = extra;
        setColumnWidth(columnas[i], columnWidth(columnas[i]) + extra);
    }
}

void FlexGridVista::paintEvent(QPaintEvent* evento) {
    // Fitting runs here, once per paint, however many changes set the flag since the last paint.
    if (porAjustar_) AjustaAlContenido();
    QTableView::paintEvent(evento);
}

void FlexGridVista::scrollContentsBy(int dx, int dy) {
    QTableView::scrollContentsBy(dx, dy);
    // Only vertical scrolling changes which rows are on view.
    if (dy != 0) porAjustar_ = true;
}

void FlexGridVista::resizeEvent(QResizeEvent* evento) {
    QTableView::resizeEvent(evento);
    porAjustar_ = true;
}

int FlexGridVista::AltoFilasFijas() const {
    int alto = 0;
    // Each fixed row's height is converted separately and the pixels are summed.
    for (long f = 0; f < grid_->FixedRows(); ++f) alto += TwipsAPixeles(grid_->RowHeight(f));
    return alto;
}

void FlexGridVista::AplicaAltos() {
    if (!grid_) return;
    const long fijas = grid_->FixedRows();
    // New rows start at the grid's default height until set.
    const int porDefecto = TwipsAPixeles(FlexGrid::AltoPorDefecto);
    verticalHeader()->setDefaultSectionSize(porDefecto);
    for (long f = fijas; f < grid_->Rows(); ++f) {
        const int alto = std::max(1, TwipsAPixeles(grid_->RowHeight(f)));
        // Model row f - fijas is grid row f. A row's height is set only when it differs, avoiding
        // layout work on unchanged rows, and is at least 1 pixel.
        if (rowHeight(static_cast<int>(f - fijas)) != alto) setRowHeight(static_cast<int>(f - fijas), alto);
    }
    if (fijas == 0) {
        horizontalHeader()->hide();
        return;
    }
    // The header needs room for its lines whatever the rows' heights say.
    const int lineas = static_cast<int>(fijas) * fontMetrics().height() + 4;
    horizontalHeader()->setFixedHeight(std::max(AltoFilasFijas(), lineas));
    horizontalHeader()->show();
}

void FlexGridVista::AplicaCeldaActual() {
    if (!grid_) return;
    // Raised around setCurrentIndex so currentChanged ignores the move this makes.
    sincronizando_ = true;
    QModelIndex indice;
    if (grid_->Row() < grid_->Rows() && grid_->Col() < grid_->Cols()) {
        indice = modelo_->IndiceDe(grid_->Row(), grid_->Col());
    }
    // When the grid's cell is out of range, has no index, or is not enabled, the view is left with
    // no current index instead of one on a wrong cell.
    if (indice.isValid() && (modelo_->flags(indice) & Qt::ItemIsEnabled)) {
        setCurrentIndex(indice);
    } else if (selectionModel() != nullptr) {
        selectionModel()->clearCurrentIndex();
    }
    sincronizando_ = false;
}

void FlexGridVista::AplicaFilaSuperior() {
    if (!grid_) return;
    // The scroll value counts model rows, so the fixed rows are taken off the grid's top row.
    verticalScrollBar()->setValue(static_cast<int>(grid_->filaSuperior_ - grid_->FixedRows()));
}

// ---- geometry ----

long FlexGridVista::FilaSuperior() const {
    if (!grid_) return 0;
    // rowAt gives -1 when no row is on view, so the result is then the first non-fixed row.
    const int fila = rowAt(0);
    return grid_->FixedRows() + std::max(0, fila);
}

QRect FlexGridVista::RectanguloCelda(long fila, long columna) const {
    if (!grid_) return QRect();
    // Viewport positions are taken relative to the viewport. Its top-left inside the widget is
    // added, so the rectangle is in the view widget's own coordinates.
    const QPoint origen = viewport()->geometry().topLeft();
    const int c = static_cast<int>(columna);
    int x = 0;
    int ancho = 0;
    if (!isColumnHidden(c)) {
        x = columnViewportPosition(c);
        ancho = columnWidth(c);
    } else {
        // A hidden column sits, without width, where the next shown one begins.
        x = -horizontalOffset();
        for (int p = c - 1; p >= 0; --p) {
            if (isColumnHidden(p)) continue;
            x = columnViewportPosition(p) + columnWidth(p);
            break;
        }
    }
    int y = 0;
    int alto = 0;
    const long fijas = grid_->FixedRows();
    if (fila >= fijas) {
        const int r = static_cast<int>(fila - fijas);
        y = origen.y() + rowViewportPosition(r);
        alto = rowHeight(r);
    } else {
        // A fixed row lies in the horizontal header, counted down from the header's top by the
        // fixed rows above it.
        y = horizontalHeader()->geometry().y();
        for (long f = 0; f < fila; ++f) y += TwipsAPixeles(grid_->RowHeight(f));
        // With a single fixed row the header's own height is used. AplicaAltos may make that
        // taller than the row's twip height.
        alto = fijas == 1 ? horizontalHeader()->height() : TwipsAPixeles(grid_->RowHeight(fila));
    }
    // Each value is converted to twips separately.
    return QRect(static_cast<int>(PixelesATwips(origen.x() + x)), static_cast<int>(PixelesATwips(y)),
                 static_cast<int>(PixelesATwips(ancho)), static_cast<int>(PixelesATwips(alto)));
}

// ---- operator to grid ----

void FlexGridVista::currentChanged(const QModelIndex& actual, const QModelIndex& anterior) {
    QTableView::currentChanged(actual, anterior);
    // The base class runs first so Qt's own handling is done. Moves made while following the grid,
    // and moves to no cell, are not reported.
    if (sincronizando_ || !grid_ || !actual.isValid()) return;
    // The model row is turned back into a grid row before the grid is told.
    const long fila = modelo_->FilaDeGrilla(actual.row());
    grid_->MueveCeldaActual(fila, actual.column());
}

void FlexGridVista::keyPressEvent(QKeyEvent* evento) {
    if (!grid_) {
        QTableView::keyPressEvent(evento);
        return;
    }
    // A handler may close the form that owns this view.
    QPointer<FlexGridVista> vivo(this);
    // KeyDown is raised first for keys with a code, then KeyPress for keys with a character. After
    // each one the view and the grid are checked, since a handler may have closed the form.
    int codigo = CodigoTecla(*evento);
    if (codigo != 0) {
        emit grid_->KeyDown(codigo, EstadoShift(evento->modifiers()));
        if (!vivo || !grid_) return;
        if (codigo == 0) {
            evento->accept();
            return;
        }
    }
    int ascii = CodigoAscii(*evento);
    if (ascii != 0) {
        emit grid_->KeyPress(ascii);
        if (!vivo || !grid_) return;
    }
    if (EsTeclaDeMovimiento(evento->key())) {
        // Movement keys go to QTableView, which moves the current cell; currentChanged then
        // reports the move to the grid.
        QTableView::keyPressEvent(evento);
    } else if (EsTeclaDeVentana(*evento)) {
        // An ignored event travels on to the parent widgets, where the form can act on it.
        evento->ignore();
    } else {
        // Any other key is accepted and goes no further, so typed characters reach the program
        // only through the grid's events.
        evento->accept();
    }
}

void FlexGridVista::mousePressEvent(QMouseEvent* evento) {
    // Each press starts a fresh click, clearing any flag left from an earlier double click.
    dobleClic_ = false;
    QTableView::mousePressEvent(evento);
}

void FlexGridVista::mouseReleaseEvent(QMouseEvent* evento) {
    QPointer<FlexGridVista> vivo(this);
    QTableView::mouseReleaseEvent(evento);
    if (!vivo || !grid_ || evento->button() != Qt::LeftButton) return;
    // The release that ends a double click is not a further click.
    if (dobleClic_) {
        dobleClic_ = false;
        return;
    }
    // A double click therefore raises Click from its first release, then DblClick, and no second
    // Click from its final release.
    emit grid_->Click();
}

void FlexGridVista::mouseDoubleClickEvent(QMouseEvent* evento) {
    QPointer<FlexGridVista> vivo(this);
    QTableView::mouseDoubleClickEvent(evento);
    if (!vivo || !grid_ || evento->button() != Qt::LeftButton) return;
    // The flag makes the release that follows skip Click.
    dobleClic_ = true;
    emit grid_->DblClick();
}

// Focus that comes and goes with the window's activation (another program, a message box, the
// window closing) is no move between the form's controls: the program is not told.
void FlexGridVista::focusInEvent(QFocusEvent* evento) {
    QTableView::focusInEvent(evento);
    // Focus changes from tabbing, clicking or the program itself are reported.
    if (grid_ && evento->reason() != Qt::ActiveWindowFocusReason) emit grid_->GotFocus();
}

void FlexGridVista::focusOutEvent(QFocusEvent* evento) {
    QTableView::focusOutEvent(evento);
    if (grid_ && evento->reason() != Qt::ActiveWindowFocusReason) emit grid_->LostFocus();
}

}  // namespace controles
