// The size, colour and sex lists of a detail line's size breakdown.
#include "session/Talles.h"
#include "SesionPrueba.h"

namespace {

using Lista = std::vector<QString>;

// One breakdown case: the text and the three lists it must give, with nombre as the test's name.
struct CasoTalles {
    const char* nombre;
    const char* texto;
    Lista talles;
    Lista colores;
    Lista sexos;
};

class ListasDeTalles : public prueba::SesionPrueba, public ::testing::WithParamInterface<CasoTalles> {};

TEST_P(ListasDeTalles, DeLaCadena) {
    const CasoTalles& c = GetParam();
    // The lists start filled to show that the call replaces their contents. Every result ends with
    // one empty entry.
    Lista talles{"x", "y"}, colores{"x"}, sexos;
    ExtraeTalles_colores_sexo(c.texto, "-", talles, colores, sexos);
    EXPECT_EQ(talles, c.talles);
    EXPECT_EQ(colores, c.colores);
    EXPECT_EQ(sexos, c.sexos);
}

// Entries lie between bars, and a trailing bar closes the last one. A text without any bar gives
// only the final empty entry, as an empty text or a lone bar does.
INSTANTIATE_TEST_SUITE_P(
    Casos, ListasDeTalles,
    ::testing::Values(
        CasoTalles{
            "DosEntradas", "|38-ROJO-H|40-AZUL-M|", {"38", "40", ""}, {"ROJO", "AZUL", ""}, {"H", "M", ""}},
        CasoTalles{"SinBarraInicial", " 38-ROJO-H| ", {"38", ""}, {"ROJO", ""}, {"H", ""}},
        // Only the first separator counts; only the whole entry is trimmed.
        CasoTalles{"SeparadoresDeMas", "|38-AZUL-MARINO-H|", {"38", ""}, {"AZUL", ""}, {"MARINO-H", ""}},
        CasoTalles{
            "BlancosAlrededorDeLosSeparadores", "| 38 - ROJO - H |", {"38 ", ""}, {" ROJO ", ""}, {" H", ""}},
        CasoTalles{"Vacia", "", {""}, {""}, {""}}, CasoTalles{"BarraSola", "|", {""}, {""}, {""}},
        CasoTalles{"SinBarras", "38-ROJO-H", {""}, {""}, {""}}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST(TallesSeparador, SeBuscaSinDistinguirMayusculas) {
    Lista t, c, s;
    // The separator "x" also matches the "X" before H.
    ExtraeTalles_colores_sexo("|38xROJOXH|", "x", t, c, s);
    EXPECT_EQ(t, (Lista{"38", ""}));
    EXPECT_EQ(c, (Lista{"ROJO", ""}));
    EXPECT_EQ(s, (Lista{"H", ""}));
}

class TallesMalFormados : public prueba::SesionPrueba {};

// A malformed entry is told to the operator; Ignore goes on with the rest, the lists parallel.
TEST_F(TallesMalFormados, IgnorarSigueConLasDemas) {
    Operador().EsperaMensajeQueContiene("entrada '42'", operador::vbIgnore);    // not closed by "|"
    Operador().EsperaMensajeQueContiene("entrada 'ROJO'", operador::vbIgnore);  // no sex
    Lista t, c, s;
    // The entry "38-ROJO" has no sex and gets an empty one, while "42" is never closed. After
    // Ignore, each list still holds one entry per size.
    ExtraeTalles_colores_sexo("|38-ROJO|40-AZUL-M|42", "-", t, c, s);
    EXPECT_EQ(t, (Lista{"38", "40", ""}));
    EXPECT_EQ(c, (Lista{"ROJO", "AZUL", ""}));
    EXPECT_EQ(s, (Lista{"", "M", ""}));
    EXPECT_TRUE(Operador().Vistos()[0].titulo.contains("ExtraeTalles_colores_sexo%"));
}

TEST_F(TallesMalFormados, AbandonarDejaLoHecho) {
    Operador().EsperaMensajeQueContiene("entrada '38'", operador::vbAbort);
    Lista t, c, s;
    // After Abort the lists are left as they stand: three sizes and colours, but a single sex
    // entry.
    ExtraeTalles_colores_sexo("|40-AZUL-M|38|", "-", t, c, s);
    EXPECT_EQ(t, (Lista{"40", "38", ""}));
    EXPECT_EQ(c, (Lista{"AZUL-M", "", ""}));
    EXPECT_EQ(s, (Lista{""}));
}

}  // namespace
