#pragma once
// The collections the lookup library hands over (returned values, quantities, extra columns): a
// shared list of texts, or nothing. "Nothing" and an empty collection differ, as the callers
// test: a cancelled lookup leaves nothing.
#include <QStringList>
#include <memory>

using Coleccion = std::shared_ptr<QStringList>;

inline Coleccion NuevaColeccion() {
    return std::make_shared<QStringList>();
}
