/*
 * Keeps one registered factory per dialog kind in file-level globals. The Registra functions
 * replace it, and an empty function clears it. The Nuevo functions call it through the shared
 * Nuevo template. A kind must be registered before its first Nuevo call, otherwise that call
 * throws.
 */
#include "vouchers/FormulariosCptes.h"

#include "outside/platform/RuntimeError.h"

namespace formularios {
namespace {

Fabrica<IFrmCargaLotesySeries> gFabricaLotesySeries;
Fabrica<IFrmLoteyPosicion> gFabricaLoteyPosicion;
Fabrica<IFrmConsComprobantes> gFabricaConsComprobantes;

template <class T>
std::unique_ptr<T> Nuevo(const Fabrica<T>& f, const char* nombre) {
    // An empty factory and a factory that returns null both end in the same ObjectNotSet error,
    // which carries the dialog's name in its message.
    std::unique_ptr<T> p = f ? f() : nullptr;
    if (!p)
        throw plataforma::RuntimeError(
            plataforma::errnum::ObjectNotSet,
            QStringLiteral("Object variable not set (%1)").arg(QLatin1String(nombre)));
    return p;
}

}  // namespace

void RegistraCargaLotesySeries(Fabrica<IFrmCargaLotesySeries> f) {
    gFabricaLotesySeries = std::move(f);
}
void RegistraLoteyPosicion(Fabrica<IFrmLoteyPosicion> f) {
    gFabricaLoteyPosicion = std::move(f);
}
void RegistraConsComprobantes(Fabrica<IFrmConsComprobantes> f) {
    gFabricaConsComprobantes = std::move(f);
}

std::unique_ptr<IFrmCargaLotesySeries> NuevoCargaLotesySeries() {
    return Nuevo(gFabricaLotesySeries, "FrmCargaLotesySeries");
}
std::unique_ptr<IFrmLoteyPosicion> NuevoLoteyPosicion() {
    return Nuevo(gFabricaLoteyPosicion, "FrmLoteyPosicion");
}
std::unique_ptr<IFrmConsComprobantes> NuevoConsComprobantes() {
    return Nuevo(gFabricaConsComprobantes, "FrmConsComprobantes");
}

}  // namespace formularios
