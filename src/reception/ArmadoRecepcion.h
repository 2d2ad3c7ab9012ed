#pragma once
// The reception's part ("IR") of the save's walk over the per-voucher grid (dialogos::
// RecorridoGrabacion): each delivery note posted as one stock movement under the next complement,
// one more for the quantities that differ from the note, and the received mark of the note's
// lines. What needs the window (laying out the hidden grids, asking where the differences go)
// comes from its caller.
#include "dialogs/LineasComprobante.h"
#include "dialogs/RecorridoGrabacion.h"
#include "reception/FaltantesRecepcion.h"

#include <QHash>
#include <QString>
#include <functional>
#include <map>
#include <set>
#include <vector>

class ClsCmnCptes;
namespace ado {
class Currency;
}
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

class ArmadoRecepcion : public dialogos::RecorridoGrabacion {
  public:
    ArmadoRecepcion(controles::FlexGrid& Detalle, controles::FlexGrid& Stock,
                    controles::FlexGrid& Diferencias, ClsCmnCptes& Comunes, const CabeceraRecepcion& Cabecera,
                    dialogos::PuertoFormulario& Puerto);

    // Asks the operator where the differences of the grid go (deposit, motive, observation per
    // row). False when the operator closed the dialogs instead of going on.
    std::function<bool(controles::FlexGrid&)> PideDiferencias;
    // The detail rows whose lists an accepted lot dialog gave, with those lists and the quantity
    // they were given for: the others that still hold their note's lists take them as the dialog
    // shows them at the quantity received (the note's entries for what it sent, the units beyond
    // without them).
    std::map<long, ListasDadas> ListasAceptadas;
    // The detail rows whose lists do not take a unit each: those lists and each entry's quantity.
    std::map<long, ListasDeFila> CantidadesDeFilas;

    // Before the walk: the lots and serials of the units the rows did not receive, worked out for
    // the whole reception (a serial one note names may have arrived on another's line). False when
    // the notes' lines or what the deposits hold could not be read (the data layer told the
    // operator).
    bool CalculaFaltantes();

    // The statement list: each posting's text (also an empty one), after each differences posting
    // the statement that names the receiving deposit on its rows, and each received mark, in the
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
        QString lotes;   // the lots the note sent, as it names them
        QString series;  // the serials likewise
    };

    // ---- the reception's part of the walk
    void NuevoComprobante() override { lineas_.Olvida(); }
    bool Admite(long Fila) override;
    bool LeeLineas() override;
    bool ArmaFila(long Fila, dialogos::FilaStock& Stock, dialogos::FilaStock& Diferencias) override;
    void Tomada(long Fila) override;
    void AlCerrar(long Fila) override;
    // A note that wrote nothing leaves its complement to the next: a gap is always a note's empty
    // received posting, right before its differences.
    bool GuardaComplementosVacios() const override { return false; }
    Movimiento MovimientoDe(bool Diferencias) const override;
    Diferencias DestinoDiferencias() override;
    QString Marca(bool Escribio) override;
    void Guarda(const QString& Texto) override { sentencias_.back() = Texto, sentencias_.emplace_back(); }

    // The differences row's quantity in sales units for the line `Fila`, received as `Venta` in
    // that unit, with `Diferencia` line units missing (`EnBase` converts a part of the line): on a
    // weighed line what is left of the note's weight.
    ado::Currency FaltanteEnVenta(long Fila, const LineaRemito* Linea, const ado::Currency& Venta,
                                  const ado::Currency& Diferencia,
                                  const std::function<ado::Currency(const ado::Currency&)>& EnBase);
    ado::Currency EnUnidadBase(long Fila, const ado::Currency& Cantidad, const QString& UnidadBase);
    // What a detail row's stock row takes (`ListasRecibidas`), with the quantity of each entry where
    // its lists do not take a unit each.
    ListasDeFila Recibidas(long Fila, bool Talles, const QString& Lotes, const QString& Series,
                           const QString& LotesRemito, const QString& SeriesRemito,
                           const ado::Currency& Recibida, const ado::Currency& Enviada) const;

    CabeceraRecepcion cab_;
    std::vector<QString> sentencias_{QString()};
    std::vector<RemitoRecepcion> remitos_;
    std::vector<SinRecibir> noRecibidos_;
    dialogos::LineasComprobante<LineaRemito> lineas_;
    QHash<long, ListasFaltantes> faltantes_;  // by detail row
};

}  // namespace recepcion
