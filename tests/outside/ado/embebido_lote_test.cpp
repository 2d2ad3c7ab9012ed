// A batch cut into statements: where the cut falls, and what stays whole.
#include "EntornoPrueba.h"
#include "outside/ado/Lexico.h"
#include "outside/ado/embedded/Lote.h"
#include "outside/ado/embedded/MotorEmbebido.h"

#include <gtest/gtest.h>
#include <QStringList>
#include <QTemporaryDir>

namespace {

using ado::Lexico;
using ado::embebido::DivideLote;
using ado::embebido::Nodo;

// Rebuilds the source text that tokens [desde, hasta) cover, from the start of the first token to
// the end of the last. simplified() then folds every run of whitespace, \r and \r\n included, into
// one blank and trims the ends. For example, tokens at inicio 0 largo 6 and inicio 10 largo 4 give
// mid(0, 14).
QString Texto(const Lexico& lex, int desde, int hasta) {
    // An empty or reversed range gives an empty string. This also keeps hasta - 1 from indexing
    // before the first token.
    if (desde >= hasta) return QString();
    const auto& a = lex.tokens[static_cast<size_t>(desde)];
    const auto& b = lex.tokens[static_cast<size_t>(hasta - 1)];
    return lex.fuente.mid(a.inicio, b.inicio + b.largo - a.inicio).toString().simplified();
}

// Declared ahead because the one-node overload below recurses into the node lists of blocks and IF
// branches.
QString Muestra(const Lexico& lex, const std::vector<Nodo>& nodos);

// A Simple node renders as its own text and a Bloque as BLOQUE{} around its entonces list. A Si
// renders its token range as the condition, then its entonces list, then SINO{} only when the else
// list is not empty.
QString Muestra(const Lexico& lex, const Nodo& n) {
    switch (n.tipo) {
        case Nodo::Tipo::Simple:
            return Texto(lex, n.desde, n.hasta);
        case Nodo::Tipo::Bloque:
            return "BLOQUE{" + Muestra(lex, n.entonces) + "}";
        case Nodo::Tipo::Si: {
            QString s = "SI(" + Texto(lex, n.desde, n.hasta) + "){" + Muestra(lex, n.entonces) + "}";
            if (!n.sino.empty()) s += "SINO{" + Muestra(lex, n.sino) + "}";
            return s;
        }
    }
    // Reached only when tipo holds a value outside the three cases handled above.
    return QString();
}

QString Muestra(const Lexico& lex, const std::vector<Nodo>& nodos) {
    QStringList partes;
    for (const Nodo& n : nodos) partes << Muestra(lex, n);
    // No batch contains the separator " ¦ ", so a cut in the wrong place shows up as a moved,
    // extra or missing separator.
    return partes.join(" ¦ ");
}

struct Caso {
    const char* nombre;
    const char* lote;
    const char* esperado;  // the statements joined by " ¦ "
};

// Lets gtest print a failing case by its name instead of as raw bytes.
void PrintTo(const Caso& c, std::ostream* os) {
    *os << c.nombre;
}

class EmbebidoLote : public ::testing::TestWithParam<Caso> {};

TEST_P(EmbebidoLote, CortaDondeEmpiezaCadaInstruccion) {
    const QString texto = QString::fromUtf8(GetParam().lote);
    Lexico lex(texto);
    // The lexer is checked first, so a fault in reading tokens is reported as such and DivideLote
    // only ever sees a batch that lexed cleanly.
    ASSERT_TRUE(lex.error.isEmpty()) << lex.error.toStdString();
    std::vector<Nodo> nodos;
    QString error;
    ASSERT_TRUE(DivideLote(lex, nodos, error)) << error.toStdString();
    // The expected text goes through fromUtf8 because the separator ¦ is not ASCII.
    EXPECT_EQ(Muestra(lex, nodos), QString::fromUtf8(GetParam().esperado));
}

// A new statement starts wherever a statement keyword begins, whether the gap is \r, \r\n, blanks
// or a semicolon; ";;" leaves no empty statement. Keywords inside parentheses, literals or
// brackets, after a dot, or inside UNION, CASE … ELSE, ON DELETE, DROP COLUMN/CONSTRAINT or DROP …
// IF EXISTS stay in their statement. IF makes a Si node and BEGIN … END a Bloque, but BEGIN TRAN
// or BEGIN TRANSACTION stays a plain statement.
const Caso kCasos[] = {
    {"retornos_solos", "INSERT INTO T VALUES (1)\rINSERT INTO T VALUES (2)",
     "INSERT INTO T VALUES (1) ¦ INSERT INTO T VALUES (2)"},
    {"lote_del_ejecutor",
     "BEGIN TRANSACTION \r\r\rINSERT INTO T VALUES (1)\rUPDATE T SET a = 2\r\nDELETE FROM T WHERE a = 3\r",
     "BEGIN TRANSACTION ¦ INSERT INTO T VALUES (1) ¦ UPDATE T SET a = 2 ¦ DELETE FROM T WHERE a = 3"},
    {"solo_blancos", "DELETE FROM T WHERE a = 1 UPDATE T SET b = 2 SELECT * FROM T",
     "DELETE FROM T WHERE a = 1 ¦ UPDATE T SET b = 2 ¦ SELECT * FROM T"},
    {"punto_y_coma", "SELECT 1; SELECT 2;;", "SELECT 1 ¦ SELECT 2"},
    {"insert_select", "INSERT INTO T (a, b) SELECT a, b FROM U WHERE c IN (SELECT c FROM V) SELECT 1",
     "INSERT INTO T (a, b) SELECT a, b FROM U WHERE c IN (SELECT c FROM V) ¦ SELECT 1"},
    {"insert_values_y_select", "INSERT INTO T VALUES (1) SELECT 2", "INSERT INTO T VALUES (1) ¦ SELECT 2"},
    {"union", "SELECT a FROM T UNION ALL SELECT a FROM U UNION SELECT b FROM V",
     "SELECT a FROM T UNION ALL SELECT a FROM U UNION SELECT b FROM V"},
    {"subconsultas", "UPDATE T SET a = (SELECT MAX(a) FROM U WHERE EXISTS (SELECT 1 FROM V)) WHERE b = 1",
     "UPDATE T SET a = (SELECT MAX(a) FROM U WHERE EXISTS (SELECT 1 FROM V)) WHERE b = 1"},
    {"claves_entre_comillas", "UPDATE T SET a = 'DELETE FROM X; SELECT' WHERE b = 'it''s' SELECT 1",
     "UPDATE T SET a = 'DELETE FROM X; SELECT' WHERE b = 'it''s' ¦ SELECT 1"},
    {"claves_entre_corchetes", "SELECT [DELETE], [SET x] FROM T", "SELECT [DELETE], [SET x] FROM T"},
    {"case_con_else", "UPDATE T SET a = CASE WHEN b = 1 THEN 2 ELSE 3 END WHERE c = 1 SELECT 1",
     "UPDATE T SET a = CASE WHEN b = 1 THEN 2 ELSE 3 END WHERE c = 1 ¦ SELECT 1"},
    {"if_exists", "IF EXISTS (SELECT * FROM T WHERE a = 1) UPDATE T SET b = 1",
     "SI(EXISTS (SELECT * FROM T WHERE a = 1)){UPDATE T SET b = 1}"},
    {"if_else_y_despues",
     "IF EXISTS (SELECT * FROM T WHERE a = 1) UPDATE T SET b = 1 ELSE INSERT INTO T (a) VALUES (1) SELECT 2",
     "SI(EXISTS (SELECT * FROM T WHERE a = 1)){UPDATE T SET b = 1}SINO{INSERT INTO T (a) VALUES (1)} ¦ "
     "SELECT 2"},
    {"if_not_exists", "IF NOT EXISTS (SELECT 1 FROM T) INSERT INTO T VALUES (1)",
     "SI(NOT EXISTS (SELECT 1 FROM T)){INSERT INTO T VALUES (1)}"},
    {"if_con_bloque", "IF EXISTS (SELECT 1 FROM T) BEGIN UPDATE T SET a = 1 DELETE FROM U END SELECT 3",
     "SI(EXISTS (SELECT 1 FROM T)){BLOQUE{UPDATE T SET a = 1 ¦ DELETE FROM U}} ¦ SELECT 3"},
    {"commit_y_despues", "COMMIT TRANSACTION SELECT 1", "COMMIT TRANSACTION ¦ SELECT 1"},
    {"transaccion_con_nombre", "BEGIN TRAN t1 UPDATE T SET a = 1 COMMIT TRAN t1",
     "BEGIN TRAN t1 ¦ UPDATE T SET a = 1 ¦ COMMIT TRAN t1"},
    {"on_delete_en_create",
     "CREATE TABLE T (a int, CONSTRAINT F FOREIGN KEY (a) REFERENCES U (a) ON DELETE CASCADE) CREATE TABLE V "
     "(b int)",
     "CREATE TABLE T (a int, CONSTRAINT F FOREIGN KEY (a) REFERENCES U (a) ON DELETE CASCADE) ¦ CREATE TABLE "
     "V (b int)"},
    {"on_delete_set_null_en_alter",
     "ALTER TABLE T ADD b int REFERENCES U (b) ON DELETE SET NULL UPDATE T SET b = 1",
     "ALTER TABLE T ADD b int REFERENCES U (b) ON DELETE SET NULL ¦ UPDATE T SET b = 1"},
    {"create_view_entera", "CREATE VIEW V AS SELECT a FROM T UNION SELECT b FROM U",
     "CREATE VIEW V AS SELECT a FROM T UNION SELECT b FROM U"},
    {"delete_sin_from", "DELETE T WHERE a = 1 DELETE U", "DELETE T WHERE a = 1 ¦ DELETE U"},
    {"set_y_update", "SET NOCOUNT ON UPDATE T SET a = 1", "SET NOCOUNT ON ¦ UPDATE T SET a = 1"},
    {"set_y_delete", "SET XACT_ABORT ON DELETE FROM T", "SET XACT_ABORT ON ¦ DELETE FROM T"},
    {"alter_drop_column", "ALTER TABLE T DROP COLUMN b UPDATE T SET a = 1",
     "ALTER TABLE T DROP COLUMN b ¦ UPDATE T SET a = 1"},
    {"alter_drop_constraint_y_drop_table", "ALTER TABLE T DROP CONSTRAINT K DROP TABLE U",
     "ALTER TABLE T DROP CONSTRAINT K ¦ DROP TABLE U"},
    {"drop_if_exists", "DROP TABLE IF EXISTS T CREATE TABLE T (a int)",
     "DROP TABLE IF EXISTS T ¦ CREATE TABLE T (a int)"},
    {"columna_calificada_con_clave", "SELECT T.[SET], U.Update FROM T, U",
     "SELECT T.[SET], U.Update FROM T, U"},
};

// The lambda names each instance after its case, so every nombre must be unique and a valid test
// name.
INSTANTIATE_TEST_SUITE_P(Casos, EmbebidoLote, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nombre); });

