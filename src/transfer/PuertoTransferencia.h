#pragma once
// What the transfer's document asks of whoever shows it besides what every form's document asks
// (messages, the error dialog, the progress board, a turn of events, the header fields' lookup,
// date picker and focus, a line's expiry date, the file dialog): the view of an order's trips, the
// sizes of a line, where the differences go and the hourglass. The window answers through the
// operator, the board and its own boxes; the tests answer with a scripted port.
#include "dialogs/PuertoFormulario.h"

#include <QString>

namespace transferencia {

class PuertoTransferencia : public dialogos::PuertoDocumento {
  public:
    // The read-only view of the transfers and trips of one purchase order.
    virtual void MuestraViajesOrden(const QString& Sucursal, const QString& Numero, const QString& Letra) = 0;

    // ---- what a line of the detail asks
    // The size, colour and sex breakdown of `Cantidad` of the article: the line's combinations and
    // their quantities in, the accepted ones out (as they came when the operator cancelled).
    virtual void PideTalles(const QString& IdArticulo, double Cantidad, QString& TalleColorSexo,
                            QString& Cantidades) = 0;

    // ---- what the save asks
    // Where the quantities a continued trip did not take go: a deposit and a stock motive, never
    // the transfer's origin nor its destination (which would be credited with goods that never went
    // there). False when the operator closed the dialog without going on.
    virtual bool PideDiferencias(const QString& DepositoOrigen, const QString& DepositoDestino,
                                 QString& Deposito, QString& Motivo) = 0;

    // ---- the collector's files
    // The hourglass over the window while an exchange runs (false: the usual pointer again).
    virtual void PunteroEspera(bool Espera) = 0;
};

}  // namespace transferencia
