// The cell editor of the two detail grids: a text box moved over the current cell when the
// operator types on it (or presses Enter or the space bar, or double-clicks it), only on the cells
// coloured editable. Enter, Up and Down check the value through the field check and move on;
// leaving the box checks it too, and a refused value keeps the box open where it was.
#include "components/Dll_Texto.h"
#include "dialogs/EditorCelda.h"
#include "outside/controls/Conversiones.h"
#include "outside/controls/FlexGrid.h"
#include "outside/controls/FlexGridVista.h"
#include "outside/controls/Teclas.h"
#include "reception/DetalleRecepcion.h"
#include "reception/Frm_Mv_Ingresorio.h"
#include "reception/ManejoIngresorio.h"

#include <QFocusEvent>
#include <QPointer>
#include <QTimer>
#include <map>

using controles::FlexGrid;
using controles::TextBox;

namespace {

// The cell the operator may edit: its back colour is the legend's "Campos Editables".
bool CeldaEditable(const FlexGrid& g) {
    return QString::number(g.CellBackColor()) == QString::number(recepcion::colores::Editables);
}

}  // namespace

void Frm_Mv_Ingresorio::Vuelca(FlexGrid& g, TextBox& editor) {
    // A refused value stays in its box until the operator mends it.
    if (!EstadoDe(editor).rechazado) dialogos::VuelcaEditor(g, editor);
}

TextBox* Frm_Mv_Ingresorio::EditorDe(const FlexGrid& Grilla) const {
    return &Grilla == MSFlexGrid1 ? txtEdit1 : (&Grilla == MSFlexGrid2 ? txtEdit2 : nullptr);
}

FlexGrid* Frm_Mv_Ingresorio::GrillaDe(const TextBox& Editor) const {
    return &Editor == txtEdit1 ? MSFlexGrid1 : (&Editor == txtEdit2 ? MSFlexGrid2 : nullptr);
}

void Frm_Mv_Ingresorio::ConectaEditor(FlexGrid& Grilla, TextBox& Editor) {
    FlexGrid* g = &Grilla;
    TextBox* e = &Editor;
    const auto activa = [this, g, e] {
        TextoActivo = e;
        TextPropiedades(*e, g->Col());
    };
    connect(g, &FlexGrid::Click, this, activa);
    connect(g, &FlexGrid::EnterCell, this, activa);
    connect(g, &FlexGrid::GotFocus, this, [this, g, e, activa] {
        activa();
        Vuelca(*g, *e);
    });
    connect(g, &FlexGrid::LeaveCell, this, [this, g, e] { Vuelca(*g, *e); });
    connect(g, &FlexGrid::KeyDown, this, [this, g, e](int& KeyCode, int) {
        MsflexKey(*g, KeyCode);
        if (KeyCode == controles::vbKeyEscape) return;
        TextoActivo = e;
        TextPropiedades(*e, g->Col());
        e->SetText(e->Text().trimmed());
    });
    connect(g, &FlexGrid::KeyPress, this, [this, g, e](int& KeyAscii) { MsflexGridEdt(*g, *e, KeyAscii); });
    connect(g, &FlexGrid::DblClick, this, [this, g, e] { MsflexGridEdt(*g, *e, controles::vbKeySpace); });

    connect(e, &TextBox::KeyPress, this, [this, g, e](int& KeyAscii) {
        TextoActivo = e;
        TextPropiedades(*e, g->Col());
        gTexto->ClsDatosOk(*e, KeyAscii);
        if (KeyAscii == controles::vbKeyReturn) KeyAscii = 0;
    });
    connect(e, &TextBox::KeyDown, this, [this, g, e](int& KeyCode, int) {
        dialogos::TeclaEditor(
            KeyCode,
            [&] {
                CampoValida(*e);
                return !Estado.HuboError;
            },
            [&](int tecla) {
                EstadoDe(*e).pendiente = false;
                TextoActivo = e;
                TextPropiedades(*e, g->Col());
                EditKeyCode(*g, *e, tecla, 0);
            });
    });
    connect(e, &TextBox::textEdited, this, [this, e] { EstadoDe(*e).pendiente = true; });
    e->installEventFilter(this);
}

