#include "outside/maker/Reportes.h"

#include "outside/platform/Plataforma.h"

namespace Dovrant2 {

QString Reportes::CarpetaReportes() const {
    return carpeta_.trimmed().isEmpty() ? plataforma::CarpetaPrograma() : carpeta_;
}

}  // namespace Dovrant2
