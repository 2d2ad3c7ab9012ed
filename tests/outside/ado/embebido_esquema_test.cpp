// The embedded schema: what Tables() and Columns() answer, DDL run by the program, databases
// created from DDL texts, and the database a connection names.
#include "embebido_prueba.h"
#include "outside/ado/Tipos.h"
#include "outside/ado/embedded/Ddl.h"

#include <sqlite3.h>
#include <QFile>
#include <QFileInfo>

namespace {

using EmbebidoEsquema = prueba::MotorEmbebidoPrueba;

const ado::ColumnSchema* Busca(const std::vector<ado::ColumnSchema>& cols, const QString& nombre) {
    for (const auto& c : cols)
        if (c.Name.compare(nombre, Qt::CaseInsensitive) == 0) return &c;
    return nullptr;
}

TEST_F(EmbebidoEsquema, TablasYVistasSinLasInternas) {
    QStringList nombres;
    for (const ado::TableInfo& t : motor->Tables()) nombres << t.Name + ":" + t.Type;
    EXPECT_TRUE(nombres.contains("TA_USUARIOS:TABLE")) << nombres.join(", ").toStdString();
    EXPECT_TRUE(nombres.contains("SS_V_TA_CAJAS:VIEW")) << nombres.join(", ").toStdString();
    for (const QString& n : nombres) EXPECT_FALSE(n.startsWith("sqlite_")) << n.toStdString();
}

TEST_F(EmbebidoEsquema, ColumnasConTipoTamanoNulosClaveEIdentidad) {
    auto cols = motor->Columns(" ta_usuarios ");
    ASSERT_EQ(cols.size(), 5u);
    EXPECT_EQ(cols[0].Table, "TA_USUARIOS");
    EXPECT_EQ(cols[0].Name, "Nombre");
    EXPECT_EQ(cols[0].Ordinal, 1);
    EXPECT_EQ(cols[0].Type, ado::adVarChar);
    EXPECT_EQ(cols[0].DefinedSize, 50);
    EXPECT_TRUE(cols[0].PrimaryKey);
    EXPECT_FALSE(cols[0].Nullable);
    EXPECT_EQ(cols[1].Type, ado::adInteger);
    EXPECT_FALSE(cols[1].Nullable);
    EXPECT_TRUE(cols[2].Nullable);
    EXPECT_EQ(cols[4].Type, ado::adBoolean);

    auto acceso = motor->Columns("[dbo].[Control_Acceso]");
    const ado::ColumnSchema* id = Busca(acceso, "id");
    ASSERT_NE(id, nullptr);
    EXPECT_TRUE(id->Identity);
    EXPECT_TRUE(id->PrimaryKey);
    EXPECT_EQ(id->Type, ado::adInteger);
    EXPECT_EQ(Busca(acceso, "Ingreso")->Type, ado::adDBTimeStamp);
    EXPECT_FALSE(Busca(acceso, "Maquina")->Identity);

    auto vista = motor->Columns("SS_V_TA_CAJAS");
    ASSERT_EQ(vista.size(), 2u);
    EXPECT_EQ(vista[0].DefinedSize, 4);
    EXPECT_TRUE(motor->Columns("NO_EXISTE").empty());
}

TEST_F(EmbebidoEsquema, AlterTableDropColumnEnUnLote) {
    Bien("ALTER TABLE dbo.TA_MENU ADD Nivel varchar(3) Null ");
    Bien("ALTER TABLE dbo.TA_MENU DROP COLUMN Nivel INSERT INTO TA_MENU (Clave) VALUES ('M1')");
    EXPECT_EQ(Busca(motor->Columns("TA_MENU"), "Nivel"), nullptr);
    EXPECT_EQ(Lee("SELECT Clave FROM TA_MENU"), "M1");
}

TEST_F(EmbebidoEsquema, AlterTableAddComoLoEscribeElPrograma) {
    Bien("ALTER TABLE dbo.TA_MENU ADD Nivel varchar(3) Null ");
    ado::EngineResult r = Ejecuta("UPDATE TA_MENU SET Nivel = 'ABCD'");
    EXPECT_FALSE(r.Failed());  // no rows yet
    Bien("INSERT INTO TA_MENU (Clave, Nivel) VALUES ('M1', 'abc')");
    r = Ejecuta("INSERT INTO TA_MENU (Clave, Nivel) VALUES ('M2', 'ABCD')");
    ASSERT_TRUE(r.Failed());
    EXPECT_EQ(r.Errors[0].NativeError, 8152);
    EXPECT_EQ(Lee("SELECT Nivel FROM TA_MENU WHERE Nivel = 'ABC'"), "abc");  // the collation came too

    Bien("ALTER TABLE dbo.TA_MENU ADD Orden varchar(10) Not Null  CONSTRAINT DF_TA_MENU_Orden DEFAULT ('A')");
    EXPECT_EQ(Lee("SELECT Orden FROM TA_MENU"), "A");
    EXPECT_FALSE(Busca(motor->Columns("TA_MENU"), "Orden")->Nullable);

    // Not null without a default: refused on a table with rows, kept by a trigger on an empty one.
    r = Ejecuta("ALTER TABLE dbo.TA_MENU ADD Obligatorio int Not Null ");
    ASSERT_TRUE(r.Failed());
    EXPECT_EQ(r.Errors[0].NativeError, 4901);
    Bien("ALTER TABLE dbo.TA_TAREAS ADD Obligatorio int Not Null ");
    EXPECT_FALSE(Busca(motor->Columns("TA_TAREAS"), "Obligatorio")->Nullable);
    r = Ejecuta("INSERT INTO TA_TAREAS (USUARIO, TAREA) VALUES ('sa', 'M1')");
    ASSERT_TRUE(r.Failed());
    EXPECT_EQ(r.Errors[0].NativeError, 515);
    Bien("INSERT INTO TA_TAREAS (USUARIO, TAREA, Obligatorio) VALUES ('sa', 'M1', 1)");
}

// A table of a database made before the columns' CHECKs guards sizes with a pair of triggers: a
// column of it can still be dropped and added, and its sizes stay guarded, old columns and new.
TEST_F(EmbebidoEsquema, UnaTablaConLasGuardasEnDisparadoresSigueGuardada) {
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(Carpeta() + "/PRUEBA.db").constData(), &db), SQLITE_OK);
        ASSERT_EQ(
            sqlite3_exec(db, "CREATE TABLE MV_VIEJA (a varchar(3), b varchar(3))", nullptr, nullptr, nullptr),
            SQLITE_OK);
        QString error;
        EXPECT_TRUE(ado::embebido::GeneraDisparadores(db, "MV_VIEJA", &error)) << error.toStdString();
        sqlite3_close(db);
    }
    motor->Close();
    motor->Open();
    Bien("ALTER TABLE dbo.MV_VIEJA DROP COLUMN b");
    Bien("ALTER TABLE dbo.MV_VIEJA ADD c varchar(2) NULL");
    for (const char* sql :
         {"INSERT INTO MV_VIEJA (a) VALUES ('ABCD')", "INSERT INTO MV_VIEJA (c) VALUES ('xyz')",
          "INSERT INTO MV_VIEJA (a, c) VALUES ('abc', 'xy') UPDATE MV_VIEJA SET a = 'ABCD'"}) {
        ado::EngineResult r = Ejecuta(sql);
        ASSERT_TRUE(r.Failed()) << sql;
        EXPECT_EQ(r.Errors[0].NativeError, 8152) << sql << ": " << prueba::Errores(r).toStdString();
    }
    EXPECT_EQ(Lee("SELECT a, c FROM MV_VIEJA"), "abc|xy");
}

