/*
 * Tracks, per article, the positions of a voucher's lines so that repeated requests for the same
 * article walk through its lines in order. Keys are trimmed and upper-cased. Agrega records a
 * position, Usa advances an article's counter and Vacia clears both maps.
 */
#include "dialogs/LineasComprobante.h"

namespace dialogos {

namespace {

QString Clave(const QString& Articulo) {
    return Articulo.trimmed().toUpper();
}

}  // namespace

std::optional<size_t> IndiceLineas::Posicion(const QString& Articulo, DeMas Sobra) const {
    const QString clave = Clave(Articulo);
    const auto suyas = porArticulo_.constFind(clave);
    if (suyas == porArticulo_.constEnd() || suyas->empty()) return std::nullopt;
    const size_t usadas = static_cast<size_t>(usadas_.value(clave));
    if (usadas < suyas->size()) return (*suyas)[usadas];
    if (Sobra == DeMas::LaUltima) return suyas->back();
    return std::nullopt;
}

void IndiceLineas::Usa(const QString& Articulo) {
    usadas_[Clave(Articulo)] += 1;
}

void IndiceLineas::Vacia() {
    porArticulo_.clear();
    usadas_.clear();
}

void IndiceLineas::Agrega(const QString& Articulo, size_t Posicion) {
    porArticulo_[Clave(Articulo)].push_back(Posicion);
}

}  // namespace dialogos
