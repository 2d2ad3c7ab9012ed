// Columns read back with the type codes, sizes and values their declarations give.
#include "embebido_prueba.h"
#include "outside/ado/Tipos.h"

namespace {

class EmbebidoTipos : public prueba::MotorEmbebidoPrueba {
  protected:
    void SetUp() override {
        MotorEmbebidoPrueba::SetUp();
        Bien(
            "CREATE TABLE MV_TIPOS (Entero int NOT NULL PRIMARY KEY, Corto smallint, Chico tinyint, Grande "
            "bigint,\r\n"
            " Flotante float, Simple real, Numerico numeric(10,2), Fijo char(5), Variable varchar(10), Largo "
            "text,\r\n"
            " FijoN nchar(4), VariableN nvarchar(8), LargoN ntext, Dinero money, DineroChico smallmoney, "
            "Marca bit,\r\n"
            " Momento datetime)");
        Bien(
            "INSERT INTO MV_TIPOS VALUES (1, 2, 3, 5000000000, 1.5, 2.25, 12.34, 'ab', 'var', 'largo', 'ñ', "
            "'nv', "
            "'ln', 1234.5678, 12.5, 'True', '10/12/26 15:04:09')");
    }
};

TEST_F(EmbebidoTipos, CadaDeclaracionDaSuTipoSuTamanoYSuValor) {
    ado::EngineResult r = Ejecuta("SELECT * FROM MV_TIPOS");
    ASSERT_FALSE(r.Failed()) << prueba::Errores(r).toStdString();
    ASSERT_EQ(r.Sets.size(), 1u);
    const ado::ResultSet& rs = r.Sets[0];
    ASSERT_EQ(rs.Rows.size(), 1u);
    struct Esperado {
        int tipo;
        long tamano;
        ado::Variant::Tipo valor;
        const char* texto;
    };
    using T = ado::Variant::Tipo;
    const Esperado esperados[] = {
        {ado::adInteger, 4, T::Integer, "1"},
        {ado::adSmallInt, 2, T::Integer, "2"},
        {ado::adUnsignedTinyInt, 1, T::Integer, "3"},
        {ado::adBigInt, 8, T::Integer, "5000000000"},
        {ado::adDouble, 8, T::Double, "1.5"},
        {ado::adSingle, 4, T::Double, "2.25"},
        {ado::adNumeric, 19, T::Double, "12.34"},
        {ado::adChar, 5, T::Text, "ab   "},
        {ado::adVarChar, 10, T::Text, "var"},
        {ado::adLongVarChar, 2147483647L, T::Text, "largo"},
        {ado::adWChar, 4, T::Text, "ñ   "},
        {ado::adVarWChar, 8, T::Text, "nv"},
        {ado::adLongVarWChar, 1073741823L, T::Text, "ln"},
        {ado::adCurrency, 8, T::Currency, "1234.5678"},
        {ado::adCurrency, 4, T::Currency, "12.5"},
        {ado::adBoolean, 2, T::Boolean, "True"},
        {ado::adDBTimeStamp, 16, T::Date, "10/12/2026 15:04:09"},
    };
    ASSERT_EQ(rs.Columns.size(), std::size(esperados));
    for (size_t i = 0; i < std::size(esperados); ++i) {
        SCOPED_TRACE(rs.Columns[i].Name.toStdString());
        EXPECT_EQ(rs.Columns[i].Type, esperados[i].tipo);
        EXPECT_EQ(rs.Columns[i].DefinedSize, esperados[i].tamano);
        EXPECT_EQ(rs.Rows[0][i].tipo(), esperados[i].valor);
        EXPECT_EQ(rs.Rows[0][i].ToText(), QString::fromUtf8(esperados[i].texto));
        EXPECT_EQ(rs.Columns[i].BaseTable, "MV_TIPOS");
        EXPECT_EQ(rs.Columns[i].BaseColumn, rs.Columns[i].Name);
    }
    EXPECT_EQ(rs.Rows[0][16].ToDate(), QDateTime(QDate(2026, 12, 10), QTime(15, 4, 9)));
    EXPECT_EQ(rs.Rows[0][13].ToCurrency().Raw(), 12345678);
    EXPECT_FALSE(rs.Columns[0].Nullable);
    EXPECT_TRUE(rs.Columns[1].Nullable);
}

TEST_F(EmbebidoTipos, UnaExpresionTomaSuTipoDelValor) {
    ado::EngineResult r = Ejecuta(
        "SELECT 1 AS Uno, 5000000000 AS Grande, 1.5 AS Real, 'abc' AS Texto, NULL AS Nada, GETDATE() AS "
        "Ahora, "
        "MAX(Momento) AS Ultimo, COUNT(*) AS Cuantos, Variable AS V FROM MV_TIPOS");
    ASSERT_FALSE(r.Failed()) << prueba::Errores(r).toStdString();
    const ado::ResultSet& rs = r.Sets[0];
    const int tipos[] = {ado::adInteger,     ado::adBigInt,  ado::adDouble,
                         ado::adVarChar,     ado::adVarChar, ado::adDBTimeStamp,
                         ado::adDBTimeStamp, ado::adInteger, ado::adVarChar};
    for (size_t i = 0; i < std::size(tipos); ++i)
        EXPECT_EQ(rs.Columns[i].Type, tipos[i]) << rs.Columns[i].Name.toStdString();
    EXPECT_EQ(prueba::Filas(rs), "1|5000000000|1.5|abc|NULL|10/12/2026 15:04:09|10/12/2026 15:04:09|1|var");
    EXPECT_TRUE(rs.Columns[0].BaseTable.isEmpty());
    EXPECT_EQ(rs.Columns[8].Name, "V");
    EXPECT_EQ(rs.Columns[8].BaseColumn, "Variable");
}

TEST_F(EmbebidoTipos, UnaConsultaSinFilasDaSusColumnas) {
    ado::EngineResult r = Ejecuta("SELECT Entero, Momento FROM MV_TIPOS WHERE Entero = 99");
    ASSERT_FALSE(r.Failed());
    ASSERT_EQ(r.Sets.size(), 1u);
    EXPECT_TRUE(r.Sets[0].Rows.empty());
    ASSERT_EQ(r.Sets[0].Columns.size(), 2u);
    EXPECT_EQ(r.Sets[0].Columns[1].Type, ado::adDBTimeStamp);
}

TEST_F(EmbebidoTipos, CadaResultadoConColumnasVaASuConjuntoYLasFilasSeSuman) {
    ado::EngineResult r = Ejecuta(
        "UPDATE MV_TIPOS SET Corto = 7\rSELECT Corto FROM MV_TIPOS\rINSERT INTO MV_TIPOS (Entero) VALUES "
        "(2)\r"
        "INSERT INTO MV_TIPOS (Entero) SELECT Entero + 10 FROM MV_TIPOS\rSELECT COUNT(*) FROM MV_TIPOS");
    ASSERT_FALSE(r.Failed()) << prueba::Errores(r).toStdString();
    ASSERT_EQ(r.Sets.size(), 2u);
    EXPECT_EQ(prueba::Filas(r.Sets[0]), "7");
    EXPECT_EQ(prueba::Filas(r.Sets[1]), "4");
    EXPECT_EQ(r.RecordsAffected, 4);
    EXPECT_EQ(Ejecuta("SELECT * FROM MV_TIPOS").RecordsAffected, -1);
    EXPECT_EQ(Ejecuta("BEGIN TRANSACTION").RecordsAffected, -1);
    EXPECT_EQ(Ejecuta("DELETE FROM MV_TIPOS WHERE Entero = 99").RecordsAffected, 0);
    Bien("COMMIT TRANSACTION");
}

TEST_F(EmbebidoTipos, ValoresDelLlamadorConSuTipo) {
    Bien("UPDATE MV_TIPOS SET Dinero = ?, Marca = ?, Momento = ?, Variable = ?, Numerico = ?, Grande = ?",
         {ado::Currency::FromRaw(15), QString("False"), QDate(2027, 1, 2), ado::Variant::Null(), 2.5, 7LL});
    EXPECT_EQ(Lee("SELECT Dinero, Marca, Momento, Variable, Numerico, Grande FROM MV_TIPOS"),
              "0.0015|False|02/01/2027|NULL|2.5|7");
    Bien("UPDATE MV_TIPOS SET Marca = ?", {true});
    EXPECT_EQ(Lee("SELECT Marca FROM MV_TIPOS WHERE Marca = 'True'"), "True");
}

// Another program may have stored an amount the server would have refused: it reads back as the
// number it is, never as a wrapped amount and never as a failure of the whole read.
TEST_F(EmbebidoTipos, UnImporteFueraDeRangoSeLeeSinDarLaVuelta) {
    Bien("UPDATE MV_TIPOS SET Dinero = 10000000000000000, DineroChico = -1e18");
    ado::EngineResult r = Ejecuta("SELECT Dinero, DineroChico FROM MV_TIPOS");
    ASSERT_FALSE(r.Failed()) << prueba::Errores(r).toStdString();
    EXPECT_EQ(r.Sets[0].Rows[0][0].ToDouble(), 1e16);
    EXPECT_EQ(r.Sets[0].Rows[0][1].ToDouble(), -1e18);
}

}  // namespace
