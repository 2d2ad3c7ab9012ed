#pragma once
// The saving half of the reception window, as the loading half calls it: the field checks, the
// field lookup, the save, the reports and the data-collector exchange. It works on the window it
// is made for (its fields, grids and state: HuboError, Grabando, NumeroDuplicado ...).
//
// The window makes its saving half with the function registered here (tests); without one it uses
// GrabacionIngresorio.
#include <functional>
#include <memory>

class Frm_Mv_Ingresorio;
namespace controles {
class TextBox;
}

namespace recepcion {

class GrabacionRecepcion {
  public:
    virtual ~GrabacionRecepcion() = default;

    // Checks one field (a header field or a grid editor); sets the window's HuboError when the
    // value is refused, after telling the operator why.
    virtual void CampoValida(controles::TextBox& Texto) = 0;
    // Checks every header field, stopping at the first refused; true when all passed.
    virtual bool Datosvalidos() = 0;
    // Saves the reception of the notes in the per-voucher grid in one transaction. HuboError is
    // true afterwards when nothing was saved, and NumeroDuplicado when the number was taken.
    virtual void ActualizarDatos() = 0;
    // The lookup of the field being edited (the window's TextoActivo).
    virtual void cmdConsultar() = 0;
    // Offers the report of the listed (checked) delivery notes.
    virtual void MostrarReporte(bool Detallado) = 0;
    virtual void cmdExportar_Click() = 0;
    virtual void cmdImportar_Click() = 0;
};

using FabricaGrabacion = std::function<std::unique_ptr<GrabacionRecepcion>(Frm_Mv_Ingresorio&)>;

// A test registers how the saving half is made; an empty function goes back to GrabacionIngresorio.
void RegistraGrabacion(FabricaGrabacion Fabrica);
std::unique_ptr<GrabacionRecepcion> NuevaGrabacion(Frm_Mv_Ingresorio& Formulario);

}  // namespace recepcion
