/*
 * Implements a list control on QTreeWidget, with each top-level item as a row and each column
 * added with a width in twips. ListItem pairs the list with one item, uses 1-based row and subitem
 * indices, and throws RuntimeError for indices out of range. Sorting goes through ItemLista, whose
 * comparison reads the column's kind from OrdenDe and compares numbers, dates or text. Ordena
 * applies the sort key and order whenever the list is sorted. The tick of each row is mirrored in
 * UserRole on column 0, so it survives the check boxes being hidden and shown again.
 */
#include "outside/controls/ListView.h"

#include "outside/controls/Conversiones.h"
#include "outside/platform/RuntimeError.h"

#include <QDateTime>
#include <QHeaderView>
#include <algorithm>
#include <optional>

namespace controles {

namespace {

constexpr long kFueraDeRango = 381;
constexpr long kIndiceFueraDeRango = 35600;

std::optional<QDateTime> FechaDeTexto(const QString& texto) {
    const QString t = texto.trimmed();
    // The formats are tried in order and the first valid one wins. d/M/yyyy accepts one-digit days
    // and months.
    for (const char* formato : {"dd/MM/yyyy hh:mm:ss", "dd/MM/yyyy hh:mm", "dd/MM/yyyy", "d/M/yyyy"}) {
        const QDateTime d = QDateTime::fromString(t, QString::fromLatin1(formato));
        if (d.isValid()) return d;
    }
    return std::nullopt;
}

template <class T>
int ComparaValores(const std::optional<T>& a, const std::optional<T>& b) {
    // Values that parse go before those that do not. Two that do not parse count as equal, leaving
    // the decision to the caller.
    if (a && b) return *a < *b ? -1 : (*b < *a ? 1 : 0);
    if (a || b) return a ? -1 : 1;
    return 0;
}

}  // namespace

int ComparaTextosDeLista(const QString& a, const QString& b, ListView::OrdenColumna orden) {
    int r = 0;
    switch (orden) {
        case ListView::OrdenNumero:
            r = ComparaValores(NumeroDeTexto(a.trimmed()), NumeroDeTexto(b.trimmed()));
            break;
        case ListView::OrdenFecha:
            r = ComparaValores(FechaDeTexto(a), FechaDeTexto(b));
            break;
        case ListView::OrdenTexto:
            break;
    }
    // Ties, including two texts that parse as neither kind, fall back to a case-insensitive text
    // comparison. For example, "9" and "10" in a number column order as 9 then 10, while as text
    // "10" would come first.
    return r != 0 ? r : QString::compare(a, b, Qt::CaseInsensitive);
}

// A row that compares by the kind of its list's sort column.
class ItemLista : public QTreeWidgetItem {
  public:
    explicit ItemLista(ListView* lista) : lista_(lista) {}

    bool operator<(const QTreeWidgetItem& otro) const override {
        // Qt's sortItems calls this, and the descending order is handled by Qt reversing its
        // result. An item outside any tree compares on column 0.
        const int c = treeWidget() != nullptr ? treeWidget()->sortColumn() : 0;
        return ComparaTextosDeLista(text(c), otro.text(c), lista_->OrdenDe(c)) < 0;
    }

  private:
    ListView* lista_;
};

// ---- ListItem

long ListItem::Index() const {
    // indexOfTopLevelItem is 0-based, so an item not found in the list gives 0.
    return lista_->indexOfTopLevelItem(item_) + 1;
}

QString ListItem::SubItems(int i) const {
    // Valid subitems are 1 to columnCount() - 1. Column 0 holds the item's own text, not a
    // subitem.
    if (i < 1 || i >= lista_->columnCount()) {
        throw plataforma::RuntimeError(kFueraDeRango, QStringLiteral("Invalid property array index"),
                                       lista_->objectName());
    }
    return item_->text(i);
}

void ListItem::SetSubItems(int i, const QString& texto) {
    if (i < 1 || i >= lista_->columnCount()) {
        throw plataforma::RuntimeError(kFueraDeRango, QStringLiteral("Invalid property array index"),
                                       lista_->objectName());
    }
    item_->setText(i, texto);
    // The list is sorted again only when the changed subitem is the current sort key.
    if (lista_->Sorted() && i == lista_->SortKey()) lista_->Ordena();
}

bool ListItem::Checked() const {
    // While the boxes are hidden this reports false, even though the kept state may be true.
    return lista_->Checkboxes() && item_->checkState(0) == Qt::Checked;
}

void ListItem::SetChecked(bool marcado) {
    // The state is kept while the boxes are hidden, as the list keeps it.
    item_->setData(0, Qt::UserRole, marcado);
    if (lista_->Checkboxes()) item_->setCheckState(0, marcado ? Qt::Checked : Qt::Unchecked);
}

// ---- ListView

ListView::ListView(const QString& nombre, QWidget* parent) : QTreeWidget(parent) {
    // A flat list: no root decoration or expanding, whole rows selected one at a time, and no
    // in-place editing.
    setObjectName(nombre);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setColumnCount(0);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    header()->setSectionsClickable(true);
    header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(header(), &QHeaderView::sectionClicked, this, [this](int c) { emit ColumnClick(c); });
    // The operator's tick is the row's state, also after the boxes were hidden and shown again.
    connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int columna) {
        // Only while boxes are shown. Clearing the check state in SetCheckboxes also fires
        // itemChanged, and this guard keeps that from overwriting the kept tick.
        if (columna == 0 && checkboxes_) item->setData(0, Qt::UserRole, item->checkState(0) == Qt::Checked);
    });
}

