// The program's SQL Server text run on the embedded engine: each row is a text as the program
// writes it and the rows it must leave or return on a small fixture table.
#include "embebido_prueba.h"

namespace {

struct Caso {
    const char* nombre;
    const char* sql;       // the text under test
    const char* despues;   // run after it, when not empty (COMMIT, ROLLBACK)
    const char* consulta;  // what reads the outcome; empty: the first result of `sql`
    const char* esperado;  // rows as prueba::Filas shows them
};

void PrintTo(const Caso& c, std::ostream* os) {
    *os << c.nombre;
}

using prueba::ConTablaPrueba;

class EmbebidoTraduccion : public ConTablaPrueba, public ::testing::WithParamInterface<Caso> {};

TEST_P(EmbebidoTraduccion, DejaLoQueElServidorDejaria) {
    const Caso& c = GetParam();
    ado::EngineResult r = Ejecuta(QString::fromUtf8(c.sql));
    ASSERT_FALSE(r.Failed()) << prueba::Errores(r).toStdString();
    if (*c.despues) Bien(QString::fromUtf8(c.despues));
    const QString obtenido = *c.consulta ? Lee(QString::fromUtf8(c.consulta))
                                         : (r.Sets.empty() ? QString() : prueba::Filas(r.Sets[0]));
    EXPECT_EQ(obtenido, QString::fromUtf8(c.esperado));
}

const Caso kCasos[] = {
    // Table hints, in any spelling and spacing.
    {"nolock_pegado", "SELECT Codigo FROM MV_PRUEBA with(nolock) WHERE Id = 1", "", "", "A"},
    {"nolock_con_blancos", "SELECT Codigo FROM MV_PRUEBA  WITH ( NOLOCK )  WHERE Id = 2", "", "", "B"},
    {"nolock_alias_y_join",
     "SELECT p.Codigo FROM MV_PRUEBA p With(NoLock) INNER JOIN TA_USUARIOS u WITH(NOLOCK) ON u.Nombre = 'sa' "
     "WHERE p.Id = 1",
     "", "", "A"},
    {"nolock_forma_antigua", "SELECT Codigo FROM MV_PRUEBA (nolock) WHERE Id = 1", "", "", "A"},
    {"nolock_con_otras", "SELECT Codigo FROM MV_PRUEBA WITH (NOLOCK, ROWLOCK) WHERE Id = 1", "", "", "A"},
    {"nolock_en_update", "UPDATE MV_PRUEBA WITH (ROWLOCK) SET Texto = 'x' WHERE Id = 2", "",
     "SELECT Texto FROM MV_PRUEBA WHERE Id = 2", "x"},
    // TOP n.
    {"top_al_comienzo", "SELECT TOP 1 Codigo FROM MV_PRUEBA ORDER BY Id DESC", "", "", "   C"},
    {"top_entre_parentesis", "SELECT TOP (2) Codigo FROM MV_PRUEBA ORDER BY Id", "", "", "A;B"},
    {"top_en_subconsulta",
     "SELECT Codigo FROM MV_PRUEBA WHERE Id = (SELECT TOP 1 Id FROM MV_PRUEBA ORDER BY Importe DESC)", "", "",
     "A"},
    {"top_en_subconsulta_in",
     "SELECT Codigo FROM MV_PRUEBA WHERE Id IN (SELECT TOP 2 Id FROM MV_PRUEBA ORDER BY Id DESC) ORDER BY Id",
     "", "", "B;   C"},
    {"top_100_percent", "SELECT TOP 100 PERCENT Codigo FROM MV_PRUEBA ORDER BY Id", "", "", "A;B;   C"},
    {"top_con_distinct",
     "SELECT DISTINCT TOP 1 Activo FROM MV_PRUEBA WHERE Activo IS NOT NULL ORDER BY Activo", "", "", "False"},
    {"top_con_dos_blancos", "select  top 1 * from MV_PRUEBA  with(nolock) ", "", "",
     "1|A|10|01/12/2026|uno|12.5|True"},
    // Functions.
    {"isnull", "SELECT ISNULL(Texto, 'nada') FROM MV_PRUEBA WHERE Id = 2", "", "", "nada"},
    {"isnull_con_blanco", "SELECT ISNULL (Texto, '-') FROM MV_PRUEBA WHERE Id = 1", "", "", "uno"},
    {"len_sin_blancos_finales",
     "SELECT LEN('ab  '), LEN('  ab'), LEN(Codigo), LEN(Texto) FROM MV_PRUEBA WHERE Id = 3", "", "",
     "2|4|4|5"},
    {"upper_y_lower_con_acentos", "SELECT UPPER(Texto), LOWER('ÑANDÚ') FROM MV_PRUEBA WHERE Id = 3", "", "",
     "ÑANDÚ|ñandú"},
    {"left_right_charindex",
     "SELECT LEFT(Texto, 3), RIGHT(Texto, 2), CHARINDEX('DÚ', Texto) FROM MV_PRUEBA WHERE Id = 3", "", "",
     "Ñan|dú|4"},
    // CHARINDEX without regard to case, by characters; UPPER and LOWER of codes and of other letters.
    {"charindex_sin_mayusculas",
     "SELECT CHARINDEX('b', 'ABCB'), CHARINDEX('CB', 'abcb'), CHARINDEX('b', 'ABCB', 3), "
     "CHARINDEX('b', 'ABC', 9), CHARINDEX('', 'ABC'), CHARINDEX('x', 'ABC'), CHARINDEX('1', 12341)",
     "", "", "2|3|4|0|0|0|1"},
    {"charindex_de_letras_que_pliegan",
     "SELECT CHARINDEX('\u212A', 'OK'), CHARINDEX('\u00FF', 'L1'), CHARINDEX('\u00FF', 'L1\u0178S'), "
     "CHARINDEX('\u0178', 'L\u00FFS'), CHARINDEX('S', 'Ñ\u00FFs')",
     "", "", "2|0|3|2|3"},
    {"upper_lower_de_codigos", "SELECT UPPER(' un'), LOWER('KG '), UPPER('UN'), UPPER(12), LOWER('Año')", "",
     "", " UN|kg |UN|12|año"},
    {"getdate_del_reloj", "SELECT GETDATE()", "", "", "10/12/2026 15:04:09"},
    {"ltrim_rtrim_sin_mayusculas", "SELECT Id FROM MV_PRUEBA WHERE LTRIM(RTRIM(Codigo)) ='c' ", "", "", "3"},
    // Owner and brackets.
    {"dbo", "SELECT Codigo FROM dbo.MV_PRUEBA WHERE dbo.MV_PRUEBA.Id = 1", "", "", "A"},
    {"dbo_entre_corchetes", "SELECT [Codigo] FROM [dbo].[MV_PRUEBA] WHERE [Id] = 1", "", "", "A"},
    {"nombre_con_blanco", "SELECT [NUMERO ASIENTO] FROM [MV_PRUEBA] WHERE [Codigo] = 'B'", "", "", "20"},
    // DELETE without FROM.
    {"delete_sin_from", "DELETE MV_PRUEBA WHERE Codigo = 'B'", "", "SELECT Codigo FROM MV_PRUEBA ORDER BY Id",
     "A;   C"},
    {"delete_dbo_sin_from", "DELETE dbo.MV_PRUEBA WHERE Id > 1", "", "SELECT Codigo FROM MV_PRUEBA", "A"},
    // IF EXISTS.
    {"if_exists_update",
     "IF EXISTS (SELECT * FROM MV_PRUEBA WHERE Codigo = 'A') UPDATE MV_PRUEBA SET Texto = 'hay' WHERE Codigo "
     "= 'A'",
     "", "SELECT Texto FROM MV_PRUEBA WHERE Id = 1", "hay"},
    {"if_exists_falso",
     "IF EXISTS (SELECT * FROM MV_PRUEBA WHERE Codigo = 'Z') UPDATE MV_PRUEBA SET Texto = 'hay'", "",
     "SELECT COUNT(*) FROM MV_PRUEBA WHERE Texto = 'hay'", "0"},
    {"if_not_exists_else_dos_veces",
     "IF NOT EXISTS (SELECT 1 FROM MV_PRUEBA WHERE Codigo = 'D') INSERT INTO MV_PRUEBA (Codigo) VALUES ('D') "
     "ELSE UPDATE MV_PRUEBA SET Texto = 'ya' WHERE Codigo = 'D'\r"
     "IF NOT EXISTS (SELECT 1 FROM MV_PRUEBA WHERE Codigo = 'D') INSERT INTO MV_PRUEBA (Codigo) VALUES ('D') "
     "ELSE UPDATE MV_PRUEBA SET Texto = 'ya' WHERE Codigo = 'D'",
     "", "SELECT Codigo, Texto FROM MV_PRUEBA WHERE Codigo = 'D'", "D|ya"},
    {"if_con_bloque",
     "IF EXISTS (SELECT 1 FROM MV_PRUEBA) BEGIN UPDATE MV_PRUEBA SET Texto = 'b' WHERE Id = 1 "
     "DELETE FROM MV_PRUEBA WHERE Id = 2 END",
     "", "SELECT Texto FROM MV_PRUEBA ORDER BY Id", "b;Ñandú"},
    // Batches as the batch runner builds them, then COMMIT or ROLLBACK as a command of its own.
    {"lote_confirmado",
     "BEGIN TRANSACTION \r\r\rINSERT INTO MV_PRUEBA (Codigo) VALUES ('E')\rUPDATE MV_PRUEBA SET Texto = 'e' "
     "WHERE "
     "Codigo = 'E'\r\nDELETE FROM MV_PRUEBA WHERE Codigo = 'A'\r",
     "COMMIT TRANSACTION", "SELECT Codigo, Texto FROM MV_PRUEBA ORDER BY Id", "B|NULL;   C|Ñandú;E|e"},
    {"lote_deshecho",
     "BEGIN TRANSACTION \r\r\rINSERT INTO MV_PRUEBA (Codigo) VALUES ('E')\rUPDATE MV_PRUEBA SET Texto = 'e' "
     "WHERE "
     "Codigo = 'E'\r\nDELETE FROM MV_PRUEBA WHERE Codigo = 'A'\r",
     "ROLLBACK TRANSACTION", "SELECT Codigo, Texto FROM MV_PRUEBA ORDER BY Id", "A|uno;B|NULL;   C|Ñandú"},
    {"lote_con_punto_y_coma_y_comentarios",
     "UPDATE MV_PRUEBA SET Texto = 'p' WHERE Id = 1; -- primero\r\n/* segundo */ UPDATE MV_PRUEBA SET Texto "
     "= 'q' "
     "WHERE Id = 2;",
     "", "SELECT Texto FROM MV_PRUEBA WHERE Id < 3 ORDER BY Id", "p;q"},
    {"set_antes_de_la_consulta",
     "SET NOCOUNT ON\rSET DATEFORMAT dmy\rSELECT Codigo FROM MV_PRUEBA WHERE Id = 1", "", "", "A"},
    {"insert_select", "INSERT INTO MV_PRUEBA (Codigo, Texto) SELECT 'K', Texto FROM MV_PRUEBA WHERE Id = 1",
     "", "SELECT Texto FROM MV_PRUEBA WHERE Codigo = 'K'", "uno"},
    {"union", "SELECT Codigo FROM MV_PRUEBA WHERE Id = 1 UNION SELECT Codigo FROM MV_PRUEBA WHERE Id = 2", "",
     "", "A;B"},
    {"order_by_posicion", "SELECT Codigo, Id FROM MV_PRUEBA ORDER BY 2 DESC", "", "", "   C|3;B|2;A|1"},
    {"comillas_dobladas_y_claves_en_texto", "UPDATE MV_PRUEBA SET Texto = 'it''s DELETE' WHERE Id = 1", "",
     "SELECT Texto FROM MV_PRUEBA WHERE Id = 1", "it's DELETE"},
    {"literal_n", "SELECT Codigo FROM MV_PRUEBA WHERE Texto = N'uno'", "", "", "A"},
    {"identity_del_insert",
     "INSERT INTO MV_PRUEBA (Codigo) VALUES ('J')\rSELECT @@IDENTITY, SCOPE_IDENTITY()", "", "", "4|4"},
    // Dates into a datetime column, read back as dates.
    {"fecha_dd_mm_yy", "INSERT INTO MV_PRUEBA (Codigo, Fecha) VALUES ('F', '31/12/49')", "",
     "SELECT Fecha FROM MV_PRUEBA WHERE Codigo = 'F'", "31/12/2049"},
    {"fecha_anio_50_es_1950", "INSERT INTO MV_PRUEBA (Codigo, Fecha) VALUES ('F', '1/1/50')", "",
     "SELECT Fecha FROM MV_PRUEBA WHERE Codigo = 'F'", "01/01/1950"},
    {"fecha_dd_mm_yyyy", "INSERT INTO MV_PRUEBA (Codigo, Fecha) VALUES ('F', '15/03/2027')", "",
     "SELECT Fecha FROM MV_PRUEBA WHERE Codigo = 'F'", "15/03/2027"},
    {"fecha_con_hora", "INSERT INTO MV_PRUEBA (Codigo, Fecha) VALUES ('F', '10/12/26 15:04')", "",
     "SELECT Fecha FROM MV_PRUEBA WHERE Codigo = 'F'", "10/12/2026 15:04:00"},
    {"fecha_sin_lista_de_columnas", "INSERT INTO MV_PRUEBA VALUES ('G', 70, '24/12/26', 'siete', 7, 'True')",
     "", "SELECT Id, [NUMERO ASIENTO], Fecha, Activo FROM MV_PRUEBA WHERE Codigo = 'G'",
     "4|70|24/12/2026|True"},
    {"fecha_en_update", "UPDATE MV_PRUEBA SET Fecha = '02/01/27 08:05' WHERE Codigo = 'A'", "",
     "SELECT Fecha FROM MV_PRUEBA WHERE Id = 1", "02/01/2027 08:05:00"},
    {"fecha_en_where", "SELECT Codigo FROM MV_PRUEBA WHERE Fecha = '01/12/26'", "", "", "A"},
    {"fecha_en_where_otra_forma", "SELECT Codigo FROM MV_PRUEBA WHERE Fecha = '10/12/26 00:00'", "", "",
     "   C"},
    {"fecha_between_cruza_el_mes",
     "SELECT Codigo FROM MV_PRUEBA WHERE Fecha BETWEEN '30/11/26' AND '02/12/26'", "", "", "A"},
    {"fecha_ordena_entre_anios", "INSERT INTO MV_PRUEBA (Codigo, Fecha) VALUES ('F', '31/12/25')", "",
     "SELECT Codigo FROM MV_PRUEBA ORDER BY Fecha", "F;A;B;   C"},
    {"fecha_calificada_a_la_derecha", "SELECT p.Codigo FROM MV_PRUEBA p WHERE '10/12/2026' = p.Fecha", "", "",
     "   C"},
    {"fecha_between",
     "SELECT Codigo FROM MV_PRUEBA WHERE Fecha BETWEEN '02/12/26' AND '10/12/2026' ORDER BY Id", "", "",
     "B;   C"},
    {"fecha_mayor_con_hora", "SELECT Codigo FROM MV_PRUEBA WHERE Fecha > '05/12/26 10:00' ORDER BY Id", "",
     "", "B;   C"},
    {"fecha_in", "SELECT Codigo FROM MV_PRUEBA WHERE Fecha IN ('01/12/26', '10/12/26') ORDER BY Id", "", "",
     "A;   C"},
    {"texto_que_parece_fecha", "INSERT INTO MV_PRUEBA (Codigo, Texto) VALUES ('H', '10/12/26')", "",
     "SELECT Texto FROM MV_PRUEBA WHERE Codigo = 'H'", "10/12/26"},
    {"bit_false", "UPDATE MV_PRUEBA SET Activo = 'False' WHERE Codigo = 'A'", "",
     "SELECT Activo FROM MV_PRUEBA WHERE Id = 1", "False"},
    // Text compares without regard to case and trailing blanks; leading blanks count.
    {"igual_sin_mayusculas", "SELECT Codigo FROM MV_PRUEBA WHERE Texto = 'UNO'", "", "", "A"},
    {"igual_enie_y_acento", "SELECT Id FROM MV_PRUEBA WHERE Texto = 'ñANDÚ'", "", "", "3"},
    {"igual_acento_distinto", "SELECT COUNT(*) FROM MV_PRUEBA WHERE Texto = 'Ñandu'", "", "", "0"},
    {"igual_blancos_finales", "SELECT Id FROM MV_PRUEBA WHERE Codigo = 'A   '", "", "", "1"},
    {"igual_blancos_iniciales_cuentan", "SELECT COUNT(*) FROM MV_PRUEBA WHERE Codigo = 'C'", "", "", "0"},
    {"igual_codigo_alineado", "SELECT Id FROM MV_PRUEBA WHERE Codigo = '   c'", "", "", "3"},
    {"like_sin_mayusculas", "SELECT Id FROM MV_PRUEBA WHERE Texto LIKE 'ñAN%'", "", "", "3"},
    {"like_blancos_finales_del_valor", "UPDATE MV_PRUEBA SET Texto = 'dos  ' WHERE Codigo = 'B'", "",
     "SELECT Codigo FROM MV_PRUEBA WHERE Texto LIKE '%os'", "B"},
    {"like_blancos_iniciales_cuentan", "SELECT COUNT(*) FROM MV_PRUEBA WHERE Codigo LIKE 'C%'", "", "", "0"},
    {"like_conjunto_y_guion_bajo",
     "SELECT Codigo FROM MV_PRUEBA WHERE Codigo LIKE '[ab]' OR Texto LIKE 'u_o' ORDER BY Id", "", "", "A;B"},
    {"like_conjunto_negado", "SELECT Id FROM MV_PRUEBA WHERE Codigo LIKE '[^a]' ORDER BY Id", "", "", "2"},
    {"order_by_sin_mayusculas",
     "SELECT Texto FROM MV_PRUEBA WHERE Texto IS NOT NULL UNION SELECT 'Zeta' UNION "
     "SELECT 'alfa' ORDER BY 1",
     "", "", "alfa;Ñandú;uno;Zeta"},
};

INSTANTIATE_TEST_SUITE_P(Casos, EmbebidoTraduccion, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nombre); });

