// The embedded engine's failures carry the numbers the program tests, as the server's do.
#include "embebido_prueba.h"

#include <QDir>
#include <QFileInfo>

namespace {

// One row of the parameter table: a statement that must fail, the NativeError, Number and SQLState
// its first error must carry, and a text its Description must contain, compared without regard to
// case; nombre is used only to name and print the case.
struct Caso {
    const char* nombre;
    const char* sql;
    long nativo;
    long numero;
    const char* estado;
    const char* nombra;  // a name the description must mention
};

// Google Test finds this overload for printing the parameter, so a failing case shows its name
// rather than the raw bytes of the struct.
void PrintTo(const Caso& c, std::ostream* os) {
    *os << c.nombre;
}

// Each parameter gets a fresh fixture, so SetUp runs before every case and no case sees rows
// another case left behind.
class EmbebidoErrores : public prueba::MotorEmbebidoPrueba, public ::testing::WithParamInterface<Caso> {
  protected:
    void SetUp() override {
        MotorEmbebidoPrueba::SetUp();
        // The constraint is named so that the "check" case can find CK_Cantidad in the error
        // description.
        Bien(
            "CREATE TABLE MV_CHEQUEO (Id int NOT NULL PRIMARY KEY, Cantidad int NULL CONSTRAINT CK_Cantidad "
            "CHECK "
            "(Cantidad >= 0))");
        // The task row refers to menu key M1, so deleting M1 in "clave_foranea_al_borrar" breaks a
        // foreign key; the two statements are joined by '\r' as one batch, as the other tests do.
        Bien(
            "INSERT INTO TA_MENU (Clave, Proceso, Nombre) VALUES ('M1', 'Deposito', 'Depósito')\r"
            "INSERT INTO TA_TAREAS (USUARIO, TAREA) VALUES ('sa', 'M1')");
    }
};

// Expected Number values, kept as long like Caso::numero so each comparison has the same type on
// both sides.
constexpr long kIntegridad = static_cast<long>(0x80040E2F);
constexpr long kDesborde = static_cast<long>(0x80040E57);
constexpr long kComando = static_cast<long>(0x80040E14);
constexpr long kSinTabla = static_cast<long>(0x80040E37);
constexpr long kFallo = static_cast<long>(0x80004005);
constexpr long kConversion = static_cast<long>(0x80040E07);

// Only the first error is checked; any later notice that follows it, such as the one in the next
// test, is not checked here.
TEST_P(EmbebidoErrores, LlevaElNumeroDelServidor) {
    const Caso& c = GetParam();
    ado::EngineResult r = Ejecuta(QString::fromUtf8(c.sql));
    // ASSERT ends the case when the statement unexpectedly succeeds, before front() is reached.
    ASSERT_TRUE(r.Failed()) << c.sql;
    const ado::Error& e = r.Errors.front();
    EXPECT_EQ(e.NativeError, c.nativo) << e.Description.toStdString();
    EXPECT_EQ(e.Number, c.numero) << e.Description.toStdString();
    EXPECT_EQ(e.SQLState, QString::fromLatin1(c.estado));
    EXPECT_EQ(e.Source, QStringLiteral("Motor SQL embebido"));
    EXPECT_TRUE(e.Description.contains(QString::fromUtf8(c.nombra), Qt::CaseInsensitive))
        << e.Description.toStdString();
}

// The duplicate cases show how keys compare: 'SA' collides with an existing 'sa', and '   1  '
// collides with '   1' because trailing blanks are ignored. '12345' is refused for IDCAJAS, but
// the next test stores '   2    ' because only its trailing blanks go past the size.
const Caso kCasos[] = {
    {"clave_duplicada_sin_mayusculas", "INSERT INTO TA_USUARIOS (Nombre) VALUES ('SA')", 2627, kIntegridad,
     "23000", "TA_USUARIOS"},
    {"clave_duplicada_blancos_finales", "INSERT INTO V_TA_Cajas (IDCAJAS) VALUES ('   1  ')", 2627,
     kIntegridad, "23000", "V_TA_Cajas"},
    {"clave_foranea_al_insertar", "INSERT INTO TA_TAREAS (USUARIO, TAREA) VALUES ('sa', 'NOEXISTE')", 547,
     kIntegridad, "23000", "TA_TAREAS"},
    {"clave_foranea_al_borrar", "DELETE FROM TA_MENU WHERE Clave = 'M1'", 547, kIntegridad, "23000",
     "DELETE"},
    {"check", "INSERT INTO MV_CHEQUEO (Id, Cantidad) VALUES (1, -1)", 547, kIntegridad, "23000",
     "CK_Cantidad"},
    {"no_admite_nulos", "INSERT INTO TA_MENU (Clave, Nombre) VALUES (NULL, 'x')", 515, kIntegridad, "23000",
     "Clave"},
    {"texto_largo_al_insertar", "INSERT INTO V_TA_Cajas (IDCAJAS, DESCRIPCION) VALUES ('12345', 'x')", 8152,
     kDesborde, "22001", "IDCAJAS"},
    {"texto_largo_al_actualizar", "UPDATE TA_USUARIOS SET UNegocio = 'ABCDE' WHERE Nombre = 'sa'", 8152,
     kDesborde, "22001", "UNegocio"},
    {"texto_largo_con_acentos", "UPDATE TA_USUARIOS SET UNegocio = 'ÑÑÑÑÑ' WHERE Nombre = 'sa'", 8152,
     kDesborde, "22001", "TA_USUARIOS"},
    {"sintaxis", "SELEC * FROM TA_USUARIOS", 102, kComando, "42000", "SELEC"},
    {"sintaxis_al_final", "SELECT * FROM TA_USUARIOS WHERE", 102, kComando, "42000", "Sintaxis"},
    {"tabla_desconocida", "SELECT * FROM NO_EXISTE with(nolock)", 208, kSinTabla, "42S02", "NO_EXISTE"},
    {"columna_desconocida", "SELECT NoExiste FROM TA_USUARIOS", 207, kComando, "42S22", "NoExiste"},
    {"columna_desconocida_al_insertar", "INSERT INTO TA_USUARIOS (NoExiste) VALUES (1)", 207, kComando,
     "42S22", "NoExiste"},
    {"fecha_no_valida", "INSERT INTO Control_Acceso (Maquina, Ingreso) VALUES ('PC', '31/02/26')", 241,
     kConversion, "22007", "31/02/26"},
    {"fecha_con_texto", "SELECT * FROM Control_Acceso WHERE Egreso > 'ayer'", 241, kConversion, "22007",
     "ayer"},
    {"bit_no_valido", "UPDATE TA_USUARIOS SET verproforma = 'quizas' WHERE Nombre = 'sa'", 245, kConversion,
     "22018", "quizas"},
    {"commit_sin_transaccion", "COMMIT TRANSACTION", 3903, kFallo, "25000", "COMMIT"},
    {"rollback_sin_transaccion", "ROLLBACK TRANSACTION", 3903, kFallo, "25000", "ROLLBACK"},
};

// Google Test requires generated names to be unique and made only of letters, digits and
// underscores, so every nombre in kCasos must keep to that.
INSTANTIATE_TEST_SUITE_P(Casos, EmbebidoErrores, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nombre); });

