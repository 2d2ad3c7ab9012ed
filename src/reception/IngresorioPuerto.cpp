// What the reception window answers its document: messages through the operator, the library's
// error dialog, the progress board, the header fields' lookup, date picker and focus, a line's
// expiry date, the file dialog, a note's state view and the differences dialogs.
#include "components/Dll_Display.h"
#include "dialogs/CamposCabecera.h"
#include "dialogs/FrmRMView.h"
#include "dialogs/VentanaPrincipal.h"
#include "dialogs/frmDifStock.h"
#include "outside/controls/CommonDialog.h"
#include "outside/controls/Teclas.h"
#include "outside/maker/Utilidades.h"
#include "outside/operator/Operador.h"
#include "reception/Frm_Mv_Ingresorio.h"

#include <QApplication>

namespace recepcion {

bool PideDiferenciasEnDialogo(controles::FlexGrid& Diferencias, const QString& DepositoRecibe,
                              QWidget* Padre) {
    frmDifStock dialogo(Padre);
    dialogo.Detallado = true;
    dialogo.MSFlexGridDif = &Diferencias;
    dialogo.DepositoRecibe = DepositoRecibe;
    const int resultado = operador::EjecutaModal(dialogo);
    // Closed instead of gone on: the differences have nowhere to go.
    return resultado == QDialog::Accepted && !dialogo.Cancelado;
}

}  // namespace recepcion

int Frm_Mv_Ingresorio::MsgBox(const QString& Texto, int Estilo, const QString& Titulo) {
    return operador::MsgBox(Texto, Estilo, Titulo);
}

int Frm_Mv_Ingresorio::TrataError(const plataforma::ErrObj& Error, const std::optional<QString>& Rutina) {
    return Dovrant2::Utilidades::TrataError(Error, std::nullopt, Rutina);
}

void Frm_Mv_Ingresorio::CartelInicio(const QString& Titulo, bool PermiteCancelar) {
    gDisplay->CartelInicio(Titulo, PermiteCancelar ? 1 : 0);
}

bool Frm_Mv_Ingresorio::CartelMostrar(const QString& L1, const QString& L2, const QString& L3) {
    bool cancelado = false;
    gDisplay->CartelMostrar(cancelado, ado::Variant(L1), ado::Variant(L2), ado::Variant(L3));
    return cancelado;
}

void Frm_Mv_Ingresorio::CartelCerrar() {
    if (!gDisplay.Existe() || gDisplay->Ventana() == nullptr) return;
    gDisplay->CartelCerrar();
    // The board was the active window: the operator goes on here.
    if (isVisible()) activateWindow();
}

void Frm_Mv_Ingresorio::DejaCorrerEventos() {
    QApplication::processEvents();
}

QString Frm_Mv_Ingresorio::Consulta(const QString& TablaOSentencia, const QString& Devuelto) {
    return campos::ConsultaTabla(TablaOSentencia, Devuelto);
}

bool Frm_Mv_Ingresorio::PideFecha(QString& Fecha) {
    return Dovrant2::Utilidades::PideFecha(Fecha);
}

void Frm_Mv_Ingresorio::CamposVaciados() {
    if (camposCabecera_) camposCabecera_->OlvidaPendientes();
}

void Frm_Mv_Ingresorio::EnfocaCampo(int16_t Indice) {
    if (!TxtFields.Existe(Indice)) return;
    controles::TextBox& caja = TxtFields(Indice);
    // A box the operator is leaving is not held: the check on leaving refuses nothing.
    if (!caja.isEnabled() || foco_->Dejando(caja)) return;
    camposCabecera_->DaFoco(Indice);
}

void Frm_Mv_Ingresorio::EnterEnCampo(int16_t Indice) {
    if (!TxtFields.Existe(Indice)) return;
    int tecla = controles::vbKeyReturn;
    camposCabecera_->TxtFields_KeyDown(Indice, tecla, 0);
}

void Frm_Mv_Ingresorio::CompruebaCampo(int16_t Indice) {
    if (camposCabecera_) camposCabecera_->CompruebaCampo(Indice);
}

QString Frm_Mv_Ingresorio::PideVencimiento(const QString& Fecha, const QString& Articulo,
                                           const QString& Descripcion) {
    return principal::PideVencimiento(this, Fecha, Articulo, Descripcion);
}

void Frm_Mv_Ingresorio::MuestraDialogoArchivo(controles::CommonDialog& CD, bool Guardar) {
    if (Guardar)
        CD.ShowSave();
    else
        CD.ShowOpen();
}

void Frm_Mv_Ingresorio::MuestraEstadoRemito(const QString& Tc, const QString& Sucursal, const QString& Numero,
                                            const QString& Letra, const QString& VistaPendientes) {
    // A fresh view each time, released when the operator closes it.
    FrmRMView vista;
    vista.tc = Tc;
    vista.suc = Sucursal;
    vista.Nro = Numero;
    vista.Ltr = Letra;
    vista.VistaPendientes = VistaPendientes;
    operador::EjecutaModal(vista);
}

bool Frm_Mv_Ingresorio::PideDiferencias(controles::FlexGrid& Diferencias, const QString& DepositoRecibe) {
    return recepcion::PideDiferenciasEnDialogo(Diferencias, DepositoRecibe, this);
}
