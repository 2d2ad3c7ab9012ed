#pragma once
// The SQL text of a reception ("IR"), built from the delivery notes of the per-voucher grid: one
// stock movement per note under the next complement, one more for the quantities that differ from
// the note, and the received mark of the note's lines. The walk works on the grids as models; what
// needs the window (laying out the hidden grids, asking where the differences go) comes from its
// caller.
#include "components/CartelEspaciado.h"
#include "dialogs/PuertoFormulario.h"
#include "session/ManejoErrores.h"

#include <QHash>
#include <QString>
#include <functional>
#include <vector>

class ClsCmnCptes;
namespace ado {
class Currency;
class Recordset;
}  // namespace ado
namespace controles {
class FlexGrid;
}

namespace recepcion {

// What the save reads from the window's header: the reception's number (as typed), its date, the
// receiving deposit and the window's stock motive.
struct CabeceraRecepcion {
    QString Sucursal;
    QString Numero;
    QString Letra;
    QString Fecha;
    QString Deposito;
    QString Motivo;
    QString SucNroLetra() const { return Sucursal + Numero + Letra; }
};

// A delivery note the reception takes in: its voucher type and number, as the grid holds them.
struct RemitoRecepcion {
    QString Tc;
    QString Numero;
};

class ArmadoRecepcion {
  public:
    ArmadoRecepcion(controles::FlexGrid& Detalle, controles::FlexGrid& Stock,
                    controles::FlexGrid& Diferencias, ClsCmnCptes& Comunes, const CabeceraRecepcion& Cabecera,
                    dialogos::PuertoFormulario& Puerto);

    // Lays one hidden grid out again for "IR" (header row and one blank row).
    std::function<void(controles::FlexGrid&)> Dispone;
    // Asks the operator where the differences of the grid go (deposit, motive, observation per
    // row). False when the operator closed the dialogs instead of going on.
    std::function<bool(controles::FlexGrid&)> PideDiferencias;
    // How a failed step is answered (the library's error dialog): retry it, or leave the save.
    PasosConManejo::Manejador Manejo;

    // The walk over the per-voucher grid. False when the save must end without running anything:
    // a posting failed (it told the operator), a line was refused, the differences were not
    // given, or the error dialog said to leave.
    bool Arma();

    // The statement list: each posting's text (also an empty one) and each received mark, in the
    // order of the walk, then one empty element.
    const std::vector<QString>& Sentencias() const { return sentencias_; }
    // The notes posted, in order (a note without its number included).
    const std::vector<RemitoRecepcion>& Remitos() const { return remitos_; }
    // The notes the reception does not take in: their postings wrote nothing (no article line, or
    // no quantity received), so they stay pending.
    struct SinRecibir {
        RemitoRecepcion Remito;
        bool SinArticulos = false;  // the note has no article line at all
    };
    const std::vector<SinRecibir>& NoRecibidos() const { return noRecibidos_; }

  private:
    // A line of the current note as the database holds it: what the stock row takes of it.
    struct LineaRemito {
        QString articulo;  // trimmed, upper case
        QString importe;
        QString impuestos;
        QString importeSinIva;
        QString costo;
        // What the note sent, in its unit and in the sales unit (its conversion, as loaded).
        QString unidad;
        QString cantidad;
        QString unidadVenta;
        QString equivalencia;
        QString cantidadUd;
        QString lotes;  // the lots the note sent, as it names them
    };
    bool Linea(long Fila);
    // The differences row's quantity in sales units for the line `Fila`, received as `Venta` in
    // that unit, with `Diferencia` line units missing (`EnBase` converts a part of the line): on a
    // weighed line what is left of the note's weight.
    ado::Currency FaltanteEnVenta(long Fila, const LineaRemito* Linea, const ado::Currency& Venta,
                                  const ado::Currency& Diferencia,
                                  const std::function<ado::Currency(const ado::Currency&)>& EnBase);
    bool PostaRemito();
    bool Posta(controles::FlexGrid& Grilla, bool Diferencias);
    bool LeeLineasRemito();
    void Muestra(const QString& L1, const QString& L2, const QString& L3);
    QString UnidadDeStock(const QString& Articulo);
    ado::Currency EnUnidadBase(long Fila, const ado::Currency& Cantidad, const QString& UnidadBase);
    void Guarda(const QString& Texto) { sentencias_.back() = Texto, sentencias_.emplace_back(); }

    controles::FlexGrid& detalle_;
    controles::FlexGrid& stock_;
    controles::FlexGrid& dif_;
    ClsCmnCptes& comunes_;
    CabeceraRecepcion cab_;
    dialogos::PuertoFormulario& puerto_;

    std::vector<QString> sentencias_{QString()};
    std::vector<RemitoRecepcion> remitos_;
    std::vector<SinRecibir> noRecibidos_;
    int articulosRemito_ = 0;  // article rows of the current note
    int complemento_ = 0;
    QString ultimoTexto_;     // what the last posting call wrote
    CartelEspaciado cartel_;  // the line being saved, a few times a second
    // The current note: its differences, and its lines as the database holds them (each grid row
    // finds its own line: the n-th row of an article is the note's n-th line of it).
    RemitoRecepcion remito_;
    bool hayDiferencias_ = false;
    std::vector<LineaRemito> lineas_;
    // Where each article's lines stand in lineas_, in their order: a row finds its line without
    // going through all the note's lines.
    QHash<QString, std::vector<size_t>> lineasPorArticulo_;
    bool lineasLeidas_ = false;
    QHash<QString, int> usadas_;
    QHash<QString, QString> unidades_;
};

}  // namespace recepcion
