#include "outside/ado/embedded/Funciones.h"

#include "outside/ado/embedded/Decimales.h"
#include "outside/ado/embedded/Errores.h"
#include "outside/ado/embedded/Intercalacion.h"
#include "outside/ado/embedded/TiposSql.h"
#include "outside/ado/embedded/Valores.h"
#include "outside/platform/Plataforma.h"

#include <sqlite3.h>
#include <QByteArray>
#include <QString>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <new>
#include <string>
#include <string_view>

namespace ado::embebido {

namespace {

using Byte = unsigned char;

std::string_view Texto(sqlite3_value* v) {
    auto p = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return p ? std::string_view(p, static_cast<size_t>(sqlite3_value_bytes(v))) : std::string_view();
}

void ResultadoTexto(sqlite3_context* ctx, const QByteArray& b) {
    sqlite3_result_text(ctx, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
}

void FnLike(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    for (int k = 0; k < argc; ++k)
        if (sqlite3_value_type(argv[k]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    char32_t escape = 0;
    if (argc == 3) {
        const std::string_view e = Texto(argv[2]);
        const QList<uint> letras = QString::fromUtf8(e.data(), static_cast<qsizetype>(e.size())).toUcs4();
        if (letras.size() != 1)
            return sqlite3_result_error(ctx, "El carácter de escape de LIKE debe ser uno solo.", -1);
        escape = letras.front();
    }
    sqlite3_result_int(ctx, Parecido(Texto(argv[0]), Texto(argv[1]), escape) ? 1 : 0);
}

void FnLen(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    std::string_view s = Texto(argv[0]);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);  // LEN leaves trailing blanks out
    long long n = 0;
    for (char c : s)
        if ((static_cast<Byte>(c) & 0xC0) != 0x80) ++n;
    sqlite3_result_int64(ctx, n);
}

void FnGetDate(sqlite3_context* ctx, int, sqlite3_value**) {
    ResultadoTexto(ctx, plataforma::Ahora().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8());
}

bool EsAscii(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<Byte>(c) < 0x80; });
}

// UPPER and LOWER: a text of ASCII letters alone (codes, units) changes byte by byte, as Unicode
// changes those letters, without going through UTF-16.
void CambiaLetras(sqlite3_context* ctx, sqlite3_value* v, bool mayusculas) {
    if (sqlite3_value_type(v) == SQLITE_NULL) return sqlite3_result_null(ctx);
    std::string_view s = Texto(v);
    if (!EsAscii(s)) {
        const QString texto = QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
        return ResultadoTexto(ctx, (mayusculas ? texto.toUpper() : texto.toLower()).toUtf8());
    }
    const char desde = mayusculas ? 'a' : 'A';
    const auto cambia = [&](char c) { return c >= desde && c <= desde + 25; };
    if (sqlite3_value_type(v) == SQLITE_TEXT && std::none_of(s.begin(), s.end(), cambia))
        return sqlite3_result_value(ctx, v);
    QByteArray r(s.data(), static_cast<qsizetype>(s.size()));
    for (char& c : r)
        if (cambia(c)) c = static_cast<char>(mayusculas ? c - 32 : c + 32);
    ResultadoTexto(ctx, r);
}

void FnUpper(sqlite3_context* ctx, int, sqlite3_value** argv) {
    CambiaLetras(ctx, argv[0], true);
}

void FnLower(sqlite3_context* ctx, int, sqlite3_value** argv) {
    CambiaLetras(ctx, argv[0], false);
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

// The characters of `s` folded as a case-insensitive search folds them, in lower case, when all
// fold to ASCII; false when one folds to another character, which no ASCII text holds. Empty (no
// answer) for a text that is not well-formed UTF-8.
bool PlegadoAscii(std::string_view s, std::u32string* plegado) {
    auto p = reinterpret_cast<const Byte*>(s.data());
    const auto fin = p + s.size();
    while (p < fin) {
        char32_t c = *p++;
        if (c >= 0x80) {
            int extra = 0;
            char32_t minimo = 0;
            if ((c & 0xE0) == 0xC0) {
                extra = 1;
                minimo = 0x80;
                c &= 0x1F;
            } else if ((c & 0xF0) == 0xE0) {
                extra = 2;
                minimo = 0x800;
                c &= 0x0F;
            } else if ((c & 0xF8) == 0xF0) {
                extra = 3;
                minimo = 0x10000;
                c &= 0x07;
            } else {
                plegado->clear();
                return true;
            }
            for (int k = 0; k < extra; ++k) {
                if (p >= fin || (*p & 0xC0) != 0x80) {
                    plegado->clear();
                    return true;
                }
                c = (c << 6) | (*p++ & 0x3F);
            }
            if (c < minimo || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
                plegado->clear();
                return true;
            }
            c = QChar::toCaseFolded(c);
            if (c >= 0x80) return false;
        }
        plegado->push_back(c >= 'A' && c <= 'Z' ? c + 32 : c);
    }
    return true;
}

void FnCharIndex(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    std::string_view a = Texto(argv[0]);
    std::string_view b = Texto(argv[1]);
    if (a.empty()) return sqlite3_result_int(ctx, 0);
    // In a text of ASCII characters alone (most codes, lots and serials) a character's position is
    // its byte's, and only what folds to an ASCII letter or sign can be found: compared byte by
    // byte, without going through UTF-16.
    if (EsAscii(b)) {
        std::u32string plegado;
        if (!PlegadoAscii(a, &plegado)) return sqlite3_result_int(ctx, 0);
        if (!plegado.empty()) {
            const size_t inicio =
                argc == 3 ? static_cast<size_t>(std::max<long long>(1, sqlite3_value_int64(argv[2])) - 1) : 0;
            const auto igual = [](char c, char32_t f) {
                return static_cast<char32_t>(c >= 'A' && c <= 'Z' ? c + 32 : c) == f;
            };
            for (size_t k = inicio; k < b.size() && plegado.size() <= b.size() - k; ++k) {
                size_t j = 0;
                while (j < plegado.size() && igual(b[k + j], plegado[j])) ++j;
                if (j == plegado.size()) return sqlite3_result_int64(ctx, static_cast<long long>(k) + 1);
            }
            return sqlite3_result_int(ctx, 0);
        }
    }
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

// A text as the server converts it to a number for "+": blanks around it ignored, a blank text
// is 0; false when it is no number.
bool LeeNumero(std::string_view s, bool* entero, long long* i, double* d) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    *entero = true;
    *i = 0;
    if (s.empty()) return true;
    size_t k = 0;
    if (s[k] == '+' || s[k] == '-') ++k;
    const auto digitos = [&] {
        const size_t desde = k;
        while (k < s.size() && s[k] >= '0' && s[k] <= '9') ++k;
        return k - desde;
    };
    size_t cifras = digitos();
    if (k < s.size() && s[k] == '.') {
        *entero = false;
        ++k;
        cifras += digitos();
    }
    if (cifras == 0) return false;
    if (k < s.size() && (s[k] == 'e' || s[k] == 'E')) {
        *entero = false;
        ++k;
        if (k < s.size() && (s[k] == '+' || s[k] == '-')) ++k;
        if (digitos() == 0) return false;
    }
    if (k != s.size()) return false;
    const QByteArray texto(s.data(), static_cast<qsizetype>(s.size()));
    if (*entero) {
        bool cabe = false;
        *i = texto.toLongLong(&cabe);
        if (cabe) return true;
        *entero = false;
    }
    *d = texto.toDouble();
    return true;
}

// A number as SQLite holds it: an integer, or a double.
struct Numero {
    bool entero = false;
    long long i = 0;
    double d = 0;
};

Numero NumeroDe(sqlite3_value* v) {
    if (sqlite3_value_type(v) == SQLITE_INTEGER) {
        const long long i = sqlite3_value_int64(v);
        return Numero{true, i, static_cast<double>(i)};
    }
    return Numero{false, 0, sqlite3_value_double(v)};
}

// The decimal a number stands for: an integer, or a double of up to 15 significant digits (a
// decimal column's values); false for a binary fraction.
bool DecimalDe(const Numero& n, Decimal* r) {
    if (!n.entero) return DecimalExacto(n.d, r);
    *r = DecimalDeEntero(n.i);
    return true;
}

// Two numbers added (or subtracted) as the server does: whole numbers as integers; decimals exactly,
// given back as the double nearest to the exact result; a binary fraction (a figure of more than 15
// digits, as a float column's own) as a binary fraction.
void ResultadoSuma(sqlite3_context* ctx, const Numero& a, const Numero& b, bool resta) {
    long long r = 0;
    if (a.entero && b.entero &&
        !(resta ? __builtin_sub_overflow(a.i, b.i, &r) : __builtin_add_overflow(a.i, b.i, &r)))
        return sqlite3_result_int64(ctx, r);
    Decimal x;
    Decimal y;
    Decimal exacto;
    if (DecimalDe(a, &x) && DecimalDe(b, &y) && SumaDecimal(x, y, resta, &exacto))
        return sqlite3_result_double(ctx, DobleDeDecimal(exacto));
    sqlite3_result_double(ctx, resta ? a.d - b.d : a.d + b.d);
}

// The server's "+": texts join, numbers add, a number and a text convert the text to a number (a
// text that is none is a conversion error), a date and a number add days. Its "-" (`resta`)
// likewise, but a text is a number to it whatever stands beside it, never joined.
void MasOMenos(sqlite3_context* ctx, sqlite3_value** argv, bool resta) {
    const int ta = sqlite3_value_type(argv[0]);
    const int tb = sqlite3_value_type(argv[1]);
    if (ta == SQLITE_NULL || tb == SQLITE_NULL) return sqlite3_result_null(ctx);
    const bool numeroA = ta == SQLITE_INTEGER || ta == SQLITE_FLOAT;
    const bool numeroB = tb == SQLITE_INTEGER || tb == SQLITE_FLOAT;
    if (numeroA && numeroB) return ResultadoSuma(ctx, NumeroDe(argv[0]), NumeroDe(argv[1]), resta);
    if (!numeroA && !numeroB && !resta) {
        std::string_view a = Texto(argv[0]);
        std::string_view b = Texto(argv[1]);
        QByteArray junto;
        junto.reserve(static_cast<qsizetype>(a.size() + b.size()));
        junto.append(a.data(), static_cast<qsizetype>(a.size()))
            .append(b.data(), static_cast<qsizetype>(b.size()));
        return ResultadoTexto(ctx, junto);
    }
    // A datetime column keeps the stored form "yyyy-mm-dd hh:mm:ss": a number beside it is days.
    const auto fecha = [](sqlite3_value* v) {
        const std::string_view t = Texto(v);
        return t.size() == 19 ? FechaLeida(QString::fromLatin1(t.data(), 19)) : QDateTime();
    };
    if (numeroA != numeroB && (numeroB || !resta)) {
        const QDateTime f = fecha(numeroA ? argv[1] : argv[0]);
        if (f.isValid()) {
            const double dias = sqlite3_value_double(numeroA ? argv[0] : argv[1]) * (resta ? -1 : 1);
            const QDateTime r = f.addMSecs(static_cast<qint64>(std::llround(dias * 86400.0) * 1000));
            return ResultadoTexto(ctx, FechaAlmacenada(r).toLatin1());
        }
    }
    if (!numeroA && !numeroB) {
        // Two dates: the server's difference is a date, that long after 1 January 1900.
        const QDateTime a = fecha(argv[0]);
        const QDateTime b = fecha(argv[1]);
        if (a.isValid() && b.isValid()) {
            const QDateTime base(QDate(1900, 1, 1), QTime(0, 0));
            return ResultadoTexto(ctx, FechaAlmacenada(base.addMSecs(b.msecsTo(a))).toLatin1());
        }
    }
    Numero n[2];
    for (int k = 0; k < 2; ++k) {
        if (k == 0 ? numeroA : numeroB) {
            n[k] = NumeroDe(argv[k]);
            continue;
        }
        const std::string_view texto = Texto(argv[k]);
        if (!LeeNumero(texto, &n[k].entero, &n[k].i, &n[k].d)) {
            const bool otroEntero = sqlite3_value_type(argv[1 - k]) == SQLITE_INTEGER;
            const QByteArray marca =
                MarcaConversionSuma(QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size())),
                                    otroEntero)
                    .toUtf8();
            return sqlite3_result_error(ctx, marca.constData(), static_cast<int>(marca.size()));
        }
        if (n[k].entero) n[k].d = static_cast<double>(n[k].i);
    }
    ResultadoSuma(ctx, n[0], n[1], resta);
}

void FnMas(sqlite3_context* ctx, int, sqlite3_value** argv) {
    MasOMenos(ctx, argv, false);
}

void FnMenos(sqlite3_context* ctx, int, sqlite3_value** argv) {
    MasOMenos(ctx, argv, true);
}

// ---- the server's * and / (Aritmetica.h) ------------------------------------------------------

// An operand of por() and entre(): its type, as the translation read it or, where it could not (or
// read an int where the value has decimals), as its value tells; its value as a number and, but for
// a float, as an exact decimal.
struct Operando {
    TipoSql tipo;
    Numero n;
    Decimal d;
};

// False when the operand is a text that is no number: the conversion error is set then.
bool LeeOperando(sqlite3_context* ctx, sqlite3_value* v, long long codigo, bool otroEntero, Operando* o) {
    const int tipo = sqlite3_value_type(v);
    if (tipo == SQLITE_INTEGER || tipo == SQLITE_FLOAT) {
        o->n = NumeroDe(v);
    } else {
        const std::string_view texto = Texto(v);
        if (!LeeNumero(texto, &o->n.entero, &o->n.i, &o->n.d)) {
            const QByteArray marca =
                MarcaConversionSuma(QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size())),
                                    otroEntero)
                    .toUtf8();
            sqlite3_result_error(ctx, marca.constData(), static_cast<int>(marca.size()));
            return false;
        }
        if (o->n.entero) o->n.d = static_cast<double>(o->n.i);
    }
    using C = TipoSql::Clase;
    o->tipo = TipoDeCodigo(codigo);
    if (o->tipo.clase == C::Desconocida || (o->tipo.clase == C::Entera && !o->n.entero)) {
        if (o->n.entero)
            o->tipo = TipoSql::Entero(o->n.i >= INT_MIN && o->n.i <= INT_MAX ? 10 : 19);
        else if (DecimalExacto(o->n.d, &o->d))
            o->tipo = TipoSql::DeDecimal(PrecisionDecimal(o->d), o->d.escala);
        else
            o->tipo = TipoSql::DeFlotante();
    }
    if (o->tipo.clase == C::Flotante) return true;
    if (o->n.entero)
        o->d = DecimalDeEntero(o->n.i);
    else if (!DecimalDeDoble(o->n.d, &o->d))
        o->tipo = TipoSql::DeFlotante();
    return true;
}

