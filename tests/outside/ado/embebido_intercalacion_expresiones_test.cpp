// A text column's collation kept through the expressions the program wraps it in, as the server
// keeps it: LTRIM(RTRIM(lote)), ISNULL, CASE, a join of texts and the derived columns of subqueries
// and views compare, group, join and sort without regard to case (and trailing blanks), in every
// construct the program writes. One lot written three ways ('C1', 'c1', 'C1   ') is one group.
#include "embebido_prueba.h"

namespace {

struct Caso {
    const char* nombre;
    const char* sql;
    const char* esperado;  // rows as prueba::Filas shows them
};

void PrintTo(const Caso& c, std::ostream* os) {
    *os << c.nombre;
}

class EmbebidoIntercalacionExpresiones : public prueba::MotorEmbebidoPrueba,
                                         public ::testing::WithParamInterface<Caso> {
  protected:
    void SetUp() override {
        MotorEmbebidoPrueba::SetUp();
        // Lots right-aligned as the programs keep them, and as others write them.
        Bien(
            "CREATE TABLE dbo.MV_LOTES (Id int IDENTITY(1,1) NOT NULL, Lote varchar(25) NULL, Cantidad "
            "decimal(18,4) NOT NULL, CONSTRAINT PK_MV_LOTES PRIMARY KEY CLUSTERED (Id))");
        Bien(
            "INSERT INTO MV_LOTES (Lote, Cantidad) VALUES ('                       C1', 2)\r"
            "INSERT INTO MV_LOTES (Lote, Cantidad) VALUES ('                       c1', 1)\r"
            "INSERT INTO MV_LOTES (Lote, Cantidad) VALUES ('C1   ', 4)\r"
            "INSERT INTO MV_LOTES (Lote, Cantidad) VALUES ('                       C2', 8)\r"
            "INSERT INTO MV_LOTES (Lote, Cantidad) VALUES (NULL, 16)");
        Bien(
            "CREATE VIEW dbo.V_LOTES AS SELECT LTRIM(RTRIM(ISNULL(Lote, ''))) AS LOTE, Cantidad FROM "
            "dbo.MV_LOTES");
        Bien(
            "CREATE VIEW dbo.V_SALDOS_LOTES AS SELECT LTRIM(RTRIM(ISNULL(Lote, ''))) AS LOTE, SUM(Cantidad) "
            "AS CANTIDAD FROM dbo.MV_LOTES GROUP BY LTRIM(RTRIM(ISNULL(Lote, '')))");
    }
};

TEST_P(EmbebidoIntercalacionExpresiones, UnLoteEsUnGrupoEnCualquierLetra) {
    const Caso& c = GetParam();
    EXPECT_EQ(Lee(QString::fromUtf8(c.sql)), QString::fromUtf8(c.esperado));
}

const Caso kCasos[] = {
    {"igual_entre_funciones",
     "SELECT SUM(B.Cantidad) FROM MV_LOTES A INNER JOIN MV_LOTES B ON LTRIM(RTRIM(A.Lote)) = "
     "LTRIM(RTRIM(B.Lote)) WHERE A.Id = 2",
     "7"},
    {"distinto_entre_funciones",
     "SELECT SUM(B.Cantidad) FROM MV_LOTES A, MV_LOTES B WHERE A.Id = 1 AND LTRIM(RTRIM(A.Lote)) <> "
     "LTRIM(RTRIM(B.Lote))",
     "8"},
    {"in_con_lista", "SELECT SUM(Cantidad) FROM MV_LOTES WHERE LTRIM(RTRIM(Lote)) IN ('c1', 'x')", "7"},
    {"not_in_con_lista", "SELECT SUM(Cantidad) FROM MV_LOTES WHERE LTRIM(RTRIM(Lote)) NOT IN ('c1')", "8"},
    {"in_con_subconsulta",
     "SELECT SUM(Cantidad) FROM MV_LOTES WHERE LTRIM(Lote) IN (SELECT LTRIM(RTRIM(Lote)) FROM MV_LOTES "
     "WHERE Id = 2)",
     "7"},
    {"isnull_comparado_con_isnull",
     "SELECT SUM(B.Cantidad) FROM MV_LOTES A, MV_LOTES B WHERE A.Id = 3 AND ISNULL(LTRIM(B.Lote), '') = "
     "ISNULL(LTRIM(A.Lote), '')",
     "7"},
    {"group_by",
     "SELECT SUM(Cantidad) FROM MV_LOTES GROUP BY LTRIM(RTRIM(ISNULL(Lote, ''))) ORDER BY 1", "7;8;16"},
    {"distinct",
     "SELECT COUNT(*) FROM (SELECT DISTINCT LTRIM(RTRIM(Lote)) AS LOTE FROM MV_LOTES WHERE Lote IS NOT "
     "NULL) D",
     "2"},
    {"count_distinct", "SELECT COUNT(DISTINCT LTRIM(RTRIM(Lote))) FROM MV_LOTES", "2"},
    {"columna_derivada_unida",
     "SELECT SUM(A.Cantidad) FROM MV_LOTES A INNER JOIN (SELECT DISTINCT LTRIM(RTRIM(Lote)) AS LOTE FROM "
     "MV_LOTES WHERE Id = 2) K ON K.LOTE = LTRIM(RTRIM(A.Lote))",
     "7"},
    // A list of literals joined to a grouped reading, as the save's re-read is written.
    {"literal_derivado_unido_a_agrupado",
     "SELECT R.N, S.CANTIDAD FROM (SELECT 0 AS N, 'c1' AS NROLOTE UNION ALL SELECT 1 AS N, 'C2' AS "
     "NROLOTE) R LEFT JOIN (SELECT LTRIM(RTRIM(ISNULL(Lote, ''))) AS NROLOTE, SUM(Cantidad) AS CANTIDAD "
     "FROM MV_LOTES GROUP BY LTRIM(RTRIM(ISNULL(Lote, '')))) S ON S.NROLOTE = R.NROLOTE ORDER BY R.N",
     "0|7;1|8"},
    {"group_by_de_columna_derivada",
     "SELECT SUM(D.Cantidad) FROM (SELECT LTRIM(RTRIM(Lote)) AS LOTE, Cantidad FROM MV_LOTES WHERE Lote IS "
     "NOT NULL) D GROUP BY D.LOTE ORDER BY 1",
     "7;8"},
    {"order_by", "SELECT LTRIM(Lote) FROM MV_LOTES WHERE Id IN (2, 4) ORDER BY LTRIM(Lote)", "c1;C2"},
    {"case_end", "SELECT COUNT(DISTINCT CASE WHEN Cantidad > 0 THEN Lote ELSE NULL END) FROM MV_LOTES", "3"},
    {"textos_sumados", "SELECT COUNT(DISTINCT Lote + '-') FROM MV_LOTES WHERE Id IN (1, 2, 4)", "2"},
    {"vista_agrupada", "SELECT CANTIDAD FROM V_SALDOS_LOTES WHERE LOTE = 'c1'", "7"},
    {"vista_agrupada_unida_a_si_misma",
     "SELECT COUNT(*) FROM V_SALDOS_LOTES A INNER JOIN V_SALDOS_LOTES B ON A.LOTE = B.LOTE", "3"},
    {"vista_agrupada_de_nuevo", "SELECT SUM(Cantidad) FROM V_LOTES GROUP BY LOTE ORDER BY 1", "7;8;16"},
    {"vista_distinct", "SELECT COUNT(*) FROM (SELECT DISTINCT LOTE FROM V_LOTES) D", "3"},
    // What is no text keeps its own order and sums.
    {"numeros_siguen_siendo_numeros",
     "SELECT ISNULL(Cantidad, 0) FROM MV_LOTES ORDER BY ISNULL(Cantidad, 0) DESC", "16;8;4;2;1"},
    {"suma_y_cast", "SELECT ISNULL(SUM(Cantidad), 0) + 1, CAST('5' AS int) + 1, MAX(Id) FROM MV_LOTES",
     "32|6|5"},
    // Accents still count; leading blanks still count.
    {"acentos_y_blancos_iniciales",
     "SELECT COUNT(*) FROM MV_LOTES WHERE LTRIM('ñandú') = UPPER('ÑANDÚ') AND RTRIM('  a') <> "
     "LTRIM('  A') AND LTRIM('a') <> RTRIM('á')",
     "5"},
};

INSTANTIATE_TEST_SUITE_P(Casos, EmbebidoIntercalacionExpresiones, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nombre); });

