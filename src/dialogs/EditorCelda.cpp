#include "dialogs/EditorCelda.h"

#include "db/Pasos.h"
#include "outside/controls/Conversiones.h"
#include "outside/controls/FlexGrid.h"
#include "outside/controls/FlexGridVista.h"
#include "outside/maker/Utilidades.h"
#include "outside/platform/Cp1252.h"

#include <QCoreApplication>
#include <QLineEdit>

namespace dialogos {

using controles::TwipsAPixeles;

void ColocaEditor(const controles::FlexGrid& Grilla, QLineEdit& Editor) {
    Editor.setGeometry(TwipsAPixeles(Grilla.Left() + Grilla.CellLeft()),
                       TwipsAPixeles(Grilla.Top() + Grilla.CellTop()), TwipsAPixeles(Grilla.CellWidth()),
                       TwipsAPixeles(Grilla.CellHeight()));
    Editor.show();
    Editor.raise();
}

void LlenaEditor(const controles::FlexGrid& Grilla, QLineEdit& Editor, int KeyAscii) {
    if (KeyAscii >= 0 && KeyAscii <= 32) {
        Editor.setText(Grilla.Text());
        Editor.setCursorPosition(static_cast<int>(Editor.text().size()));
    } else {
        Editor.setText(plataforma::DesdeCp1252(QByteArray(1, static_cast<char>(KeyAscii))));
        Editor.setCursorPosition(1);
    }
}

void DesplazaSiNoSeVe(controles::FlexGrid& Grilla) {
    if (Grilla.Height() < Grilla.CellTop() + Grilla.CellHeight()) Grilla.SetTopRow(Grilla.TopRow() + 1);
}

void VuelcaEditor(controles::FlexGrid& Grilla, QLineEdit& Editor) {
    if (!Editor.isVisible()) return;
    Grilla.SetText(Editor.text());
    Editor.hide();
}

void EnfocaGrilla(controles::FlexGrid& Grilla) {
    Grilla.SetFocus();
    QCoreApplication::processEvents();
}

int ManejaErrorEditor(const plataforma::ErrObj& Error, const QString& Rutina) {
    if (Error.Number == plataforma::errnum::InvalidProcedureCall) return pasos::Continuar;
    return Dovrant2::Utilidades::TrataError(Error, std::nullopt, Rutina);
}

}  // namespace dialogos