// a * b or a / b as the server works them out by the operands' types: a float makes it binary; two
// integers stay an integer (a quotient cut toward zero: 7 / 2 is 3); a decimal or money operand
// makes it exact, a product rounded and a quotient cut to the scale the server's rules give (money
// with money or an integer keeps 4 decimals). A decimal or money result is a double even when whole,
// so that an operation over it knows it for one. A divisor of 0 is the server's error 8134.
void ProductoOCociente(sqlite3_context* ctx, sqlite3_value** argv, bool divide) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    Operando a;
    Operando b;
    if (!LeeOperando(ctx, argv[0], sqlite3_value_int64(argv[2]),
                     sqlite3_value_type(argv[1]) == SQLITE_INTEGER, &a) ||
        !LeeOperando(ctx, argv[1], sqlite3_value_int64(argv[3]),
                     sqlite3_value_type(argv[0]) == SQLITE_INTEGER, &b))
        return;
    using C = TipoSql::Clase;
    const auto binario = [&] {
        if (divide && b.n.d == 0) return sqlite3_result_error(ctx, kMarcaDivisionPorCero, -1);
        sqlite3_result_double(ctx, divide ? a.n.d / b.n.d : a.n.d * b.n.d);
    };
    if (a.tipo.clase == C::Flotante || b.tipo.clase == C::Flotante) return binario();
    if (a.tipo.clase == C::Entera && b.tipo.clase == C::Entera) {
        long long r = 0;
        if (divide) {
            if (b.n.i == 0) return sqlite3_result_error(ctx, kMarcaDivisionPorCero, -1);
            if (a.n.i != LLONG_MIN || b.n.i != -1) return sqlite3_result_int64(ctx, a.n.i / b.n.i);
        } else if (!__builtin_mul_overflow(a.n.i, b.n.i, &r)) {
            return sqlite3_result_int64(ctx, r);
        }
        return binario();
    }
    if (divide && b.d.m == 0) return sqlite3_result_error(ctx, kMarcaDivisionPorCero, -1);
    const TipoSql tipo = divide ? TipoDeCociente(a.tipo, b.tipo) : TipoDeProducto(a.tipo, b.tipo);
    Decimal r;
    if (divide ? !DivideDecimal(a.d, b.d, tipo.escala, &r) : !MultiplicaDecimal(a.d, b.d, &r))
        return binario();
    sqlite3_result_double(ctx, DobleDeDecimal(RedondeaDecimal(r, tipo.escala)));
}

