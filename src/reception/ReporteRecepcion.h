#pragma once
// The detailed reception report ("RP_RECEPCIONDETALLADO"): the selected delivery notes, each with
// its article lines, the quantity sent, the quantity its reception took in and the difference.
#include "outside/maker/Reportes.h"

namespace recepcion {

// The received status of a delivery-note line, in CONTROLADOPOR: this text and then the key of the
// reception that took the line in. The reception's save writes it; the report reads it back.
inline const QString kMarcaRecepcionado = QStringLiteral("RECEPCIONADO|");

// Its selection formula names the note by {v_mv_cpte.TC} and {v_mv_cpte.idcomprobante}; its
// heading shows the named formulas NombreEmpresa, Direccion, Localidad, Telefono and Parametros.
Dovrant2::DefinicionReporte DefinicionRecepcionDetallado();

// Puts the layout in the report library's registry under its name; the program does it at start.
void RegistraReporteRecepcion();

}  // namespace recepcion
