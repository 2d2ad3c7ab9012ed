#pragma once
// The walk both main forms' saves make over their per-voucher detail grid: voucher by voucher, each
// article row into its row of the hidden stock grid (and, when it differs, of the differences
// grid), then the voucher's postings, its differences sent where they go, and its mark. The walk
// is one; what a form does with a line, where its differences go, how it posts and marks are the
// form's own part (the hooks below), so that both forms save alike and drift apart nowhere. It
// reaches the operator through the form's port (the progress board, a turn of the window's
// events); what else needs the window (laying out the hidden grids) comes from its caller.
#include "components/CartelEspaciado.h"
#include "dialogs/PuertoFormulario.h"
#include "session/ManejoErrores.h"
#include "vouchers/SeriesUnicas.h"

#include <QHash>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

class ClsCmnCptes;
namespace controles {
class FlexGrid;
}

namespace dialogos {

// The cells one row of a hidden grid receives, written at once when everything is known; a line
// may give more than one row (`Otra`), each written in turn.
class FilaStock {
  public:
    void Pon(long Columna, const QString& Texto) { filas_.back().emplace_back(Columna, Texto); }
    // The cells that follow go into a further row.
    void Otra() { filas_.emplace_back(); }
    // What the first row puts into a column; empty when nothing.
    QString De(long Columna) const;
    // Each row into the grid's last row, and one blank row after it.
    void Escribe(controles::FlexGrid& Grilla) const;

  private:
    std::vector<std::vector<std::pair<long, QString>>> filas_ =
        std::vector<std::vector<std::pair<long, QString>>>(1);
};

// A voucher of the per-voucher grid: its type and number, as its heading row holds them.
struct ComprobanteRecorrido {
    QString Tc;
    QString Numero;
};

class RecorridoGrabacion {
  public:
    virtual ~RecorridoGrabacion() = default;

    // Lays one hidden grid out again for the form's voucher type (header row and one blank row).
    std::function<void(controles::FlexGrid&)> Dispone;
    // How a failed step is answered (the save's failure rule): retry it, or leave the save.
    PasosConManejo::Manejador Manejo;

    // The walk. False when the save must end without running anything: a posting failed (it told
    // the operator), a line was refused, the differences could not go, or the error dialog said to
    // leave. The board is closed however it ends.
    bool Arma();

    // The serials the walk's postings wrote, into or out of which deposit: what the save's rule
    // that a serial is one unit in one deposit is asked about before the batch runs.
    const std::vector<series::MovimientoSerie>& SeriesMovidas() const { return seriesMovidas_; }

  protected:
    // A voucher movement as the form posts it.
    struct Movimiento {
        QString Tc;           // the form's voucher type
        QString SucNroLetra;  // its number
        QString Fecha;
        QString Deposito;
        QString Destino;
        QString Motivo;
        QString TcOrigen;  // the voucher walked, as the posting writes it
        QString Origen;
        bool EsTransferencia = false;
        QString Cuenta;
    };
    // What becomes of a voucher's differences.
    enum class Diferencias {
        Envia,    // posted where the form says
        Quedan,   // not posted; the walk goes on
        Abandona  // the save ends
    };

    RecorridoGrabacion(controles::FlexGrid& Detalle, controles::FlexGrid& Stock,
                       controles::FlexGrid& Diferencias, ClsCmnCptes& Comunes, PuertoFormulario& Puerto,
                       QString Titulo);
    // A walk is copied to be walked afresh (a retried save starts again from the first row).
    RecorridoGrabacion(const RecorridoGrabacion&) = default;
    RecorridoGrabacion& operator=(const RecorridoGrabacion&) = delete;

    // ---- the form's part
    // Before the first row.
    virtual void Empieza() {}
    // The next voucher's heading row was met: what the form keeps per voucher begins again.
    virtual void NuevoComprobante() = 0;
    // An article row, before it is built: false refuses it (after telling the operator why).
    virtual bool Admite(long Fila) {
        (void)Fila;
        return true;
    }
    // The current voucher's lines, read once per voucher; false when they could not be read (the
    // data layer told the operator why).
    virtual bool LeeLineas() = 0;
    // The rows of the article row `Fila`, built whole (a failed step builds them again from empty
    // rows): true when it also has a differences row.
    virtual bool ArmaFila(long Fila, FilaStock& Stock, FilaStock& Diferencias) = 0;
    // The row was built whole and is written: what the form keeps of it.
    virtual void Tomada(long Fila) = 0;
    // The voucher's rows are done (the next heading row, or the end, is `Fila`): before its
    // postings.
    virtual void AlCerrar(long Fila) { (void)Fila; }
    // Whether the voucher's stock rows are posted; without them the voucher's complement is
    // passed over and its text left empty.
    virtual bool PostaStock() const { return true; }
    // Whether a voucher none of whose postings wrote anything keeps the complements it was given
    // (left empty); otherwise the next voucher takes them.
    virtual bool GuardaComplementosVacios() const { return true; }
    // The movement of the voucher's stock rows, or of its differences.
    virtual Movimiento MovimientoDe(bool Diferencias) const = 0;
    // Where the voucher's differences go (only a voucher that has some). A form that asks the
    // operator closes the board first (`CierraCartel`); the walk shows it again when it goes on.
    virtual Diferencias DestinoDiferencias() = 0;
    // The statement that marks the voucher taken, once its postings are done (`Escribio`: the last
    // of them wrote something); empty: no mark.
    virtual QString Marca(bool Escribio) = 0;
    // A statement of the walk into the form's list: each posting's text (an empty one too) and
    // each mark, in order.
    virtual void Guarda(const QString& Texto) = 0;

    // ---- for the form's part
    controles::FlexGrid& Detalle() const { return detalle_; }
    controles::FlexGrid& Stock() const { return stock_; }
    controles::FlexGrid& Dif() const { return dif_; }
    ClsCmnCptes& Comunes() const { return comunes_; }
    PuertoFormulario& Puerto() const { return puerto_; }
    // The voucher being walked.
    const ComprobanteRecorrido& Actual() const { return actual_; }
    // Its article rows met so far; whether one of them differs.
    int ArticulosDelComprobante() const { return articulos_; }
    bool HayDiferencias() const { return hayDiferencias_; }
    // The complement of the last posting call.
    int Complemento() const { return complemento_; }
    // The board closed to ask the operator something.
    void CierraCartel();
    // The unit an article's stock is kept in, as the master holds it (read once per article).
    QString UnidadDeStock(const QString& Articulo);

    // Longest article code the stock rows keep.
    static constexpr int kLargoArticulo = 25;

  private:
    bool Fila(long Fila);
    bool Cierra(long Fila);
    bool Posta(controles::FlexGrid& Grilla, bool Diferencias);

    controles::FlexGrid& detalle_;
    controles::FlexGrid& stock_;
    controles::FlexGrid& dif_;
    ClsCmnCptes& comunes_;
    PuertoFormulario& puerto_;
    QString titulo_;

    ComprobanteRecorrido actual_;
    int articulos_ = 0;
    bool hayDiferencias_ = false;
    int complemento_ = 0;
    QString ultimoTexto_;  // what the last posting call wrote
    bool cartelCerrado_ = false;
    // The board shows the line being saved, and the window's events run, a few times a second:
    // the walk is quick between two of them.
    CartelEspaciado cartel_;
    CartelEspaciado eventos_;
    QHash<QString, QString> unidades_;
    std::vector<series::MovimientoSerie> seriesMovidas_;
};

}  // namespace dialogos
