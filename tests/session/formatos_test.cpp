// Yes/no texts, date and time texts, amounts, minutes and time texts, list searches and splits.
#include "session/Formatos.h"
#include "SesionPrueba.h"

#include <QLocale>

namespace {

// One row of the yes/no table: the text, the default passed to ConvierteBooleano, and the expected
// result. With a true default, only a recognised false word gives false. With a false default,
// only a recognised true word gives true.
struct CasoBooleano {
    const char* texto;
    bool porDefectoVerdadero;
    bool esperado;
};

class ConvierteBooleanoPrueba : public ::testing::TestWithParam<CasoBooleano> {};

TEST_P(ConvierteBooleanoPrueba, Convierte) {
    const CasoBooleano& c = GetParam();
    EXPECT_EQ(ConvierteBooleano(c.texto, c.porDefectoVerdadero), c.esperado) << c.texto;
}

// Traced rows: "Falso" is matched regardless of case. "si " and "" keep the true default. "" with
// a false default stays false. "X" is no true word, so it gives false.
INSTANTIATE_TEST_SUITE_P(
    Casos, ConvierteBooleanoPrueba,
    ::testing::Values(CasoBooleano{"no", true, false}, CasoBooleano{"Falso", true, false},
                      CasoBooleano{"0", true, false}, CasoBooleano{"n", true, false},
                      CasoBooleano{"si ", true, true}, CasoBooleano{"", true, true},
                      CasoBooleano{"no ", true, true},  // blanks count: not one of the false words
                      CasoBooleano{"S", false, true}, CasoBooleano{"verdadero", false, true},
                      CasoBooleano{"X", false, false}, CasoBooleano{"", false, false}));

// A null default acts like false here: only a recognised true word such as "si" gives true.
TEST(ConvierteBooleano, PorDefectoNuloEsFalso) {
    EXPECT_TRUE(ConvierteBooleano("si", ado::Variant::Null()));
    EXPECT_FALSE(ConvierteBooleano("cualquiera", ado::Variant::Null()));
}

// Fixes the default locale so separators and digit counts are known. The fixture is shared by the
// clock and amount tests.
class FormatosPrueba : public prueba::SesionPrueba {
  protected:
    void SetUp() override {
        SesionPrueba::SetUp();
        // US English gives ',' for thousands and '.' for decimals, which the amount table below
        // relies on.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void TearDown() override {
        // Puts the C locale back so later tests do not inherit this default. A test that switches
        // to German is reset here too.
        QLocale::setDefault(QLocale::c());
        SesionPrueba::TearDown();
    }
};

// The texts come from the clock that SesionPrueba fixes, which the batch test shows as 10 Dec 2026
// 15:04. The date is day/month/two-digit year, and the time has no seconds.
TEST_F(FormatosPrueba, FechasYHorasDelReloj) {
    EXPECT_EQ(FmtFechaHora(), "10/12/26 15:04");
    EXPECT_EQ(FmtFecha(), "10/12/26");
    EXPECT_EQ(FmtHora(), "15:04");
}

// One amount case: the input text, the decimals argument, whether to group thousands, and the
// expected text.
struct CasoMoneda {
    const char* importe;
    int decimales;
    bool miles;
    const char* esperado;
};

class FmtMonedaPrueba : public FormatosPrueba, public ::testing::WithParamInterface<CasoMoneda> {};

TEST_P(FmtMonedaPrueba, Formatea) {
    const CasoMoneda& c = GetParam();
    // Sets the configured decimal count to 3, which the -1 row reads. For example, 1234.5 becomes
    // "1,234.500".
    gCantidadDecimales = "3";
    EXPECT_EQ(FmtMoneda(c.importe, c.decimales, c.miles), c.esperado) << c.importe << " " << c.decimales;
}

// Negative decimals round to a whole number with ties to even: 1234.5 gives 1234 and 1235.5 gives
// 1236. Two decimals also tie to even: .125 gives .12 and .135 gives .14. A non-number gives zero
// with the digits asked for ("abc" gives "0.00"). The one -3 row returns its text as given.
INSTANTIATE_TEST_SUITE_P(
    Casos, FmtMonedaPrueba,
    ::testing::Values(CasoMoneda{"1234.5", 2, true, "1,234.50"}, CasoMoneda{"1234.5", -2, false, "1234"},
                      CasoMoneda{"1235.5", -2, false, "1236"}, CasoMoneda{"1234.125", 2, false, "1234.12"},
                      CasoMoneda{"1234.135", 2, false, "1234.14"},
                      CasoMoneda{"-1234567.5", 2, true, "-1,234,567.50"},
                      CasoMoneda{"1234.5", -1, true, "1,234.500"},  // the configured count
                      CasoMoneda{"1234.5", 0, true, "1,234.50"},    // the locale's currency digits
                      CasoMoneda{"12", 6, false, "12.000000"}, CasoMoneda{"abc", 2, true, "0.00"},
                      CasoMoneda{"1234.5x", -3, true, "1234.5x"}, CasoMoneda{"0.4", -2, true, "0"}));

// The same calls under German rules swap the separators. -2 still groups thousands when asked,
// giving "1.234".
TEST_F(FormatosPrueba, FmtMonedaUsaLosSeparadoresDelLugar) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(FmtMoneda("1234.5", 2, true), "1.234,50");
    EXPECT_EQ(FmtMoneda("1234.5", -2, true), "1.234");
}