void FnPor(sqlite3_context* ctx, int, sqlite3_value** argv) {
    ProductoOCociente(ctx, argv, false);
}

void FnEntre(sqlite3_context* ctx, int, sqlite3_value** argv) {
    ProductoOCociente(ctx, argv, true);
}

// A value written into a decimal or money column of scale argv[1], rounded as the server stores it
// (halves away from zero). A text that is no number goes on as it is, for the column to take or refuse.
void FnEscala(sqlite3_context* ctx, int, sqlite3_value** argv) {
    const int escala = sqlite3_value_int(argv[1]);
    const auto redondeado = [&](double d) {
        Decimal x;
        if (DecimalDeDoble(d, &x) && x.escala > escala) return DobleDeDecimal(RedondeaDecimal(x, escala));
        return d;
    };
    switch (sqlite3_value_type(argv[0])) {
        case SQLITE_FLOAT:
            return sqlite3_result_double(ctx, redondeado(sqlite3_value_double(argv[0])));
        case SQLITE_TEXT: {
            Numero n;
            Decimal x;
            const std::string_view texto = Texto(argv[0]);
            if (LeeNumero(texto, &n.entero, &n.i, &n.d) && !n.entero && DecimalDeTexto(texto, &x) &&
                x.escala > escala)
                return sqlite3_result_double(ctx, DobleDeDecimal(RedondeaDecimal(x, escala)));
            break;
        }
        default:
            break;
    }
    sqlite3_result_value(ctx, argv[0]);
}

