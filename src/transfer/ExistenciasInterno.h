#pragma once
// What the reading of what is held and the arithmetic of what a line takes share: how a group is
// keyed (trimmed, letter case ignored) and added up. Only the Existencias files include it.
#include "transfer/Existencias.h"

#include <QString>
#include <algorithm>
#include <vector>

namespace transferencia::existencias {

using ado::Currency;

inline QString Llave(const QString& Texto) {
    return Texto.trimmed().toCaseFolded();
}

inline bool MismoGrupo(const Entrada& g, const QString& Lote, const QString& Serie) {
    return Llave(g.Lote) == Llave(Lote) && Llave(g.Serie) == Llave(Serie);
}

// Adds a group to a list, or its quantity to the same group already there.
inline void Agrega(std::vector<Entrada>& Lista, const Entrada& e) {
    const auto it = std::find_if(Lista.begin(), Lista.end(),
                                 [&](const Entrada& g) { return MismoGrupo(g, e.Lote, e.Serie); });
    if (it == Lista.end()) {
        Lista.push_back(e);
    } else {
        it->Cantidad += e.Cantidad;
        it->CantidadUd += e.CantidadUd;
        it->SinBase = it->SinBase || e.SinBase;
    }
}

inline Currency Positiva(const Currency& c) {
    return c > Currency() ? c : Currency();
}

// `Parte` of a whole of `Cantidad` that holds `Total`, worked out exactly and rounded at the fourth
// decimal as the program's amounts round (half to even): 1 of 2 boxes holding 4.6667 cans holds
// 2.3334, where binary floating point gave 2.3333. A whole of nothing fails as before.
inline Currency Proporcional(const Currency& Total, const Currency& Parte, const Currency& Cantidad) {
    if (Cantidad == Currency()) return Currency::FromDouble(Total.ToDouble() * Parte.ToDouble() / 0.0);
    return Currency::FromRaw(
        ado::DivideRedondeoPar(static_cast<__int128>(Total.Raw()) * Parte.Raw(), Cantidad.Raw()));
}

}  // namespace transferencia::existencias
