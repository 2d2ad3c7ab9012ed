#include "outside/ado/embedded/Intercalacion.h"

#include "outside/ado/embedded/Traductor.h"

#include <sqlite3.h>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

namespace ado::embebido {

namespace {

using Byte = unsigned char;

char32_t Decodifica(const Byte*& p, const Byte* fin) {
    unsigned c = *p++;
    if (c < 0x80) return c;
    int extra = 0;
    char32_t cp = 0;
    if ((c & 0xE0) == 0xC0) {
        extra = 1;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        extra = 2;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        extra = 3;
        cp = c & 0x07;
    } else {
        return c;
    }
    for (int k = 0; k < extra; ++k) {
        if (p >= fin || (*p & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (*p++ & 0x3F);
    }
    return cp;
}

// The letter without regard to case.
char32_t Plegada(char32_t c) {
    if (c < 0x80) return (c >= 'a' && c <= 'z') ? c - 32 : c;
    if (c < 0x100) {
        if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
        if (c == 0xFF) return 0x178;
        return c;
    }
    return QChar::toUpper(c);
}

// The letter without its accent either: accented letters sort beside their base letter.
char32_t Primaria(char32_t plegada) {
    static const char kBase[] =
        "AAAAAA\xC6"
        "CEEEEIIII\xD0NOOOOO\xD7OUUUUY";  // U+00C0 .. U+00DD
    if (plegada >= 0xC0 && plegada <= 0xDD) return static_cast<Byte>(kBase[plegada - 0xC0]);
    if (plegada == 0x178) return 'Y';
    return plegada;
}

std::string_view SinBlancosFinales(std::string_view s) {
    size_t n = s.size();
    while (n > 0 && s[n - 1] == ' ') --n;
    return s.substr(0, n);
}

void Decodifica(std::string_view s, std::u32string& salida) {
    salida.clear();
    auto p = reinterpret_cast<const Byte*>(s.data());
    auto fin = p + s.size();
    while (p < fin) salida.push_back(Plegada(Decodifica(p, fin)));
}

// [abc], [a-z], [^a]: whether `c` is in the set that opens at p[i]; false when the set has no
// closing bracket (the bracket is then an ordinary character).
bool Conjunto(const std::u32string& p, size_t i, char32_t c, size_t* siguiente, bool* dentro) {
    size_t k = i + 1;
    bool negado = k < p.size() && p[k] == U'^';
    if (negado) ++k;
    size_t cierre = p.find(U']', k);
    if (cierre == std::u32string::npos) return false;
    bool hallado = false;
    for (size_t m = k; m < cierre; ++m) {
        if (m + 2 < cierre && p[m + 1] == U'-') {
            if (c >= p[m] && c <= p[m + 2]) hallado = true;
            m += 2;
        } else if (p[m] == c) {
            hallado = true;
        }
    }
    *dentro = hallado != negado;
    *siguiente = cierre + 1;
    return true;
}

bool Coincide(const std::u32string& p, const std::u32string& v, char32_t escape) {
    size_t i = 0;
    size_t j = 0;
    size_t comodin = std::u32string::npos;
    size_t desdeValor = 0;
    while (j < v.size()) {
        bool avanza = false;
        if (i < p.size()) {
            const char32_t c = p[i];
            if (escape != 0 && c == escape && i + 1 < p.size()) {
                if (p[i + 1] == v[j]) {
                    i += 2;
                    ++j;
                    avanza = true;
                }
            } else if (c == U'%') {
                comodin = ++i;
                desdeValor = j;
                continue;
            } else if (c == U'_') {
                ++i;
                ++j;
                avanza = true;
            } else if (c == U'[') {
                size_t siguiente = 0;
                bool dentro = false;
                if (Conjunto(p, i, v[j], &siguiente, &dentro)) {
                    if (dentro) {
                        i = siguiente;
                        ++j;
                        avanza = true;
                    }
                } else if (c == v[j]) {
                    ++i;
                    ++j;
                    avanza = true;
                }
            } else if (c == v[j]) {
                ++i;
                ++j;
                avanza = true;
            }
        }
        if (avanza) continue;
        if (comodin == std::u32string::npos) return false;
        i = comodin;
        j = ++desdeValor;
    }
    while (i < p.size() && p[i] == U'%') ++i;
    return i == p.size();
}

int Intercala(void*, int na, const void* a, int nb, const void* b) {
    return ComparaTextos(std::string_view(static_cast<const char*>(a), static_cast<size_t>(na)),
                         std::string_view(static_cast<const char*>(b), static_cast<size_t>(nb)));
}

}  // namespace

int ComparaTextos(std::string_view a, std::string_view b) {
    a = SinBlancosFinales(a);
    b = SinBlancosFinales(b);
    // The bytes both share from the start (codes right-aligned with blanks, a lot's prefix) compare
    // equal whatever the case: skipped eight at a time, back to the end of the last ASCII byte, where
    // a character always starts, so that no character is read from its middle.
    const size_t n = std::min(a.size(), b.size());
    size_t k = 0;
    while (k + 8 <= n) {
        uint64_t x;
        uint64_t y;
        std::memcpy(&x, a.data() + k, 8);
        std::memcpy(&y, b.data() + k, 8);
        if (x != y) break;
        k += 8;
    }
    while (k < n && a[k] == b[k]) ++k;
    if (k == a.size() && k == b.size()) return 0;
    while (k > 0 && static_cast<Byte>(a[k - 1]) >= 0x80) --k;
    auto pa = reinterpret_cast<const Byte*>(a.data()) + k;
    auto pb = reinterpret_cast<const Byte*>(b.data()) + k;
    const Byte* fa = reinterpret_cast<const Byte*>(a.data()) + a.size();
    const Byte* fb = reinterpret_cast<const Byte*>(b.data()) + b.size();
    int acento = 0;
    while (pa < fa && pb < fb) {
        if (*pa < 0x80 && *pb < 0x80) {
            Byte ca = *pa++;
            Byte cb = *pb++;
            if (ca >= 'a' && ca <= 'z') ca -= 32;
            if (cb >= 'a' && cb <= 'z') cb -= 32;
            if (ca != cb) return ca < cb ? -1 : 1;
            continue;
        }
        const char32_t ca = Plegada(Decodifica(pa, fa));
        const char32_t cb = Plegada(Decodifica(pb, fb));
        const char32_t pa1 = Primaria(ca);
        const char32_t pb1 = Primaria(cb);
        if (pa1 != pb1) return pa1 < pb1 ? -1 : 1;
        if (acento == 0 && ca != cb) acento = ca < cb ? -1 : 1;
    }
    if (pa < fa) return 1;
    if (pb < fb) return -1;
    return acento;
}

bool Parecido(std::string_view patron, std::string_view valor, char32_t escape) {
    thread_local std::u32string p;
    thread_local std::u32string v;
    Decodifica(patron, p);
    Decodifica(valor, v);
    escape = Plegada(escape);
    if (Coincide(p, v, escape)) return true;
    // Trailing blanks of the value do not count; those of the pattern do.
    std::string_view recortado = SinBlancosFinales(valor);
    if (recortado.size() == valor.size()) return false;
    Decodifica(recortado, v);
    return Coincide(p, v, escape);
}

bool RegistraIntercalacion(sqlite3* db) {
    return sqlite3_create_collation_v2(db, kIntercalacion, SQLITE_UTF8, nullptr, Intercala, nullptr) ==
           SQLITE_OK;
}

}  // namespace ado::embebido
