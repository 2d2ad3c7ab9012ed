#pragma once
// The text-field helper that the data-entry forms apply to their text boxes: finding a box of a
// control array by its data-field name, sizing the boxes from the table's columns, clearing a form's
// data controls, filling the boxes from a row, numbering their tab order, and the keys: the typing
// masks, Enter and the arrows that move between fields. One instance serves the whole program
// (gTexto); every operation works on the controls it is given and keeps nothing between calls.
#include "components/LargosDeTabla.h"
#include "outside/ado/Recordset.h"
#include "outside/ado/Variant.h"
#include "outside/controls/MatrizControles.h"
#include "outside/controls/TextBox.h"
#include "outside/platform/AutoInstancia.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

class QWidget;

class Dll_Texto {
  public:
    // Kept for the family's programs; no operation uses it.
    ado::Variant gCnn1;

    // Fills each box that has a data-field name with the trimmed text of that field of the current
    // row (Null as ""). Nothing at BOF; a box whose field the row lacks keeps its text.
    void ClsAsignarDatos(controles::MatrizControles<controles::TextBox>& Texto, ado::Recordset& Lrcs);
    // Consecutive tab numbers from PrimerTab (0) for the elements Desde (lowest) to Hasta
    // (highest); a gap takes no number. The focus chain follows the numbers.
    void ClsTabindex(controles::MatrizControles<controles::TextBox>& Texto, std::optional<int16_t> Desde = {},
                     std::optional<int16_t> Hasta = {}, std::optional<int16_t> PrimerTab = {});
    // MaxLength (and the "FECHA" tag for dates) of each box from the column of table NombreTabla
    // that its data-field name names. The columns are read from the session's open connection, the
    // one whose text callers pass as gCnnString; no connection of its own is opened.
    void ClsLimitaTextos(controles::MatrizControles<controles::TextBox>& Texto, const QString& NombreTabla,
                         const QString& gCnnString);
    // What ClsLimitaTextos gives a field of each column of the table, for a form that keeps its
    // fields apart from its boxes: the column's name, the maximum length (0 no limit) and whether
    // the field becomes a date ("FECHA" tag). Nothing for a table the database lacks; a failure is
    // told as ClsLimitaTextos tells it.
    using LargoDeColumna = largos::LargoDeColumna;
    std::vector<LargoDeColumna> ClsLargosDeTabla(const QString& NombreTabla);
    // Clears the form's data controls: without SoloObjeto the "TxtFields" boxes from index Desde on,
    // the boxes "BrwTxt", "BrwtxtAux", "TxtTotal", "TxtFieldsAux", the labels "lblDesc",
    // "lblDetalle", "lblDescripcion" and NombreLabel; with it, only the controls of that name (boxes
    // from Desde on, labels, option buttons, check boxes).
    void ClsInicializa(QWidget& Formular, int Desde = 0, const QString& NombreLabel = "..",
                       const std::optional<QString>& SoloObjeto = std::nullopt);
    // True for the keys that move to another field: Enter, Up and Down.
    bool ClsValidar(int KeyCode);
    // Enter and Down move the focus to the next field of the window, Up to the previous one; other
    // keys do nothing. `Control` is the box the key was pressed in (the focused widget when left
    // out). The move happens once the key's handler has returned, as a queued key would.
    void ClsKeyDown(int KeyCode, QWidget* Control = nullptr);
    // The key filter and masks of a box (see Mascaras.h): sets the box's text and caret and leaves
    // in KeyAscii what the box is to type (0 swallows the key).
    void ClsDatosOk(controles::TextBox& Textos, int& KeyAscii);
    // Delete in a date or time box keeps its mask (the places emptied, the bars kept); true when
    // the box took the key so. Other boxes delete as a box does.
    bool ClsSuprime(controles::TextBox& Textos);
    // The workstation's decimal separator.
    QString SimboloDec();
    // The index of the first element whose data-field name equals NombreField (letter case
    // ignored, no trimming). When none does: -1, after telling the programmer unless MostrarError
    // is false.
    int16_t ClsID(const QString& NombreField, const controles::MatrizControles<controles::TextBox>& Texto,
                  bool MostrarError = true);
    // With Sel given, selects the trimmed text's length from the start when the box is not blank.
    void ClsEnfoque(controles::TextBox& Textos, const std::optional<ado::Variant>& Sel = std::nullopt);

  private:
    // The focus move a Tab (or Shift+Tab) key would make from `Control`, within its window.
    void EnviaTecla(uint8_t CodigoTecla, bool Mayusculas, QWidget* Control);
};

// The session's text-field helper, created on first use and released at session end.
extern plataforma::AutoInstancia<Dll_Texto> gTexto;
