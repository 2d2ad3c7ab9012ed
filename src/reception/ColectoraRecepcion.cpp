// The data-collector exchange of the reception window (its buttons are hidden).
#include "reception/Frm_Mv_Ingresorio.h"
#include "reception/GrabacionIngresorio.h"

namespace recepcion {

// PROVISIONAL: not built yet.
void GrabacionIngresorio::cmdExportar_Click() {}
void GrabacionIngresorio::cmdImportar_Click() {}

}  // namespace recepcion
