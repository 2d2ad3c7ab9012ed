// The row-security rewrite: which table names become their "SS_" views, for whom, and the marker.
#include "PruebaDatos.h"
#include "outside/platform/Ajustes.h"
#include "outside/platform/Plataforma.h"

namespace {

struct CasoSinonimo {
    const char* nombre;
    QString sql;
    QString esperado;
    bool admin = false;
    bool confidencial = false;
};

class SinonimosTest : public prueba::PruebaDatos, public ::testing::WithParamInterface<CasoSinonimo> {};

TEST_P(SinonimosTest, Reescribe) {
    const CasoSinonimo& c = GetParam();
    DB_Dll db;
    db.gEsAdmin = c.admin;
    gSS_Confidencialidad = c.confidencial;
    EXPECT_EQ(db.SS_TSinonimos(c.sql), c.esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, SinonimosTest,
    ::testing::Values(
        CasoSinonimo{"administrador_solo_pierde_marcas", "SELECT * FROM MA_CUENTAS M, @Admin_V_TA_CAJAS C",
                     "SELECT * FROM MA_CUENTAS M, V_TA_CAJAS C", true},
        CasoSinonimo{"entre_blancos", "SELECT * FROM MA_CUENTAS WHERE X = 1",
                     "SELECT * FROM SS_MA_CUENTAS WHERE X = 1"},
        CasoSinonimo{"minusculas_a_vista_en_mayusculas", "select * from ma_cuentas where x = 1",
                     "select * from SS_MA_CUENTAS where x = 1"},
        CasoSinonimo{"parentesis_y_punto", "SELECT (V_TA_CAJAS.IDCAJA) FROM V_TA_CAJAS ",
                     "SELECT (SS_V_TA_CAJAS.IDCAJA) FROM SS_V_TA_CAJAS "},
        CasoSinonimo{"diario_y_su_centro_de_costo",
                     "SELECT D.X,AC_CUENTASDIARIO_CCOSTO.Y FROM AC_CUENTASDIARIO D, AC_CUENTASDIARIO_CCOSTO ",
                     "SELECT D.X,SS_AC_CUENTAS_DIARIO_CCOSTO.Y FROM SS_AC_CUENTASDIARIO D, "
                     "SS_AC_CUENTAS_DIARIO_CCOSTO "},
        CasoSinonimo{"llave_de_formula", "{MA_CUENTAS.CODIGO} = '1' AND {V_TA_CAJAS.X} = 2",
                     "{SS_MA_CUENTAS.CODIGO} = '1' AND {V_TA_CAJAS.X} = 2"},
        // Names the rewrite must not let through.
        CasoSinonimo{"al_final_del_texto", "SELECT * FROM MA_CUENTAS", "SELECT * FROM SS_MA_CUENTAS"},
        CasoSinonimo{"seguido_de_salto_de_linea", "SELECT * FROM MA_CUENTAS\r\nWHERE X = 1",
                     "SELECT * FROM SS_MA_CUENTAS\r\nWHERE X = 1"},
        CasoSinonimo{"precedido_de_salto_de_linea", "SELECT * FROM\r\nV_TA_CAJAS WHERE X = 1",
                     "SELECT * FROM\r\nSS_V_TA_CAJAS WHERE X = 1"},
        CasoSinonimo{"seguido_de_coma", "SELECT * FROM MA_CUENTAS,V_TA_CAJAS WHERE 1=1",
                     "SELECT * FROM SS_MA_CUENTAS,SS_V_TA_CAJAS WHERE 1=1"},
        CasoSinonimo{"seguido_de_parentesis", "SELECT * FROM (SELECT * FROM V_TA_DEPOSITO) D",
                     "SELECT * FROM (SELECT * FROM SS_V_TA_DEPOSITO) D"},
        CasoSinonimo{"con_propietario", "SELECT * FROM dbo.V_TA_FAMILIAS F",
                     "SELECT * FROM dbo.SS_V_TA_FAMILIAS F"},
        CasoSinonimo{"nombres_mas_largos_intactos", "SELECT * FROM MA_CUENTAS_AUX, XMA_CUENTAS WHERE 1=1",
                     "SELECT * FROM MA_CUENTAS_AUX, XMA_CUENTAS WHERE 1=1"},
        CasoSinonimo{"marca_pide_la_tabla_base", "UPDATE @Admin_V_TA_DEPOSITO SET X = 1",
                     "UPDATE V_TA_DEPOSITO SET X = 1"},
        CasoSinonimo{"marca_en_minusculas", "SELECT * FROM @admin_MA_CUENTAS ", "SELECT * FROM MA_CUENTAS "},
        // Accounting entries: rewritten only under confidentiality; otherwise the whole text is left alone.
        CasoSinonimo{"asientos_sin_confidencialidad",
                     "SELECT * FROM MV_ASIENTOS A INNER JOIN MA_CUENTAS C ON A.X = C.X",
                     "SELECT * FROM MV_ASIENTOS A INNER JOIN MA_CUENTAS C ON A.X = C.X"},
        CasoSinonimo{"asientos_con_confidencialidad",
                     "SELECT * FROM MV_ASIENTOS A INNER JOIN MA_CUENTAS C ON A.X = C.X",
                     "SELECT * FROM SS_MV_ASIENTOS A INNER JOIN SS_MA_CUENTAS C ON A.X = C.X", false, true}),
    [](const auto& i) { return std::string(i.param.nombre); });

class SinonimosPrograma : public prueba::PruebaDatos {};

TEST_F(SinonimosPrograma, ProgramasExentosLeenDepositosYFamiliasSinVista) {
    plataforma::FijaNombreEjecutable("FichaStock");
    plataforma::FijaAjuste("Seguridad/ProgramasSinVistaDepositos", "InformeStock, fichastock");
    plataforma::FijaAjuste("Seguridad/ProgramasSinVistaFamilias", "OtroPrograma");
    DB_Dll db;
    EXPECT_EQ(db.SS_TSinonimos("SELECT * FROM V_TA_DEPOSITO D, V_TA_FAMILIAS F, V_TA_CAJAS C"),
              "SELECT * FROM V_TA_DEPOSITO D, SS_V_TA_FAMILIAS F, SS_V_TA_CAJAS C");
}

TEST_F(SinonimosPrograma, LaListaDeProgramasExentosSeLeeDelArchivoDeAjustes) {
    plataforma::RestableceAjustes();
    EscribeAjustes("[Seguridad]\nProgramasSinVistaDepositos=InformeStock,Deposito\n");
    DB_Dll db;
    EXPECT_EQ(db.SS_TSinonimos("SELECT * FROM V_TA_DEPOSITO"), "SELECT * FROM V_TA_DEPOSITO");
    plataforma::FijaNombreEjecutable("InformeStock");
    EXPECT_EQ(db.SS_TSinonimos("SELECT * FROM V_TA_DEPOSITO"), "SELECT * FROM V_TA_DEPOSITO");
    plataforma::FijaNombreEjecutable("Otro");
    EXPECT_EQ(db.SS_TSinonimos("SELECT * FROM V_TA_DEPOSITO"), "SELECT * FROM SS_V_TA_DEPOSITO");
}

}  // namespace
