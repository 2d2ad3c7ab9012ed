#include "dialogs/EditorDetalle.h"

#include "dialogs/EditorCelda.h"
#include "outside/controls/FlexGrid.h"
#include "outside/controls/Teclas.h"
#include "outside/controls/TextBox.h"
#include "session/ManejoErrores.h"
#include "vouchers/DetalleCptes.h"

#include <QFocusEvent>
#include <QPointer>
#include <QTimer>

namespace dialogos {

using controles::FlexGrid;
using controles::TextBox;

namespace {

PasosConManejo::Manejador ManejoSinError5(const QString& Rutina) {
    return [Rutina](const plataforma::ErrObj& e) { return ManejaErrorEditor(e, Rutina); };
}

}  // namespace

bool EditorDetalle::CeldaEditable(const FlexGrid& Grilla) {
    return Grilla.CellBackColor() == detalle::colores::Editables;
}

EditorDetalle::EditorDetalle(FlexGrid& Grilla, TextBox& Editor, Acciones Acciones, QObject* parent)
    : QObject(parent), g_(Grilla), e_(Editor), acciones_(std::move(Acciones)) {
    FlexGrid* g = &g_;
    TextBox* e = &e_;
    connect(g, &FlexGrid::Click, this, [this] { Activa(); });
    connect(g, &FlexGrid::EnterCell, this, [this] { Activa(); });
    connect(g, &FlexGrid::GotFocus, this, [this] {
        Activa();
        Vuelca();
    });
    connect(g, &FlexGrid::LeaveCell, this, [this] { Vuelca(); });
    connect(g, &FlexGrid::KeyDown, this, [this, e](int& KeyCode, int) {
        if (acciones_.TeclaGrilla) acciones_.TeclaGrilla(g_, KeyCode);
        if (KeyCode == controles::vbKeyEscape) return;
        Activa();
        e->SetText(e->Text().trimmed());
    });
    connect(g, &FlexGrid::KeyPress, this, [this](int& KeyAscii) { Abre(KeyAscii); });
    connect(g, &FlexGrid::DblClick, this, [this] { Abre(controles::vbKeySpace); });

    connect(e, &TextBox::KeyPress, this, [this, e](int& KeyAscii) {
        Activa();
        if (acciones_.Filtra) acciones_.Filtra(*e, KeyAscii);
        if (KeyAscii == controles::vbKeyReturn) KeyAscii = 0;
    });
    connect(e, &TextBox::KeyDown, this, [this, e](int& KeyCode, int) {
        if (KeyCode == controles::vbKeyEscape) {
            KeyCode = 0;
            Deshace();
            return;
        }
        TeclaEditor(
            KeyCode, [&] { return acciones_.Comprueba(*e); },
            [&](int tecla) {
                pendiente_ = false;
                Activa();
                Mueve(tecla);
            });
    });
    connect(e, &TextBox::textEdited, this, [this] { pendiente_ = true; });
    e->installEventFilter(this);
}

void EditorDetalle::Activa() {
    if (acciones_.Activa) acciones_.Activa(e_, g_.Col());
}

void EditorDetalle::Vuelca() {
    // A refused value stays in its box until the operator mends it.
    if (!rechazado_) VuelcaEditor(g_, e_);
}

bool EditorDetalle::eventFilter(QObject* Objeto, QEvent* Evento) {
    if (Objeto == &e_) {
        if (Evento->type() == QEvent::FocusIn) Activa();
        if (Evento->type() == QEvent::FocusOut) AlPerderFoco(Evento);
    }
    return QObject::eventFilter(Objeto, Evento);
}

void EditorDetalle::AlPerderFoco(QEvent* Evento) {
    // Focus that goes to a message box or another program is no move out of the editor.
    const auto razon = static_cast<QFocusEvent*>(Evento)->reason();
    if (razon == Qt::ActiveWindowFocusReason || razon == Qt::PopupFocusReason) return;
    if (!e_.isVisible() || !pendiente_) return;
    if (acciones_.Comprueba(e_)) {
        pendiente_ = false;
        return;
    }
    // Refused: the box stays open on its own cell with its text, and takes the focus back.
    rechazado_ = true;
    QPointer<TextBox> caja(&e_);
    QTimer::singleShot(0, this, [this, caja] {
        if (!caja) return;
        if (fila_ >= 0 && fila_ < g_.Rows() && col_ < g_.Cols()) {
            g_.SetRow(fila_);
            g_.SetCol(col_);
        }
        rechazado_ = false;
        caja->setFocus(Qt::OtherFocusReason);
    });
}

void EditorDetalle::Deshace() {
    if (!e_.isVisible()) return;
    // The cell still holds its value: the editor writes into it only what was checked.
    if (fila_ >= 0 && fila_ < g_.Rows() && col_ >= 0 && col_ < g_.Cols()) {
        g_.SetRow(fila_);
        g_.SetCol(col_);
        e_.SetText(g_.TextMatrix(fila_, col_));
    }
    pendiente_ = false;
    rechazado_ = false;
    e_.hide();
    PasosConManejo paso(ManejoSinError5(QStringLiteral("EditKeyCode")));
    paso([&] { g_.SetFocus(); });
}

bool EditorDetalle::Confirma() {
    if (!e_.isVisible()) return true;
    // A refusal the focus leaving the box just told stands: the box is taking the focus back.
    if (rechazado_) return false;
    PasosConManejo paso(ManejoSinError5(QStringLiteral("EditKeyCode")));
    // The box stands over the grid's current cell, the one the check reads.
    if (pendiente_) {
        Activa();
        if (!acciones_.Comprueba(e_)) {
            paso([&] { e_.setFocus(Qt::OtherFocusReason); });
            return false;
        }
        pendiente_ = false;
    }
    // The box that has its window's focus hands it to the grid first (hidden with it, the focus
    // would go to whatever control comes next, and that control's check on leaving with it later).
    // The value goes into its cell then also when a dialog the check opened left the window
    // inactive, where taking the focus writes nothing.
    Activa();
    if (e_.window()->focusWidget() == &e_) paso([&] { g_.SetFocus(); });
    Vuelca();
    return true;
}

bool EditorDetalle::Confirma(std::initializer_list<EditorDetalle*> Editores) {
    for (EditorDetalle* e : Editores)
        if (!e->Confirma()) return false;
    return true;
}

void EditorDetalle::Abre(int KeyAscii) {
    PasosConManejo paso(ManejoSinError5(QStringLiteral("MSFLEXGRIDEDT")));
    bool editable = false;
    paso([&] { editable = CeldaEditable(g_); });
    if (!editable) return;
    paso([&] { ColocaEditor(g_, e_); });
    paso([&] {
        fila_ = g_.Row();
        col_ = g_.Col();
        pendiente_ = true;
        rechazado_ = false;
    });
    paso([&] { Activa(); });
    paso([&] { LlenaEditor(g_, e_, KeyAscii); });
    paso([&] { DesplazaSiNoSeVe(g_); });
    paso([&] { e_.setFocus(Qt::OtherFocusReason); });
}

void EditorDetalle::Mueve(int KeyCode) {
    PasosConManejo paso(ManejoSinError5(QStringLiteral("EditKeyCode")));
    // The value was checked: it goes into its cell now. Moving the focus would write it too, but
    // not while the window is still inactive after a dialog the check opened (lots, expiry), and
    // on the last row no cell is left either.
    if (KeyCode == controles::vbKeyReturn || KeyCode == controles::vbKeyDown || KeyCode == controles::vbKeyUp)
        paso([&] { Vuelca(); });
    // Enter lands on the next row whose cell in this column may be edited, or on the last row.
    MueveConTecla(g_, e_, KeyCode, std::ref(paso), [&] { return !CeldaEditable(g_); });
}

}  // namespace dialogos