// SUM, also as a window (OVER), as the server sums: integers as integers (an overflow is SQLite's
// error "integer overflow", as before); decimals exactly, so that rows that cancel give 0, neither above nor
// below it; once a binary fraction comes in, as binary fractions, as the server sums a float. All NULL (or no
// row) is NULL. A text is a number as SQLite reads one (0 when it is none), as before.
struct Acumulado {
    enum class Modo : uint8_t { Enteros, Exacto, Binario };
    long long cuenta;  // the values that are not NULL
    long long entero;
    Decimal exacto;
    double binario;
    long long tipo;  // AVG: the code of its argument's type (TiposSql.h)
    Modo modo;
    bool desborde;
};

// SQLite's aggregate memory is aligned to 8 bytes, and a 128-bit integer wants 16: the state
// lies at the first address so aligned in a block 15 bytes larger, the same on every call, and is
// used in place. SQLite gives the block zeroed, which is the empty state. Null when there is none
// yet (no value that is not NULL) and `crea` is false.
Acumulado* Estado(sqlite3_context* ctx, bool crea) {
    constexpr size_t kAlineacion = alignof(Acumulado);
    void* m =
        sqlite3_aggregate_context(ctx, crea ? static_cast<int>(sizeof(Acumulado) + kAlineacion - 1) : 0);
    if (!m) return nullptr;
    const auto direccion = (reinterpret_cast<std::uintptr_t>(m) + kAlineacion - 1) & ~(kAlineacion - 1);
    return std::launder(reinterpret_cast<Acumulado*>(direccion));
}

