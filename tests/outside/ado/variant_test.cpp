/*
 * Tests the value types of the data layer with no connection or shared state. Currency is a signed
 * 64-bit count of ten-thousandths that is parsed, printed and computed with round-half-to-even and
 * overflow errors. Variant has a text form for each kind. There are parsers for a leading number
 * and a date, and a mapping from SQL type declarations to a column type and size. Each test builds
 * its values directly and compares them with literal expectations.
 */
#include "outside/ado/Variant.h"
#include "outside/ado/Tipos.h"
#include "outside/platform/RuntimeError.h"

#include <gtest/gtest.h>

using namespace ado;

TEST(Currency, RedondeaALaCuartaDecimalHaciaElPar) {
    struct Caso {
        const char* texto;
        int64_t crudo;
    } casos[] = {
        {"1.23455", 12346},
        {"1.23445", 12344},
        {"-1.23455", -12346},
        {"0.00005", 0},
        {"0.00015", 2},
        {"12", 120000},
        {" -3.5 ", -35000},
        {".5", 5000},
        {"1.234449999", 12344},
        {"99999999.99995", 1000000000000LL},
        {"99999999.99985", 999999999998LL},
    };
    for (const auto& c : casos) {
        auto v = Currency::FromText(c.texto);
        ASSERT_TRUE(v.has_value()) << c.texto;
        EXPECT_EQ(v->Raw(), c.crudo) << c.texto;
    }
    EXPECT_FALSE(Currency::FromText("abc").has_value());
    EXPECT_FALSE(Currency::FromText("").has_value());
}

// Products and quotients are rounded back to four decimals, so 1/3 prints 0.3333.
// FromDouble(2.00005) rounds to 20000, and dividing by a zero amount throws.
TEST(Currency, AritmeticaYTexto) {
    Currency a = *Currency::FromText("10.5");
    Currency b = *Currency::FromText("3");
    EXPECT_EQ((a * b).ToString(), "31.5");
    EXPECT_EQ((a / b).ToString(), "3.5");
    EXPECT_EQ((*Currency::FromText("1") / *Currency::FromText("3")).ToString(), "0.3333");
    EXPECT_EQ((*Currency::FromText("0.0001") * *Currency::FromText("0.5")).Raw(), 0);  // 0.00005 -> even
    EXPECT_EQ((-a).ToString(), "-10.5");
    EXPECT_EQ(Currency::FromDouble(2.00005).Raw(), 20000);
    EXPECT_EQ(Currency().ToString(), "0");
    EXPECT_THROW(a / Currency(), std::exception);
}

// The text of an amount is the literal the program writes into SQL: no trailing zeros, no point
// for a whole amount, the sign in front, the whole range.
TEST(Currency, TextoDeCadaForma) {
    const struct {
        int64_t crudo;
        const char* texto;
    } casos[] = {
        {0, "0"},
        {1, "0.0001"},
        {-500, "-0.05"},
        {10000, "1"},
        {-1000000, "-100"},
        {1005000, "100.5"},
        {123456, "12.3456"},
        {INT64_MAX, "922337203685477.5807"},
        {INT64_MIN, "-922337203685477.5808"},
    };
    // FromRaw feeds raw counts straight in, so only the text conversion is tested. This includes
    // INT64_MIN, whose magnitude has no positive int64.
    for (const auto& c : casos) EXPECT_EQ(Currency::FromRaw(c.crudo).ToString(), c.texto) << c.crudo;
}

// Out-of-range amounts throw RuntimeError instead of wrapping. 922337203685478 is less than one
// unit above the largest amount 922337203685477.5807, yet it throws, while that largest amount
// parses exactly to INT64_MAX. 900000000000000 squared overflows as well.
TEST(Currency, FueraDeRangoEsDesbordamientoNoUnImporteDado) {
    EXPECT_THROW(Currency::FromText("922337203685478"), plataforma::RuntimeError);
    EXPECT_THROW(Currency::FromText("123456789012345678901234567890"), plataforma::RuntimeError);
    EXPECT_THROW(Currency::FromDouble(1e300), plataforma::RuntimeError);
    Currency grande = *Currency::FromText("900000000000000");
    EXPECT_THROW(grande * grande, plataforma::RuntimeError);
    EXPECT_EQ(Currency::FromText("922337203685477.5807")->Raw(), INT64_MAX);

    // Sums and differences at the edge of the range, and whole numbers made money.
    const Currency maximo = Currency::FromRaw(INT64_MAX);
    const Currency minimo = Currency::FromRaw(INT64_MIN);
    const Currency diezmilesimo = Currency::FromRaw(1);
    EXPECT_THROW(maximo + diezmilesimo, plataforma::RuntimeError);
    EXPECT_THROW(minimo - diezmilesimo, plataforma::RuntimeError);
    EXPECT_THROW(-minimo, plataforma::RuntimeError);
    Currency acumulado = maximo;
    EXPECT_THROW(acumulado += diezmilesimo, plataforma::RuntimeError);
    // A += that fails leaves the accumulator as it was.
    EXPECT_EQ(acumulado, maximo);
    // An integer becomes money multiplied by 10000. So 10^15 overflows, while 922337203685477 fits
    // as 9223372036854770000.
    EXPECT_THROW(Variant(static_cast<long long>(1000000000000000LL)).ToCurrency(), plataforma::RuntimeError);
    // Subtracting first keeps the intermediate in range, so the round trip ends at INT64_MAX.
    EXPECT_EQ((maximo - diezmilesimo + diezmilesimo).Raw(), INT64_MAX);
    EXPECT_EQ(Variant(static_cast<long long>(922337203685477LL)).ToCurrency().Raw(), 9223372036854770000LL);
    EXPECT_EQ(minimo.ToString(), "-922337203685477.5808");
    // The overflow of maximo + maximo must surface as Number 6, not as some wrapped amount.
    try {
        maximo + maximo;
        FAIL() << "a wrapped amount";
    } catch (const plataforma::RuntimeError& e) {
        EXPECT_EQ(e.Number(), 6);
    }
}

