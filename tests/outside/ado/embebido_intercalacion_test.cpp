// The collation, LIKE and the date forms of the embedded engine, on their own.
#include "EntornoPrueba.h"
#include "outside/ado/Variant.h"
#include "outside/ado/embedded/Intercalacion.h"
#include "outside/ado/embedded/Valores.h"

#include <gtest/gtest.h>

namespace {

using ado::embebido::ComparaTextos;
using ado::embebido::Parecido;

// Reduces any comparison result to -1, 0 or 1, so the tests check only the order ComparaTextos
// reports and never its size; for example 7 gives 1 and -3 gives -1.
int Signo(int v) {
    return (v > 0) - (v < 0);
}

TEST(EmbebidoIntercalacion, ComparaComoElServidor) {
    struct Caso {
        const char* a;
        const char* b;
        int signo;
    };
    // The expected signs say that case and trailing blanks do not count ("abc" equals "abc   ", ""
    // equals "   "), but leading blanks do ("   1" before "1"). An accented letter sorts after its
    // plain letter and before the next one ("a" < "á" < "b"), ñ sorts between n and o, and a
    // prefix sorts before the longer text.
    const Caso casos[] = {
        {"abc", "ABC", 0}, {"ñandú", "ÑANDÚ", 0}, {"abc", "abc   ", 0}, {"   1", "1", -1},
        {" 1", "1", -1},   {"a", "B", -1},        {"Zeta", "alfa", 1},  {"a", "á", -1},
        {"á", "b", -1},    {"áb", "ac", -1},      {"n", "ñ", -1},       {"ñ", "o", -1},
        {"ab", "abc", -1}, {"", "   ", 0},        {"   2", "  10", -1}, {"ÿ", "Ÿ", 0},
    };
    for (const Caso& c : casos) {
        // Each pair is checked in both orders, so swapping the arguments must flip the sign, and a
        // pair expected equal must be equal both ways.
        EXPECT_EQ(Signo(ComparaTextos(c.a, c.b)), c.signo) << c.a << " / " << c.b;
        EXPECT_EQ(Signo(ComparaTextos(c.b, c.a)), -c.signo) << c.b << " / " << c.a;
    }
}

// Texts alike for a long stretch from the start (codes right-aligned with blanks, a lot's prefix):
// what follows decides, and a letter the stretch ends inside is read whole, in both.
TEST(EmbebidoIntercalacion, ComparaTrasUnComienzoIgual) {
    struct Caso {
        const char* a;
        const char* b;
        int signo;
    };
    // In UTF-8 the eight leading digits put é at bytes 8 and 9. A shared start can therefore end
    // in the middle of a letter. These cases expect é to equal É, to sort after è, and the letter
    // after it to decide ("a" before "B").
    const Caso casos[] = {
        {"                    L2501", "                    l2501  ", 0},
        {"                    L2501", "                    L2502", -1},
        {"12345678é", "12345678É", 0},
        {"12345678éa", "12345678ÉB", -1},
        {"12345678é", "12345678è", 1},
        {"1234567890ab", "1234567890abc", -1},
        {"12345678ÿ", "12345678Ÿ", 0},
    };
    // The same two-way check as above, so a shared start cannot make the order depend on which
    // text comes first.
    for (const Caso& c : casos) {
        EXPECT_EQ(Signo(ComparaTextos(c.a, c.b)), c.signo) << c.a << " / " << c.b;
        EXPECT_EQ(Signo(ComparaTextos(c.b, c.a)), -c.signo) << c.b << " / " << c.a;
    }
}

TEST(EmbebidoIntercalacion, LikeComoElServidor) {
    struct Caso {
        const char* patron;
        const char* valor;
        bool coincide;
    };
    // LIKE ignores case, so "ñ%" matches "Ñandú". Trailing blanks in the value are ignored ("%os"
    // matches "dos  "), but a trailing blank in the pattern must be there ("dos " fails on "dos").
    // Leading blanks in the value count. A lone "[" matches itself, and "[%]" matches a literal
    // percent sign.
    const Caso casos[] = {
        {"abc", "ABC", true},
        {"%ú", "ÑANDÚ", true},
        {"ñ%", "Ñandú", true},
        {"a_c", "aXc", true},
        {"a_c", "ac", false},
        {"[abc]%", "Bueno", true},
        {"[^abc]%", "Bueno", false},
        {"[a-f]1", "E1", true},
        {"%os", "dos  ", true},
        {"dos ", "dos", false},
        {"dos ", "dos ", true},
        {"C%", "   C", false},
        {"%C", "   C", true},
        {"%", "", true},
        {"_", "", false},
        {"%a%b%", "xxAyyBzz", true},
        {"%a%b%", "xxByyAzz", false},
        {"[", "[", true},
        {"100[%]", "100%", true},
        {"100[%]", "1000", false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Parecido(c.patron, c.valor), c.coincide) << c.patron << " / " << c.valor;
    // The third argument names an escape character, so "!%" stands for a literal percent: "10%"
    // matches and "100" does not.
    EXPECT_TRUE(Parecido("10!%", "10%", U'!'));
    EXPECT_FALSE(Parecido("10!%", "100", U'!'));
}

// Every parameter of a datetime column goes through the engine's own reading of the program's
// date forms; it must agree with the one the rest of the program uses.
TEST(EmbebidoFechas, LeeLasMismasFormasQueElPrograma) {
    // The list does not say which texts are valid. Each one is judged only on whether the engine's
    // reading agrees with FechaDesdeTexto. The texts include edge cases: the 49/50 two-digit
    // years, leap days, 24:00, one-digit fields, ISO forms with T or fractions, and trailing junk.
    const char* textos[] = {"10/12/26",
                            "10/12/2026",
                            "1/2/26",
                            "10/12/26 15:04",
                            "10/12/26 5:04",
                            "10/12/26 15:04:09",
                            " 10/12/26  15:04 ",
                            "31/12/49",
                            "01/01/50",
                            "29/02/24",
                            "29/02/25",
                            "31/04/26",
                            "10/12/26 24:00",
                            "10/12/26 15:4",
                            "2026-12-10",
                            "2026-12-10 15:04:09",
                            "2026-12-10T15:04",
                            "2026-12-10 15:04:09.123",
                            "2026-13-10",
                            "10-12-26",
                            "10/12/026",
                            "10/12",
                            "abc",
                            "",
                            "10/12/26 15:04 x",
                            "123/12/26",
                            "10/12/26 15:04:9",
                            "2026-1-10"};
    for (const char* t : textos) {
        // All the texts are ASCII, so decoding them as Latin-1 gives exactly the same characters.
        const QString texto = QString::fromLatin1(t);
        const QDateTime programa = ado::FechaDesdeTexto(texto);
        const QString almacenada = ado::embebido::FechaAlmacenada(texto);
        // An empty stored text means the engine refused the date. It must be empty exactly when
        // the program's QDateTime is invalid.
        EXPECT_EQ(almacenada.isEmpty(), !programa.isValid()) << t;
        if (programa.isValid()) {
            // An accepted date is stored in the fixed "yyyy-MM-dd HH:mm:ss" form. Reading that
            // form back with FechaLeida must give the same QDateTime, so the value survives a
            // round trip.
            EXPECT_EQ(almacenada, programa.toString("yyyy-MM-dd HH:mm:ss")) << t;
            EXPECT_EQ(ado::embebido::FechaLeida(almacenada), programa) << t;
        }
    }
}

}  // namespace
