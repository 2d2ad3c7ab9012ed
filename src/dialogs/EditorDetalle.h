#pragma once
// The cell editor of a main window's detail grid (the reception's and the transfer's alike): a
// text box moved over the current cell when the operator types on it (or presses Enter or the
// space bar, or double-clicks it), only on the cells coloured editable. Enter, Up and Down have the
// value checked and move on; leaving the box checks it too, and a refused value keeps the box open
// on its own cell until the operator mends it, or gives the edit up with Escape. What a cell is
// checked by, and its field name, are the window's.
#include <QObject>
#include <functional>
#include <initializer_list>

namespace controles {
class FlexGrid;
class TextBox;
}  // namespace controles

namespace dialogos {

class EditorDetalle : public QObject {
  public:
    struct Acciones {
        // The editor becomes the text being edited and carries the field of the grid's column.
        std::function<void(controles::TextBox& Editor, long Columna)> Activa;
        // The check of the editor's value: true when it passed (a refusal was told).
        std::function<bool(controles::TextBox& Editor)> Comprueba;
        // The typing filter of the editor.
        std::function<void(controles::TextBox& Editor, int& KeyAscii)> Filtra;
        // Called first by every key the grid gets.
        std::function<void(controles::FlexGrid& Grilla, int KeyCode)> TeclaGrilla;
    };

    EditorDetalle(controles::FlexGrid& Grilla, controles::TextBox& Editor, Acciones Acciones,
                  QObject* parent = nullptr);

    // Opens the editor over the current cell, filled according to the key that opened it; nothing
    // on a cell that may not be edited.
    void Abre(int KeyAscii);
    // The move after a checked value: Enter to the next editable cell below, Up and Down one row.
    void Mueve(int KeyCode);
    // The open editor's text into its cell, unless the last check refused it.
    void Vuelca();
    // Escape: the editor closes unchecked and the cell keeps the value it had before the edit (a
    // refused value would otherwise hold the operator in the box).
    void Deshace();
    // A command that takes the grid as it stands (GRABAR): the value still open in the editor is
    // checked as Enter checks it (the dialogs its check asks included) and written into its cell,
    // the grid keeping its current cell. False when the check refused it: the editor stays open on
    // its cell with what was typed, and has the focus.
    bool Confirma();
    // The same for each editor given (none may be null), stopping at the first refused.
    static bool Confirma(std::initializer_list<EditorDetalle*> Editores);

    // The cell the operator may edit: its back colour is the legend's "Campos Editables".
    static bool CeldaEditable(const controles::FlexGrid& Grilla);

  protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

  private:
    void Activa();
    // The editor's Validate: a value still unchecked when the focus leaves it.
    void AlPerderFoco(QEvent* Evento);

    controles::FlexGrid& g_;
    controles::TextBox& e_;
    Acciones acciones_;
    // The cell it was opened on, whether its value still waits for its check, and whether the last
    // check refused it (the focus goes back to it).
    long fila_ = -1;
    long col_ = -1;
    bool pendiente_ = false;
    bool rechazado_ = false;
};

}  // namespace dialogos