TEST_F(EmbebidoEsquema, CreateViewYDropEnTiempoDeEjecucion) {
    Bien(
        "CREATE VIEW dbo.V_USUARIOS_ADMIN AS SELECT TOP 100 PERCENT [Nombre] FROM dbo.TA_USUARIOS "
        "with(nolock) "
        "WHERE Administrador = 1 ORDER BY Nombre");
    EXPECT_EQ(Lee("SELECT * FROM V_USUARIOS_ADMIN"), "sa");
    auto cols = motor->Columns("V_USUARIOS_ADMIN");
    ASSERT_EQ(cols.size(), 1u);
    EXPECT_EQ(cols[0].Type, ado::adVarChar);
    Bien("DROP VIEW dbo.V_USUARIOS_ADMIN");
    EXPECT_TRUE(motor->Columns("V_USUARIOS_ADMIN").empty());
    Bien("CREATE TABLE #NoEsTemporal (a int) INSERT INTO #NoEsTemporal VALUES (1)");
    EXPECT_EQ(Lee("SELECT a FROM #NoEsTemporal"), "1");
    Bien("DROP TABLE #NoEsTemporal");
    Bien(
        "CREATE UNIQUE NONCLUSTERED INDEX IX_MENU_NOMBRE ON dbo.TA_MENU (Nombre ASC) WITH (PAD_INDEX = OFF) "
        "ON [PRIMARY]");
    Bien("INSERT INTO TA_MENU (Clave, Nombre) VALUES ('M1', 'Uno')");
    ado::EngineResult r = Ejecuta("INSERT INTO TA_MENU (Clave, Nombre) VALUES ('M2', 'UNO')");
    ASSERT_TRUE(r.Failed());
    EXPECT_EQ(r.Errors[0].NativeError, 2627);
}

