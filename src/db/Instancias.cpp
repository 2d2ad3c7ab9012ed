#include "db/Instancias.h"

#include "outside/platform/Plataforma.h"

void RegistraCierreDeSesion(std::function<void()> Pasos) {
    gEstadoDatos.CierreDeSesion = std::move(Pasos);
}

void TerminaPorConexionPerdida() {
    // A copy: the steps may release the session's objects, this one among them.
    const std::function<void()> cierre = gEstadoDatos.CierreDeSesion;
    if (cierre) {
        try {
            cierre();
        } catch (const plataforma::ProcesoTerminado&) {
            throw;
        } catch (...) {
            // The program ends all the same: a step that needs the lost database may fail.
        }
    }
    plataforma::TerminaProceso(0);
}
