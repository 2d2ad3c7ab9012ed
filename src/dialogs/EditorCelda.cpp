#include "dialogs/EditorCelda.h"

#include "components/Dll_Texto.h"
#include "outside/controls/Conversiones.h"
#include "outside/controls/FlexGrid.h"
#include "outside/controls/FlexGridVista.h"
#include "outside/controls/Teclas.h"
#include "outside/controls/TextBox.h"
#include "outside/platform/Cp1252.h"
#include "session/ManejoErrores.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QVBoxLayout>

namespace dialogos {

using controles::TwipsAPixeles;

QWidget* ArmaGrillaConEditor(QWidget& Ventana, const QString& NombreEditor, QSize Minimo,
                             controles::FlexGrid*& Grilla, controles::FlexGridVista*& Vista,
                             controles::TextBox*& Editor) {
    // The editor sits in the grid's frame, over the cell being edited.
    auto* marco = new QWidget(&Ventana);
    auto* capa = new QVBoxLayout(marco);
    capa->setContentsMargins(0, 0, 0, 0);
    Grilla = new controles::FlexGrid(QStringLiteral("MSFlexGrid1"), &Ventana);
    Vista = new controles::FlexGridVista(*Grilla, marco);
    Vista->setMinimumSize(Minimo);
    capa->addWidget(Vista);
    Editor = new controles::TextBox(NombreEditor, marco);
    Editor->hide();
    return marco;
}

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

void TeclaEditor(int& KeyCode, const std::function<bool()>& Comprueba,
                 const std::function<void(int)>& Sigue) {
    if (KeyCode == controles::vbKeyEscape) {
        KeyCode = 0;
        return;
    }
    if (!gTexto->ClsValidar(KeyCode)) return;
    const int tecla = KeyCode;
    KeyCode = 0;
    if (Comprueba()) Sigue(tecla);
}

void EnfocaGrilla(controles::FlexGrid& Grilla) {
    Grilla.SetFocus();
    QCoreApplication::processEvents();
}

void MueveFila(controles::FlexGrid& Grilla, int Paso) {
    const long fila = Grilla.Row() + Paso;
    if (fila >= Grilla.FixedRows() && fila < Grilla.Rows()) Grilla.SetRow(fila);
}

void MueveConTecla(controles::FlexGrid& Grilla, QLineEdit& Editor, int KeyCode,
                   const std::function<bool(const std::function<void()>&)>& Paso,
                   const std::function<bool()>& SaltaFila) {
    switch (KeyCode) {
        case controles::vbKeyReturn:
        case controles::vbKeyDown:
            Paso([&] { EnfocaGrilla(Grilla); });
            Paso([&] { MueveFila(Grilla, 1); });
            if (KeyCode == controles::vbKeyReturn && SaltaFila) {
                Paso([&] {
                    while (SaltaFila() && Grilla.Row() < Grilla.Rows() - 1) MueveFila(Grilla, 1);
                });
            }
            break;
        case controles::vbKeyUp:
            Paso([&] { EnfocaGrilla(Grilla); });
            Paso([&] { MueveFila(Grilla, -1); });
            break;
        case controles::vbKeyEscape:
            Paso([&] { Editor.hide(); });
            Paso([&] { Grilla.SetFocus(); });
            break;
        default:
            break;
    }
    Paso([&] { DesplazaSiNoSeVe(Grilla); });
}

int ManejaErrorEditor(const plataforma::ErrObj& Error, const QString& Rutina) {
    return ManejoDeFoco(Rutina)(Error);
}

}  // namespace dialogos
