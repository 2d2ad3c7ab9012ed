// The statement builders, each written to the embedded database and read back.
#include "session/Sentencias.h"
#include "SesionPrueba.h"

namespace {

// Each test gets a new database with its tables, opened on the main connection.
class SentenciasPrueba : public prueba::SesionPrueba {
  protected:
    void SetUp() override {
        SesionPrueba::SetUp();
        CreaBase();
        AbreBase();
    }
    // Runs the statements of a list on the main connection; none may fail.
    static void Corre(const std::vector<QString>& sentencias) {
        // Blank elements are skipped, and the connection's error list is checked after each
        // statement so the failing one is named.
        for (QString s : sentencias) {
            if (s.trimmed().isEmpty()) continue;
            gDB->EjecutaConsultaSQL(s);
            ASSERT_EQ(gDB->gCnn->Errors().Count(), 0) << s.toStdString();
        }
    }
    static prueba::Filas Menu() {
        return LeeFilas("SELECT Clave, Proceso, Nombre FROM TA_MENU ORDER BY Clave");
    }
};

TEST_F(SentenciasPrueba, AgregaCampoYArmaSentenciaInsert) {
    QString nombre = "O'Brien";
    // The true argument starts a new list. As the test at 811 shows, adding without one started
    // throws.
    AgregaCampo("Clave", "M1", "'", true);
    // The word null, in any case, becomes the unquoted keyword Null.
    AgregaCampo("Proceso", "null", "'", false);
    // The quote character wraps the value and doubles quotes inside it, so O'Brien becomes
    // 'O''Brien' and round-trips intact.
    AgregaCampo("Nombre", nombre, "'", false);
    EXPECT_EQ(nombre, "O'Brien");  // the caller's value is not touched
    ASSERT_EQ(gCamposSQL.size(), 3u);
    EXPECT_EQ(gCamposSQL[1].Valor, "Null");
    EXPECT_EQ(gCamposSQL[2].Valor, "'O''Brien'");

    // Starts with one empty element, which Corre skips.
    std::vector<QString> sentencias{""};
    QString where;
    // False builds an INSERT, so the empty condition is not used.
    ArmaSentencia(gCamposSQL, sentencias, "TA_MENU", false, where, false);
    Corre(sentencias);
    const prueba::Filas filas = Menu();
    ASSERT_EQ(filas.size(), 1u);
    EXPECT_EQ(filas[0][0].ToText(), "M1");
    EXPECT_TRUE(filas[0][1].IsNull());
    EXPECT_EQ(filas[0][2].ToText(), "O'Brien");
}

TEST_F(SentenciasPrueba, AgregaCampoNumeroYArmaSentenciaUpdate) {
    Ejecuta("INSERT INTO TA_USUARIOS (Nombre, Administrador) VALUES ('ana', 0)");
    // "@" marks a number: "1.0" is written as 1. A quoted value keeps its leading blanks.
    AgregaCampo("Administrador", "1.0", "@", true);
    AgregaCampo("UNegocio", "   7", "'", false);
    std::vector<QString> sentencias;
    QString where = "Nombre = 'ana'";
    ArmaSentencia(gCamposSQL, sentencias, "TA_USUARIOS", true, where, false);
    // SET pairs are joined by a bare comma, and the condition follows two blanks and WHERE.
    EXPECT_EQ(sentencias[0],
              "UPDATE TA_USUARIOS SET Administrador = 1,UNegocio = '   7'  WHERE Nombre = 'ana'");
    Corre(sentencias);
    const prueba::Filas filas =
        LeeFilas("SELECT Administrador, UNegocio FROM TA_USUARIOS WHERE Nombre = 'ana'");
    EXPECT_EQ(filas[0][0].ToInt64(), 1);
    EXPECT_EQ(filas[0][1].ToText(), "   7");
}

// A statement built apart from the session's list writes what AgregaCampo and ArmaSentencia
// write, and leaves that list alone.
TEST_F(SentenciasPrueba, InsercionPropiaComoLaDeLaSesion) {
    // Fills the session list with one field first to prove the builder keeps its own list.
    AgregaCampo("Otro", "1", "@", true);
    const QString texto = Insercion()
                              .Agrega("Clave", "M3", "'")
                              .Agrega("Proceso", "NULL", "'")
                              .Agrega("Nombre", "D'Angelo", "'")
                              .Texto("TA_MENU");
    ASSERT_EQ(gCamposSQL.size(), 1u);
    EXPECT_EQ(gCamposSQL[0].Campo, "Otro");

    AgregaCampo("Clave", "M3", "'", true);
    AgregaCampo("Proceso", "NULL", "'", false);
    AgregaCampo("Nombre", "D'Angelo", "'", false);
    std::vector<QString> sentencias;
    QString where;
    ArmaSentencia(gCamposSQL, sentencias, "TA_MENU", false, where, false);
    // Both routes must yield the very same INSERT text.
    EXPECT_EQ(texto, sentencias.at(0));
    Corre({texto});
    const prueba::Filas filas = Menu();
    ASSERT_EQ(filas.size(), 1u);
    EXPECT_EQ(filas[0][0].ToText(), "M3");
    EXPECT_TRUE(filas[0][1].IsNull());
    EXPECT_EQ(filas[0][2].ToText(), "D'Angelo");
}

TEST_F(SentenciasPrueba, AgregaCampoSinListaIniciadaEsUnError) {
    EXPECT_THROW(AgregaCampo("A", "1", "@", false), plataforma::RuntimeError);
}

TEST_F(SentenciasPrueba, ArmaValores) {
    AgregaCampo("Clave", "M2", "'", true);
    AgregaCampo("Nombre", "Menú 'dos'", "'", false);
    QString texto = "INSERT INTO TA_MENU ";
    // Appends the values for the listed fields. The true argument empties the session list
    // afterwards.
    ArmaValores(texto, gCamposSQL, true);
    EXPECT_TRUE(gCamposSQL.empty());
    Corre({texto});
    EXPECT_EQ(Menu()[0][2].ToText(), "Menú 'dos'");
}

TEST_F(SentenciasPrueba, ArmaFiltroEnUnaConsulta) {
    Ejecuta("INSERT INTO TA_MENU (Clave, Nombre) VALUES ('A', 'x')");
    Ejecuta("INSERT INTO TA_MENU (Clave, Nombre) VALUES ('B''C', NULL)");
    Ejecuta("INSERT INTO TA_MENU (Clave, Nombre) VALUES ('D', 'y')");
    // The field name's blanks are dropped and "B'C" is quoted with its quote doubled. The blank
    // value adds no match, so A and B'C are found.
    const QString filtro = ArmaFiltro(" Clave ", "=", {"A", "B'C", " "}, " OR ", "'", false, true);
    EXPECT_EQ(LeeFilas("SELECT Clave FROM TA_MENU WHERE " + filtro + " ORDER BY Clave").size(), 2u);
    // The true sixth argument also takes rows where the field is null, so D and B'C are found.
    const QString conNulos = ArmaFiltro("Nombre", "=", {"y"}, " OR ", "'", true, false);
    EXPECT_EQ(LeeFilas("SELECT Clave FROM TA_MENU WHERE " + conNulos).size(), 2u);
}

TEST_F(SentenciasPrueba, ExisteRegistroPorTipo) {
    Ejecuta("INSERT INTO TA_USUARIOS (Nombre, Administrador, UNegocio) VALUES ('  pedro  ', 3, '   2')");
    Ejecuta("INSERT INTO TA_USUARIOS (Nombre, Administrador) VALUES ('o''neil', 0)");
    const ado::Variant texto = ado::adBSTR;
    // The stored value's blanks are ignored but the searched one's are not, so " pedro " misses.
    // Case does not matter here.
    EXPECT_TRUE(ExisteRegistro("TA_USUARIOS", "pedro", "Nombre", nullptr, texto, QString(), true));
    EXPECT_FALSE(ExisteRegistro("TA_USUARIOS", " pedro ", "Nombre", nullptr, texto, QString(), true));
    EXPECT_TRUE(ExisteRegistro("TA_USUARIOS", "O'NEIL", "Nombre", nullptr, texto, QString(), true));
    // An integer search reads the leading number, so "3 usuarios" finds 3.
    EXPECT_TRUE(ExisteRegistro("TA_USUARIOS", "3 usuarios", "Administrador", nullptr, ado::adInteger,
                               QString(), true));
    EXPECT_FALSE(
        ExisteRegistro("TA_USUARIOS", "4", "Administrador", nullptr, ado::adInteger, QString(), true));
    // With no field, only the condition is used, with or without its own WHERE, and a blank
    // condition is treated as none.
    EXPECT_TRUE(ExisteRegistro("TA_USUARIOS", "", "", nullptr, texto, "UNegocio = '   2'", true));
    EXPECT_FALSE(ExisteRegistro("TA_USUARIOS", "", "", nullptr, texto, " WHERE UNegocio = '   9'", true));
    // A condition with its own WHERE, and a blank one, which is no condition.
    EXPECT_TRUE(ExisteRegistro("TA_USUARIOS", "", "", nullptr, texto, "WHERE UNegocio = '   2'", true));
    EXPECT_TRUE(ExisteRegistro("TA_USUARIOS", "pedro", "Nombre", nullptr, texto, "   ", true));
}

TEST_F(SentenciasPrueba, ExisteRegistroFechasYValoresSinTipo) {
    Ejecuta("INSERT INTO Control_Acceso (Maquina, Ingreso) VALUES ('P1', '10/12/26 14:00')");
    // A date search reads the trimmed text as a date. Without a type, text and numbers are still
    // compared as values, and " 1 " finds id 1.
    EXPECT_TRUE(ExisteRegistro("Control_Acceso", " 10/12/26 14:00 ", "Ingreso", nullptr, ado::adDate,
                               QString(), true));
    EXPECT_FALSE(
        ExisteRegistro("Control_Acceso", "11/12/26 14:00", "Ingreso", nullptr, ado::adDate, QString(), true));
    EXPECT_TRUE(ExisteRegistro("Control_Acceso", "P1", "Maquina", nullptr, ado::Variant(), QString(), true));
    EXPECT_TRUE(ExisteRegistro("Control_Acceso", " 1 ", "id", nullptr, ado::Variant(), QString(), true));
    // What was typed stays a value: it cannot widen the search.
    EXPECT_FALSE(ExisteRegistro("Control_Acceso", "x' OR '1'='1", "Maquina", nullptr, ado::Variant(),
                                QString(), true));
    EXPECT_FALSE(
        ExisteRegistro("Control_Acceso", "x' OR '1'='1", "Maquina", nullptr, ado::adBSTR, QString(), true));
}

TEST_F(SentenciasPrueba, ExisteRegistroDejaLaFilaAbierta) {
    Ejecuta("INSERT INTO TA_USUARIOS (Nombre, UNegocio) VALUES ('pedro', '   2')");
    // Not read-only: the recordset opens with its own cursor and lock.
    ado::Recordset rs;
    // With the last argument false, a recordset the caller has set up keeps its keyset cursor and
    // optimistic lock, so it can update the found row.
    rs.SetCursorType(ado::adOpenKeyset);
    rs.SetLockType(ado::adLockOptimistic);
    ASSERT_TRUE(ExisteRegistro("TA_USUARIOS", "pedro", "Nombre", &rs, ado::adBSTR, QString(), false));
    EXPECT_EQ(rs.CursorType(), ado::adOpenKeyset);
    EXPECT_EQ(rs.LockType(), ado::adLockOptimistic);
    EXPECT_EQ(rs("UNegocio").Value().ToText(), "   2");
    rs("UNegocio") = ado::Variant(QString("   5"));
    rs.Update();
    EXPECT_EQ(LeeFilas("SELECT UNegocio FROM TA_USUARIOS")[0][0].ToText(), "   5");
    // A second search reuses the caller's recordset.
    EXPECT_FALSE(ExisteRegistro("TA_USUARIOS", "juan", "Nombre", &rs, ado::adBSTR, QString(), true));
    EXPECT_EQ(rs.LockType(), ado::adLockReadOnly);

    // A new recordset is read-only, and stays so.
    ado::Recordset lectura;
    ASSERT_TRUE(ExisteRegistro("TA_USUARIOS", "pedro", "Nombre", &lectura, ado::adBSTR, QString(), false));
    // A recordset not set up beforehand opens forward-only and read-only, and writing to it
    // throws.
    EXPECT_EQ(lectura.CursorType(), ado::adOpenForwardOnly);
    EXPECT_EQ(lectura.LockType(), ado::adLockReadOnly);
    EXPECT_THROW(lectura("UNegocio") = ado::Variant(QString("   7")), plataforma::RuntimeError);
}

TEST_F(SentenciasPrueba, ExisteRegistroAvisaUnError) {
    // A failing query shows a message naming the table, is answered with Abort, and the search
    // returns false.
    Operador().EsperaMensajeQueContiene("NO_EXISTE", operador::vbAbort, "Aviso al Operador");
    EXPECT_FALSE(ExisteRegistro("NO_EXISTE", "x", "C", nullptr, ado::adBSTR, QString(), true));
    EXPECT_EQ(Operador().Vistos().back().estilo, 18);
}

TEST_F(SentenciasPrueba, AdaptaSQLOracle) {
    const QString top = "Select TOP 1 * from Control_Acceso  with(nolock) ";
    // Without an Oracle provider in the connection string, the text is returned unchanged.
    EXPECT_EQ(AdaptaSQLOracle(top), top);
    EXPECT_EQ(AdaptaSQLOracle("len"), "len");
    gDB->gConnString = "Provider=OraOLEDB.Oracle.1;Data Source=XE;User Id=u;Password=p;";
    // TOP n is removed and the row limit becomes a trailing ROWNUM condition. "len" becomes
    // "LENGTH", while other words and plain queries pass through.
    EXPECT_EQ(AdaptaSQLOracle(top), "Select  *  from Control_Acceso  with(nolock)  WHERE ROWNUM <=  1 ");
    EXPECT_EQ(AdaptaSQLOracle("len"), "LENGTH");
    EXPECT_EQ(AdaptaSQLOracle("trim"), "trim");
    EXPECT_EQ(AdaptaSQLOracle("SELECT * FROM T"), "SELECT * FROM T");
    EXPECT_THROW(AdaptaSQLOracle("SELECT TOP 5 A FROM T"), plataforma::RuntimeError);
}

}  // namespace