using EmbebidoFallas = prueba::MotorEmbebidoPrueba;

// The server follows a constraint failure with "the statement has been terminated"; the batch
// runner lists every error but the last one.
TEST_F(EmbebidoFallas, UnaRestriccionVieneConElAvisoDeInstruccionTerminada) {
    // Inserting the existing 'sa' gives 2627 followed by 3621; the missing table then gives
    // exactly one error, so the second entry follows only the constraint failure.
    ado::EngineResult r = Ejecuta("INSERT INTO TA_USUARIOS (Nombre) VALUES ('sa')");
    ASSERT_EQ(r.Errors.size(), 2u);
    EXPECT_EQ(r.Errors[0].NativeError, 2627);
    EXPECT_EQ(r.Errors[1].NativeError, 3621);
    r = Ejecuta("SELECT * FROM NO_EXISTE");
    EXPECT_EQ(r.Errors.size(), 1u);
}

TEST_F(EmbebidoFallas, BlancosFinalesMasAllaDelTamanoSeAdmiten) {
    // Eight characters with trailing blanks are accepted, and the stored key then matches '   2'
    // in the WHERE clause.
    Bien("INSERT INTO V_TA_Cajas (IDCAJAS, DESCRIPCION) VALUES ('   2    ', 'CAJA 2')");
    EXPECT_EQ(Lee("SELECT DESCRIPCION FROM V_TA_Cajas WHERE IDCAJAS = '   2'"), "CAJA 2");
}

