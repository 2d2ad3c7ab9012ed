// Schema probes and the column addition on the embedded database.
#include "PruebaDatos.h"

namespace {

class EsquemaPrueba : public prueba::PruebaDatos {
  protected:
    void SetUp() override {
        PruebaDatos::SetUp();
        AbreBase();
        Ejecuta("INSERT INTO V_TA_Cajas (IDCAJAS, DESCRIPCION) VALUES ('   1', 'CAJA 1')");
    }
};

TEST_F(EsquemaPrueba, TablasYVistasSinImportarMayusculasNiBlancos) {
    EXPECT_TRUE(gDB->ExisteTablaDB(" ta_usuarios "));
    EXPECT_TRUE(gDB->ExisteTablaDB("SS_V_TA_CAJAS"));
    EXPECT_FALSE(gDB->ExisteTablaDB("TA_NOEXISTE"));
}

TEST_F(EsquemaPrueba, ColumnasDeUnaTabla) {
    EXPECT_TRUE(gDB->ExisteCampoDB("TA_USUARIOS", " administrador "));
    EXPECT_FALSE(gDB->ExisteCampoDB("TA_USUARIOS", "NoEsta"));
    EXPECT_FALSE(gDB->ExisteCampoDB("TA_NOEXISTE", "Nombre"));
    // An Oracle session looks the column up too.
    gDB->gProveedor = "OraOLEDB.Oracle.1";
    EXPECT_FALSE(gDB->ExisteCampoDB("TA_USUARIOS", "NoEsta"));
    EXPECT_TRUE(gDB->ExisteCampoDB("TA_USUARIOS", "Nombre"));
}

TEST_F(EsquemaPrueba, AgregarColumnaConValorPorDefecto) {
    gDB->AddField("V_TA_Cajas", "NUEVO", "varchar(10)", false, ado::Variant("'A'"));
    EXPECT_EQ(gDB->gCnn->Errors().Count(), 0);
    EXPECT_TRUE(gDB->ExisteCampoDB("V_TA_Cajas", "NUEVO"));
    EXPECT_EQ(gDB->DatosTabla("@Admin_V_TA_Cajas", "1", "NUEVO", "IDCAJAS", 8, "", true).ToText(), "A");
    // A column that is already there leaves the failure in the errors, without a message.
    gDB->AddField("V_TA_Cajas", "NUEVO", "int", true);
    EXPECT_GT(gDB->gCnn->Errors().Count(), 0);
}

TEST_F(EsquemaPrueba, VerCampoDiceSiLaColumnaEsta) {
    EXPECT_FALSE(gDB->VerCampoDB("TA_NOEXISTE", "X", true, "int", true));
    EXPECT_TRUE(gDB->VerCampoDB("V_TA_Cajas", "DESCRIPCION"));
    EXPECT_FALSE(gDB->VerCampoDB("V_TA_Cajas", "OTRO"));
    EXPECT_TRUE(gDB->VerCampoDB("V_TA_Cajas", "OTRO", true, "int", true));
    EXPECT_TRUE(gDB->ExisteCampoDB("V_TA_Cajas", "OTRO"));
    // A column the server refuses to add is not there.
    EXPECT_FALSE(gDB->VerCampoDB("V_TA_Cajas", "MALO", true, "tipo raro (", true));
}

TEST_F(EsquemaPrueba, UnaConexionCerradaVaAlDialogo) {
    gDB->gCnn->Close();
    Operador().EsperaMensajeQueContiene("Ha ocurrido el Siguiente Error", operador::vbAbort);
    EXPECT_FALSE(gDB->ExisteTablaDB("TA_USUARIOS"));
    EXPECT_TRUE(Operador().Vistos().back().titulo.endsWith(" - VerificaCampos Aviso al operador!!! - 5 "));
}

}  // namespace
