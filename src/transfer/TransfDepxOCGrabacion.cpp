// What the transfer's save asks of the window: where the differences of a continued trip go.
#include "dialogs/frmDifStock.h"
#include "outside/operator/Operador.h"
#include "transfer/Frm_Mv_TransfDepxOC.h"

bool Frm_Mv_TransfDepxOC::PideDiferencias(const QString& DepositoOrigen, const QString& DepositoDestino,
                                          QString& Deposito, QString& Motivo) {
    frmDifStock dialogo(this);
    dialogo.DepositoOrigen = DepositoOrigen;
    // What did not go on is no part of what the destination receives.
    dialogo.DepositoRecibe = DepositoDestino;
    // The order's difference lines, shown in the dialog (it opens no grid of its own here).
    dialogo.MSFlexGridDif = &doc_->MSFlexGridDif;
    const int resultado = operador::EjecutaModal(dialogo);
    // Closed instead of gone on: the differences have nowhere to go.
    if (resultado != QDialog::Accepted || dialogo.Cancelado) return false;
    Deposito = dialogo.Deposito;
    Motivo = dialogo.Motivo;
    return true;
}
