#pragma once
// The lines of the voucher a save walks, as the database holds them, read once per voucher. Each
// article row of the grid finds its own line without going through all of them: the n-th row of
// an article is the voucher's n-th line of it (a row counts once it is built, so a row built again
// takes the same line).
#include "db/Instancias.h"
#include "outside/ado/Recordset.h"

#include <QHash>
#include <QString>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace dialogos {

// Where each article's lines stand among the voucher's, and how many of them rows took.
class IndiceLineas {
  public:
    // What a row finds past the article's last line.
    enum class DeMas {
        Ninguna,  // no line
        LaUltima  // the article's last line again
    };
    // The position of the line of the article's next row; nothing when the voucher has none.
    std::optional<size_t> Posicion(const QString& Articulo, DeMas Sobra) const;
    // A row of the article was built: the next one takes the next line.
    void Usa(const QString& Articulo);

  protected:
    void Vacia();
    void Agrega(const QString& Articulo, size_t Posicion);

  private:
    QHash<QString, std::vector<size_t>> porArticulo_;
    QHash<QString, int> usadas_;
};

// `Linea` carries the article it is of (`articulo`).
template <class Linea>
class LineasComprobante : public IndiceLineas {
  public:
    // The next voucher reads its own.
    void Olvida() { leidas_ = false; }

    // The lines of the query `Sql`, read unless read already for this voucher. `Lector(rs)` gives
    // back what builds a line from the recordset's current row (its fields found by name once, not
    // on every line). False when the query could not be opened: the data layer told the operator.
    template <class Lector>
    bool Lee(QString Sql, Lector&& lector) {
        if (leidas_) return true;
        lineas_.clear();
        Vacia();
        ado::Recordset rs;
        gDB->AbrirRecordset(Sql, rs);
        if (rs.State() == ado::adStateClosed) return false;
        auto lee = std::forward<Lector>(lector)(rs);
        for (; !rs.EOF(); rs.MoveNext()) {
            lineas_.push_back(lee());
            Agrega(lineas_.back().articulo, lineas_.size() - 1);
        }
        gDB->CierraRecordset(rs);
        leidas_ = true;
        return true;
    }

    // The line of the article's next row.
    const Linea* De(const QString& Articulo, DeMas Sobra) const {
        const std::optional<size_t> i = Posicion(Articulo, Sobra);
        return i ? &lineas_[*i] : nullptr;
    }

  private:
    std::vector<Linea> lineas_;
    bool leidas_ = false;
};

}  // namespace dialogos
