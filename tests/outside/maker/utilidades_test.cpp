// The library's text, number and money conversions, as tables of the cases callers meet.
#include "outside/maker/Utilidades.h"
#include "outside/ado/Recordset.h"

#include <gtest/gtest.h>
#include <optional>

using ado::Currency;
using ado::Variant;
using Dovrant2::Utilidades;

namespace {

// Texts that came from somewhere else: names them in the test output.
std::string Muestra(const QString& s) {
    // Wraps the text in double quotes so that leading or trailing blanks and an empty text stay
    // visible in a failure message.
    return "\"" + s.toStdString() + "\"";
}

// One row of the AlineaDerecha table. An empty largo means the one-argument overload is called and
// its default width applies.
struct CasoAlinea {
    QString texto;
    std::optional<int> largo;
    QString esperado;
};

class AlineaDerecha : public ::testing::TestWithParam<CasoAlinea> {};

// The result is the text right-aligned with leading blanks. Text at or beyond the width comes back
// whole and is never cut, so "ABCDE" at width 4 stays "ABCDE".
TEST_P(AlineaDerecha, PoneBlancosDelanteYNoCortaNunca) {
    const CasoAlinea& c = GetParam();
    // The overload is chosen at run time so one table covers both an explicit width and the
    // default. The default cases behave as width 4: "IR" becomes "  IR".
    const QString r =
        c.largo ? Utilidades::AlineaDerecha(c.texto, *c.largo) : Utilidades::AlineaDerecha(c.texto);
    EXPECT_EQ(r, c.esperado) << Muestra(c.texto);
}

// "ART-1" at width 25 gets 25 - 5 = 20 leading blanks. Thirty x's at width 25 stay 30 long.
INSTANTIATE_TEST_SUITE_P(
    Casos, AlineaDerecha,
    ::testing::Values(CasoAlinea{"IR", 4, "  IR"}, CasoAlinea{"1", 4, "   1"}, CasoAlinea{"", 4, "    "},
                      CasoAlinea{"ABCD", 4, "ABCD"}, CasoAlinea{"ABCDE", 4, "ABCDE"},
                      // A quoted four-wide code passes through width 4 untouched.
                      CasoAlinea{"'  IR'", 4, "'  IR'"}, CasoAlinea{"ART-1", 25, QString(20, ' ') + "ART-1"},
                      CasoAlinea{QString(30, 'x'), 25, QString(30, 'x')},
                      // Without a width, the width of the short codes.
                      CasoAlinea{"IR", std::nullopt, "  IR"}, CasoAlinea{"12345", std::nullopt, "12345"}));

// One AjustaAncho row: the text, the target width and the exact result.
struct CasoAncho {
    QString texto;
    int largo;
    QString esperado;
};

class AjustaAncho : public ::testing::TestWithParam<CasoAncho> {};

// Unlike AlineaDerecha, this pads on the right and also truncates, so the result length equals the
// width. "ABC" at 5 becomes "ABC  " and "ABCDEF" at 4 becomes "ABCD".
TEST_P(AjustaAncho, DejaExactamenteElLargo) {
    const CasoAncho& c = GetParam();
    // Both the text and the width are printed, so a failing row can be told apart from another row
    // with the same text.
    EXPECT_EQ(Utilidades::AjustaAncho(c.texto, c.largo), c.esperado) << Muestra(c.texto) << " " << c.largo;
}

// A width of zero and a negative width both give the empty text. " A " at width 2 keeps its
// leading blank and loses the trailing one.
INSTANTIATE_TEST_SUITE_P(Casos, AjustaAncho,
                         ::testing::Values(CasoAncho{"ABC", 5, "ABC  "}, CasoAncho{"ABCDEF", 4, "ABCD"},
                                           CasoAncho{"ABCD", 4, "ABCD"}, CasoAncho{"", 3, "   "},
                                           CasoAncho{" A ", 2, " A"}, CasoAncho{"ABC", 0, ""},
                                           CasoAncho{"ABC", -1, ""}));

// Up to three characters to strip. An empty c2 or c3 strips nothing.
struct CasoQuita {
    QString texto;
    QString c1, c2, c3;
    QString esperado;
};

class QuitaCaracteres : public ::testing::TestWithParam<CasoQuita> {};

// Every occurrence of each given character is removed, and the remaining characters keep their
// order and their blanks.
TEST_P(QuitaCaracteres, QuitaCadaAparicion) {
    const CasoQuita& c = GetParam();
    EXPECT_EQ(Utilidades::QuitaCaracteres(c.texto, c.c1, c.c2, c.c3), c.esperado) << Muestra(c.texto);
}

// Built from QChar values so that the null characters stay inside the QString. A narrow string
// literal would end at its first null.
const QString kRelleno = QString("LOTE") + QChar(0xFF) + QChar(0xFF) + QChar(0) + QChar(0);

// "''''" loses all four quotes and becomes empty. Blanks next to a removed "=" stay, so " @Server
// = srv " keeps two blanks where the "=" was. With every slot empty, the text comes back as it
// was.
INSTANTIATE_TEST_SUITE_P(
    Casos, QuitaCaracteres,
    ::testing::Values(CasoQuita{"O'Brien", "'", "", "", "OBrien"}, CasoQuita{"''''", "'", "", "", ""},
                      CasoQuita{" @Server = srv ", "=", "", "", " @Server  srv "},
                      CasoQuita{"|A1|B2|", "|", "", "", "A1B2"},
                      // Fixed records are padded with these two characters.
                      CasoQuita{kRelleno, QString(QChar(0xFF)), QString(QChar(0)), "", "LOTE"},
                      CasoQuita{"a-b_c.d-", "-", "_", ".", "abcd"},
                      CasoQuita{"Abc", "a", "", "", "Abc"},  // letter case counts
                      CasoQuita{"sin cambios", "", "", "", "sin cambios"}));

// One money row. The expected value is in ten-thousandths, so 12.5 is 125000.
struct CasoMoneda {
    QString texto;
    int64_t diezmilesimos;  // the Currency's raw value
};

class TextoAMoneda : public ::testing::TestWithParam<CasoMoneda> {};

// Only the leading number is read, after leading blanks. Trailing text such as "abc", ",5" or "
// kg" is ignored, and a text that does not start with a number gives 0.
TEST_P(TextoAMoneda, LeeElNumeroDelPrincipioConCuatroDecimales) {
    const CasoMoneda& c = GetParam();
    // The raw integer is compared instead of a formatted amount, so rounding at the fourth decimal
    // shows exactly.
    EXPECT_EQ(Utilidades::TextoAMoneda(c.texto).Raw(), c.diezmilesimos) << Muestra(c.texto);
}

// "-3.14159" is -31415.9 ten-thousandths and rounds to -31416. "0.00015" is 1.5 and goes to the
// even 2, while "0.00005" is 0.5 and goes to the even 0. "1,5" stops at the comma and gives 10000.
// "$12" and a lone "-" give 0. Leading zeros do not count against the digits.
INSTANTIATE_TEST_SUITE_P(
    Casos, TextoAMoneda,
    ::testing::Values(CasoMoneda{"", 0}, CasoMoneda{"   ", 0}, CasoMoneda{"12.5", 125000},
                      CasoMoneda{" 12.5 ", 125000}, CasoMoneda{"+7", 70000}, CasoMoneda{".5", 5000},
                      CasoMoneda{"-3.14159", -31416},
                      // half to even at the fourth decimal
                      CasoMoneda{"0.00005", 0}, CasoMoneda{"0.00015", 2}, CasoMoneda{"2.00025", 20002},
                      CasoMoneda{"12abc", 120000}, CasoMoneda{"1,5", 10000}, CasoMoneda{"abc", 0},
                      CasoMoneda{"$12", 0}, CasoMoneda{"-", 0},
                      // a number with an exponent, as a small or large double is written as text
                      CasoMoneda{"1e-05", 0}, CasoMoneda{"5E-4", 5}, CasoMoneda{"1.5e3", 15000000},
                      CasoMoneda{" -2.5e-1 kg", -2500}, CasoMoneda{"123456789012.3456", 1234567890123456},
                      CasoMoneda{"0000000000000000000000012.5", 125000}));

// Money holds -922,337,203,685,477.5808 to 922,337,203,685,477.5807: every amount in that range
// converts exactly, and one beyond it is an overflow (error 6), never 0 or a wrapped value.
struct CasoLimite {
    // Becomes the row's suffix in the test name.
    const char* nombre;
    QString texto;
    std::optional<int64_t> diezmilesimos;  // none: overflow
};

class TextoAMonedaEnLosLimites : public ::testing::TestWithParam<CasoLimite> {};

// A row with an expected value must convert exactly. A row without one must throw a
// plataforma::RuntimeError numbered 6.
TEST_P(TextoAMonedaEnLosLimites, ExactoODesborde) {
    const CasoLimite& c = GetParam();
    if (c.diezmilesimos) {
        EXPECT_EQ(Utilidades::TextoAMoneda(c.texto).Raw(), *c.diezmilesimos) << Muestra(c.texto);
        return;
    }
    try {
        const Currency m = Utilidades::TextoAMoneda(c.texto);
        // Reaching this line means nothing was thrown, so the row fails and reports the amount it
        // got.
        ADD_FAILURE() << Muestra(c.texto) << " gave " << m.ToString().toStdString();
    } catch (const plataforma::RuntimeError& e) {
        EXPECT_EQ(e.Number(), 6) << Muestra(c.texto);
    }
}

// The rows near 9.2e14 require every digit to survive: "919999999999999.9999" must give
// 9199999999999999999 exactly. "...58074" rounds down onto the maximum, while "...58075" rounds
// past it and overflows. The minimum is one ten-thousandth below -INT64_MAX. Exponent forms and
// very long texts follow the same limits.
INSTANTIATE_TEST_SUITE_P(
    Casos, TextoAMonedaEnLosLimites,
    ::testing::Values(CasoLimite{"bajo_9_2e14", "919999999999999.9999", 9199999999999999999},
                      CasoLimite{"en_9_2e14", "920000000000000", 9200000000000000000},
                      CasoLimite{"sobre_9_2e14", "921000000000000", 9210000000000000000},
                      CasoLimite{"maximo", "922337203685477.5807", INT64_MAX},
                      CasoLimite{"maximo_redondeado", "922337203685477.58074", INT64_MAX},
                      CasoLimite{"maximo_entero", "922337203685477", 9223372036854770000},
                      CasoLimite{"sobre_el_maximo", "922337203685477.5808", std::nullopt},
                      CasoLimite{"redondeo_sobre_el_maximo", "922337203685477.58075", std::nullopt},
                      CasoLimite{"entero_sobre_el_maximo", "922337203685478", std::nullopt},
                      CasoLimite{"negativo_sobre_9_2e14", "-921000000000000", -9210000000000000000},
                      CasoLimite{"negativo_opuesto_al_maximo", "-922337203685477.5807", -INT64_MAX},
                      CasoLimite{"minimo", "-922337203685477.5808", INT64_MIN},
                      CasoLimite{"bajo_el_minimo", "-922337203685477.5809", std::nullopt},
                      CasoLimite{"exponente_en_rango", "9.21e14", 9210000000000000000},
                      CasoLimite{"exponente_negativo_en_rango", "-9.2e14", -9200000000000000000},
                      CasoLimite{"exponente_fuera", "9.5e14", std::nullopt},
                      CasoLimite{"exponente_negativo_fuera", "-1e15", std::nullopt},
                      CasoLimite{"veinte_cifras", "99999999999999999999", std::nullopt},
                      CasoLimite{"veinte_cifras_negativo", "-99999999999999999999", std::nullopt},
                      CasoLimite{"cuarenta_cifras",
                                 "1234567890123456789012345678901234567890.123456789012345678901",
                                 std::nullopt}),
    [](const auto& i) { return std::string(i.param.nombre); });

// One TextoAEntero row and its 32-bit result.
struct CasoEntero {
    QString texto;
    int32_t esperado;
};

class TextoAEntero : public ::testing::TestWithParam<CasoEntero> {};

// Reads the leading number and rounds halves to even: 12.5 gives 12, 13.5 gives 14 and -7.5 gives
// -8. 12.51 is above the half and gives 13.
TEST_P(TextoAEntero, RedondeaAlParYNoDesborda) {
    const CasoEntero& c = GetParam();
    EXPECT_EQ(Utilidades::TextoAEntero(c.texto), c.esperado) << Muestra(c.texto);
}

// Values outside the 32-bit range give 0 in either sign, never a wrapped value. 2147483647, the
// largest int32, still converts.
INSTANTIATE_TEST_SUITE_P(Casos, TextoAEntero,
                         ::testing::Values(CasoEntero{"", 0}, CasoEntero{"42", 42},
                                           CasoEntero{" 0042abc", 42}, CasoEntero{"12.5", 12},
                                           CasoEntero{"13.5", 14}, CasoEntero{"-7.5", -8},
                                           CasoEntero{"12.51", 13}, CasoEntero{"abc", 0},
                                           CasoEntero{"2147483647", 2147483647}, CasoEntero{"3000000000", 0},
                                           CasoEntero{"-3000000000", 0}));

// Only the leading number counts here too, and an exponent is part of it. A text that starts with
// a letter gives 0.
TEST(TextoADoble, LeeElNumeroDelPrincipio) {
    EXPECT_EQ(Utilidades::TextoADoble(""), 0);
    EXPECT_EQ(Utilidades::TextoADoble(" 1.5e3 unidades"), 1500);
    EXPECT_EQ(Utilidades::TextoADoble("-0.25x"), -0.25);
    EXPECT_EQ(Utilidades::TextoADoble("x1"), 0);
}

// nombre labels the row in the test name. valor can be text or any other Variant kind.
struct CasoNumero {
    const char* nombre;
    Variant valor;
    bool esNumero;
};

class EsNumero : public ::testing::TestWithParam<CasoNumero> {};

// For text, everything between the surrounding blanks must be a number. Numeric Variants, Currency
// included, count as numbers. Null, empty and date Variants do not.
TEST_P(EsNumero, TodoElTextoDebeSerUnNumero) {
    EXPECT_EQ(Utilidades::EsNumero(GetParam().valor), GetParam().esNumero);
}

// "12a" is not a number here, even though TextoAMoneda reads 12 from the same kind of text.
INSTANTIATE_TEST_SUITE_P(
    Casos, EsNumero,
    ::testing::Values(
        CasoNumero{"entero", Variant("0001"), true}, CasoNumero{"con_blancos", Variant(" 12.5 "), true},
        CasoNumero{"exponente", Variant("-1e3"), true}, CasoNumero{"vacio", Variant(""), false},
        CasoNumero{"blancos", Variant("   "), false}, CasoNumero{"letras_detras", Variant("12a"), false},
        CasoNumero{"coma", Variant("1,5"), false}, CasoNumero{"solo_punto", Variant("."), false},
        CasoNumero{"nulo", Variant::Null(), false}, CasoNumero{"sin_valor", Variant(), false},
        CasoNumero{"numero", Variant(5), true}, CasoNumero{"doble", Variant(2.5), true},
        CasoNumero{"moneda", Variant(Currency::FromRaw(15000)), true},
        CasoNumero{"fecha", Variant(QDate(2026, 12, 10)), false}),
    [](const auto& info) { return std::string(info.param.nombre); });

// Spaces, tabs, CR and LF all separate words. A run of blanks counts once and blanks at the edges
// add nothing, so "  a   b  " gives 2.
TEST(CuentaPalabras, CuentaPalabrasSeparadasPorBlancos) {
    EXPECT_EQ(Utilidades::CuentaPalabras(""), 0);
    EXPECT_EQ(Utilidades::CuentaPalabras("   "), 0);
    EXPECT_EQ(Utilidades::CuentaPalabras("LEN"), 1);
    EXPECT_EQ(Utilidades::CuentaPalabras("  a   b  "), 2);
    // "with(nolock)" counts as one word because parentheses do not split words, which makes 7.
    EXPECT_EQ(Utilidades::CuentaPalabras("Select TOP 1 * from Control_Acceso  with(nolock) "), 7);
    EXPECT_EQ(Utilidades::CuentaPalabras("SELECT\r\nX\tFROM T"), 4);
}

// Both replace functions double single quotes the same way. An empty search text leaves the text
// unchanged instead of inserting at every position.
TEST(Reemplaza, ReemplazaCadaAparicion) {
    EXPECT_EQ(Utilidades::ReemplazaTexto("a'b'c", "'", "''"), "a''b''c");
    EXPECT_EQ(Utilidades::ReemplazaCadena("a'b'c", "'", "''"), "a''b''c");
    // A replacement that holds the search text is not searched again.
    EXPECT_EQ(Utilidades::ReemplazaTexto("aXa", "a", "aa"), "aaXaa");
    EXPECT_EQ(Utilidades::ReemplazaTexto("abc", "", "x"), "abc");
    EXPECT_EQ(Utilidades::ReemplazaCadena("abc", "", "x"), "abc");
}

// The two functions differ in letter case. ReemplazaTexto matches case exactly and changes only
// the upper-case name, while ReemplazaCadena ignores case and changes both.
TEST(Reemplaza, SoloReemplazaCadenaIgnoraMayusculas) {
    const QString sql = "select * from v_ma_articulos, V_MA_ARTICULOS";
    EXPECT_EQ(Utilidades::ReemplazaTexto(sql, "V_MA_ARTICULOS", "VT_MA_ARTICULOS"),
              "select * from v_ma_articulos, VT_MA_ARTICULOS");
    EXPECT_EQ(Utilidades::ReemplazaCadena(sql, "V_MA_ARTICULOS", "VT_MA_ARTICULOS"),
              "select * from VT_MA_ARTICULOS, VT_MA_ARTICULOS");
}

// Text must match a whole element but ignores case: "ir" finds "IR", while "I" and "IR " do not.
// Numbers compare by value, so 5 matches 5.0. A null is never found, even in a list that holds a
// null.
TEST(EstaEnLista, BuscaEntreLosElementos) {
    const std::vector<Variant> stock{"AJP", "AJN", "VS", "IR"};
    EXPECT_TRUE(Utilidades::EstaEnLista("IR", stock));
    EXPECT_TRUE(Utilidades::EstaEnLista("ir", stock));
    EXPECT_FALSE(Utilidades::EstaEnLista("I", stock));
    EXPECT_FALSE(Utilidades::EstaEnLista("IR ", stock));
    EXPECT_FALSE(Utilidades::EstaEnLista("IR", {}));
    EXPECT_TRUE(Utilidades::EstaEnLista(5, {1, 5.0}));
    EXPECT_FALSE(Utilidades::EstaEnLista(Variant::Null(), {Variant::Null(), ""}));
}

// Strips surrounding blanks and either kind of quote, and may do both to the same code, as "'
// OC'" shows.
TEST(NormalizaCodigo, DejaElCodigoDesnudo) {
    EXPECT_EQ(Utilidades::NormalizaCodigo("'  OC'"), "OC");
    EXPECT_EQ(Utilidades::NormalizaCodigo("  RM"), "RM");
    EXPECT_EQ(Utilidades::NormalizaCodigo("\"IR\""), "IR");
    EXPECT_EQ(Utilidades::NormalizaCodigo(""), "");
}

// A "/" is added only when it is missing, and the empty text stays empty instead of becoming "/".
TEST(AgregaBarra, AgregaElSeparadorUnaSolaVez) {
    EXPECT_EQ(Utilidades::AgregaBarra("/opt/deposito"), "/opt/deposito/");
    EXPECT_EQ(Utilidades::AgregaBarra("/opt/deposito/"), "/opt/deposito/");
    EXPECT_EQ(Utilidades::AgregaBarra("/"), "/");  // the root already ends in it
    EXPECT_EQ(Utilidades::AgregaBarra(""), "");
}

// Null and empty Variants both become the empty text. Currency prints without trailing zeros, so
// raw 125000 gives "12.5". ValorATexto keeps the surrounding blanks.
TEST(CampoATexto, NuloEsTextoVacio) {
    EXPECT_EQ(Utilidades::CampoATexto(Variant::Null()), "");
    EXPECT_EQ(Utilidades::CampoATexto(Variant()), "");
    EXPECT_EQ(Utilidades::CampoATexto(Variant(12)), "12");
    EXPECT_EQ(Utilidades::CampoATexto(Variant(Currency::FromRaw(125000))), "12.5");
    EXPECT_EQ(Utilidades::ValorATexto(Variant(" abc ")), " abc ");

    // A recordset's field, as the program passes it.
    ado::ResultSet datos;
    // One column, with a null row followed by a text row, so the first read sees the null and the
    // second sees "L-01".
    ado::ColumnInfo columna;
    columna.Name = "Lote";
    datos.Columns = {columna};
    datos.Rows = {{Variant::Null()}, {Variant("L-01")}};
    // The recordset starts on the first row, the one holding the null.
    ado::Recordset rs = ado::Recordset::DesdeResultado(datos, ado::Connection(), "SELECT Lote FROM T");
    EXPECT_EQ(Utilidades::CampoATexto(rs("Lote")), "");
    // Moves to the second row, which holds "L-01".
    rs.MoveNext();
    EXPECT_EQ(Utilidades::CampoATexto(rs("Lote")), "L-01");
}

class Encripta : public ::testing::TestWithParam<QString> {};

// Each text must decrypt back to itself. Its cipher must have no comma, no line break and no
// blanks at the edges, and must not show the plain text inside it.
TEST_P(Encripta, IdaYVueltaSinComasNiSaltosDeLinea) {
    const QString texto = GetParam();
    const QString cifrado = Utilidades::Encripta(texto);
    EXPECT_EQ(Utilidades::Desencripta(cifrado), texto);
    EXPECT_FALSE(cifrado.contains(',')) << Muestra(cifrado);
    EXPECT_FALSE(cifrado.contains('\r') || cifrado.contains('\n')) << Muestra(cifrado);
    EXPECT_EQ(cifrado.trimmed(), cifrado);  // the connection list trims it
    // Every text contains the empty text, so the last check is skipped for it.
    if (!texto.isEmpty()) {
        EXPECT_FALSE(cifrado.contains(texto)) << Muestra(cifrado);
    }
}

// Covers commas and line breaks in the plain text, non-ASCII letters, a 300-character text and an
// embedded null character.
INSTANTIATE_TEST_SUITE_P(Casos, Encripta,
                         ::testing::Values("", "Velmora", "KT_DEPOSITO", "uno,dos,tres", "linea1\r\nlinea2\n",
                                           " blancos alrededor ", "contraseña ÑANDÚ €", QString(300, 'a'),
                                           QString("nulo") + QChar(0) + "fin"));

// These inputs, including one of odd length, come back unchanged from Desencripta.
TEST(Desencripta, UnTextoQueNoFueCifradoVuelveIgual) {
    EXPECT_EQ(Utilidades::Desencripta("KT_DEPOSITO"), "KT_DEPOSITO");
    EXPECT_EQ(Utilidades::Desencripta("ABC"), "ABC");  // odd number of digits
    EXPECT_EQ(Utilidades::Desencripta(""), "");
}

// Different inputs give different ciphers. The cipher of "a" also differs from the first two
// characters of the cipher of "aa".
TEST(Encripta, TextosDistintosDanCifradosDistintos) {
    EXPECT_NE(Utilidades::Encripta("aa"), Utilidades::Encripta("ab"));
    EXPECT_NE(Utilidades::Encripta("a"), Utilidades::Encripta("aa").left(2));
}

}  // namespace