// `tipo`: the value's numeric type.
void Acumula(int tipo, sqlite3_value* v, bool quita, Acumulado& a) {
    a.cuenta += quita ? -1 : 1;
    using M = Acumulado::Modo;
    const Numero n = tipo == SQLITE_INTEGER ? NumeroDe(v) : Numero{false, 0, sqlite3_value_double(v)};
    if (a.modo == M::Enteros) {
        if (n.entero) {
            if (quita ? __builtin_sub_overflow(a.entero, n.i, &a.entero)
                      : __builtin_add_overflow(a.entero, n.i, &a.entero))
                a.desborde = true;
            return;
        }
        a.modo = M::Exacto;
        a.exacto = DecimalDeEntero(a.entero);
    }
    if (a.modo == M::Exacto) {
        Decimal x;
        if (DecimalDe(n, &x) && SumaDecimal(a.exacto, x, quita, &a.exacto)) return;
        a.modo = M::Binario;
        a.binario = DobleDeDecimal(a.exacto);
    }
    a.binario += quita ? -n.d : n.d;
}

// One value into the state; `tipo`: AVG's code of its argument's type, or -1.
void Paso(sqlite3_context* ctx, sqlite3_value* v, bool quita, long long tipo = -1) {
    const int numerico = sqlite3_value_numeric_type(v);
    if (numerico == SQLITE_NULL) return;
    Acumulado* a = Estado(ctx, true);
    if (!a) return sqlite3_result_error_nomem(ctx);
    Acumula(numerico, v, quita, *a);
    if (tipo >= 0) a->tipo = tipo;
}