// One minutes case: a time text, separate hour and minute texts, the soloTexto flag, and the
// minutes expected.
struct CasoMinutos {
    const char* texto;
    const char* horas;
    const char* minutos;
    bool soloTexto;
    double esperado;
};

class HoraAMinutosPrueba : public ::testing::TestWithParam<CasoMinutos> {};

TEST_P(HoraAMinutosPrueba, Convierte) {
    const CasoMinutos& c = GetParam();
    EXPECT_DOUBLE_EQ(HoraAMinutos(c.texto, c.horas, c.minutos, c.soloTexto), c.esperado) << c.texto;
}

// With soloTexto, "h:mm" and a bare hour count are read: "7" gives 7*60 = 420, and hours past 24
// stay ("25:10" gives 1510). Without it, an empty or blank text falls back to hours*60+minutes,
// and a non-numeric hour counts as 0 (" ", "x", "30" gives 30). A given text wins over the parts
// ("1:30" with 9, 9 gives 90). A date before the time is ignored (08:45 gives 525). Decimal hours
// are read too (1.5 gives 90).
INSTANTIATE_TEST_SUITE_P(
    Casos, HoraAMinutosPrueba,
    ::testing::Values(CasoMinutos{"1:30", "", "", true, 90}, CasoMinutos{"7", "", "", true, 420},
                      CasoMinutos{"25:10", "", "", true, 1510}, CasoMinutos{"", "2", "15", false, 135},
                      CasoMinutos{"", "0", "0", false, 0}, CasoMinutos{" ", "x", "30", false, 30},
                      CasoMinutos{"10/12/26 08:45", "", "", false, 525},
                      CasoMinutos{"1:30", "9", "9", false, 90},
                      CasoMinutos{"25:10", "", "", false, 1510},  // not a valid time
                      CasoMinutos{"1.5", "", "", false, 90}));

// The result is "hh:mm" with hours and minutes also written to the two out-parameters. Hours are
// neither capped at 24 nor kept to two digits: 6000 gives "100:00".
TEST(MinutosAHora, ConDosPuntosForzados) {
    int32_t horas = -1, mins = -1;
    EXPECT_EQ(MinutosAHora(125, horas, mins, true), "02:05");
    EXPECT_EQ(horas, 2);
    EXPECT_EQ(mins, 5);
    EXPECT_EQ(MinutosAHora(6000, horas, mins, true), "100:00");
    EXPECT_EQ(MinutosAHora(ado::Variant(89.5), horas, mins, true), "01:30");  // ties to the even minute
}