// What the server makes of blank texts and numbers in texts for dates and flags.
TEST_F(EmbebidoFallas, TextosVaciosYNumericosEnFechasYMarcas) {
    // An empty literal and a bound single blank both become the base date, read back as
    // 01/01/1900; the expected string joins columns with '|'.
    Bien("INSERT INTO Control_Acceso (Maquina, Ingreso, Egreso) VALUES ('PC', '', ?)", {QString(" ")});
    EXPECT_EQ(Lee("SELECT Ingreso, Egreso FROM Control_Acceso"), "01/01/1900|01/01/1900");
    // '1' goes in as a literal and '0' as a bound parameter; ordered by Nombre, 'operador' comes
    // before 'sa', giving False;True with rows joined by ';'.
    Bien(
        "UPDATE TA_USUARIOS SET verproforma = '1' WHERE Nombre = 'sa'\rUPDATE TA_USUARIOS SET verproforma = "
        "? WHERE "
        "Nombre = 'operador'",
        {QString("0")});
    EXPECT_EQ(Lee("SELECT verproforma FROM TA_USUARIOS ORDER BY Nombre"), "False;True");
}

TEST_F(EmbebidoFallas, ElLoteSeDetieneEnElPrimerError) {
    // The second insert collides with the '   1' already in the table, so only the first insert
    // counts toward RecordsAffected and the third never runs.
    ado::EngineResult r = Ejecuta(
        "INSERT INTO V_TA_Cajas (IDCAJAS) VALUES ('   2')\r"
        "INSERT INTO V_TA_Cajas (IDCAJAS) VALUES ('   1')\r"
        "INSERT INTO V_TA_Cajas (IDCAJAS) VALUES ('   3')");
    ASSERT_TRUE(r.Failed());
    EXPECT_EQ(r.Errors[0].NativeError, 2627);
    EXPECT_EQ(r.RecordsAffected, 1);
    EXPECT_EQ(Lee("SELECT IDCAJAS FROM V_TA_Cajas ORDER BY IDCAJAS"), "   1;   2");
}

// A batch that finds something wrong stops itself with a message of its own, as the server's
// RAISERROR does; up to severity 10 it only informs and the batch goes on.
TEST_F(EmbebidoFallas, RaiserrorDetieneElLoteConSuMensaje) {
    // Severity 16 stops the batch: in the message '%%' becomes '%' and '' becomes a single quote,
    // the error carries 50000 with the same Number as a command error, and '   3' is never
    // inserted.
    ado::EngineResult r = Ejecuta(
        "INSERT INTO V_TA_Cajas (IDCAJAS) VALUES ('   2')\r"
        "IF EXISTS (SELECT 1 FROM V_TA_Cajas WITH (UPDLOCK, HOLDLOCK) WHERE IDCAJAS = '   2') "
        "RAISERROR ('La caja 2 ya existe: 100%% ocupada, ''A''', 16, 1)\r"
        "INSERT INTO V_TA_Cajas (IDCAJAS) VALUES ('   3')");
    ASSERT_EQ(r.Errors.size(), 1u);
    EXPECT_EQ(r.Errors[0].NativeError, 50000);
    EXPECT_EQ(r.Errors[0].Number, kComando);
    EXPECT_EQ(r.Errors[0].Description, "La caja 2 ya existe: 100% ocupada, 'A'");
    EXPECT_EQ(Lee("SELECT IDCAJAS FROM V_TA_Cajas WHERE IDCAJAS <> '   1'"), "   2");

    // The condition false, or an informative severity: the batch goes on.
    Bien(
        "IF EXISTS (SELECT 1 FROM V_TA_Cajas WHERE IDCAJAS = '   9') RAISERROR ('no', 16, 1)\r"
        "RAISERROR ('solo informa', 10, 1) WITH NOWAIT\r"
        "INSERT INTO V_TA_Cajas (IDCAJAS) VALUES ('   3')");
    EXPECT_EQ(Lee("SELECT COUNT(*) FROM V_TA_Cajas WHERE IDCAJAS = '   3'"), "1");

    // Message numbers and arguments are the server's business alone.
    for (const char* sql : {"RAISERROR (50001, 16, 1)", "RAISERROR ('%s', 16, 1, 'x')", "RAISERROR 'x'"}) {
        ado::EngineResult m = Ejecuta(sql);
        ASSERT_TRUE(m.Failed()) << sql;
        EXPECT_EQ(m.Errors[0].NativeError, 102) << sql;
        EXPECT_EQ(Lee("SELECT COUNT(*) FROM V_TA_Cajas WHERE IDCAJAS = '   3'"), "1");
    }
}

