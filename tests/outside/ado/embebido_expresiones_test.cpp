// The server's "+" and the server's dates in expressions, reached as the program reaches them:
// through a Connection on an embedded database. "+" joins texts and adds numbers; a date text is
// converted by its place (the column an INSERT ... SELECT writes, a datetime it is compared with),
// and a datetime column takes no text that is not a date.
#include "EntornoPrueba.h"
#include "outside/ado/Connection.h"
#include "outside/ado/Recordset.h"
#include "outside/platform/RuntimeError.h"

namespace {

using namespace ado;

class ExpresionesEmbebidas : public prueba::EntornoPrueba {
  protected:
    void SetUp() override {
        EntornoPrueba::SetUp();
        CreaBase("PRUEBA", prueba::Esquema::Principal, false);
        cn.Open(CadenaConexion());
        cn.Execute(
            "CREATE TABLE MV_EXPR (Id int NOT NULL PRIMARY KEY, Codigo varchar(10) NULL, Letra char(1) NULL, "
            "Numero int NULL, Importe money NULL, F datetime NULL)");
        cn.Execute(
            "INSERT INTO MV_EXPR (Id, Codigo, Letra, Numero, Importe, F) VALUES (1, 'A1', 'r', 10, 12.5, "
            "'05/01/2024')\r"
            "INSERT INTO MV_EXPR (Id, Codigo, Letra, Numero, Importe, F) VALUES (2, '0001', NULL, 7, 3, "
            "NULL)");
    }
    // The one value a query gives.
    Variant Valor(const QString& sql, const std::vector<Variant>& params = {}) {
        Recordset rs = params.empty() ? cn.Execute(sql) : cn.ExecuteParams(sql, params);
        EXPECT_FALSE(rs.EOF()) << sql.toStdString();
        return rs.EOF() ? Variant() : rs.Fields(0L).Value();
    }
    // The server's error number of a statement that must fail, 0 when it ran.
    long Falla(const QString& sql) {
        try {
            cn.Execute(sql);
        } catch (const plataforma::RuntimeError&) {
            return cn.Errors().Count() > 0 ? cn.Errors()[0].NativeError : -1;
        }
        return 0;
    }
    static QString Texto(const Variant& v) { return v.IsNull() ? QStringLiteral("NULL") : v.ToText(); }

