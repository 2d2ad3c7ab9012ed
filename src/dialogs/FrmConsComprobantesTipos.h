#pragma once
// The voucher picker's comparisons of voucher types (letter case ignored) and the families of
// types that share a statement, a row layout, columns and a choice.
#include "outside/platform/Textos.h"

#include <QString>
#include <initializer_list>

namespace conscptes {

using textos::Iguales;

inline bool EsUnoDe(const QString& texto, std::initializer_list<const char*> valores) {
    for (const char* v : valores)
        if (Iguales(texto, v)) return true;
    return false;
}

// The purchase-side vouchers, read from C_MV_CPTE.
inline constexpr std::initializer_list<const char*> kTiposCompras = {"FCC", "NCC",  "LNCC", "NCCP",
                                                                     "NDC", "LNDC", "RMC"};
// The purchase side with the supplier accounting entries: supplier columns and choice.
inline constexpr std::initializer_list<const char*> kTiposProveedor = {"FCC",  "NCC", "LNCC", "NCCP", "NDC",
                                                                       "LNDC", "RMC", "NCPE", "NDPR"};
// The sales side with a complement: date and time, number, complement columns and choice.
inline constexpr std::initializer_list<const char*> kTiposConComplemento = {"OT",   "FC", "RM", "ND", "NC",
                                                                            "NCFP", "OP", "NP", "FP", "GF"};

}  // namespace conscptes
