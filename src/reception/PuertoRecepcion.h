#pragma once
// What the reception's document asks of whoever shows it, besides what every form's document asks
// (messages, the progress board, a turn of events): where a save's differences go, the header
// fields checked before saving, what follows a save, the notes the list holds, and the window made
// ready for a collector's import. The window answers with its dialogs and controls; the tests
// answer with a scripted port.
#include "dialogs/PuertoFormulario.h"
#include "session/ManejoErrores.h"

#include <QString>
#include <vector>

class QWidget;
namespace controles {
class FlexGrid;
class MedidorTexto;
}  // namespace controles

namespace recepcion {

class PuertoRecepcion : public dialogos::PuertoFormulario {
  public:
    // Asks where the differences of the grid go (deposit, motive, observation per row). False when
    // the operator closed the dialogs instead of going on.
    virtual bool PideDiferencias(controles::FlexGrid& Diferencias) = 0;
    // The header fields checked as before saving (every one the save takes); false at the first
    // one refused, after telling why.
    virtual bool ChequeaCabecera() = 0;
    // A reception was saved: the report offered and a new reception begun, each step under the
    // save's handler.
    virtual void Grabada(PasosConManejo& paso) = 0;
    // A new reception begun (the collector's export is done with the notes).
    virtual void Nueva() = 0;
    // The keys (point of sale, number and letter) of every delivery note the list shows.
    virtual std::vector<QString> RemitosListados() = 0;
    // The list and the header out of reach and the detail tab shown, for the lines a collector's
    // import brings.
    virtual void PreparaImportacion(PasosConManejo& paso) = 0;
    // What the grids' columns are measured with (the window's letter).
    virtual const controles::MedidorTexto& Medidor() = 0;
};

// The differences dialogs over the grid, run through the operator and opened on `Padre` (none:
// a window of their own), as a window answers PideDiferencias.
bool PideDiferenciasEnDialogo(controles::FlexGrid& Diferencias, QWidget* Padre);

}  // namespace recepcion
