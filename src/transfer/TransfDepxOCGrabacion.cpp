// What the transfer's save asks of the window: where the differences of a continued trip go.
#include "dialogs/frmDifStock.h"
#include "outside/operator/Operador.h"
#include "transfer/Frm_Mv_TransfDepxOC.h"

namespace transferencia {

bool PideDiferenciasEnDialogo(controles::FlexGrid& Diferencias, const QString& DepositoOrigen,
                              const QString& DepositoDestino, QString& Deposito, QString& Motivo, QWidget* Padre) {
    frmDifStock dialogo(Padre);
    dialogo.DepositoOrigen = DepositoOrigen;
    // What did not go on is no part of what the destination receives.
    dialogo.DepositoRecibe = DepositoDestino;
    // The order's difference lines, shown in the dialog (it opens no grid of its own here).
    dialogo.MSFlexGridDif = &Diferencias;
    const int resultado = operador::EjecutaModal(dialogo);
    // Closed instead of gone on: the differences have nowhere to go.
    if (resultado != QDialog::Accepted || dialogo.Cancelado) return false;
    Deposito = dialogo.Deposito;
    Motivo = dialogo.Motivo;
    return true;
}

}  // namespace transferencia

bool Frm_Mv_TransfDepxOC::PideDiferencias(const QString& DepositoOrigen, const QString& DepositoDestino,
                                          QString& Deposito, QString& Motivo) {
    return transferencia::PideDiferenciasEnDialogo(doc_->MSFlexGridDif, DepositoOrigen, DepositoDestino, Deposito,
                                                   Motivo, this);
}
