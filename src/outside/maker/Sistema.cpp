#include "outside/maker/Sistema.h"

#include "outside/platform/Plataforma.h"

namespace Dovrant2 {

QString Sistema::NombreEquipo() {
    return plataforma::NombreEquipo();
}

QString Sistema::NombreUsuarioWindows() {
    return plataforma::NombreUsuario();
}

QString Sistema::CarpetaSistema() {
    return plataforma::CarpetaSistemaUsuario();
}

}  // namespace Dovrant2
