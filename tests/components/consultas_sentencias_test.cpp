// The lookups' SQL text without windows: statement or table, the row limit, the condition, the
// LIKE literal of typed text and the conditions the server search adds.
#include "EntornoPrueba.h"
#include "components/SentenciasConsulta.h"

namespace {

using namespace consultas;

// The text counts as a statement only when SELECT stands as a whole word, in any case, after
// spaces, a ';' or a tab. Inside a name such as V_SELECCION, VT_SELECT or SELECTOS it does not.
TEST(SentenciasConsulta, SentenciaEsLaPalabraSelectEntera) {
    const std::pair<const char*, bool> casos[] = {
        {"SELECT * FROM V_TA_DEPOSITO", true},
        {"  select a from b", true},
        {"x;Select\ta", true},
        {"V_SELECCION", false},
        {"VT_SELECT", false},
        {"SELECTOS", false},
    };
    for (const auto& [texto, es] : casos) EXPECT_EQ(EsSentencia(texto), es) << texto;
}

// A leading number is read after any spaces, and trailing text is ignored. The halves shown round
// to even, so "2.5" gives 2 and "3.5" gives 4. Empty or non-numeric text, zero, negatives and
// "0.4", which rounds to 0, all fall back to 1000.
TEST(SentenciasConsulta, LimiteDeFilas) {
    const std::pair<const char*, long> casos[] = {{"", 1000},   {" ", 1000},    {"0", 1000}, {"abc", 1000},
                                                  {"250", 250}, {" 250x", 250}, {"2.5", 2},  {"3.5", 4},
                                                  {"-5", 1000}, {"0.4", 1000}};
    for (const auto& [texto, n] : casos) EXPECT_EQ(LimiteDeFilas(texto), n) << texto;
}

// Only "A = 1" is wrapped in spaces and parentheses. A condition already in parentheses, a single
// word with or without spaces around it, and empty text come back as given.
TEST(SentenciasConsulta, CondicionEntreParentesis) {
    EXPECT_EQ(EnvuelveCondicion("A = 1"), " (A = 1) ");
    EXPECT_EQ(EnvuelveCondicion("(A = 1)"), "(A = 1)");
    EXPECT_EQ(EnvuelveCondicion("A"), "A");
    EXPECT_EQ(EnvuelveCondicion(" A "), " A ");
    EXPECT_EQ(EnvuelveCondicion(""), "");
}

// The separator becomes %, and a trailing % is always added; true adds a leading % as well. Quotes
// are doubled. %, _ and [ are put inside brackets so they match literally, while ] is left as it
// is. Empty text with true gives '%%'.
TEST(SentenciasConsulta, LiteralLikeDeLoTipeado) {
    EXPECT_EQ(LiteralLike("tor ni", true, " "), "'%tor%ni%'");
    EXPECT_EQ(LiteralLike("tor*ni", false, "*"), "'tor%ni%'");
    EXPECT_EQ(LiteralLike("O'Brien", true), "'%O''Brien%'");
    EXPECT_EQ(LiteralLike("50%_[x]", false), "'50[%][_][[]x]%'");
    EXPECT_EQ(LiteralLike("", true), "'%%'");
}

// The search goes in as " where" when the statement has no WHERE and " and" when it does. It is
// placed before the tail that starts at the first of GROUP BY or ORDER BY, or at the end when
// there is neither. ORDERS inside a name does not count as ORDER BY.
TEST(SentenciasConsulta, BusquedaEnElServidor) {
    struct Caso {
        const char* sql;
        const char* campo;
        const char* texto;
        bool like;
        const char* esperado;
    };
    const Caso casos[] = {
        {"SELECT TOP 10 DESCRIPCION FROM T ORDER BY DESCRIPCION ", "DESCRIPCION", "tor ni", true,
         "SELECT TOP 10 DESCRIPCION FROM T  where DESCRIPCION like '%tor%ni%' ORDER BY DESCRIPCION "},
        {"SELECT TOP 10 DESCRIPCION FROM T ORDER BY DESCRIPCION ", "DESCRIPCION", "tor*ni", false,
         "SELECT TOP 10 DESCRIPCION FROM T  where DESCRIPCION like 'tor%ni%' ORDER BY DESCRIPCION "},
        // A second search joins the first before the same tail.
        {"SELECT A FROM T  where A like 'x%' ORDER BY A ", "B", "y", false,
         "SELECT A FROM T  where A like 'x%'  and B like 'y%' ORDER BY A "},
        // "order" inside a name, no ORDER BY: the condition goes at the end.
        {"SELECT * FROM V_ORDENES_ORDERS ", "A", "x", false,
         "SELECT * FROM V_ORDENES_ORDERS  where A like 'x%' "},
        // GROUP BY: the tail runs from it, ORDER BY included.
        {"SELECT A, COUNT(*) FROM T GROUP BY A ORDER BY A ", "A", "x", false,
         "SELECT A, COUNT(*) FROM T  where A like 'x%' GROUP BY A ORDER BY A "},
        // Article statements with qualified columns qualify the searched one.
        {"SELECT v_ma_articulos.IDARTICULO FROM v_ma_articulos ", "IDARTICULO", "7", false,
         "SELECT v_ma_articulos.IDARTICULO FROM v_ma_articulos  where v_ma_articulos.IDARTICULO like '7%' "},
        {"SELECT A FROM T WHERE B = 1 ", "A", "it's", true,
         "SELECT A FROM T WHERE B = 1  and A like '%it''s%' "},
    };
    for (const Caso& c : casos) {
        const BusquedaServidor b = AgregaBusqueda(c.sql, c.campo, c.texto, c.like);
        EXPECT_EQ(b.SQL, c.esperado) << c.sql;
    }
    // TextoBusqueda keeps the pattern actually searched: with false the "*" separator becomes %,
    // and with true the text is kept as typed.
    EXPECT_EQ(AgregaBusqueda("SELECT A FROM T", "A", "tor*ni", false).TextoBusqueda, "tor%ni");
    EXPECT_EQ(AgregaBusqueda("SELECT A FROM T", "A", "tor*ni", true).TextoBusqueda, "tor*ni");
}

// The table name is the word after FROM, with its case kept; a statement without FROM gives "".
TEST(SentenciasConsulta, NombreDeLaTabla) {
    EXPECT_EQ(
        NombreTablaDe(
            "SELECT TOP 1000 Descripcion,IdDeposito FROM V_TA_DEPOSITO  with(nolock)  ORDER BY Descripcion "),
        "V_TA_DEPOSITO");
    EXPECT_EQ(NombreTablaDe("select a from vt_clientes where x = 1 "), "vt_clientes");
    EXPECT_EQ(NombreTablaDe("SELECT A FROM T "), "T");
    EXPECT_EQ(NombreTablaDe("SELECT 1 "), "");
}

}  // namespace
