// The statement builders' texts, before any database sees them.
#include "session/Sentencias.h"

#include <gtest/gtest.h>

namespace {

using Pares = std::vector<CampoValor>;
using Lista = std::vector<QString>;

// The first call appends the INSERT and then an empty entry to what the list already held, so {""}
// becomes three entries. An INSERT leaves where untouched.
TEST(ArmaSentencia, InsertSinBlancosEntreComas) {
    Pares campos{{"CAJA", "'1'"}, {"NOMBRE", "'X'"}};
    Lista sentencias{""};
    QString where;
    ArmaSentencia(campos, sentencias, "T", false, where, false);
    EXPECT_EQ(sentencias, (Lista{"", "INSERT INTO T (CAJA,NOMBRE) VALUES ('1','X')", ""}));
    EXPECT_EQ(where, "");
    // Without Conservar the pairs are one empty pair, which a second call writes as it is.
    ASSERT_EQ(campos.size(), 1u);
    EXPECT_TRUE(campos[0].Campo.isEmpty() && campos[0].Valor.isEmpty());
    // The last argument is now true, so the pairs are kept: the single empty pair is still there
    // after the call. A second INSERT and another empty entry follow the first.
    ArmaSentencia(campos, sentencias, "T", false, where, true);
    EXPECT_EQ(sentencias, (Lista{"", "INSERT INTO T (CAJA,NOMBRE) VALUES ('1','X')", "",
                                 "INSERT INTO T () VALUES ()", ""}));
    EXPECT_EQ(campos.size(), 1u);
}

// The condition gets its " WHERE " prefix on the first call only; the second call finds it there
// and leaves it as it is. Each statement is followed by an empty entry, so two calls leave four
// entries, with the statements at 0 and 2. Two blanks come before WHERE.
TEST(ArmaSentencia, UpdatePoneWhereUnaSolaVez) {
    Pares campos{{"A", "1"}, {"B", "'x'"}};
    Lista sentencias;
    QString where = "ID = 5";
    ArmaSentencia(campos, sentencias, "T", true, where, true);
    EXPECT_EQ(where, " WHERE ID = 5");
    EXPECT_EQ(sentencias[0], "UPDATE T SET A = 1,B = 'x'  WHERE ID = 5");
    ArmaSentencia(campos, sentencias, "T", true, where, true);
    EXPECT_EQ(where, " WHERE ID = 5");
    EXPECT_EQ(sentencias[2], "UPDATE T SET A = 1,B = 'x'  WHERE ID = 5");
    EXPECT_EQ(sentencias.size(), 4u);
    EXPECT_EQ(campos.size(), 2u);  // kept
}

// The column list and the values are appended to whatever text is passed. With false the pairs
// stay for reuse; with true they are emptied once written.
TEST(ArmaValores, AgregaAlTextoYVaciaConBorrar) {
    Pares campos{{"A", "1"}, {"B", "Null"}};
    QString texto = "INSERT INTO T ";
    ArmaValores(texto, campos, false);
    EXPECT_EQ(texto, "INSERT INTO T (A,B) VALUES (1,Null)");
    EXPECT_EQ(campos.size(), 2u);
    QString otro = "INSERT INTO U ";
    ArmaValores(otro, campos, true);
    EXPECT_EQ(otro, "INSERT INTO U (A,B) VALUES (1,Null)");
    EXPECT_TRUE(campos.empty());
}

// One filter case. The first flag adds an "is null" clause, and the second skips blank values.
// nombre becomes the test's name through the lambda below.
struct CasoFiltro {
    const char* nombre;
    Lista valores;
    bool incluirNulos;
    bool soloNoVacios;
    const char* esperado;
};

class ArmaFiltroPrueba : public ::testing::TestWithParam<CasoFiltro> {};

// The field is passed with its own blanks and written as given, which is why the expected texts
// show two blanks after " OR ".
TEST_P(ArmaFiltroPrueba, Arma) {
    const CasoFiltro& c = GetParam();
    EXPECT_EQ(ArmaFiltro(" idarticulo ", "=", c.valores, " OR ", "'", c.incluirNulos, c.soloNoVacios),
              c.esperado);
}

// The skip of blanks spares the first value, as in primeroBlancoSiempre. An empty list gives "1=1"
// even when nulls are asked for.
INSTANTIATE_TEST_SUITE_P(
    Casos, ArmaFiltroPrueba,
    ::testing::Values(
        CasoFiltro{"dosValores", {"A", "B"}, false, false, " idarticulo ='A' OR  idarticulo ='B'"},
        CasoFiltro{"unValor", {"A"}, false, false, " idarticulo ='A'"},
        CasoFiltro{"blancoSaltado", {"A", " ", "B"}, false, true, " idarticulo ='A' OR  idarticulo ='B'"},
        CasoFiltro{"blancoConservado", {"A", " "}, false, false, " idarticulo ='A' OR  idarticulo =' '"},
        CasoFiltro{"primeroBlancoSiempre", {"", "B"}, false, true, " idarticulo ='' OR  idarticulo ='B'"},
        CasoFiltro{"nulos", {"A"}, true, false, " idarticulo ='A' OR  idarticulo  is null "},
        // A quote inside a value stays inside its literal.
        CasoFiltro{"comillaDoblada", {"O'Brien"}, false, false, " idarticulo ='O''Brien'"},
        CasoFiltro{"listaVacia", {}, true, false, "1=1"}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(ArmaFiltro, SinComillasLosValoresVanComoEstan) {
    // With an empty quote the values go unquoted, and a null variant in the nulls position adds no
    // "is null" clause.
    EXPECT_EQ(ArmaFiltro("N", " = ", {"1", "2"}, " OR ", "", ado::Variant::Null(), false), "N = 1 OR N = 2");
}

}  // namespace