// Empty and Null both print as empty text, and a whole double drops its decimals. A date-time at
// midnight prints day/month/year alone; any other time is appended as hh:mm:ss.
TEST(Variant, TextoDeCadaTipo) {
    EXPECT_EQ(Variant().ToText(), "");
    EXPECT_EQ(Variant::Null().ToText(), "");
    EXPECT_EQ(Variant(12).ToText(), "12");
    EXPECT_EQ(Variant(2.5).ToText(), "2.5");
    EXPECT_EQ(Variant(3.0).ToText(), "3");
    EXPECT_EQ(Variant(*Currency::FromText("7.25")).ToText(), "7.25");
    EXPECT_EQ(Variant(QDateTime(QDate(2026, 12, 10), QTime(0, 0))).ToText(), "10/12/2026");
    EXPECT_EQ(Variant(QDateTime(QDate(2026, 12, 10), QTime(15, 4, 9))).ToText(), "10/12/2026 15:04:09");
    EXPECT_EQ(Variant(true).ToText(), "True");
}

// NumeroInicial reads the longest leading number and gives 0 when there is none. '1,5' stops at
// the comma and gives 1. A blank between the sign or point and the digits ends the number, so '-
// 5' and '. 5' both give 0.
TEST(Variant, NumeroInicialDeUnTexto) {
    struct Caso {
        const char* texto;
        double valor;
    } casos[] = {{"12abc", 12},
                 {" 3.5", 3.5},
                 {"abc", 0},
                 {"", 0},
                 {"-7", -7},
                 {"1,5", 1},
                 {".25x", 0.25},
                 {"1e2", 100},
                 // an exponent without digits is no exponent; blanks before the number are any
                 {"5.", 5},
                 {"1e", 1},
                 {"2E+x", 2},
                 {"\t\n7", 7},
                 {"+.5", 0.5},
                 {". 5", 0},
                 {"- 5", 0},
                 {"1.5e-1", 0.15}};
    for (const auto& c : casos) EXPECT_DOUBLE_EQ(NumeroInicial(c.texto), c.valor) << c.texto;
}

// Dates are read day first, and two-digit years split between 49 and 50: 49 becomes 2049 and 50
// becomes 1950. The ISO order also parses. An impossible day, a missing year or leading text
// yields an invalid QDateTime.
TEST(Variant, FechasDelProgramaYAnosDeDosCifras) {
    struct Caso {
        const char* texto;
        QDateTime esperada;
    } casos[] = {
        {"10/12/26", QDateTime(QDate(2026, 12, 10), QTime(0, 0))},
        {"01/02/49", QDateTime(QDate(2049, 2, 1), QTime(0, 0))},
        {"01/02/50", QDateTime(QDate(1950, 2, 1), QTime(0, 0))},
        {"31/12/1999 23:59", QDateTime(QDate(1999, 12, 31), QTime(23, 59))},
        {"5/3/26 7:05:09", QDateTime(QDate(2026, 3, 5), QTime(7, 5, 9))},
        {"2026-12-10 15:04:09", QDateTime(QDate(2026, 12, 10), QTime(15, 4, 9))},
        {"31/02/26", QDateTime()},
        {"10/12", QDateTime()},
        {"código 10/12/26", QDateTime()},
    };
    for (const auto& c : casos) EXPECT_EQ(FechaDesdeTexto(c.texto), c.esperada) << c.texto;
}

// Type names match regardless of case, and a blank may come before the size. text, ntext and
// varchar(max) get large fixed sizes, bit reports size 2, and numeric(18,4) reports 19.
TEST(Tipos, TipoYTamanoDesdeLaDeclaracion) {
    struct Caso {
        const char* decl;
        int tipo;
        long tamano;
    } casos[] = {
        {"varchar(25)", adVarChar, 25},
        {"VARCHAR (4)", adVarChar, 4},
        {"char(13)", adChar, 13},
        {"nvarchar(50)", adVarWChar, 50},
        {"nchar(2)", adWChar, 2},
        {"text", adLongVarChar, 2147483647},
        {"ntext", adLongVarWChar, 1073741823},
        {"int", adInteger, 4},
        {"smallint", adSmallInt, 2},
        {"bit", adBoolean, 2},
        {"float", adDouble, 8},
        {"money", adCurrency, 8},
        {"datetime", adDBTimeStamp, 16},
        {"numeric(18,4)", adNumeric, 19},
        {"varchar(max)", adVarChar, 2147483647},
        {"tinyint", adUnsignedTinyInt, 1},
    };
    for (const auto& c : casos) {
        TipoDeclarado t = TipoDesdeDeclaracion(c.decl);
        EXPECT_EQ(t.tipo, c.tipo) << c.decl;
        EXPECT_EQ(t.tamano, c.tamano) << c.decl;
    }
}
