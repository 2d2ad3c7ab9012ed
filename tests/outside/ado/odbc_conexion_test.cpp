// The program's own SQL Server connection text, opened through ado::Connection, reaches the
// ODBC engine: here with the SQLite ODBC driver standing in for FreeTDS.
#include "EntornoPrueba.h"
#include "outside/ado/Connection.h"
#include "outside/ado/Recordset.h"
#include "outside/platform/Ajustes.h"
#include "outside/platform/RuntimeError.h"

#include <gtest/gtest.h>
#include <QFile>

using namespace ado;

namespace {

class ConexionOdbcPrueba : public prueba::EntornoPrueba {
  protected:
    void SetUp() override {
        EntornoPrueba::SetUp();
        plataforma::FijaAjuste("Odbc/DriverSqlServer", "SQLite3");
        plataforma::FijaAjuste("Odbc/ExtraSqlServer", "");
        plataforma::FijaAjuste("Odbc/AlConectar", "");
    }
    QString Cadena() const {
        return "PROVIDER=SQLOLEDB;Server=srv;Database =" + Carpeta() + "/programa.db;UId=u;Pwd=p;";
    }
};

TEST_F(ConexionOdbcPrueba, LaCadenaDelProgramaAbreElMotorOdbcDeExtremoAExtremo) {
    Connection cn;
    cn.Open(Cadena());
    ASSERT_EQ(cn.State(), adStateOpen);
    EXPECT_EQ(cn.Provider(), "SQLOLEDB");

    cn.Execute("CREATE TABLE stock (codigo varchar(10) PRIMARY KEY, cantidad int)");
    long filas = 0;
    cn.ExecuteParams("INSERT INTO stock VALUES (?, ?)", {Variant("A"), Variant(5)}, &filas);
    EXPECT_EQ(filas, 1);
    Recordset rs = cn.Execute("SELECT codigo, cantidad FROM stock");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs("cantidad").Value(), Variant(5));

    // A failing statement raises with the driver's error, which stays in Errors.
    try {
        cn.Execute("INSERT INTO stock VALUES ('A', 6)");
        FAIL() << "the duplicate was accepted";
    } catch (const plataforma::RuntimeError& e) {
        EXPECT_TRUE(e.Err().Description.contains("UNIQUE")) << e.what();
    }
    ASSERT_EQ(cn.Errors().Count(), 1);
    EXPECT_EQ(cn.Errors().begin()->NativeError, 19);

    cn.BeginTrans();
    cn.Execute("INSERT INTO stock VALUES ('B', 1)");
    cn.RollbackTrans();
    EXPECT_EQ(cn.Execute("SELECT count(*) AS n FROM stock")("n").Value(), Variant(1));
    cn.Close();
}

TEST_F(ConexionOdbcPrueba, LosItemsDeMasDelArchivoDeAjustesLleganTodosAlControlador) {
    // The driver's option that refuses to create a missing database file comes after a ";".
    plataforma::RestableceAjustes();
    EscribeAjustes(
        "[Odbc]\nDriverSqlServer=SQLite3\nAlConectar=\nExtraSqlServer=TDS_Version=7.4;NoCreat=1;\n");
    Connection cn;
    EXPECT_THROW(cn.Open(Cadena()), plataforma::RuntimeError);
    EXPECT_FALSE(QFile::exists(Carpeta() + "/programa.db"));
}

TEST_F(ConexionOdbcPrueba, UnControladorQueNoExisteDejaElErrorSinLaClave) {
    plataforma::FijaAjuste("Odbc/DriverSqlServer", "ControladorQueNoExiste");
    Connection cn;
    try {
        cn.Open("PROVIDER=SQLOLEDB;Server=srv;Database=base;UId=u;Pwd=Clave.Secreta9;");
        FAIL() << "Open did not fail";
    } catch (const plataforma::RuntimeError& e) {
        EXPECT_EQ(e.Number(), plataforma::errnum::EFail);
        EXPECT_FALSE(QString::fromUtf8(e.what()).contains("Clave.Secreta9"));
    }
    EXPECT_EQ(cn.State(), adStateClosed);
    ASSERT_GE(cn.Errors().Count(), 1);
    for (const Error& e : cn.Errors()) EXPECT_FALSE(e.Description.contains("Clave.Secreta9"));
}

}  // namespace