void SumaPaso(sqlite3_context* ctx, int, sqlite3_value** argv) {
    Paso(ctx, argv[0], false);
}

void SumaQuita(sqlite3_context* ctx, int, sqlite3_value** argv) {
    Paso(ctx, argv[0], true);
}

void SumaValor(sqlite3_context* ctx) {
    const Acumulado* estado = Estado(ctx, false);
    if (!estado || estado->cuenta <= 0) return sqlite3_result_null(ctx);
    const Acumulado& a = *estado;
    if (a.desborde) return sqlite3_result_error(ctx, "integer overflow", -1);
    switch (a.modo) {
        case Acumulado::Modo::Enteros:
            return sqlite3_result_int64(ctx, a.entero);
        case Acumulado::Modo::Exacto:
            return sqlite3_result_double(ctx, DobleDeDecimal(a.exacto));
        case Acumulado::Modo::Binario:
            return sqlite3_result_double(ctx, a.binario);
    }
}

// AVG, also as a window: the values summed as SUM sums them, over their count; by the type of its
// argument, as the server averages: an int's average is an int (cut toward zero), a decimal's keeps
// at least 6 decimals (cut), money's 4, a float's is binary. Where the type is unknown the values
// tell: integers and short decimals give a decimal.
void PromedioPaso(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    Paso(ctx, argv[0], false, argc > 1 ? sqlite3_value_int64(argv[1]) : 0);
}

void PromedioQuita(sqlite3_context* ctx, int, sqlite3_value** argv) {
    Paso(ctx, argv[0], true);
}

void PromedioValor(sqlite3_context* ctx) {
    const Acumulado* estado = Estado(ctx, false);
    if (!estado || estado->cuenta <= 0) return sqlite3_result_null(ctx);
    const Acumulado& a = *estado;
    if (a.desborde) return sqlite3_result_error(ctx, "integer overflow", -1);
    using M = Acumulado::Modo;
    using C = TipoSql::Clase;
    const TipoSql t = TipoDeCodigo(a.tipo);
    const Decimal total = a.modo == M::Exacto ? a.exacto : DecimalDeEntero(a.entero);
    const double cuenta = static_cast<double>(a.cuenta);
    if (a.modo == M::Binario || t.clase == C::Flotante)
        return sqlite3_result_double(ctx,
                                     (a.modo == M::Binario ? a.binario : DobleDeDecimal(total)) / cuenta);
    if (t.clase == C::Entera && a.modo == M::Enteros) return sqlite3_result_int64(ctx, a.entero / a.cuenta);
    const int escala =
        t.clase == C::Moneda ? 4 : std::max(6, t.clase == C::Decimal ? t.escala : total.escala);
    Decimal r;
    if (!DivideDecimal(total, DecimalDeEntero(a.cuenta), escala, &r))
        return sqlite3_result_double(ctx, DobleDeDecimal(total) / cuenta);
    sqlite3_result_double(ctx, DobleDeDecimal(r));
}

}  // namespace

bool RegistraFunciones(sqlite3* db, const long* transacciones) {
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
        {"mas", 2, puro, FnMas, nullptr},
        {"menos", 2, puro, FnMenos, nullptr},
        {"por", 4, puro, FnPor, nullptr},
        {"entre", 4, puro, FnEntre, nullptr},
        {"escala", 2, puro, FnEscala, nullptr},
    };
    for (const Funcion& f : funciones)
        if (sqlite3_create_function_v2(db, f.nombre, f.argumentos, f.banderas, f.datos, f.fn, nullptr,
                                       nullptr, nullptr) != SQLITE_OK)
            return false;
    // In place of SQLite's own sum() and avg(); avg(x, type) where the translation read x's type.
    return sqlite3_create_window_function(db, "sum", 1, puro, nullptr, SumaPaso, SumaValor, SumaValor,
                                          SumaQuita, nullptr) == SQLITE_OK &&
           sqlite3_create_window_function(db, "avg", 1, puro, nullptr, PromedioPaso, PromedioValor,
                                          PromedioValor, PromedioQuita, nullptr) == SQLITE_OK &&
           sqlite3_create_window_function(db, "avg", 2, puro, nullptr, PromedioPaso, PromedioValor,
                                          PromedioValor, PromedioQuita, nullptr) == SQLITE_OK;
}

}  // namespace ado::embebido