// The editor's GotFocus and Validate (called from the window's event filter).
bool Frm_Mv_Ingresorio::FocoEditor(TextBox& Editor, QEvent* Evento) {
    FlexGrid* g = GrillaDe(Editor);
    if (g == nullptr) return false;
    if (Evento->type() == QEvent::FocusIn) {
        TextoActivo = &Editor;
        TextPropiedades(Editor, g->Col());
        return false;
    }
    if (Evento->type() != QEvent::FocusOut) return false;
    // Focus that goes to a message box or another program is no move out of the editor.
    const auto razon = static_cast<QFocusEvent*>(Evento)->reason();
    if (razon == Qt::ActiveWindowFocusReason || razon == Qt::PopupFocusReason) return false;
    EstadoEditorCelda& estado = EstadoDe(Editor);
    if (!Editor.isVisible() || !estado.pendiente) return false;
    CampoValida(Editor);
    if (!Estado.HuboError) {
        estado.pendiente = false;
        return false;
    }
    // Refused: the box stays open on its own cell with its text, and takes the focus back.
    estado.rechazado = true;
    QPointer<TextBox> caja(&Editor);
    QTimer::singleShot(0, this, [this, caja, g] {
        if (!caja) return;
        EstadoEditorCelda& e = EstadoDe(*caja);
        if (e.fila >= 0 && e.fila < g->Rows() && e.col < g->Cols()) {
            g->SetRow(e.fila);
            g->SetCol(e.col);
        }
        e.rechazado = false;
        caja->setFocus(Qt::OtherFocusReason);
    });
    return false;
}

void Frm_Mv_Ingresorio::TextPropiedades(TextBox& Texto, long Columna) {
    if (Columna != recepcion::col::Cantidad && Columna != recepcion::col::CantidadVenta) return;
    // Setting the limit again would drop the operator's selection at every key.
    if (Texto.MaxLength() != 0) Texto.SetMaxLength(0);
    Texto.SetDataField(Columna == recepcion::col::Cantidad ? QStringLiteral("Cantidad")
                                                           : QStringLiteral("CantidadUds"));
}

void Frm_Mv_Ingresorio::MsflexKey(FlexGrid&, int) {}

void Frm_Mv_Ingresorio::BlanqueaFila(FlexGrid& MsFlexGrid, long Fila, long Desde) {
    for (long c = Desde; c < MsFlexGrid.Cols(); ++c) MsFlexGrid.SetTextMatrix(Fila, c, QString());
}

void Frm_Mv_Ingresorio::MsflexGridEdt(FlexGrid& MsFlexGrid, TextBox& Edt, int KeyAscii) {
    PasosConManejo paso(recepcion::ManejoSinError5(QStringLiteral("MSFLEXGRIDEDT")));
    bool editable = false;
    paso([&] { editable = CeldaEditable(MsFlexGrid); });
    if (!editable) return;
    paso([&] { dialogos::ColocaEditor(MsFlexGrid, Edt); });
    paso([&] {
        EstadoEditorCelda& e = EstadoDe(Edt);
        e.fila = MsFlexGrid.Row();
        e.col = MsFlexGrid.Col();
        e.pendiente = true;
        e.rechazado = false;
    });
    paso([&] { TextPropiedades(Edt, MsFlexGrid.Col()); });
    paso([&] { dialogos::LlenaEditor(MsFlexGrid, Edt, KeyAscii); });
    paso([&] { dialogos::DesplazaSiNoSeVe(MsFlexGrid); });
    paso([&] { Edt.setFocus(Qt::OtherFocusReason); });
}

void Frm_Mv_Ingresorio::EditKeyCode(FlexGrid& MsFlexGrid, TextBox& Edt, int KeyCode, int Shift) {
    Q_UNUSED(Shift);
    PasosConManejo paso(recepcion::ManejoSinError5(QStringLiteral("EditKeyCode")));
    // The value was checked: it goes into its cell now. Moving the focus would write it too, but
    // not while the window is still inactive after a dialog the check opened (lots, expiry), and
    // on the last row no cell is left either.
    if (KeyCode == controles::vbKeyReturn || KeyCode == controles::vbKeyDown || KeyCode == controles::vbKeyUp)
        paso([&] { Vuelca(MsFlexGrid, Edt); });
    // Enter lands on the next row whose cell in this column may be edited, or on the last row.
    dialogos::MueveConTecla(MsFlexGrid, Edt, KeyCode, std::ref(paso),
                            [&] { return !CeldaEditable(MsFlexGrid); });
}
