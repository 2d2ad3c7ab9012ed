#pragma once
// What every main form's document asks of whoever shows it, whatever the form: messages and
// questions, the progress board, and a turn of the window's events. Each form's own port adds what
// only that form asks. The window answers through the operator and the board; tests answer with a
// scripted port.
#include <QString>

namespace dialogos {

class PuertoFormulario {
  public:
    virtual ~PuertoFormulario() = default;

    // A message box with the operator's styles and answers (operador::vbYesNo ... vbYes ...).
    virtual int MsgBox(const QString& Texto, int Estilo, const QString& Titulo) = 0;

    // The progress board: shown modeless, its three lines written (true once the operator pressed
    // its Cancel button), closed. Closing a board that is not shown does nothing.
    virtual void CartelInicio(const QString& Titulo, bool PermiteCancelar) = 0;
    virtual bool CartelMostrar(const QString& L1, const QString& L2, const QString& L3) = 0;
    virtual void CartelCerrar() = 0;
    // Lets the window's pending events run once (a long loop between its rows).
    virtual void DejaCorrerEventos() = 0;
};

}  // namespace dialogos
