#include "outside/maker/Dialogo.h"

#include "outside/maker/OpcionesReporte.h"
#include "outside/maker/Reportes.h"
#include "outside/operator/Operador.h"

namespace Dovrant2 {

void Dialogo::MuestraAbrir() {
    nombreArchivo_ = operador::EligeArchivo(TituloDialogo, FiltroArchivos);
    cancelado_ = nombreArchivo_.isEmpty();
}

void Dialogo::MuestraOpciones() {
    FrmOpcionesReporte opciones;
    opciones.Elige(Reportes::UltimoDestinoElegido());
    resultadoOpciones_ = 0;
    if (operador::EjecutaModal(opciones) != QDialog::Accepted) return;
    Reportes::RecuerdaDestinoElegido(opciones.DestinoElegido());
    resultadoOpciones_ = 1;
}

}  // namespace Dovrant2