TEST_F(EmbebidoEsquema, UnDdlQueFallaNoDejaNadaAMedias) {
    ado::EngineResult r = Ejecuta("CREATE TABLE MV_A (a varchar(5), b int REFERENCES NO_EXISTE_AUN)");
    EXPECT_FALSE(r.Failed());  // SQLite checks the referred table when rows arrive, as late as it can
    r = Ejecuta("CREATE TABLE MV_B (a varchar(5) NOT NULL, a int)");
    ASSERT_TRUE(r.Failed());
    EXPECT_EQ(r.Errors[0].NativeError, 2705);
    EXPECT_TRUE(motor->Columns("MV_B").empty());
}

TEST_F(EmbebidoEsquema, IdentityConSemillaYClaveDeclaradaAparte) {
    Bien(
        "CREATE TABLE MV_NUMERADA (Numero int IDENTITY(100,1) NOT NULL, Codigo varchar(4) NOT NULL, "
        "CONSTRAINT PK_MV_NUMERADA PRIMARY KEY CLUSTERED (Codigo))");
    Bien("INSERT INTO MV_NUMERADA (Codigo) VALUES ('A')\rINSERT INTO MV_NUMERADA (Codigo) VALUES ('B')");
    EXPECT_EQ(Lee("SELECT Numero, Codigo FROM MV_NUMERADA ORDER BY Numero"), "100|A;101|B");
    ado::EngineResult r = Ejecuta("INSERT INTO MV_NUMERADA (Codigo) VALUES ('a')");
    ASSERT_TRUE(r.Failed());
    EXPECT_EQ(r.Errors[0].NativeError, 2627);
    Bien("TRUNCATE TABLE MV_NUMERADA");
    Bien("INSERT INTO MV_NUMERADA (Codigo) VALUES ('C')");
    EXPECT_EQ(Lee("SELECT Numero FROM MV_NUMERADA"), "1");
}

TEST_F(EmbebidoEsquema, LaBaseSeEligeSinMayusculasYLaOtraDeLaMismaCarpeta) {
    CreaBase("KT_ESTADISTICAS", prueba::Esquema::Estadisticas, true);
    auto m = ado::embebido::CreaMotorEmbebido(Carpeta(), "prueba");
    m->Open();
    EXPECT_EQ(m->DefaultDatabase(), "prueba");
    EXPECT_EQ(m->Provider(), "SQLOLEDB");
    m->SetDefaultDatabase("PRUEBA");  // the same: nothing changes
    EXPECT_EQ(prueba::Filas(m->Execute("SELECT COUNT(*) FROM TA_USUARIOS").Sets[0]), "2");
    m->SetDefaultDatabase("KT_ESTADISTICAS");
    EXPECT_EQ(m->DefaultDatabase(), "KT_ESTADISTICAS");
    EXPECT_EQ(prueba::Filas(m->Execute("SELECT Valor FROM TA_CONFIGURACION WHERE CLAVE = 'TimeOut'").Sets[0]),
              "360");
    try {
        m->SetDefaultDatabase("NO_EXISTE");
        FAIL() << "cambió a una base sin archivo";
    } catch (const ado::EngineFailure& f) {
        EXPECT_EQ(f.Errors[0].NativeError, 4060);
    }
    EXPECT_EQ(m->DefaultDatabase(), "KT_ESTADISTICAS");
    EXPECT_FALSE(m->Execute("SELECT * FROM TA_CONFIGURACION").Failed());
}

