/*
 * Keeps columns and rows in vectors and announces every change through the model's begin/end,
 * reset, layout or dataChanged notifications. Once Ordena is called, sorting stays on: Reordena
 * stable-sorts all rows, and Agrega places each later row by binary search using the same Antes
 * comparison. A row's tick is stored on the row and shown in column 0 only while tick boxes are
 * on. A change made through setData, which is the view's path, also calls AlMarcar, while
 * PoneMarca called directly does not.
 */
#include "outside/controls/ModeloLista.h"

#include "outside/controls/Conversiones.h"

#include <QColor>
#include <algorithm>

namespace controles {

namespace {
// The text colour of a held order (a Windows colour value: red).
constexpr long kColorRojo = 255;
}  // namespace

ModeloLista::ModeloLista(QObject* parent) : QAbstractTableModel(parent) {}

void ModeloLista::Vacia() {
    beginResetModel();
    columnas_.clear();
    filas_.clear();
    endResetModel();
}

// Vacia runs first so that no row keeps texts laid out for the old columns.
void ModeloLista::Encolumna(std::initializer_list<DisenoColumna> Columnas) {
    Vacia();
    for (const DisenoColumna& c : Columnas) AgregaColumna(QString::fromUtf8(c.Titulo), c.AnchoTwips, c.Orden);
}

// Existing rows are padded with an empty text, which keeps every row's Textos as long as
// columnas_; data reads cells with at() on that basis.
void ModeloLista::AgregaColumna(const QString& Titulo, long AnchoTwips, OrdenLista::OrdenColumna Orden) {
    const int c = static_cast<int>(columnas_.size());
    beginInsertColumns(QModelIndex(), c, c);
    columnas_.push_back(Columna{Titulo, AnchoTwips, Orden});
    for (Fila& f : filas_) f.Textos.resize(columnas_.size());
    endInsertColumns();
}

QString ModeloLista::TituloColumna(int Columna) const {
    // at() throws std::out_of_range for a column that does not exist.
    return columnas_.at(static_cast<size_t>(Columna)).Titulo;
}

long ModeloLista::AnchoColumna(int Columna) const {
    return columnas_.at(static_cast<size_t>(Columna)).AnchoTwips;
}

// Texts are padded or cut to the column count. upper_bound needs the rows already in Antes order,
// which Reordena set up. Ascending numbers 1, 3, 3, 5 with a new 3 give position 3, after both 3s.
int ModeloLista::Agrega(Fila Nueva) {
    Nueva.Textos.resize(columnas_.size());
    int pos = Filas();
    if (ordenada_) {
        // After every row that does not go after it: equal keys keep their order of arrival.
        const auto it = std::upper_bound(filas_.begin(), filas_.end(), Nueva,
                                         [this](const Fila& a, const Fila& b) { return Antes(a, b); });
        pos = static_cast<int>(it - filas_.begin());
    }
    beginInsertRows(QModelIndex(), pos, pos);
    filas_.insert(filas_.begin() + pos, std::move(Nueva));
    endInsertRows();
    return pos;
}

void ModeloLista::PoneMarca(int Indice, bool Marcada) {
    filas_.at(static_cast<size_t>(Indice)).Marcada = Marcada;
    const QModelIndex i = index(Indice, 0);
    emit dataChanged(i, i, {Qt::CheckStateRole});
}

void ModeloLista::PoneRoja(int Indice, bool Roja) {
    filas_.at(static_cast<size_t>(Indice)).Roja = Roja;
    emit dataChanged(index(Indice, 0), index(Indice, columnCount() - 1), {Qt::ForegroundRole});
}

// Linear scan; rows shorter than the column are passed over.
int ModeloLista::Busca(int Columna, const QString& Texto) const {
    for (int i = 0; i < Filas(); ++i) {
        const Fila& f = filas_[static_cast<size_t>(i)];
        if (Columna < static_cast<int>(f.Textos.size()) &&
            f.Textos[static_cast<size_t>(Columna)].compare(Texto, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// The reset is needed because flags and the check role change for every row at once.
void ModeloLista::PoneConCasillas(bool Con) {
    if (conCasillas_ == Con) return;
    beginResetModel();
    conCasillas_ = Con;
    endResetModel();
}

void ModeloLista::Ordena(int Columna, int Sentido) {
    ordenada_ = true;
    columnaOrden_ = Columna;
    sentido_ = Sentido;
    Reordena();
}

// A missing text or column compares as an empty text, sorted as text. Descending simply flips the
// sign test on the same comparison.
bool ModeloLista::Antes(const Fila& a, const Fila& b) const {
    const auto c = static_cast<size_t>(columnaOrden_);
    const QString ta = c < a.Textos.size() ? a.Textos[c] : QString();
    const QString tb = c < b.Textos.size() ? b.Textos[c] : QString();
    const auto orden = c < columnas_.size() ? columnas_[c].Orden : OrdenLista::OrdenTexto;
    const int r = ComparaTextosDeLista(ta, tb, orden);
    return sentido_ == OrdenLista::lvwDescending ? r > 0 : r < 0;
}

void ModeloLista::Reordena() {
    emit layoutAboutToBeChanged();
    // The sort is stable, so rows with equal keys keep their current relative order.
    std::stable_sort(filas_.begin(), filas_.end(),
                     [this](const Fila& a, const Fila& b) { return Antes(a, b); });
    emit layoutChanged();
}

int ModeloLista::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Filas();
}

int ModeloLista::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columnas_.size());
}

QVariant ModeloLista::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= Filas()) return {};
    const Fila& f = filas_[static_cast<size_t>(index.row())];
    switch (role) {
        case Qt::DisplayRole:
            return f.Textos.at(static_cast<size_t>(index.column()));
        case Qt::CheckStateRole:
            if (index.column() == 0 && conCasillas_) return f.Marcada ? Qt::Checked : Qt::Unchecked;
            return {};
        case Qt::ForegroundRole:
            // Uses the converted Windows colour, or plain Qt red if the conversion yields none.
            if (f.Roja) return ColorQt(kColorRojo).value_or(QColor(Qt::red));
            return {};
        default:
            return {};
    }
}

bool ModeloLista::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::CheckStateRole || !conCasillas_ || index.column() != 0 || index.row() >= Filas())
        return false;
    // Only Qt::Checked (2) counts as ticked; Qt::PartiallyChecked (1) unticks.
    const bool marcada = value.toInt() == Qt::Checked;
    PoneMarca(index.row(), marcada);
    if (AlMarcar) AlMarcar(index.row(), marcada);
    return true;
}

Qt::ItemFlags ModeloLista::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == 0 && conCasillas_) f |= Qt::ItemIsUserCheckable;
    return f;
}

QVariant ModeloLista::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
    if (role == Qt::DisplayRole) return columnas_[static_cast<size_t>(section)].Titulo;
    // The width travels as qlonglong, under the model's own role, for the view that sizes the
    // columns.
    if (role == RolAnchoTwips)
        return static_cast<qlonglong>(columnas_[static_cast<size_t>(section)].AnchoTwips);
    if (role == Qt::TextAlignmentRole) return static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

}  // namespace controles
