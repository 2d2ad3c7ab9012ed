// Transactions counted as the server counts them, in batches and through the Engine calls.
#include "embebido_prueba.h"
#include "outside/ado/Tipos.h"

#include <cstdio>
#include <cstring>

namespace {

using EmbebidoTransacciones = prueba::MotorEmbebidoPrueba;

// The bytes this process has handed to write calls so far, as the kernel counts them.
long long BytesEscritos() {
    long long wchar = -1;
    if (std::FILE* f = std::fopen("/proc/self/io", "r")) {
        char campo[64];
        long long valor = 0;
        while (std::fscanf(f, "%63[^:]: %lld\n", campo, &valor) == 2)
            if (std::strcmp(campo, "wchar") == 0) wchar = valor;
        std::fclose(f);
    }
    return wchar;
}

TEST_F(EmbebidoTransacciones, BeginAnidadoSoloConfirmaElExterior) {
    Bien("BEGIN TRANSACTION");
    Bien("BEGIN TRAN\rINSERT INTO V_TA_Cajas (IDCAJAS) VALUES ('   2')");
    EXPECT_EQ(Lee("SELECT @@TRANCOUNT"), "2");
    Bien("COMMIT TRAN");
    EXPECT_EQ(Lee("SELECT @@TRANCOUNT"), "1");
    // The inner COMMIT committed nothing: the outer ROLLBACK undoes the row.
    Bien("ROLLBACK TRANSACTION");
    EXPECT_EQ(Lee("SELECT @@TRANCOUNT"), "0");
    EXPECT_EQ(Lee("SELECT COUNT(*) FROM V_TA_Cajas"), "1");
}

TEST_F(EmbebidoTransacciones, RollbackDeshaceTodoYDejaElContadorEnCero) {
    Bien("BEGIN TRANSACTION BEGIN TRANSACTION INSERT INTO V_TA_Cajas (IDCAJAS) VALUES ('   2')");
    Bien("ROLLBACK TRANSACTION");
    EXPECT_EQ(Lee("SELECT COUNT(*) FROM V_TA_Cajas"), "1");
    ado::EngineResult r = Ejecuta("COMMIT TRANSACTION");
    ASSERT_TRUE(r.Failed());
    EXPECT_EQ(r.Errors[0].NativeError, 3903);
}

TEST_F(EmbebidoTransacciones, LasLlamadasDelMotorCompartenElContador) {
    motor->BeginTrans();
    Bien("BEGIN TRANSACTION\rINSERT INTO V_TA_Cajas (IDCAJAS) VALUES ('   2')\rCOMMIT TRANSACTION");
    EXPECT_EQ(Lee("SELECT @@TRANCOUNT"), "1");
    motor->RollbackTrans();
    EXPECT_EQ(Lee("SELECT COUNT(*) FROM V_TA_Cajas"), "1");
    try {
        motor->CommitTrans();
        FAIL() << "COMMIT sin transacción";
    } catch (const ado::EngineFailure& f) {
        ASSERT_FALSE(f.Errors.empty());
        EXPECT_EQ(f.Errors[0].NativeError, 3903);
    }
    EXPECT_THROW(motor->RollbackTrans(), ado::EngineFailure);
    motor->BeginTrans();
    Bien("INSERT INTO V_TA_Cajas (IDCAJAS) VALUES ('   3')");
    motor->CommitTrans();
    EXPECT_EQ(Lee("SELECT COUNT(*) FROM V_TA_Cajas"), "2");
}

// The batch runner: BEGIN and the statements in one batch, the last one fails, then ROLLBACK
// as a command of its own. Nothing of the batch may survive.
TEST_F(EmbebidoTransacciones, LoteCuyaUltimaInstruccionFallaNoDejaNadaTrasElRollback) {
    ado::EngineResult r = Ejecuta(
        "BEGIN TRANSACTION \r\r\rINSERT INTO V_TA_Cajas (IDCAJAS) VALUES ('   2')\r"
        "UPDATE TA_USUARIOS SET UNegocio = '   2' WHERE Nombre = 'operador'\r"
        "INSERT INTO V_TA_Cajas (IDCAJAS) VALUES ('   1')\r");
    ASSERT_TRUE(r.Failed());
    EXPECT_EQ(r.Errors[0].NativeError, 2627);
    EXPECT_EQ(Lee("SELECT @@TRANCOUNT"), "1");  // left open for the caller
    Bien("ROLLBACK TRANSACTION");
    EXPECT_EQ(Lee("SELECT IDCAJAS FROM V_TA_Cajas"), "   1");
    EXPECT_EQ(Lee("SELECT UNegocio FROM TA_USUARIOS WHERE Nombre = 'operador'"), "   1");
}

TEST_F(EmbebidoTransacciones, CerrarConUnaTransaccionAbiertaLaDeshace) {
    Bien("BEGIN TRANSACTION INSERT INTO V_TA_Cajas (IDCAJAS) VALUES ('   2')");
    motor->Close();
    motor->Open();
    EXPECT_EQ(Lee("SELECT COUNT(*) FROM V_TA_Cajas"), "1");
    EXPECT_EQ(Lee("SELECT @@TRANCOUNT"), "0");
}

TEST_F(EmbebidoTransacciones, OtraConexionNoVeLoQueNoSeConfirmo) {
    auto otra = ado::embebido::CreaMotorEmbebido(Carpeta(), "PRUEBA");
    otra->Open();
    Bien("BEGIN TRANSACTION INSERT INTO V_TA_Cajas (IDCAJAS) VALUES ('   2')");
    ado::EngineResult r = otra->Execute("SELECT COUNT(*) FROM V_TA_Cajas with(nolock)");
    ASSERT_FALSE(r.Failed()) << prueba::Errores(r).toStdString();
    EXPECT_EQ(prueba::Filas(r.Sets[0]), "1");
    Bien("COMMIT TRANSACTION");
    r = otra->Execute("SELECT COUNT(*) FROM V_TA_Cajas");
    EXPECT_EQ(prueba::Filas(r.Sets[0]), "2");
}

// A writer that finds the database taken by another waits for the command's time-out, then
// fails as a timed-out command does.
TEST_F(EmbebidoTransacciones, OcupadaMasAllaDelTiempoEsUnTiempoAgotado) {
    auto otra = ado::embebido::CreaMotorEmbebido(Carpeta(), "PRUEBA");
    otra->Open();
    otra->SetCommandTimeout(1);
    Bien("BEGIN TRANSACTION INSERT INTO V_TA_Cajas (IDCAJAS) VALUES ('   2')");
    ado::EngineResult r = otra->Execute("INSERT INTO V_TA_Cajas (IDCAJAS) VALUES ('   3')");
    ASSERT_TRUE(r.Failed());
    EXPECT_EQ(r.Errors[0].Number, static_cast<long>(0x80040E31));
    EXPECT_EQ(r.Errors[0].SQLState, "HYT00");
    EXPECT_THROW(otra->BeginTrans(), ado::EngineFailure);
    Bien("COMMIT TRANSACTION");
    r = otra->Execute("INSERT INTO V_TA_Cajas (IDCAJAS) VALUES ('   3')");
    EXPECT_FALSE(r.Failed()) << prueba::Errores(r).toStdString();
}

// A save is one transaction of many single-row INSERTs. Once one statement of a transaction has
// needed more room to undo itself than SQLite keeps in memory (an UPDATE of many rows), SQLite
// keeps that room in a temporary file until the commit; an INSERT that needed room to undo itself
// would copy the pages it changes there, every row of the save. The size checks refuse a row before
// it is written, so the INSERTs write nothing until the commit, and a row too long still fails
// with 8152 and the whole transaction is undone.
TEST_F(EmbebidoTransacciones, LasFilasDeUnaTransaccionNoEscribenNadaAntesDelCommit) {
    Bien("CREATE TABLE dbo.MV_LARGA (Id int NOT NULL PRIMARY KEY, Texto varchar(200) NULL)");
    QString filas;
    for (int i = 1; i <= 800; ++i)
        filas += QStringLiteral("INSERT INTO MV_LARGA (Id, Texto) VALUES (%1, '%2')\r")
                     .arg(i)
                     .arg(QString(180, u'a'));
    Bien(filas);
    Bien("BEGIN TRANSACTION\rUPDATE MV_LARGA SET Texto = '" + QString(180, u'b') + "'");
    QString altas;
    for (int i = 1; i <= 100; ++i)
        altas += QStringLiteral(
                     "INSERT INTO V_TA_Cajas (IDCAJAS, DESCRIPCION) VALUES ('%1', 'CAJA %1')\r"
                     "INSERT INTO MV_LARGA (Id, Texto) VALUES (%2, 'nueva')\r")
                     .arg(i + 1, 4)
                     .arg(1000 + i);
    const long long antes = BytesEscritos();
    ASSERT_GE(antes, 0) << "/proc/self/io";
    Bien(altas);
    EXPECT_EQ(BytesEscritos() - antes, 0);

    ado::EngineResult r = Ejecuta("INSERT INTO V_TA_Cajas (IDCAJAS, DESCRIPCION) VALUES ('12345', 'x')");
    ASSERT_TRUE(r.Failed());
    EXPECT_EQ(r.Errors[0].NativeError, 8152) << prueba::Errores(r).toStdString();
    Bien("ROLLBACK TRANSACTION");
    EXPECT_EQ(Lee("SELECT COUNT(*), MIN(Texto) FROM MV_LARGA"), "800|" + QString(180, u'a'));
    EXPECT_EQ(Lee("SELECT COUNT(*) FROM V_TA_Cajas"), "1");
}

TEST_F(EmbebidoTransacciones, SetDeAislamientoYCantidadSeAceptanSinEfecto) {
    Bien("SET TRANSACTION ISOLATION LEVEL READ UNCOMMITTED\rSET NOCOUNT ON\rSET DATEFORMAT dmy");
    motor->SetIsolationLevel(ado::adXactReadUncommitted);
    EXPECT_EQ(Lee("SELECT @@TRANCOUNT"), "0");
}

}  // namespace