TEST(EmbebidoLoteMalFormado, SeRechazaConMotivo) {
    // Each of these batches lexes without error, but its structure is broken: a stray ELSE or END,
    // an IF with no statement, a BEGIN with no END, or unbalanced parentheses.
    for (const char* texto :
         {"ELSE UPDATE T SET a = 1", "IF EXISTS (SELECT 1 FROM T)", "BEGIN UPDATE T SET a = 1",
          "UPDATE T SET a = 1 END", "UPDATE T SET a = (1 DELETE FROM T", "SELECT 1) DELETE FROM T"}) {
        const QString sql = QString::fromUtf8(texto);
        Lexico lex{sql};
        std::vector<Nodo> nodos;
        QString error;
        // A refusal must also leave a reason in error, not just return false.
        EXPECT_FALSE(DivideLote(lex, nodos, error)) << texto;
        EXPECT_FALSE(error.isEmpty()) << texto;
    }
    // An unclosed literal, bracket or comment already fails in the lexer, which reports it in
    // lex.error before any cut is tried.
    for (const char* texto : {"SELECT 'sin cierre", "SELECT [sin cierre", "SELECT 1 /* sin cierre"}) {
        const QString sql = QString::fromUtf8(texto);
        Lexico lex{sql};
        EXPECT_FALSE(lex.error.isEmpty()) << texto;
    }
}

}  // namespace

