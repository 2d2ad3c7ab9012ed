#pragma once
// A list of vouchers as a table model, without a widget: what a form's document keeps and its
// window shows (the reception's pending notes, the transfer's purchase orders). Columns laid out by
// title and width (twips), rows of texts with a tick (shown only while the list has tick boxes) and
// a red mark (a purchase order an open trip holds). Sorting by one column is kept as the list view
// keeps it: once asked for it stays on and places later rows too.
#include "outside/controls/OrdenLista.h"

#include <QAbstractTableModel>
#include <QString>
#include <functional>
#include <initializer_list>
#include <vector>

namespace controles {

class ModeloLista : public QAbstractTableModel {
    Q_OBJECT

  public:
    // The role under which a column's header gives its width in twips.
    static constexpr int RolAnchoTwips = Qt::UserRole + 1;

    struct Fila {
        std::vector<QString> Textos;  // one per column; column 0 is the row's own text
        bool Marcada = false;
        bool Roja = false;
    };

    explicit ModeloLista(QObject* parent = nullptr);

    // ---- columns
    // A column as a form lays it out: its title, its width in twips and how its texts sort.
    struct DisenoColumna {
        const char* Titulo;  // UTF-8
        long AnchoTwips;
        OrdenLista::OrdenColumna Orden;
    };
    // Removes every column and every row.
    void Vacia();
    // Removes every column and every row, and lays these columns out.
    void Encolumna(std::initializer_list<DisenoColumna> Columnas);
    void AgregaColumna(const QString& Titulo, long AnchoTwips, OrdenLista::OrdenColumna Orden);
    QString TituloColumna(int Columna) const;
    long AnchoColumna(int Columna) const;

    // ---- rows
    int Filas() const { return static_cast<int>(filas_.size()); }
    const Fila& At(int Indice) const { return filas_.at(static_cast<size_t>(Indice)); }
    // A new row, placed by the sort column when the list is sorted; its position.
    int Agrega(Fila Nueva);
    void PoneMarca(int Indice, bool Marcada);
    void PoneRoja(int Indice, bool Roja);
    // The position of the first row whose text of `Columna` equals `Texto` (letter case ignored), or -1.
    int Busca(int Columna, const QString& Texto) const;

    // ---- tick boxes
    bool ConCasillas() const { return conCasillas_; }
    void PoneConCasillas(bool Con);
    // Told when the operator changes a row's tick (not when code does).
    std::function<void(int Indice, bool Marcada)> AlMarcar;

    // ---- sorting
    bool Ordenada() const { return ordenada_; }
    int ColumnaOrden() const { return columnaOrden_; }
    int SentidoOrden() const { return sentido_; }
    void Ordena(int Columna, int Sentido);

    // ---- model
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    struct Columna {
        QString Titulo;
        long AnchoTwips = 0;
        OrdenLista::OrdenColumna Orden = OrdenLista::OrdenTexto;
    };
    // Whether `a` goes before `b` by the sort column and sense.
    bool Antes(const Fila& a, const Fila& b) const;
    void Reordena();

    std::vector<Columna> columnas_;
    std::vector<Fila> filas_;
    bool conCasillas_ = false;
    bool ordenada_ = false;
    int columnaOrden_ = 0;
    int sentido_ = OrdenLista::lvwAscending;
};

}  // namespace controles
