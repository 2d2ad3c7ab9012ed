#pragma once
// The list view in report mode as the program addresses it: column headers with their widths in
// twips, rows (ListItems, from 1) whose sub-items fill the columns after the first, an optional
// check box on every row, and sorting by one column on demand. A click on a column header reaches
// the form through ColumnClick; the list never sorts by itself on a click.
//
// Rows compare by text without regard to letter case, unless the form says a column holds numbers
// or dates: then they compare by value (a text that is no number or date goes after those that are).
#include "outside/controls/OrdenLista.h"

#include <QString>
#include <QTreeWidget>
#include <map>

namespace controles {

class ListView;

// One row of the list. It stays valid while the row is in the list.
class ListItem {
  public:
    ListItem() = default;

    bool IsNull() const { return item_ == nullptr; }
    // Its position in the list as shown, from 1.
    long Index() const;
    // Sub-item i fills column i (1 to the number of columns - 1); 381 outside them.
    QString SubItems(int i) const;
    void SetSubItems(int i, const QString& texto);
    // Always False while the list shows no check boxes.
    bool Checked() const;
    void SetChecked(bool marcado);

  private:
    friend class ListView;
    ListItem(ListView* lista, QTreeWidgetItem* item) : lista_(lista), item_(item) {}
    ListView* lista_ = nullptr;
    QTreeWidgetItem* item_ = nullptr;
};

class ListView : public QTreeWidget, public OrdenLista {
    Q_OBJECT

  public:
    explicit ListView(const QString& nombre = QString(), QWidget* parent = nullptr);

    // ---- column headers
    void ColumnHeadersClear();
    // Left-aligned, with its width in twips.
    void ColumnHeadersAdd(const QString& texto, long anchoTwips);
    long ColumnHeadersCount() const { return columnCount(); }
    QString ColumnHeaderText(int columna) const;
    long ColumnHeaderWidth(int columna) const;
    // Each shown column widened, as far as a few hundred pixels, to the widest of its caption and
    // its rows' texts; none is narrowed (the form's widths were made for another letter).
    void AnchosATextos();
    using QTreeWidget::sizeHintForColumn;
    // How the column's texts compare when the list sorts by it (text unless said otherwise).
    void SetOrdenColumna(int columna, OrdenColumna orden) { ordenes_[columna] = orden; }

    // ---- rows
    void ListItemsClear();
    // A new last row (its sorted place once its texts are written, when the list is sorted).
    ListItem ListItemsAdd();
    long ListItemsCount() const { return topLevelItemCount(); }
    // From 1; 35600 outside the rows.
    ListItem ListItems(long indice);

    // ---- check boxes
    bool Checkboxes() const { return checkboxes_; }
    void SetCheckboxes(bool conCasillas);

    // ---- sorting
    bool Sorted() const { return sorted_; }
    void SetSorted(bool ordenada);
    // The column sorted by: 0 is the first column (the row's own text), 1 the first sub-item ...
    int SortKey() const { return sortKey_; }
    void SetSortKey(int columna);
    int SortOrder() const { return sortOrder_; }
    void SetSortOrder(int orden);

  signals:
    // The header of column `columna` (0 the first) was clicked.
    void ColumnClick(int columna);

  private:
    friend class ListItem;
    friend class ItemLista;
    void Ordena();
    OrdenColumna OrdenDe(int columna) const;

    bool checkboxes_ = false;
    bool sorted_ = false;
    int sortKey_ = 0;
    int sortOrder_ = lvwAscending;
    std::map<int, OrdenColumna> ordenes_;
};

// The view of a list model (a form's document keeps the list; the window shows it).
class VistaLista : public QTreeView {
    Q_OBJECT

  public:
    explicit VistaLista(QWidget* parent = nullptr) : QTreeView(parent) {}
    // As the list view's.
    void AnchosATextos();
    using QTreeView::sizeHintForColumn;
};

}  // namespace controles
