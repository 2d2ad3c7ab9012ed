// The cell editor of the two detail grids (the editor both main windows share): the document
// checks the value over its grid's current cell, and the reception's data fields name what a
// column holds.
#include "components/Dll_Texto.h"
#include "dialogs/EditorDetalle.h"
#include "outside/controls/FlexGrid.h"
#include "outside/controls/TextBox.h"
#include "reception/DetalleRecepcion.h"
#include "reception/Frm_Mv_Ingresorio.h"

using controles::FlexGrid;
using controles::TextBox;

dialogos::EditorDetalle* Frm_Mv_Ingresorio::EditorDe(const FlexGrid& Grilla) const {
    return &Grilla == MSFlexGrid1 ? editor1_.get() : (&Grilla == MSFlexGrid2 ? editor2_.get() : nullptr);
}

void Frm_Mv_Ingresorio::ConectaEditor(FlexGrid& Grilla, TextBox& Editor) {
    dialogos::EditorDetalle::Acciones acciones;
    acciones.Activa = [this](TextBox& e, long Columna) {
        // No header field is the one being edited: the lookup leaves the grid alone.
        TextoActivo = &e;
        documento_->Estado.TextoActivo = -1;
        TextPropiedades(e, Columna);
    };
    acciones.Comprueba = [this](TextBox& e) {
        documento_->CampoValidaCelda(e.Name(), e.DataField(), e.Text());
        return !Estado.HuboError;
    };
    acciones.Filtra = [](TextBox& e, int& KeyAscii) { gTexto->ClsDatosOk(e, KeyAscii); };
    acciones.TeclaGrilla = [this](FlexGrid& g, int KeyCode) { MsflexKey(g, KeyCode); };
    auto editor = std::make_unique<dialogos::EditorDetalle>(Grilla, Editor, std::move(acciones));
    (&Grilla == MSFlexGrid1 ? editor1_ : editor2_) = std::move(editor);
}

void Frm_Mv_Ingresorio::TextPropiedades(TextBox& Texto, long Columna) {
    const QString campo = recepcion::DocumentoRecepcion::CampoDeColumna(Columna);
    if (campo.isEmpty()) return;
    // Setting the limit again would drop the operator's selection at every key.
    if (Texto.MaxLength() != 0) Texto.SetMaxLength(0);
    Texto.SetDataField(campo);
}

void Frm_Mv_Ingresorio::MsflexKey(FlexGrid&, int) {}

void Frm_Mv_Ingresorio::BlanqueaFila(FlexGrid& MsFlexGrid, long Fila, long Desde) {
    for (long c = Desde; c < MsFlexGrid.Cols(); ++c) MsFlexGrid.SetTextMatrix(Fila, c, QString());
}

void Frm_Mv_Ingresorio::MsflexGridEdt(FlexGrid& MsFlexGrid, TextBox& Edt, int KeyAscii) {
    Q_UNUSED(Edt);
    if (dialogos::EditorDetalle* e = EditorDe(MsFlexGrid)) e->Abre(KeyAscii);
}

void Frm_Mv_Ingresorio::EditKeyCode(FlexGrid& MsFlexGrid, TextBox& Edt, int KeyCode, int Shift) {
    Q_UNUSED(Edt);
    Q_UNUSED(Shift);
    if (dialogos::EditorDetalle* e = EditorDe(MsFlexGrid)) e->Mueve(KeyCode);
}
