#include "session/ModGlobal.h"

EstadoSesion gEstadoSesion;

namespace {
std::vector<std::function<void()>>& liberaciones() {
    static std::vector<std::function<void()>> l;
    return l;
}
}  // namespace

void RegistraLiberacionSesion(std::function<void()> libera) {
    liberaciones().push_back(std::move(libera));
}

void LiberaObjetosDeComponentes() {
    for (const auto& libera : liberaciones())
        if (libera) libera();
}

void ReiniciaSesionParaPruebas() {
    // The components' objects go first, as at session end: they may still use the session's.
    LiberaObjetosDeComponentes();
    gEstadoSesion = EstadoSesion{};
    gEstadoDatos = EstadoDatos{};
}