// The balance views of the shared schema: another program's "c1" and the program's "C1" of one order
// in one deposit are one group.
TEST_F(EmbebidoIntercalacionExpresiones, LasVistasDeSaldosAgrupanLotesEnCualquierLetra) {
    const QString fila = QStringLiteral(
        "INSERT INTO V_MV_STOCK (TC, IdComprobante, IdComplemento, Secuencia, IdDeposito, IdArticulo, "
        "NroLote, IdUnidad, Cantidad, CantidadUD, IdUnidadBase, CuentaProveedor, Tc_Origen, "
        "IdComprobante_Origen) VALUES ('  RC', '%1', 1, 1, ' 901', '                      121', '%2', '  CJ', "
        "%3, %4, '  UN', '2001', '  OC', '000100000901X')");
    Bien(fila.arg("000100000901R", "                       C1", "2", "24") + "\r" +
         fila.arg("000100000902R", "                       c1", "1", "12") + "\r" +
         fila.arg("000100000903R", "                       C1  ", "-1", "-12"));
    EXPECT_EQ(Lee("SELECT LTRIM(NROLOTE), CANTIDAD, CANTIDADUD FROM STK_ARTICULOS_DEPOSITOS_OC WHERE "
                  "IDDEPOSITO = ' 901'")
                  .toUpper(),
              "C1|2|24");
    EXPECT_EQ(Lee("SELECT COUNT(*), SUM(CANTIDAD) FROM STK_SERIES_Y_LOTES WHERE IdDeposito = ' 901'"), "1|2");
    EXPECT_EQ(Lee("SELECT LTRIM(RTRIM(ISNULL(NroLote, ''))), SUM(Cantidad) FROM V_MV_STOCK WHERE IdDeposito "
                  "= ' 901' GROUP BY LTRIM(RTRIM(ISNULL(NroLote, '')))")
                  .toUpper(),
              "C1|2");
}

}  // namespace
