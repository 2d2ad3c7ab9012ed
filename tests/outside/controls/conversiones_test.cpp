// The number a cell's text holds, in the locales the program meets.
#include "outside/controls/Conversiones.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <cstring>

namespace {

class NumeroDeCelda : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override { QLocale::setDefault(QLocale(QString::fromLatin1(GetParam()))); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

bool MismoDoble(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// A number written with a point reads the same whatever the locale, to the nearest double.
TEST_P(NumeroDeCelda, ConPuntoEsElMismoEnCadaIdioma) {
    for (const char* texto : {"100.5", "1.234", "-12.3456", " 7 ", "0.1", "2.675", "123456789012.345",
                              "1234567890123.4567", "007", "-0.05"}) {
        const std::optional<double> v = controles::NumeroDeTexto(QString::fromLatin1(texto));
        ASSERT_TRUE(v.has_value()) << texto;
        EXPECT_TRUE(MismoDoble(*v, QLocale::c().toDouble(QString::fromLatin1(texto).trimmed())))
            << texto << " " << *v;
    }
    for (const char* texto : {"", "  ", "abc", "1.2.3", "-", "12a"})
        EXPECT_FALSE(controles::NumeroDeTexto(QString::fromLatin1(texto)).has_value()) << texto;
}

INSTANTIATE_TEST_SUITE_P(Idiomas, NumeroDeCelda, ::testing::Values("C", "es_AR", "de_DE", "en_US"));

// The locale's own decimal comma, where it has one.
TEST(NumeroDeCeldaComa, LaComaDelIdiomaEsDecimal) {
    QLocale::setDefault(QLocale(QStringLiteral("es_AR")));
    EXPECT_EQ(controles::NumeroDeTexto(QStringLiteral("1,5")), 1.5);
    QLocale::setDefault(QLocale::c());
    EXPECT_FALSE(controles::NumeroDeTexto(QStringLiteral("1,5")).has_value());
}

}  // namespace
