#include "db/Instancias.h"

#include "outside/platform/Plataforma.h"

namespace {
std::function<void()>& CierreDeSesion() {
    static std::function<void()> pasos;
    return pasos;
}
}  // namespace

void RegistraCierreDeSesion(std::function<void()> Pasos) {
    CierreDeSesion() = std::move(Pasos);
}

void TerminaPorConexionPerdida() {
    if (CierreDeSesion()) {
        try {
            CierreDeSesion()();
        } catch (const plataforma::ProcesoTerminado&) {
            throw;
        } catch (...) {
            // The program ends all the same: a step that needs the lost database may fail.
        }
    }
    plataforma::TerminaProceso(0);
}
