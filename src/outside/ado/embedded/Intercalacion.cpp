#include "outside/ado/embedded/Intercalacion.h"

#include "outside/ado/embedded/Traductor.h"
#include "outside/platform/Plataforma.h"

#include <sqlite3.h>
#include <QByteArray>
#include <QString>
#include <algorithm>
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

std::string_view Texto(sqlite3_value* v) {
    auto p = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return p ? std::string_view(p, static_cast<size_t>(sqlite3_value_bytes(v))) : std::string_view();
}

void ResultadoTexto(sqlite3_context* ctx, const QByteArray& b) {
    sqlite3_result_text(ctx, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
}

int Intercala(void*, int na, const void* a, int nb, const void* b) {
    return ComparaTextos(std::string_view(static_cast<const char*>(a), static_cast<size_t>(na)),
                         std::string_view(static_cast<const char*>(b), static_cast<size_t>(nb)));
}

void FnLike(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    for (int k = 0; k < argc; ++k)
        if (sqlite3_value_type(argv[k]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    char32_t escape = 0;
    if (argc == 3) {
        std::u32string e;
        Decodifica(Texto(argv[2]), e);
        if (e.size() != 1)
            return sqlite3_result_error(ctx, "El carácter de escape de LIKE debe ser uno solo.", -1);
        escape = e[0];
    }
    sqlite3_result_int(ctx, Parecido(Texto(argv[0]), Texto(argv[1]), escape) ? 1 : 0);
}

void FnLen(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    std::string_view s = SinBlancosFinales(Texto(argv[0]));
    long long n = 0;
    for (char c : s)
        if ((static_cast<Byte>(c) & 0xC0) != 0x80) ++n;
    sqlite3_result_int64(ctx, n);
}

void FnGetDate(sqlite3_context* ctx, int, sqlite3_value**) {
    ResultadoTexto(ctx, plataforma::Ahora().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8());
}

void FnUpper(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    std::string_view s = Texto(argv[0]);
    ResultadoTexto(ctx, QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())).toUpper().toUtf8());
}

void FnLower(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    std::string_view s = Texto(argv[0]);
    ResultadoTexto(ctx, QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())).toLower().toUtf8());
}

void FnScopeIdentity(sqlite3_context* ctx, int, sqlite3_value**) {
    sqlite3_result_int64(ctx, sqlite3_last_insert_rowid(sqlite3_context_db_handle(ctx)));
}

void FnTranCount(sqlite3_context* ctx, int, sqlite3_value**) {
    sqlite3_result_int64(ctx, *static_cast<const long*>(sqlite3_user_data(ctx)));
}

// LEFT and RIGHT count characters, not bytes.
void FnIzquierdaDerecha(sqlite3_context* ctx, sqlite3_value** argv, bool izquierda) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    const long long n = sqlite3_value_int64(argv[1]);
    if (n < 0)
        return sqlite3_result_error(ctx,
                                    izquierda
                                        ? "Se pasó un parámetro de longitud no válido a la función LEFT."
                                        : "Se pasó un parámetro de longitud no válido a la función RIGHT.",
                                    -1);
    std::string_view s = Texto(argv[0]);
    long long total = 0;
    for (char c : s)
        if ((static_cast<Byte>(c) & 0xC0) != 0x80) ++total;
    const long long saltar = izquierda ? 0 : std::max(0LL, total - n);
    const long long tomar = std::min(n, total);
    size_t desde = 0;
    long long contados = 0;
    size_t k = 0;
    for (; k < s.size(); ++k) {
        if ((static_cast<Byte>(s[k]) & 0xC0) != 0x80) {
            if (contados == saltar) desde = k;
            if (contados == saltar + tomar) break;
            ++contados;
        }
    }
    if (tomar == 0) return sqlite3_result_text(ctx, "", 0, SQLITE_STATIC);
    sqlite3_result_text(ctx, s.data() + desde, static_cast<int>(k - desde), SQLITE_TRANSIENT);
}

void FnIzquierda(sqlite3_context* ctx, int, sqlite3_value** argv) {
    FnIzquierdaDerecha(ctx, argv, true);
}
void FnDerecha(sqlite3_context* ctx, int, sqlite3_value** argv) {
    FnIzquierdaDerecha(ctx, argv, false);
}

