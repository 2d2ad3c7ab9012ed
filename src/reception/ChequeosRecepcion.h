#pragma once
// The reception window's field checks, its field lookup and its reports, as the window calls them.
// They work on the window's boxes and list (its fields, labels, focus and the document behind it).
//
// The window makes ChequeosIngresorio; a test may put in its own (PoneChequeos).
namespace controles {
class TextBox;
}

namespace recepcion {

class ChequeosRecepcion {
  public:
    virtual ~ChequeosRecepcion() = default;

    // Checks one field (a header field or a grid editor); sets the window's HuboError when the
    // value is refused, after telling the operator why.
    virtual void CampoValida(controles::TextBox& Texto) = 0;
    // The lookup of the field being edited (the window's TextoActivo).
    virtual void cmdConsultar() = 0;
    // Offers the report of the listed (checked) delivery notes.
    virtual void MostrarReporte(bool Detallado) = 0;
};

}  // namespace recepcion
