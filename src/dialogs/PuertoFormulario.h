#pragma once
// What a main form's procedures ask of whoever shows the form, whatever the form: messages and
// questions, the error dialog of a failed step, the progress board, and a turn of the window's
// events (all the save's walk and its renumbering ask). A document's port (PuertoDocumento) adds
// the header fields, a line's expiry date and the file dialog; each form's own port what only that
// form asks. The window answers through the operator, the library's dialog and the board; tests
// answer with a scripted port.
#include "session/ManejoErrores.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

namespace controles {
class CommonDialog;
}

namespace dialogos {

class PuertoFormulario {
  public:
    virtual ~PuertoFormulario() = default;

    // A message box with the operator's styles and answers (operador::vbYesNo ... vbYes ...).
    virtual int MsgBox(const QString& Texto, int Estilo, const QString& Titulo) = 0;

    // The library's error dialog over a run-time error of a step, under the routine's name (none:
    // the dialog's own title); its answer: 4 retry the step, 5 go on, anything else leave.
    virtual int TrataError(const plataforma::ErrObj& Error, const std::optional<QString>& Rutina) = 0;

    // The progress board: shown modeless, its three lines written (true once the operator pressed
    // its Cancel button), closed. Closing a board that is not shown does nothing.
    virtual void CartelInicio(const QString& Titulo, bool PermiteCancelar) = 0;
    virtual bool CartelMostrar(const QString& L1, const QString& L2, const QString& L3) = 0;
    virtual void CartelCerrar() = 0;
    // Lets the window's pending events run once (a long loop between its rows).
    virtual void DejaCorrerEventos() = 0;

    // The handlers of a document's steps, each over this port's error dialog: a procedure's (under
    // its routine's name); a save's (the save's failure rule, `AlFallar` first); one whose error 5,
    // a focus move the control cannot take, is passed over; the collector exchange's (a cancelled
    // file dialog ends it without a word).
    PasosConManejo::Manejador Manejo(const std::optional<QString>& Rutina = std::nullopt);
    PasosConManejo::Manejador ManejoDeGrabacion(std::function<void()> AlFallar = {});
    PasosConManejo::Manejador ManejoDeFoco(const QString& Rutina);
    PasosConManejo::Manejador ManejoColectora();

  private:
    DialogoDeError Dialogo();
};

// What both main forms' documents ask besides: the header fields' lookup, date picker and focus, a
// line's expiry date and the collector's file dialog.
class PuertoDocumento : public PuertoFormulario {
  public:
    // ---- the header fields
    // The lookup list over a table or a SELECT statement: the trimmed value of `Devuelto` of the
    // row picked, or an empty text when nothing was.
    virtual QString Consulta(const QString& TablaOSentencia, const QString& Devuelto) = 0;
    // The date picker opened on `Fecha`; the date chosen is left there as text. False, and `Fecha`
    // as it came, when the operator closed the picker without a choice.
    virtual bool PideFecha(QString& Fecha) = 0;
    // The header fields were emptied for a new voucher: none of them waits for its check.
    virtual void CamposVaciados() {}
    // The focus into the header field of that index, as a refused check gives it back (the field
    // the focus leaves is not checked on the way).
    virtual void EnfocaCampo(int16_t Indice) = 0;
    // The header field of that index handled as if Enter had been pressed in it: checked and, when
    // it passes, the focus moves on.
    virtual void EnterEnCampo(int16_t Indice) = 0;
    // The header field of that index checked now, as Enter checks it, the focus left where it is
    // (a refusal takes it to the field): it no longer waits for its check on leaving.
    virtual void CompruebaCampo(int16_t Indice) = 0;

    // ---- what a line of the detail asks
    // The expiry date of a perishable line, naming its article: the date box shows `Fecha` as given;
    // the date accepted as "YYYYMMDD", or an empty text when the operator cancelled; the transfer's
    // box, accepted empty, answers perecedero::kSinFecha (the line goes without a date).
    virtual QString PideVencimiento(const QString& Fecha, const QString& Articulo,
                                    const QString& Descripcion) = 0;

    // ---- the collector's files
    // The common dialog as it was prepared, to save (`Guardar`) or to open; with CancelError a
    // cancel raises 32755.
    virtual void MuestraDialogoArchivo(controles::CommonDialog& CD, bool Guardar) = 0;
};

}  // namespace dialogos
