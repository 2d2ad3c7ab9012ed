#include "outside/ado/embedded/MotorEmbebido.h"

namespace ado::embebido {

std::unique_ptr<Engine> CreaMotorEmbebido(const QString&, const QString&) {
    throw EngineFailure(Error{static_cast<long>(0x80004005), "Motor embebido no disponible", 0, "08001", "embebido"});
}

bool CreaBaseDeDatos(const QString&, const QStringList&, QString* error) {
    if (error) *error = "Motor embebido no disponible";
    return false;
}

}  // namespace ado::embebido