using EmbebidoTexto = prueba::MotorEmbebidoPrueba;

// A text the program sends with values of its own.
TEST_F(EmbebidoTexto, ParametrosDelLlamadorJuntoALiterales) {
    Bien("INSERT INTO Control_Acceso (Maquina, Usuario, Ingreso, Egreso) VALUES (?, 'OPERADOR', ?, ?)",
         {QString("PC1"), QString("10/12/26 15:04"), QDateTime(QDate(2026, 12, 11), QTime(8, 0))});
    EXPECT_EQ(Lee("SELECT Maquina, Usuario, Ingreso, Egreso FROM Control_Acceso WHERE Maquina = ?",
                  {QString("pc1")}),
              "PC1|OPERADOR|10/12/2026 15:04:00|11/12/2026 08:00:00");
    ado::EngineResult r =
        Ejecuta("SELECT * FROM Control_Acceso WHERE Maquina = ? AND Usuario = ?", {QString("PC1")});
    ASSERT_TRUE(r.Failed());
    EXPECT_EQ(r.Errors[0].Number, static_cast<long>(0x80040E10));
}

// A decimal literal stands for the double nearest to it, whatever its length: the same value the
// program's own conversion of the text gives.
TEST_F(EmbebidoTexto, DecimalLiteralEsElDobleMasCercano) {
    for (const char* decimal : {"0.1", "2.675", "0.3", "100.5", "12.3456", "123456789012.345", "5.", ".5",
                                "9999999999999.99", "1234567890123.4567", "0.000000000000000001"}) {
        const QString texto = QString::fromLatin1(decimal);
        EXPECT_EQ(Lee("SELECT COUNT(*) FROM TA_USUARIOS WHERE Nombre = 'sa' AND " + texto + " = ?",
                      {ado::Variant(texto.toDouble())}),
                  "1")
            << decimal;
    }
}

TEST_F(EmbebidoTexto, TopPorcentajeMenorQueCienSeRechazaConClaridad) {
    ado::EngineResult r = Ejecuta("SELECT TOP 50 PERCENT * FROM TA_USUARIOS");
    ASSERT_TRUE(r.Failed());
    EXPECT_TRUE(r.Errors[0].Description.contains("PERCENT")) << r.Errors[0].Description.toStdString();
}

}  // namespace
