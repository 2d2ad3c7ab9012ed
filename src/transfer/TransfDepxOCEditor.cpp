// The cell editor of the two detail grids (the editor both main windows share): the document
// checks the value over its grid's current cell, and a column names the field the value is.
#include "components/Dll_Texto.h"
#include "dialogs/EditorDetalle.h"
#include "outside/controls/FlexGrid.h"
#include "outside/controls/TextBox.h"
#include "transfer/Frm_Mv_TransfDepxOC.h"

using controles::FlexGrid;
using controles::TextBox;

void Frm_Mv_TransfDepxOC::ConectaEditores() {
    transferencia::DocumentoTransferencia& d = *doc_;
    for (auto [grilla, editor, propio] :
         {std::tuple{&d.MSFlexGrid1, txtEdit1, &editor1_}, std::tuple{&d.MSFlexGrid2, txtEdit2, &editor2_}}) {
        dialogos::EditorDetalle::Acciones acciones;
        acciones.Activa = [this, &d](TextBox& e, long Columna) {
            // No header field is the one being edited: the lookup leaves the grid alone.
            d.Estado.TextoActivo = -1;
            TextPropiedades(e, Columna);
        };
        acciones.Comprueba = [&d](TextBox& e) {
            d.CampoValidaCelda(e.Name(), e.DataField(), e.Text());
            return !d.Estado.HuboError;
        };
        acciones.Filtra = [](TextBox& e, int& KeyAscii) { gTexto->ClsDatosOk(e, KeyAscii); };
        acciones.TeclaGrilla = [this](FlexGrid& g, int KeyCode) { MsflexKey(g, KeyCode); };
        *propio = std::make_unique<dialogos::EditorDetalle>(*grilla, *editor, std::move(acciones));
    }
}

void Frm_Mv_TransfDepxOC::TextPropiedades(TextBox& Texto, long Columna) {
    // Setting the limit again would drop the operator's selection at every key.
    if (Texto.MaxLength() != 0) Texto.SetMaxLength(0);
    Texto.SetDataField(transferencia::DocumentoTransferencia::CampoDeColumna(Columna));
}

void Frm_Mv_TransfDepxOC::MsflexKey(FlexGrid&, int) {}

void Frm_Mv_TransfDepxOC::MsflexGridEdt(FlexGrid& MsFlexGrid, TextBox& Edt, int KeyAscii) {
    Q_UNUSED(Edt);
    (&MsFlexGrid == &doc_->MSFlexGrid1 ? editor1_ : editor2_)->Abre(KeyAscii);
}

void Frm_Mv_TransfDepxOC::EditKeyCode(FlexGrid& MsFlexGrid, TextBox& Edt, int KeyCode, int Shift) {
    Q_UNUSED(Edt);
    Q_UNUSED(Shift);
    (&MsFlexGrid == &doc_->MSFlexGrid1 ? editor1_ : editor2_)->Mueve(KeyCode);
}
