// A query that finds the connection lost: restored silently when the database answers again,
// else the operator chooses between retrying and ending the program.
#include "PruebaDatos.h"
#include "outside/platform/Plataforma.h"

namespace {

using operador::vbNo;
using operador::vbYes;

class ConexionPerdida : public prueba::PruebaDatos {
  protected:
    void SetUp() override {
        PruebaDatos::SetUp();
        AbreBase("cajero");
        Ejecuta("INSERT INTO V_TA_Cajas (IDCAJAS, DESCRIPCION) VALUES ('   1', 'CAJA 1')");
        gDB->gCnn->SetCommandTimeout(360);
    }
    // The connection drops, as a server that went away leaves it: closed, with the provider's
    // error in the collection.
    void Corta() {
        gDB->gCnn->Close();
        gDB->gCnn->Errors().Add(
            ado::Error{plataforma::errnum::EFail, "Conexión interrumpida", 0, "08S01", "prueba"});
    }
    // The database itself goes away until the operator's retry brings it back.
    void QuitaBase() { ASSERT_TRUE(QFile::rename(RutaBase(), RutaBase() + ".fuera")); }
    void DevuelveBase() { ASSERT_TRUE(QFile::rename(RutaBase() + ".fuera", RutaBase())); }
    static QString Mensaje() {
        return "\r\n\r\n\r\nSe perdio la conexion con la base de datos PRUEBA\r\n Servidor (embebida)\r\n\r\n"
               "Elija SI para reintentar conectarse\r\nElija NO para cerrar la aplicacion\r\n\r\n\r\n";
    }
    void LeeLaCaja() {
        QString sql = "SELECT * FROM V_TA_CAJAS";
        ado::Recordset rs;
        gDB->AbrirRecordset(sql, rs);
        ASSERT_EQ(rs.State(), ado::adStateOpen);
        EXPECT_EQ(rs("DESCRIPCION").Value().ToText(), "CAJA 1");
        EXPECT_TRUE(gDB->gOpenFlag);
        EXPECT_EQ(gDB->gCnn->CommandTimeout(), 360);
    }
};

TEST_F(ConexionPerdida, SiLaBaseResponde_ReconectaSinAvisoYRepite) {
    Corta();
    LeeLaCaja();
}

TEST_F(ConexionPerdida, SiNoResponde_PreguntaYSiReconecta) {
    Corta();
    QuitaBase();
    Operador().EsperaMensaje(Mensaje(), vbYes, "AVISO AL OPERADOR").Haciendo([this] { DevuelveBase(); });
    LeeLaCaja();
    EXPECT_EQ(Operador().Vistos().back().estilo, operador::vbYesNo + operador::vbCritical);
}

TEST_F(ConexionPerdida, PreguntaHastaQueVuelveLaBase) {
    Corta();
    QuitaBase();
    Operador()
        .EsperaMensaje(Mensaje(), vbYes, "AVISO AL OPERADOR")
        .EsperaMensaje(Mensaje(), vbYes, "AVISO AL OPERADOR")
        .Haciendo([this] { DevuelveBase(); });
    LeeLaCaja();
}

TEST_F(ConexionPerdida, NoTerminaElProgramaTrasLosPasosDeCierre) {
    Corta();
    QuitaBase();
    bool cerrada = false;
    RegistraCierreDeSesion([&] { cerrada = true; });
    Operador().EsperaMensaje(Mensaje(), vbNo, "AVISO AL OPERADOR");
    QString sql = "SELECT * FROM V_TA_CAJAS";
    ado::Recordset rs;
    EXPECT_THROW(gDB->AbrirRecordset(sql, rs), plataforma::ProcesoTerminado);
    EXPECT_TRUE(cerrada);
}

TEST_F(ConexionPerdida, UnPasoDeCierreQueFallaNoImpideTerminar) {
    Corta();
    QuitaBase();
    RegistraCierreDeSesion([] { throw plataforma::RuntimeError(3709, "sin conexion"); });
    Operador().EsperaMensaje(Mensaje(), vbNo, "AVISO AL OPERADOR");
    QString sql = "SELECT * FROM V_TA_CAJAS";
    ado::Recordset rs;
    EXPECT_THROW(gDB->AbrirRecordset(sql, rs), plataforma::ProcesoTerminado);
}

// The same, with the engine noticing by itself that its database file was moved away.
TEST_F(ConexionPerdida, ElMotorAvisaQueSuArchivoSeFue) {
    QuitaBase();
    ado::Connection sonda = *gDB->gCnn;
    try {
        sonda.Execute("SELECT 1");
        GTEST_SKIP() << "the embedded engine does not yet report a database file moved away";
    } catch (const plataforma::RuntimeError&) {
    }
    Operador().EsperaMensaje(Mensaje(), vbYes, "AVISO AL OPERADOR").Haciendo([this] { DevuelveBase(); });
    LeeLaCaja();
}

}  // namespace
