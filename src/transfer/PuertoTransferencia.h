#pragma once
// What the transfer's document asks of whoever shows it: besides what every form's document asks
// (messages, the progress board, a turn of events), the lookup list and the date picker, the view
// of an order's trips, where the focus goes, and the expiry date and sizes of a line. The window
// answers through the operator, the board and its own boxes; the tests answer with a scripted port.
#include "dialogs/PuertoFormulario.h"

#include <QString>
#include <cstdint>

namespace controles {
class CommonDialog;
}

namespace transferencia {

class PuertoTransferencia : public dialogos::PuertoFormulario {
  public:
    // The lookup list over a table or a SELECT statement: the trimmed value of `Devuelto` of the
    // row picked, or an empty text when nothing was.
    virtual QString Consulta(const QString& TablaOSentencia, const QString& Devuelto) = 0;
    // The date picker opened on `Fecha`; the date chosen is left there as text. False, and `Fecha`
    // as it came, when the operator closed the picker without a choice.
    virtual bool PideFecha(QString& Fecha) = 0;
    // The read-only view of the transfers and trips of one purchase order.
    virtual void MuestraViajesOrden(const QString& Sucursal, const QString& Numero, const QString& Letra) = 0;

    // The header fields were emptied for a new transfer: none of them waits for its check.
    virtual void CamposVaciados() {}
    // The focus into the header field of that index (a refused check gives it back).
    virtual void EnfocaCampo(int16_t Indice) = 0;
    // The header field of that index handled as if Enter had been pressed in it: checked and, when
    // it passes, the focus moves on.
    virtual void EnterEnCampo(int16_t Indice) = 0;

    // ---- what a line of the detail asks
    // The expiry date of a perishable line, naming its article: the date box shows `Fecha` as given;
    // the date accepted as "YYYYMMDD", or an empty text when the operator cancelled.
    virtual QString PideVencimiento(const QString& Fecha, const QString& Articulo,
                                    const QString& Descripcion) = 0;
    // The size, colour and sex breakdown of `Cantidad` of the article: the line's combinations and
    // their quantities in, the accepted ones out (as they came when the operator cancelled).
    virtual void PideTalles(const QString& IdArticulo, double Cantidad, QString& TalleColorSexo,
                            QString& Cantidades) = 0;

    // ---- what the save asks
    // Where the quantities a continued trip did not take go: a deposit and a stock motive, the
    // origin deposit given. False when the operator closed the dialog without going on.
    virtual bool PideDiferencias(const QString& DepositoOrigen, QString& Deposito, QString& Motivo) = 0;

    // ---- the collector's files
    // The common dialog as it was prepared, to save (`Guardar`) or to open; with CancelError a
    // cancel raises 32755.
    virtual void MuestraDialogoArchivo(controles::CommonDialog& CD, bool Guardar) = 0;
    // The hourglass over the window while an exchange runs (false: the usual pointer again).
    virtual void PunteroEspera(bool Espera) = 0;
};

}  // namespace transferencia
