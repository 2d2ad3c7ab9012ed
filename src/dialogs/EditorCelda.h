#pragma once
// The steps the dialogs' grid cell editors share: a text box in the grid's container, moved over
// the current cell, filled by the key that opened it, and written back into the cell when the
// grid takes the focus or the current cell moves. Which cells open and what the keys do is each
// dialog's own.
#include "outside/platform/RuntimeError.h"

#include <QSize>
#include <QString>
#include <functional>

class QLineEdit;
class QWidget;

namespace controles {
class FlexGrid;
class FlexGridVista;
class TextBox;
}  // namespace controles

namespace dialogos {

// A dialog's grid "MSFlexGrid1" (the model, owned by the window), its view at least `Minimo` in a
// frame of its own, and the cell editor `NombreEditor` in that frame, hidden until a cell opens it.
// Returns the frame, for the window's layout.
QWidget* ArmaGrillaConEditor(QWidget& Ventana, const QString& NombreEditor, QSize Minimo,
                             controles::FlexGrid*& Grilla, controles::FlexGridVista*& Vista,
                             controles::TextBox*& Editor);

// Moves the editor over the grid's current cell (grid place plus cell place, the cell's size) and
// shows it on top.
void ColocaEditor(const controles::FlexGrid& Grilla, QLineEdit& Editor);

// The editor's text for the key that opened it: a code from 0 to 32 (Enter, space, control keys, a
// double click) gives the cell's text with the caret at its end; any other code that one character
// with the caret after it.
void LlenaEditor(const controles::FlexGrid& Grilla, QLineEdit& Editor, int KeyAscii);

// The grid scrolls one row when the current cell reaches below its visible height.
void DesplazaSiNoSeVe(controles::FlexGrid& Grilla);

// When the editor is visible: the current cell takes its text as it stands and it is hidden.
void VuelcaEditor(controles::FlexGrid& Grilla, QLineEdit& Editor);

// The editor's key down where Esc does nothing (it neither closes the editor nor the window): Enter,
// Up and Down run the cell's check (`Comprueba`, true when the value passed) and then `Sigue` with
// the key. The editor itself sees none of these keys.
void TeclaEditor(int& KeyCode, const std::function<bool()>& Comprueba, const std::function<void(int)>& Sigue);

// Gives the grid the focus (which writes an open editor back) and lets pending window events run.
void EnfocaGrilla(controles::FlexGrid& Grilla);

// One row down (`Paso` 1) or up (-1) among the data rows; the first and the last row keep it.
void MueveFila(controles::FlexGrid& Grilla, int Paso);

// The editors' move after a key, each action a step of the caller's `Paso` runner (see db/Pasos.h):
// Enter and Down give the grid the focus (which writes the editor's text into its cell) and go one
// row down, Up one row up; Escape hides the editor without writing its text. Enter then goes on
// down while `SaltaFila` says the row is to be passed over (not when it is not given). Last, the
// grid scrolls one row when the cell reaches below its visible height.
void MueveConTecla(controles::FlexGrid& Grilla, QLineEdit& Editor, int KeyCode,
                   const std::function<bool(const std::function<void()>&)>& Paso,
                   const std::function<bool()>& SaltaFila = {});

// The editors' handler: error 5 (a focus the window refuses, a cell the grid cannot select) is
// passed over; any other goes to the library's error dialog under the routine's name.
int ManejaErrorEditor(const plataforma::ErrObj& Error, const QString& Rutina);

}  // namespace dialogos
