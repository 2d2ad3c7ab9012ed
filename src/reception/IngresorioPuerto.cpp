// What the reception window answers its document: messages through the operator, the progress
// board, the differences dialogs, the header checks, what follows a save, the list's notes and the
// window made ready for a collector's import.
#include "components/Dll_Display.h"
#include "dialogs/CamposCabecera.h"
#include "dialogs/frmDifStock.h"
#include "outside/controls/ListView.h"
#include "outside/controls/Pendrix.h"
#include "outside/maker/Utilidades.h"
#include "outside/operator/Operador.h"
#include "reception/ChequeosRecepcion.h"
#include "reception/Frm_Mv_Ingresorio.h"

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>

namespace recepcion {

bool PideDiferenciasEnDialogo(controles::FlexGrid& Diferencias, QWidget* Padre) {
    frmDifStock dialogo(Padre);
    dialogo.Detallado = true;
    dialogo.MSFlexGridDif = &Diferencias;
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
    gDisplay->CartelCerrar();
}

void Frm_Mv_Ingresorio::DejaCorrerEventos() {
    QApplication::processEvents();
}

bool Frm_Mv_Ingresorio::PideDiferencias(controles::FlexGrid& Diferencias) {
    return recepcion::PideDiferenciasEnDialogo(Diferencias, this);
}

bool Frm_Mv_Ingresorio::ChequeaCabecera() {
    // The account only chooses what the pending list shows: its check would set today's date and
    // reload the list in the middle of the save.
    return CamposEncabezado().Datosvalidos([](const controles::TextBox& caja) {
        return caja.DataField().compare(QLatin1String("Cuenta"), Qt::CaseInsensitive) == 0;
    });
}

void Frm_Mv_Ingresorio::Grabada(PasosConManejo& paso) {
    // The report, a new reception, and the operator back at the deposit.
    paso([&] { chequeos_->MostrarReporte(true); });
    paso([&] { Inicializa(); });
    paso([&] { EncolumnarList(); });
    paso([&] { Campo(QStringLiteral("IdDepositoOrigen")).setFocus(); });
}

void Frm_Mv_Ingresorio::Nueva() {
    Inicializa();
}

std::vector<QString> Frm_Mv_Ingresorio::RemitosListados() {
    std::vector<QString> claves;
    for (long i = 1; i <= LvwOC->ListItemsCount(); ++i) claves.push_back(LvwOC->ListItems(i).SubItems(2));
    return claves;
}

void Frm_Mv_Ingresorio::PreparaImportacion(PasosConManejo& paso) {
    paso([&] { DetalleOn(true); });
    paso([&] { cmdCargar->setEnabled(false); });
    paso([&] { Pendrix1->SetEstado0B(true); });
    paso([&] { FrmEnc->setEnabled(false); });
    // Viewing, for the tab's change: the checked notes are not loaded.
    paso([&] {
        Estado.Visualizando = true;
        SSTab1->setCurrentIndex(1);
        Estado.Visualizando = false;
    });
    // After the change: a current tab disabled would hand the selection on by itself.
    paso([&] { SSTab1->setTabEnabled(0, false); });
}
