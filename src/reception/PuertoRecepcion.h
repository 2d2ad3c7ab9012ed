#pragma once
// What the reception's document asks of whoever shows it besides what every form's document asks
// (messages, the error dialog, the progress board, a turn of events, the header fields' lookup,
// date picker and focus, a line's expiry date, the file dialog): the state view of a delivery
// note, where a save's differences go, and what the hidden grids' columns are measured with. The
// window answers with its dialogs and controls; the tests answer with a scripted port.
#include "dialogs/PuertoFormulario.h"

#include <QString>

namespace controles {
class FlexGrid;
class MedidorTexto;
}  // namespace controles

namespace recepcion {

class PuertoRecepcion : public dialogos::PuertoDocumento {
  public:
    // The read-only view of where a delivery note stands, named by type, point of sale, number and
    // letter as the search fields hold them; the pending view the list reads.
    virtual void MuestraEstadoRemito(const QString& Tc, const QString& Sucursal, const QString& Numero,
                                     const QString& Letra, const QString& VistaPendientes) = 0;
    // Asks where the differences of the grid go (deposit, motive, observation per row), any
    // deposit but `DepositoRecibe`, the one the reception takes the goods into. False when the
    // operator closed the dialogs instead of going on.
    virtual bool PideDiferencias(controles::FlexGrid& Diferencias, const QString& DepositoRecibe) = 0;
    // What the grids' columns are measured with (the window's letter).
    virtual const controles::MedidorTexto& Medidor() = 0;
};

}  // namespace recepcion