TEST_F(EmbebidoFallas, UnaBaseSinArchivoEsComoUnServidorInalcanzable) {
    // Opening a missing database fails with 4060 and must leave no file behind, so the engine is
    // still closed.
    auto m = ado::embebido::CreaMotorEmbebido(Carpeta(), "NO_EXISTE");
    try {
        m->Open();
        FAIL() << "abrió una base sin archivo";
    } catch (const ado::EngineFailure& f) {
        ASSERT_FALSE(f.Errors.empty());
        const ado::Error& e = f.Errors.front();
        EXPECT_EQ(e.Number, kFallo);
        EXPECT_EQ(e.NativeError, 4060);
        EXPECT_EQ(e.SQLState, "42000");
        EXPECT_TRUE(e.Description.contains("NO_EXISTE")) << e.Description.toStdString();
    }
    EXPECT_FALSE(m->IsOpen());
    EXPECT_FALSE(QFile::exists(Carpeta() + "/NO_EXISTE.db"));
}

// The database name comes from the connection dialog: it never leads out of the folder.
TEST_F(EmbebidoFallas, UnNombreDeBaseNoSaleDeLaCarpeta) {
    // Each name tries to climb out of sub with '..', using either separator; every one is refused
    // with 4060.
    ASSERT_TRUE(QDir(Carpeta()).mkdir("sub"));
    for (const char* nombre : {"../PRUEBA", "..\\PRUEBA", "sub/../../PRUEBA"}) {
        auto m = ado::embebido::CreaMotorEmbebido(Carpeta() + "/sub", nombre);
        try {
            m->Open();
            FAIL() << "abrió " << nombre;
        } catch (const ado::EngineFailure& f) {
            EXPECT_EQ(f.Errors[0].NativeError, 4060);
        }
    }
    try {
        // The path leads back into the same folder, yet it is refused, and the default database
        // stays PRUEBA.
        motor->SetDefaultDatabase("../" + QFileInfo(Carpeta()).fileName() + "/PRUEBA");
        FAIL() << "cambió a una ruta";
    } catch (const ado::EngineFailure& f) {
        EXPECT_EQ(f.Errors[0].NativeError, 4060);
    }
    EXPECT_EQ(motor->DefaultDatabase(), "PRUEBA");
}

TEST_F(EmbebidoFallas, UnArchivoQueNoEsBaseNoSeAbre) {
    // 4096 'x' bytes give a file that exists but is not a database; Open throws and the engine
    // stays closed.
    QFile f(Carpeta() + "/ROTA.db");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));
    f.close();
    auto m = ado::embebido::CreaMotorEmbebido(Carpeta(), "ROTA");
    EXPECT_THROW(m->Open(), ado::EngineFailure);
    EXPECT_FALSE(m->IsOpen());
}

TEST_F(EmbebidoFallas, LoQueElMotorNoAdmiteSeDiceConClaridad) {
    // Each statement uses a feature the engine refuses, and its first error must say so with "no
    // admite" in the description.
    for (const char* sql :
         {"EXEC sp_who", "DECLARE @x int", "SET @x = 1", "SELECT @x", "CREATE PROCEDURE P AS SELECT 1",
          "ALTER TABLE TA_MENU ADD CONSTRAINT U UNIQUE (Nombre)"}) {
        ado::EngineResult r = Ejecuta(sql);
        ASSERT_TRUE(r.Failed()) << sql;
        EXPECT_TRUE(r.Errors[0].Description.contains("no admite")) << r.Errors[0].Description.toStdString();
    }
}

}  // namespace