// The database tool cuts a DDL text at its GO lines: GO alone on its line, not one inside a comment
// or a literal.
TEST(EmbebidoGuion, GoCortaSoloSolaEnSuLinea) {
    // QTemporaryDir deletes the folder and the database file when the test ends.
    QTemporaryDir dir;
    const QString archivo = dir.filePath("GUION.db");
    const QString texto =
        "CREATE TABLE T (A varchar(20))\r\nGO\r\n/* un comentario\nGO\n*/ INSERT INTO T VALUES ('x\nGO\ny')\n"
        "  go ;\nINSERT INTO T VALUES ('z')";
    QString error;
    ASSERT_TRUE(ado::embebido::CreaBaseDeDatos(archivo, {texto}, &error)) << error.toStdString();
    auto motor = ado::embebido::CreaMotorEmbebido(dir.path(), "GUION");
    motor->Open();
    // ORDER BY A puts 'x\nGO\ny' before 'z', which fixes the row order the checks below rely on.
    const ado::EngineResult r = motor->Execute("SELECT A FROM T ORDER BY A");
    ASSERT_FALSE(r.Failed());
    // Exactly two rows show that the GO inside the comment and the GO inside the literal cut
    // nothing, and the literal keeps its newlines and GO as they were written.
    ASSERT_EQ(r.Sets.front().Rows.size(), 2u);
    EXPECT_EQ(r.Sets.front().Rows[0][0].ToText(), "x\nGO\ny");
    EXPECT_EQ(r.Sets.front().Rows[1][0].ToText(), "z");
}
