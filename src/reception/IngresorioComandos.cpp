// The reception window's toolbar commands, its function keys and the states of its fields and
// toolbar; and the calls into its document and its checks.
#include "components/PlantillaFormulario.h"
#include "dialogs/VentanaPrincipal.h"
#include "outside/controls/Pendrix.h"
#include "outside/controls/Teclas.h"
#include "outside/operator/Operador.h"
#include "reception/ChequeosRecepcion.h"
#include "reception/DocumentoRecepcion.h"
#include "reception/Frm_Mv_Ingresorio.h"
#include "reception/ManejoIngresorio.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QPushButton>

namespace {

using principal::EntradaRetenida;

}  // namespace

void Frm_Mv_Ingresorio::Pendrix1_click(const QString& command) {
    // While a save runs no command runs, nor the closing steps that would tell the window the save
    // is over (a further GRABAR would then start a save inside it).
    if (Estado.Grabando) return;
    const QString comando = command.toUpper();
    // A reset or a save in the middle of a load would leave the list and the grids apart.
    const bool reiniciaOGraba = comando == QLatin1String("NUEVO") || comando == QLatin1String("GRABAR") ||
                                comando == QLatin1String("CANCELAR");
    if (reiniciaOGraba && Estado.CargaEnCurso()) return;
    // A stored reception shown is seen, never saved again (its GRABAR is off).
    if (comando == QLatin1String("GRABAR") && Estado.Visualizando) return;

    PasosConManejo paso(recepcion::ManejoSinError5(QStringLiteral("Pendrix1_click")));
    if (comando == QLatin1String("NUEVO")) {
        paso([&] { Inicializa(); });
    } else if (comando == QLatin1String("GRABAR")) {
        Grabar(paso);
    } else if (comando == QLatin1String("CONSULTAR")) {
        paso([&] { cmdConsultar(); });
    } else if (comando == QLatin1String("CERRAR")) {
        int cancelar = 0;
        Form_Unload(cancelar);
        return;
    } else if (comando == QLatin1String("CANCELAR")) {
        Cancelar(paso);
    }
    // Whatever way the command ended, the window is ready for the next one (a stored reception
    // shown takes no GRABAR).
    Estado.Grabando = false;
    Pendrix1->SetEstado0B(!Estado.Visualizando);
    Pendrix1->SetEstado07(true);
}

void Frm_Mv_Ingresorio::Grabar(PasosConManejo& paso) {
    Estado.Grabando = true;
    const EntradaRetenida entrada(*this);
    documento_->Grabar(paso);
}

void Frm_Mv_Ingresorio::Cancelar(PasosConManejo& paso) {
    const int respuesta =
        operador::MsgBox(QStringLiteral("¿Realmente desea abandonar la carga de datos?"),
                         operador::vbYesNo | operador::vbQuestion | operador::vbDefaultButton2,
                         QStringLiteral("Aviso al Operador"));
    if (respuesta != operador::vbYes) return;
    paso([&] { Inicializa(); });
    paso([&] { DetalleOn(false); });
    paso([&] { AbrirRecordset(Estado.TablaActiva); });
    paso([&] { Campo(QStringLiteral("CUENTA")).setFocus(); });
}

void Frm_Mv_Ingresorio::Form_KeyDown(int& KeyCode, int Shift) {
    Q_UNUSED(Shift);
    // No list load, report or command starts while a save runs.
    if (Estado.Grabando) {
        KeyCode = 0;
        return;
    }
    switch (KeyCode) {
        case controles::vbKeyF9:
            if (cmdCargar->isEnabled()) cmdCargar_Click();
            KeyCode = 0;
            return;
        case controles::vbKeyF11:
            if (!cmdReporte->isHidden()) {
                if (cmdReporte->isEnabled()) cmdReporte_Click();
            } else if (!cmdExportar->isHidden() && cmdExportar->isEnabled()) {
                cmdExportar_Click();
            }
            KeyCode = 0;
            return;
        case controles::vbKeyF12:
            if (!cmdReporteCons->isHidden()) {
                if (cmdReporteCons->isEnabled()) cmdReporteCons_Click();
            } else if (!cmdImportar->isHidden() && cmdImportar->isEnabled()) {
                cmdImportar_Click();
            }
            KeyCode = 0;
            return;
        default: {
            auto codigo = static_cast<std::int16_t>(KeyCode);
            Pendrix1->ProcesaTecla(codigo);
            KeyCode = codigo;
        }
    }
}

void Frm_Mv_Ingresorio::DetalleOn(bool Off) {
    for (auto [i, caja] : TxtFields.Elementos()) caja->setEnabled(true);
    if (!Off) {
        Pendrix1->SetEstado11(true);
        Pendrix1->SetEstado10(false);
        Pendrix1->SetEstado0B(true);
        Pendrix1->SetEstado0C(false);
    } else {
        Pendrix1->SetEstado11(false);
        Pendrix1->SetEstado0C(true);
        Pendrix1->SetEstado10(false);
        Pendrix1->SetEstado0B(true);
    }
    // A stored reception shown takes no GRABAR.
    if (Estado.Visualizando) Pendrix1->SetEstado0B(false);
    Pendrix1->SetEstado0A(!Pendrix1->Estado0C());
    Pendrix1->SetEstado0F(false);
    if (Off) {
        for (const char* campo : {"SUCURSAL", "NUMERO", "LETRA"})
            Campo(QString::fromLatin1(campo)).setEnabled(Estado.ModificaNumeracion);
    }
    // Enabling every field must not free what reloads the list while the grids hold its notes.
    if (listaBloqueada_) BloqueaLista(true);
}

void Frm_Mv_Ingresorio::CmbLista_KeyDown(int& KeyCode, int Shift) {
    Q_UNUSED(Shift);
    if (KeyCode != controles::vbKeyReturn) return;
    KeyCode = 0;
    focusNextChild();
}

// ---- the document and the checks

void Frm_Mv_Ingresorio::ActualizarDatos() {
    documento_->ActualizarDatos();
}

void Frm_Mv_Ingresorio::AsignarDatos() {
    plantilla::AsignarDatos(TxtFields);
}

bool Frm_Mv_Ingresorio::Datosvalidos() {
    return documento_->Datosvalidos();
}

void Frm_Mv_Ingresorio::CampoValida(controles::TextBox& Texto) {
    chequeos_->CampoValida(Texto);
}

void Frm_Mv_Ingresorio::cmdConsultar() {
    chequeos_->cmdConsultar();
}

void Frm_Mv_Ingresorio::cmdReporte_Click() {
    PasosConManejo paso(recepcion::ManejoDeFormulario(QStringLiteral("cmdReporte_Click")));
    paso([&] { chequeos_->MostrarReporte(true); });
}

void Frm_Mv_Ingresorio::cmdReporteCons_Click() {
    PasosConManejo paso(recepcion::ManejoDeFormulario(QStringLiteral("cmdReporteCons_Click")));
    paso([&] { chequeos_->MostrarReporte(false); });
}

void Frm_Mv_Ingresorio::cmdExportar_Click() {
    documento_->cmdExportar_Click();
}

void Frm_Mv_Ingresorio::cmdImportar_Click() {
    documento_->cmdImportar_Click();
}