void ListView::ColumnHeadersClear() {
    setColumnCount(0);
    // The header labels are cleared along with the columns.
    setHeaderLabels({});
}

void ListView::ColumnHeadersAdd(const QString& texto, long anchoTwips) {
    const int c = columnCount();
    // Columns are only added at the end. The header item carries the caption and a width that is
    // never negative.
    setColumnCount(c + 1);
    QTreeWidgetItem* cabecera = headerItem();
    cabecera->setText(c, texto);
    cabecera->setTextAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    setColumnWidth(c, std::max(0, TwipsAPixeles(anchoTwips)));
}

namespace {

// Each shown column widened, as far as a few hundred pixels, to the widest of its caption and its
// rows' texts; none is narrowed.
template <class Vista>
void EnsanchaATextos(Vista& v) {
    // For example, a 100-pixel column with a 600-pixel text widens to 400, and with a 250-pixel
    // text to 250. A column already wider than 400 stays as it is.
    constexpr int kMaximo = 400;
    const int columnas = v.model() != nullptr ? v.model()->columnCount() : 0;
    for (int c = 0; c < columnas; ++c) {
        const int actual = v.columnWidth(c);
        // A zero-width column is treated like a hidden one and left alone.
        if (actual == 0 || v.isColumnHidden(c)) continue;
        const int texto = std::max(v.sizeHintForColumn(c), v.header()->sectionSizeHint(c));
        if (texto > actual) v.setColumnWidth(c, std::min(texto, std::max(actual, kMaximo)));
    }
}

}  // namespace

void ListView::AnchosATextos() {
    EnsanchaATextos(*this);
}

void VistaLista::AnchosATextos() {
    EnsanchaATextos(*this);
}

QString ListView::ColumnHeaderText(int columna) const {
    return headerItem()->text(columna);
}

long ListView::ColumnHeaderWidth(int columna) const {
    // Widths are read back from the view in pixels and converted, so a conversion that rounds may
    // not return the exact twips that were passed in.
    return PixelesATwips(columnWidth(columna));
}

void ListView::ListItemsClear() {
    clear();
}

ListItem ListView::ListItemsAdd() {
    // Every row is an ItemLista so that it sorts by its column's kind. The tick starts false in
    // UserRole, and a check state is set only when boxes are shown; without one the row shows no
    // box.
    auto* item = new ItemLista(this);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setData(0, Qt::UserRole, false);
    if (checkboxes_) item->setCheckState(0, Qt::Unchecked);
    addTopLevelItem(item);
    return ListItem(this, item);
}

ListItem ListView::ListItems(long indice) {
    // Indices run from 1 to ListItemsCount().
    if (indice < 1 || indice > ListItemsCount()) {
        throw plataforma::RuntimeError(kIndiceFueraDeRango, QStringLiteral("Index out of bounds"),
                                       objectName());
    }
    return ListItem(this, topLevelItem(static_cast<int>(indice - 1)));
}

void ListView::SetCheckboxes(bool conCasillas) {
    // The flag is set before the loop, so the itemChanged handler already sees the new value while
    // states change.
    checkboxes_ = conCasillas;
    for (int i = 0; i < topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = topLevelItem(i);
        if (conCasillas) {
            item->setCheckState(0, item->data(0, Qt::UserRole).toBool() ? Qt::Checked : Qt::Unchecked);
        } else {
            // Without a check state the row shows no box at all.
            const QVariant estado = item->data(0, Qt::UserRole);
            item->setData(0, Qt::CheckStateRole, QVariant());
            // The kept tick is written back after the check state is cleared, so the row keeps its
            // state while its box is hidden.
            item->setData(0, Qt::UserRole, estado);
        }
    }
}

void ListView::SetSorted(bool ordenada) {
    sorted_ = ordenada;
    if (sorted_) Ordena();
}

void ListView::SetSortKey(int columna) {
    sortKey_ = columna;
    if (sorted_) Ordena();
}

void ListView::SetSortOrder(int orden) {
    // Any value other than lvwDescending is taken as ascending.
    sortOrder_ = orden == lvwDescending ? lvwDescending : lvwAscending;
    if (sorted_) Ordena();
}

void ListView::Ordena() {
    // A sort key outside the columns leaves the rows and the header indicator unchanged.
    if (sortKey_ < 0 || sortKey_ >= columnCount()) return;
    const Qt::SortOrder orden = sortOrder_ == lvwDescending ? Qt::DescendingOrder : Qt::AscendingOrder;
    // sortItems orders the rows through ItemLista::operator<, which compares by the key column's
    // kind.
    sortItems(sortKey_, orden);
    header()->setSortIndicatorShown(true);
    header()->setSortIndicator(sortKey_, orden);
}

ListView::OrdenColumna ListView::OrdenDe(int columna) const {
    auto it = ordenes_.find(columna);
    // Columns with no kind recorded sort as text.
    return it == ordenes_.end() ? OrdenTexto : it->second;
}

}  // namespace controles