// After the session is reset there is no connection, and the separator is still ':' even with the
// last argument false: 61 gives "01:01".
TEST(MinutosAHora, SinConexionElSeparadorEsDosPuntos) {
    ReiniciaSesionParaPruebas();
    int32_t horas = 0, mins = 0;
    EXPECT_EQ(MinutosAHora(61, horas, mins, false), "01:01");
}

// Each case lists the parts SeparaTexto must produce. Every result ends with one extra empty
// element, and an empty text gives just that element.
TEST(SeparaTexto, PartesYElementoFinalVacio) {
    using V = std::vector<QString>;
    struct Caso {
        QString texto;
        QString separador;
        V partes;
    };
    for (const Caso& c :
         {Caso{"a,b,c", ",", V{"a", "b", "c", ""}}, Caso{"a,,b", ",", V{"a", "", "b", ""}},
          Caso{"", ",", V{""}}, Caso{"uno", "|", V{"uno", ""}}, Caso{"aXbxc", "x", V{"a", "b", "c", ""}}}) {
        QString texto = c.texto;
        // Starts the output with a stray element to check that earlier contents are replaced, not
        // appended to.
        V partes{"basura"};
        SeparaTexto(texto, c.separador, partes);
        EXPECT_EQ(partes, c.partes) << c.texto.toStdString();
        // The input text is used up: it comes back empty.
        EXPECT_TRUE(texto.isEmpty());
    }
}

// The search ignores case, and the start index counts as searched: "rojo" from 2 finds "ROJO" at
// 3. A start at or past the end (4, 40) finds nothing, giving -1. A negative start throws.
TEST(IndiceEnArray, BuscaSinMayusculasDesdeUnIndice) {
    const std::vector<QString> lista{"verde", "rojo", "azul", "ROJO"};
    EXPECT_EQ(IndiceEnArray(lista, "ROJO", 0), 1);
    EXPECT_EQ(IndiceEnArray(lista, "rojo", 2), 3);
    EXPECT_EQ(IndiceEnArray(lista, "rojo ", 0), -1);  // whole element, no trimming
    EXPECT_EQ(IndiceEnArray(lista, "verde", 4), -1);
    EXPECT_EQ(IndiceEnArray(lista, "verde", 40), -1);
    EXPECT_THROW(IndiceEnArray(lista, "verde", -1), plataforma::RuntimeError);
}

// Runs against a freshly reset session. An empty accumulator table makes IndiceAcumulado throw
// instead of returning -1.
TEST(IndiceAcumulado, ClaveSinCaracteresDeRellenoNiBlancos) {
    ReiniciaSesionParaPruebas();
    EXPECT_THROW(IndiceAcumulado("A"), plataforma::RuntimeError);
    // The keys carry a NUL, char 255 and blanks. The search ignores these and case, so " iva"
    // finds index 1. The inner blank of "IVA 10" still counts, so it finds index 2 and not 1.
    gAcumulados = {{"  ", "0"}, {QString("IVA") + QChar(0) + QChar(255) + " ", "21"}, {"iva 10", "5"}};
    EXPECT_EQ(IndiceAcumulado(" iva"), 1);
    EXPECT_EQ(IndiceAcumulado("IVA 10"), 2);
    EXPECT_EQ(IndiceAcumulado("otro"), -1);
    // Resets again so the table filled here does not reach later tests.
    ReiniciaSesionParaPruebas();
}

TEST(LimpiaTexto, QuitaControlesYBlancos) {
    // Control characters, char 255 and blanks are removed wherever they are, not only at the ends:
    // the NUL between "LOTE" and "1" goes too. Null gives "", and a number gives its text.
    EXPECT_EQ(LimpiaTexto(QString(" LOTE") + QChar(0) + "1\n" + QChar(255) + " "), "LOTE1");
    EXPECT_EQ(LimpiaTexto(ado::Variant::Null()), "");
    EXPECT_EQ(LimpiaTexto(12.5), "12.5");
}

}  // namespace