void FnCharIndex(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    std::string_view a = Texto(argv[0]);
    std::string_view b = Texto(argv[1]);
    const QString buscado = QString::fromUtf8(a.data(), static_cast<qsizetype>(a.size()));
    const QString texto = QString::fromUtf8(b.data(), static_cast<qsizetype>(b.size()));
    qsizetype desde = argc == 3 ? std::max<qsizetype>(1, sqlite3_value_int64(argv[2])) - 1 : 0;
    if (buscado.isEmpty()) return sqlite3_result_int(ctx, 0);
    sqlite3_result_int64(ctx, texto.indexOf(buscado, desde, Qt::CaseInsensitive) + 1);
}

// STR(number[, length[, decimals]]): the number right-aligned in `length` characters (10 by
// default) with `decimals` decimals (0 by default); asterisks when its whole part does not fit.
void FnStr(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    for (int i = 0; i < argc; ++i)
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    const double numero = sqlite3_value_double(argv[0]);
    const long long largo = argc > 1 ? sqlite3_value_int64(argv[1]) : 10;
    long long decimales = argc > 2 ? std::clamp(sqlite3_value_int64(argv[2]), 0LL, 16LL) : 0;
    if (largo <= 0 || largo > 8000) return sqlite3_result_null(ctx);
    QByteArray texto = QByteArray::number(numero, 'f', static_cast<int>(decimales));
    // Decimals give way first, as the server does, before the number turns into asterisks.
    while (texto.size() > largo && decimales > 0)
        texto = QByteArray::number(numero, 'f', static_cast<int>(--decimales));
    if (texto.size() > largo) texto = QByteArray(static_cast<qsizetype>(largo), '*');
    ResultadoTexto(ctx, texto.rightJustified(static_cast<qsizetype>(largo), ' '));
}

}  // namespace

int ComparaTextos(std::string_view a, std::string_view b) {
    a = SinBlancosFinales(a);
    b = SinBlancosFinales(b);
    auto pa = reinterpret_cast<const Byte*>(a.data());
    auto pb = reinterpret_cast<const Byte*>(b.data());
    const Byte* fa = pa + a.size();
    const Byte* fb = pb + b.size();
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

bool RegistraIntercalacionYFunciones(sqlite3* db, const long* transacciones) {
    const int puro = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    const int variable = SQLITE_UTF8 | SQLITE_INNOCUOUS;
    void* cuenta = const_cast<long*>(transacciones);
    struct Funcion {
        const char* nombre;
        int argumentos;
        int banderas;
        void (*fn)(sqlite3_context*, int, sqlite3_value**);
        void* datos;
    };
    const Funcion funciones[] = {
        {"like", 2, puro, FnLike, nullptr},
        {"like", 3, puro, FnLike, nullptr},
        {"len", 1, puro, FnLen, nullptr},
        {"getdate", 0, variable, FnGetDate, nullptr},
        {"upper", 1, puro, FnUpper, nullptr},
        {"lower", 1, puro, FnLower, nullptr},
        {"scope_identity", 0, SQLITE_UTF8, FnScopeIdentity, nullptr},
        {"trancount", 0, SQLITE_UTF8, FnTranCount, cuenta},
        {"izquierda", 2, puro, FnIzquierda, nullptr},
        {"derecha", 2, puro, FnDerecha, nullptr},
        {"charindex", 2, puro, FnCharIndex, nullptr},
        {"charindex", 3, puro, FnCharIndex, nullptr},
        {"str", 1, puro, FnStr, nullptr},
        {"str", 2, puro, FnStr, nullptr},
        {"str", 3, puro, FnStr, nullptr},
    };
    if (sqlite3_create_collation_v2(db, kIntercalacion, SQLITE_UTF8, nullptr, Intercala, nullptr) !=
        SQLITE_OK)
        return false;
    for (const Funcion& f : funciones)
        if (sqlite3_create_function_v2(db, f.nombre, f.argumentos, f.banderas, f.datos, f.fn, nullptr,
                                       nullptr, nullptr) != SQLITE_OK)
            return false;
    return true;
}

}  // namespace ado::embebido
