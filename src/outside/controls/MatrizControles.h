#pragma once
// A control array: the controls of one form that share one name, each addressed by a 16-bit index
// (TxtFields(0..19), lblTab(1..3)). The array reports its lowest and highest index; an index between
// them may have no element (a gap), and addressing a gap raises 340 as the program expects. Each
// element carries the array's name as its object name and its index in the property "Index", so
// that a walk over a form's controls tells an element of an array from a lone control.
#include "outside/platform/RuntimeError.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace controles {

inline constexpr const char* kPropiedadIndice = "Index";

// The index of a control that is an element of an array; nothing for a lone control.
inline std::optional<int16_t> IndiceDeControl(const QObject& control) {
    const QVariant v = control.property(kPropiedadIndice);
    if (!v.isValid()) return std::nullopt;
    return static_cast<int16_t>(v.toInt());
}

template <class T>
class MatrizControles {
  public:
    explicit MatrizControles(QString nombre) : nombre_(std::move(nombre)) {}

    const QString& Name() const { return nombre_; }

    // Makes `control` the element `indice`; the form keeps owning the widget. Raises 360 when the
    // index already holds an element.
    T& Agrega(int16_t indice, T* control) {
        if (Existe(indice)) {
            throw plataforma::RuntimeError(plataforma::errnum::ObjectAlreadyLoaded,
                                           QStringLiteral("Object already loaded"), nombre_);
        }
        control->setObjectName(nombre_);
        control->setProperty(kPropiedadIndice, static_cast<int>(indice));
        elementos_[indice] = control;
        return *control;
    }
    // The element leaves the array (the widget itself stays with its form).
    void Quita(int16_t indice) {
        auto it = elementos_.find(indice);
        if (it == elementos_.end()) return;
        if (it->second) it->second->setProperty(kPropiedadIndice, QVariant());
        elementos_.erase(it);
    }

    bool Existe(int16_t indice) const {
        auto it = elementos_.find(indice);
        return it != elementos_.end() && it->second;
    }
    // Raises 340 for an index without an element.
    T& operator()(int16_t indice) const {
        auto it = elementos_.find(indice);
        if (it == elementos_.end() || !it->second) {
            throw plataforma::RuntimeError(
                plataforma::errnum::ControlArrayElementMissing,
                QStringLiteral("Control array element '%1' doesn't exist").arg(indice), nombre_);
        }
        return *it->second;
    }
    T& Item(int16_t indice) const { return (*this)(indice); }

    // An empty array reports 0 and -1, so that a walk from the one to the other does nothing.
    int16_t LBound() const {
        for (const auto& [i, c] : elementos_)
            if (c) return i;
        return 0;
    }
    int16_t UBound() const {
        for (auto it = elementos_.rbegin(); it != elementos_.rend(); ++it)
            if (it->second) return it->first;
        return -1;
    }
    long Count() const {
        long n = 0;
        for (const auto& [i, c] : elementos_)
            if (c) ++n;
        return n;
    }
    // The elements from the lowest index to the highest, gaps passed over.
    std::vector<std::pair<int16_t, T*>> Elementos() const {
        std::vector<std::pair<int16_t, T*>> v;
        for (const auto& [i, c] : elementos_)
            if (c) v.emplace_back(i, c.data());
        return v;
    }

  private:
    QString nombre_;
    std::map<int16_t, QPointer<T>> elementos_;
};

}  // namespace controles
