// The Oracle batch runner on a connection whose text names Oracle: the embedded engine runs what the
// runner hands it, one statement at a time, so the cut and the normalised text show in the rows.
#include "PruebaDatos.h"
#include "outside/ado/Recordset.h"

namespace {

class LoteOracleTexto : public prueba::PruebaDatos {
  protected:
    void SetUp() override {
        PruebaDatos::SetUp();
        CreaBase();
        gDB->OpenServerADODB(false, 3, CadenaConexion() + "App=ORACLE;", false, false);
        ASSERT_TRUE(gDB->gOpenFlag);
    }
    QString Cajas() {
        ado::Recordset rs =
            gDB->gCnn->Execute("SELECT IDCAJAS, DESCRIPCION FROM V_TA_Cajas ORDER BY IDCAJAS");
        QStringList filas;
        for (; !rs.EOF(); rs.MoveNext())
            filas << rs.Fields(0L).Value().ToText() + "|" + rs.Fields(1L).Value().ToText();
        return filas.join(';');
    }
};

TEST_F(LoteOracleTexto, CortaElLoteEnSusInstruccionesSinTocarLosLiterales) {
    QString lote =
        "SET NOCOUNT ON\r\nBEGIN TRANSACTION\r\n"
        "INSERT INTO V_TA_Cajas (IDCAJAS, DESCRIPCION) VALUES ('1', 'UNA\r\nDELETE FROM "
        "V_TA_Cajas')\r\nGO\r\n"
        "INSERT INTO [V_TA_Cajas] (IDCAJAS, DESCRIPCION) VALUES ('2', (SELECT 'DOS'))\r\n"
        "UPDATE V_TA_Cajas SET DESCRIPCION = 'TRES' WHERE IDCAJAS = '9' COMMIT TRANSACTION\r\n";
    long filas = 0;
    gDB->EjecutaConsultaSQL(lote, &filas);
    ASSERT_EQ(gDB->gCnn->Errors().Count(), 0) << gDB->gCnn->Errors().Item(0).Description.toStdString();
    EXPECT_TRUE(lote.isEmpty());
    EXPECT_EQ(filas, 2);
    EXPECT_EQ(Cajas(), "1|UNA\r\nDELETE FROM V_TA_Cajas;2|DOS");
    EXPECT_EQ(gDB->gCnn->Execute("SELECT @@TRANCOUNT").Fields(0L).Value().ToInt64(), 0);
}

}  // namespace
