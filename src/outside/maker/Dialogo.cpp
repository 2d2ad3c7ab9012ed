#include "outside/maker/Dialogo.h"

#include "outside/operator/Operador.h"

namespace Dovrant2 {

void Dialogo::MuestraAbrir() {
    nombreArchivo_ = operador::EligeArchivo(TituloDialogo, FiltroArchivos);
    cancelado_ = nombreArchivo_.isEmpty();
}

}  // namespace Dovrant2
