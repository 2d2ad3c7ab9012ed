// Creation of the common voucher class and the pieces its methods share.
#include "vouchers/ClsCmnCptes.h"

#include "db/Instancias.h"
#include "outside/ado/Variant.h"
#include "outside/controls/Conversiones.h"
#include "outside/maker/Utilidades.h"
#include "session/Configuracion.h"
#include "vouchers/ManejoErroresCptes.h"
#include "vouchers/NumerosCptes.h"

#include <cmath>

namespace {
// The description length when the setting gives none that fits.
constexpr int16_t kLargoDescripcion = 100;

QString ClaveInterna(const QString& Tc, const QString& Clave) {
    return Tc.trimmed().toUpper() + u'|' + Clave.trimmed().toUpper();
}
}  // namespace

ClsCmnCptes::ClsCmnCptes() {
    QString aux;
    PIVA = Dovrant2::Utilidades::TextoAMoneda(Cfg("PIVA", aux)).ToDouble();
    AsientosXStock = Cfg("AsientosXStock", aux).compare(QLatin1String("SI"), Qt::CaseInsensitive) == 0;
    // Halves go to the even neighbour. A length that is no positive 16-bit number (0, a negative
    // one, one too large) would stop every form from creating its instance: the default serves.
    const double largo = std::nearbyint(ado::NumeroInicial(Cfg("LenDescripcion", aux)));
    gLenDesc = largo >= 1 && largo <= 32767 ? static_cast<int16_t>(largo) : kLargoDescripcion;
}

ClsCmnCptes::LoteDeGrabacion::LoteDeGrabacion(ClsCmnCptes& Comunes) : comunes_(Comunes) {
    if (comunes_.internosDelLote_) return;
    comunes_.internosDelLote_ = &internos_;
    comunes_.ajustesDelLote_ = &ajustes_;
    comunes_.modosDelLote_ = &modos_;
    propio_ = true;
}

ClsCmnCptes::LoteDeGrabacion::~LoteDeGrabacion() {
    if (!propio_) return;
    comunes_.internosDelLote_ = nullptr;
    comunes_.ajustesDelLote_ = nullptr;
    comunes_.modosDelLote_ = nullptr;
}

QString ClsCmnCptes::CfgDelLote(const QString& Clave) {
    if (!ajustesDelLote_) return Cfg(Clave);
    const auto it = ajustesDelLote_->find(Clave);
    if (it != ajustesDelLote_->end()) return it->second;
    const QString valor = Cfg(Clave);
    ajustesDelLote_->emplace(Clave, valor);
    return valor;
}

bool ClsCmnCptes::InternoRegistradoEnLote(const QString& Tc, const QString& Clave) const {
    return internosDelLote_ && internosDelLote_->count(ClaveInterna(Tc, Clave)) > 0;
}

void ClsCmnCptes::RegistraInternoEnLote(const QString& Tc, const QString& Clave) {
    if (internosDelLote_) internosDelLote_->insert(ClaveInterna(Tc, Clave));
}

PasosConManejo PasosConAviso(const std::optional<QString>& Rutina) {
    return PasosConManejo(
        [Rutina](const plataforma::ErrObj& e) { return gDB->TratamientoErrores(e, std::nullopt, Rutina); });
}

QString NumeroATexto(double Numero) {
    return controles::TextoDeNumero(Numero);
}

QString NumeroParaCelda(double Numero) {
    return QString::number(Numero, 'g', 15);
}