// The connection text the program builds selects the embedded engine by its server name.
TEST_F(EmbebidoEsquema, LaCadenaDeConexionDelProgramaLlegaAlMotor) {
    auto m = ado::CreaMotor(ado::ConnectionSpec(CadenaConexion()), QString(), QString());
    m->Open();
    EXPECT_EQ(
        prueba::Filas(
            m->Execute("SELECT Administrador FROM ta_usuarios with(nolock) WHERE nombre = 'SA'").Sets[0]),
        "1");
    // The local-file form names the file itself.
    auto local = ado::CreaMotor(
        ado::ConnectionSpec("PROVIDER=Microsoft.Jet.OLEDB.4.0;Data Source =" + Carpeta() + "/PRUEBA.db;"),
        QString(), QString());
    local->Open();
    EXPECT_EQ(local->DefaultDatabase(), "PRUEBA");
    auto falta = ado::CreaMotor(
        ado::ConnectionSpec("PROVIDER=Microsoft.Jet.OLEDB.4.0;Data Source =" + Carpeta() + "/FALTA.db;"),
        QString(), QString());
    try {
        falta->Open();
        FAIL() << "abrió un archivo que no existe";
    } catch (const ado::EngineFailure& f) {
        EXPECT_EQ(f.Errors[0].SQLState, "3024");
    }
}

class EmbebidoCreaBase : public prueba::EntornoPrueba {};

TEST_F(EmbebidoCreaBase, UnDdlMaloNoCreaNadaYDiceDonde) {
    const QString archivo = Carpeta() + "/MALA.db";
    QString error;
    EXPECT_FALSE(ado::embebido::CreaBaseDeDatos(
        archivo, {"CREATE TABLE A (x int)\nGO\n", "CREATE TABLE B (y int)\nGO\nCREATE TABLA C (z int)\nGO\n"},
        &error));
    EXPECT_TRUE(error.contains("Texto 2, lote 2")) << error.toStdString();
    EXPECT_TRUE(error.contains("TABLA")) << error.toStdString();
    EXPECT_FALSE(QFileInfo::exists(archivo));
    EXPECT_TRUE(QDir(Carpeta()).entryList(QDir::Files).isEmpty())
        << QDir(Carpeta()).entryList().join(",").toStdString();
}

TEST_F(EmbebidoCreaBase, ReemplazaSoloCuandoLaNuevaQuedaEntera) {
    const QString archivo = Carpeta() + "/BASE.db";
    QString error;
    ASSERT_TRUE(ado::embebido::CreaBaseDeDatos(
        archivo, {"CREATE TABLE A (x int)\r\nGO\r\nINSERT INTO A VALUES (1)"}, &error))
        << error.toStdString();
    EXPECT_FALSE(ado::embebido::CreaBaseDeDatos(
        archivo, {"CREATE TABLE B (y int)\nGO\nINSERT INTO NO_EXISTE VALUES (1)"}, &error));
    auto m = ado::embebido::CreaMotorEmbebido(Carpeta(), "BASE");
    m->Open();
    EXPECT_EQ(prueba::Filas(m->Execute("SELECT x FROM A").Sets[0]), "1");
    m.reset();
    ASSERT_TRUE(ado::embebido::CreaBaseDeDatos(archivo,
                                               {"\xEF\xBB\xBF"
                                                "CREATE TABLE B (y int)\ngo\n"},
                                               &error))
        << error.toStdString();
    m = ado::embebido::CreaMotorEmbebido(Carpeta(), "BASE");
    m->Open();
    EXPECT_TRUE(m->Execute("SELECT x FROM A").Failed());
    EXPECT_FALSE(m->Execute("SELECT y FROM B").Failed());
}

}  // namespace