    Connection cn;
};

struct CasoSuma {
    const char* expresion;  // read from row 1 of MV_EXPR
    const char* esperado;
    bool texto;  // the result is a text (joined), not a number
};

TEST_F(ExpresionesEmbebidas, MasJuntaTextosYSumaNumerosComoElServidor) {
    const CasoSuma casos[] = {
        {"'a' + 'b'", "ab", true},
        {"'IR' + '-' + 'X'", "IR-X", true},
        {"'0001' + '00000004' + 'R'", "000100000004R", true},
        {"Codigo + 'Z'", "A1Z", true},
        {"Codigo + Letra + Codigo", "A1rA1", true},
        {"LTRIM('  x') + RTRIM('y  ') + LEFT(Codigo, 1)", "xyA", true},
        {"Codigo + CAST(Numero AS varchar(10))", "A110", true},
        {"CASE WHEN Id = 1 THEN 'si' ELSE 'no' END + '!'", "si!", true},
        {"'[' + ISNULL(Letra, '-') + ']'", "[r]", true},
        {"1 + 2", "3", false},
        {"Numero + 1", "11", false},
        {"Numero + '5'", "15", false},
        {"' 5 ' + Numero", "15", false},
        {"Numero + ''", "10", false},
        {"Importe + 0.5", "13", false},
        {"Importe + '1.25'", "13.75", false},
        {"2 * 3 + 1", "7", false},
        {"1 + 2 * 3", "7", false},
        {"10 - 2 + 1", "9", false},
        {"10 + 2 - 1", "11", false},
        {"(1 + 2) * 3", "9", false},
        {"-Numero + 3", "-7", false},
        {"(SELECT MAX(Numero) FROM MV_EXPR) + 1", "11", false},
        {"NULL + 'a'", "NULL", false},
        {"Codigo + NULL", "NULL", false},
    };
    for (const CasoSuma& c : casos) {
        const QString sql =
            QStringLiteral("SELECT %1 FROM MV_EXPR WHERE Id = 1").arg(QString::fromUtf8(c.expresion));
        const Variant v = Valor(sql);
        EXPECT_EQ(Texto(v), QString::fromUtf8(c.esperado)) << c.expresion;
        if (!v.IsNull()) {
            EXPECT_EQ(v.tipo() == Variant::Tipo::Text, c.texto) << c.expresion;
        }
    }
}

// A sum where the program compares, writes and passes its own values.
TEST_F(ExpresionesEmbebidas, MasEnCondicionesEscriturasYParametros) {
    EXPECT_EQ(Texto(Valor("SELECT COUNT(*) FROM MV_EXPR WHERE Codigo + 'z' = 'a1Z'")), "1");
    EXPECT_EQ(Texto(Valor("SELECT Id FROM MV_EXPR WHERE Codigo LIKE '%' + '01'")), "2");
    EXPECT_EQ(Texto(Valor("SELECT COUNT(*) FROM MV_EXPR WHERE Numero + 1 = 11")), "1");
    EXPECT_EQ(Texto(Valor("SELECT ? + ? FROM MV_EXPR WHERE Id = 1", {QString("IR"), QString("-9")})), "IR-9");
    EXPECT_EQ(Texto(Valor("SELECT ? + 1 FROM MV_EXPR WHERE Id = 1", {Variant(41)})), "42");
    cn.Execute("UPDATE MV_EXPR SET Codigo = Codigo + '-' + 'B', Numero = Numero + 5 WHERE Id = 1");
    EXPECT_EQ(Texto(Valor("SELECT Codigo + '|' + CAST(Numero AS varchar(5)) FROM MV_EXPR WHERE Id = 1")),
              "A1-B|15");
    cn.Execute("INSERT INTO MV_EXPR (Id, Codigo) SELECT Id + 10, Codigo + 'X' FROM MV_EXPR WHERE Id = 2");
    EXPECT_EQ(Texto(Valor("SELECT Codigo FROM MV_EXPR WHERE Id = 12")), "0001X");
}

// A number and a text that is no number: the server's conversion error, nothing written.
TEST_F(ExpresionesEmbebidas, MasDeNumeroYTextoNoNumericoEsErrorDeConversion) {
    EXPECT_EQ(Falla("SELECT Numero + 'abc' FROM MV_EXPR WHERE Id = 1"), 245);
    EXPECT_EQ(Falla("SELECT 'a' + 1"), 245);
    EXPECT_EQ(Falla("SELECT Importe + 'x' FROM MV_EXPR WHERE Id = 1"), 8114);
    EXPECT_EQ(Falla("UPDATE MV_EXPR SET Numero = Numero + Codigo WHERE Id = 1"), 245);
    EXPECT_TRUE(cn.Errors()[0].Description.contains("A1")) << cn.Errors()[0].Description.toStdString();
    EXPECT_EQ(Texto(Valor("SELECT Numero FROM MV_EXPR WHERE Id = 1")), "10");
}

// A datetime and a number: the number is days, as on the server.
TEST_F(ExpresionesEmbebidas, FechaMasNumeroSumaDias) {
    EXPECT_EQ(Texto(Valor("SELECT F + 1 FROM MV_EXPR WHERE Id = 1")), "06/01/2024");
    EXPECT_EQ(Texto(Valor("SELECT F + 0.5 FROM MV_EXPR WHERE Id = 1")), "05/01/2024 12:00:00");
}

// The date text goes into the column of its place in INSERT ... SELECT, stored as every date is.
TEST_F(ExpresionesEmbebidas, FechaDeUnInsertSelectSeConviertePorSuColumna) {
    cn.Execute("INSERT INTO MV_EXPR (Id, F) SELECT 3, '15/03/2024'");
    cn.Execute(
        "INSERT INTO MV_EXPR (Id, Codigo, F) SELECT 4, 'x', '16/03/24 10:30' UNION ALL SELECT 5, 'y', "
        "'17/03/2024'");
    cn.Execute("INSERT INTO MV_EXPR SELECT 6, 'z', 'q', 1, 2, '18/03/2024' FROM MV_EXPR WHERE Id = 1");
    const Variant f3 = Valor("SELECT F FROM MV_EXPR WHERE Id = 3");
    EXPECT_EQ(f3.tipo(), Variant::Tipo::Date);
    EXPECT_EQ(Texto(f3), "15/03/2024");
    EXPECT_EQ(Texto(Valor("SELECT F FROM MV_EXPR WHERE Id = 4")), "16/03/2024 10:30:00");
    EXPECT_EQ(Texto(Valor("SELECT F FROM MV_EXPR WHERE Id = 5")), "17/03/2024");
    EXPECT_EQ(Texto(Valor("SELECT F FROM MV_EXPR WHERE Id = 6")), "18/03/2024");
    // Ordered as dates: 05/01 (row 1) before 15/03 before 16/03.
    EXPECT_EQ(Texto(Valor("SELECT COUNT(*) FROM MV_EXPR WHERE F > '10/01/2024' AND F < '16/03/2024'")), "1");
}

// A date text compared with a datetime expression is a date, not a text: 05/01/2024 is before
// 01/02/2024, though "2024-01-05" sorts after "01/02/2024" as text.
TEST_F(ExpresionesEmbebidas, FechaComparadaConUnaExpresionDeFechaEsFecha) {
    const struct {
        const char* sql;
        const char* esperado;
    } casos[] = {
        {"SELECT CASE WHEN F >= '01/02/2024' THEN 'despues' ELSE 'antes' END FROM MV_EXPR WHERE Id = 1",
         "antes"},
        {"SELECT CASE WHEN '01/02/2024' > F THEN 'antes' ELSE 'despues' END FROM MV_EXPR WHERE Id = 1",
         "antes"},
        {"SELECT CASE WHEN ISNULL(F, '31/12/1900') < '01/02/2024' THEN 1 ELSE 0 END FROM MV_EXPR ORDER BY Id",
         "1"},
        {"SELECT COUNT(*) FROM MV_EXPR WHERE ISNULL(F, '31/12/1900') < '01/02/2024'", "2"},
        {"SELECT COUNT(*) FROM MV_EXPR WHERE ISNULL(MV_EXPR.F, '31/12/1900') < '01/02/2024'", "2"},
        {"SELECT ISNULL(F, '31/12/1900') FROM MV_EXPR WHERE Id = 2", "31/12/1900"},
        {"SELECT CASE WHEN MAX(F) < '01/02/2024' THEN 1 ELSE 0 END FROM MV_EXPR", "1"},
        {"SELECT CASE WHEN GETDATE() > '01/02/2024' THEN 1 ELSE 0 END", "1"},
        {"SELECT CASE WHEN CAST(F AS datetime) < '01/02/2024' THEN 1 ELSE 0 END FROM MV_EXPR WHERE Id = 1",
         "1"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Texto(Valor(QString::fromUtf8(c.sql))), QString::fromUtf8(c.esperado)) << c.sql;
    // A text that is no date facing a datetime is the server's conversion error.
    EXPECT_EQ(Falla("SELECT CASE WHEN F >= 'ayer' THEN 1 ELSE 0 END FROM MV_EXPR"), 241);
}

// Whatever way a text reaches a datetime column, one that is no date is refused (241) and nothing
// of the statement stays; dates, numbers (days) and NULL pass.
TEST_F(ExpresionesEmbebidas, UnaColumnaDeFechaRehusaTextosQueNoSonFechas) {
    EXPECT_EQ(Falla("INSERT INTO MV_EXPR (Id, F) SELECT 7, 'mañana'"), 241);
    EXPECT_EQ(Falla("INSERT INTO MV_EXPR (Id, F) SELECT 7, LTRIM(' ayer')"), 241);
    EXPECT_EQ(Falla("UPDATE MV_EXPR SET F = Codigo"), 241);
    EXPECT_EQ(Falla("UPDATE MV_EXPR SET F = Codigo + '2024-01-01'"), 241);
    EXPECT_EQ(Texto(Valor("SELECT COUNT(*) FROM MV_EXPR WHERE Id = 7")), "0");
    EXPECT_EQ(Texto(Valor("SELECT F FROM MV_EXPR WHERE Id = 1")), "05/01/2024");
    EXPECT_EQ(Falla("UPDATE MV_EXPR SET F = GETDATE() WHERE Id = 1"), 0);
    EXPECT_EQ(Falla("UPDATE MV_EXPR SET F = F + 1, Codigo = 'ok' WHERE Id = 1"), 0);
    EXPECT_EQ(Falla("UPDATE MV_EXPR SET F = NULL WHERE Id = 2"), 0);
    // A number is days since 1 January 1900.
    EXPECT_EQ(Falla("INSERT INTO MV_EXPR (Id, F) SELECT 8, 45000"), 0);
    EXPECT_EQ(Texto(Valor("SELECT F FROM MV_EXPR WHERE Id = 8")), "17/03/2023");
}

// A datetime column's default in the program's date form is stored as the column's dates are.
TEST_F(ExpresionesEmbebidas, ElDefectoDeUnaColumnaDeFechaSeGuardaComoFecha) {
    cn.Execute(
        "CREATE TABLE MV_DEFECTO (Id int NOT NULL, Alta datetime NOT NULL DEFAULT ('01/01/1900'), "
        "Baja datetime NULL CONSTRAINT DF_BAJA DEFAULT '31/12/2099 23:59')");
    cn.Execute("INSERT INTO MV_DEFECTO (Id) VALUES (1)");
    EXPECT_EQ(Texto(Valor("SELECT Alta FROM MV_DEFECTO")), "01/01/1900");
    EXPECT_EQ(Texto(Valor("SELECT Baja FROM MV_DEFECTO")), "31/12/2099 23:59:00");
    EXPECT_EQ(Texto(Valor("SELECT COUNT(*) FROM MV_DEFECTO WHERE Baja > '01/01/2100'")), "0");
    EXPECT_EQ(Texto(Valor("SELECT COUNT(*) FROM MV_DEFECTO WHERE Baja > '01/01/2099'")), "1");
}

}  // namespace
