// The reception window's toolbar commands and function keys, and the checks and the lookup its
// boxes ask of the document.
#include "components/PlantillaFormulario.h"
#include "dialogs/CamposCabecera.h"
#include "dialogs/EditorDetalle.h"
#include "dialogs/VentanaPrincipal.h"
#include "outside/controls/Pendrix.h"
#include "outside/controls/Teclas.h"
#include "reception/DocumentoRecepcion.h"
#include "reception/Frm_Mv_Ingresorio.h"

#include <QPushButton>
#include <optional>

void Frm_Mv_Ingresorio::Pendrix1_click(const QString& command) {
    // While a save runs no command runs, the close neither.
    if (Estado.Grabando) return;
    const QString comando = command.toUpper();
    if (comando == QLatin1String("CERRAR")) {
        int cancelar = 0;
        Form_Unload(cancelar);
        return;
    }
    recepcion::DocumentoRecepcion& d = *documento_;
    // The lookup works on the text being edited.
    d.Estado.TextoActivo = IndiceActivo();
    // A save takes no key or click on the window until it ends.
    std::optional<principal::EntradaRetenida> retenida;
    if (comando == QLatin1String("GRABAR") && !Estado.CargaEnCurso() && !Estado.Visualizando) {
        // What is still typed in a grid's editor is saved as Enter would take it, or not at all.
        if (!dialogos::EditorDetalle::Confirma({editor1_.get(), editor2_.get()})) return;
        retenida.emplace(*this);
    }
    d.Pendrix1_click(command);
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
            // The button's command: it checks what the list reads before loading.
            if (cmdCargar->isEnabled()) {
                ConfirmaEnfocado();
                cmdCargar_Click();
            }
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

void Frm_Mv_Ingresorio::ConfirmaEnfocado() {
    if (const auto i = camposCabecera_->Enfocado()) documento_->CampoAConfirmar(*i);
}

int16_t Frm_Mv_Ingresorio::IndiceActivo() const {
    if (TextoActivo == nullptr || !TextoActivo->Index()) return -1;
    const int16_t i = *TextoActivo->Index();
    return TxtFields.Existe(i) && &TxtFields(i) == TextoActivo ? i : -1;
}

void Frm_Mv_Ingresorio::CmbLista_KeyDown(int& KeyCode, int Shift) {
    Q_UNUSED(Shift);
    if (KeyCode != controles::vbKeyReturn) return;
    KeyCode = 0;
    focusNextChild();
}

void Frm_Mv_Ingresorio::AsignarDatos() {
    plantilla::AsignarDatos(TxtFields);
}

void Frm_Mv_Ingresorio::CampoValida(controles::TextBox& Texto) {
    const auto indice = Texto.Index();
    if (indice && TxtFields.Existe(*indice) && &TxtFields(*indice) == &Texto)
        documento_->CampoValida(*indice);
    else
        documento_->CampoValidaCelda(Texto.Name(), Texto.DataField(), Texto.Text());
}

void Frm_Mv_Ingresorio::cmdConsultar() {
    recepcion::DocumentoRecepcion& d = *documento_;
    d.Estado.TextoActivo = IndiceActivo();
    d.cmdConsultar();
}
