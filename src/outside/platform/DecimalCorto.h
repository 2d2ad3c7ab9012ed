#pragma once
// The value of a short plain decimal (digits, and a point followed by digits), read without the
// general text-to-number conversion, which costs many times more: a save reads and writes several
// of these for every line.
#include <QStringView>
#include <optional>

namespace plataforma {

// At most 15 digits in all, no sign, no exponent; nothing for any other text. The digits as a whole
// number and the power of ten are both exact doubles, so the one rounding of the division gives
// the nearest double to the decimal: the value the general conversion gives.
inline std::optional<double> DecimalCorto(QStringView texto) {
    static constexpr double kPotencias[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    long long m = 0;
    int digitos = 0;
    int decimales = -1;  // digits after the point; -1 while there is no point
    for (QChar ch : texto) {
        const char16_t c = ch.unicode();
        if (c == u'.' && decimales < 0 && digitos > 0) {
            decimales = 0;
            continue;
        }
        if (c < u'0' || c > u'9' || ++digitos > 15) return std::nullopt;
        m = m * 10 + (c - u'0');
        if (decimales >= 0) ++decimales;
    }
    if (digitos == 0 || decimales == 0) return std::nullopt;
    return static_cast<double>(m) / kPotencias[decimales > 0 ? decimales : 0];
}

}  // namespace plataforma
