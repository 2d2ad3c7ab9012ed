// The row-security rewrite: which table names become their "SS_" views, for whom, and the marker.
#include "PruebaDatos.h"
#include "outside/platform/Ajustes.h"
#include "outside/platform/Plataforma.h"

namespace {

// One rewrite case: the SQL handed to SS_TSinonimos, the exact text it must return, and the two
// switches set before the call. Both switches default to false, so unless a case says otherwise it
// runs as a non-administrator without confidentiality.
struct CasoSinonimo {
    // Becomes the test's name through the instantiation's name generator, so it must be unique and
    // made only of letters, digits and underscores.
    const char* nombre;
    QString sql;
    QString esperado;
    // Copied into the instance's gEsAdmin. In the cases that set it, no name gets an SS_ view and
    // only the @Admin_ markers outside literals are dropped.
    bool admin = false;
    // Copied into the global gSS_Confidencialidad. Only the last case sets it, and only there do
    // MV_ASIENTOS and the names beside it get their views.
    bool confidencial = false;
};

class SinonimosPrueba : public prueba::PruebaDatos, public ::testing::WithParamInterface<CasoSinonimo> {};

TEST_P(SinonimosPrueba, Reescribe) {
    const CasoSinonimo& c = GetParam();
    DB_Dll db;
    // A fresh DB_Dll per case, so one case's administrator flag never reaches the next.
    db.gEsAdmin = c.admin;
    // The flag is global, so every case writes it, true or false, before the call; leaving it out
    // would let a previous case's value decide this one.
    gSS_Confidencialidad = c.confidencial;
    EXPECT_EQ(db.SS_TSinonimos(c.sql), c.esperado);
}

// Worked examples the cases pin down: lowercase ma_cuentas comes back as SS_MA_CUENTAS in
// capitals; AC_CUENTASDIARIO becomes SS_AC_CUENTASDIARIO but AC_CUENTASDIARIO_CCOSTO becomes
// SS_AC_CUENTAS_DIARIO_CCOSTO, so a view is not always SS_ plus the name; MA_CUENTAS_AUX and
// XMA_CUENTAS stay as they are, since only whole names match; and a text naming MV_ASIENTOS
// outside literals comes back entirely unchanged without confidentiality, MA_CUENTAS included.
INSTANTIATE_TEST_SUITE_P(
    Casos, SinonimosPrueba,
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
        // A name is a name whatever stands before it, a brace included.
        CasoSinonimo{"llave_de_formula", "{MA_CUENTAS.CODIGO} = '1' AND {V_TA_CAJAS.X} = 2",
                     "{SS_MA_CUENTAS.CODIGO} = '1' AND {SS_V_TA_CAJAS.X} = 2"},
        CasoSinonimo{"entre_corchetes", "SELECT * FROM [MA_CUENTAS] WHERE [MA_CUENTAS].X = 1",
                     "SELECT * FROM [SS_MA_CUENTAS] WHERE [SS_MA_CUENTAS].X = 1"},
        CasoSinonimo{"propietario_y_corchetes", "SELECT * FROM dbo.[MA_CUENTAS] C, [dbo].[V_TA_CAJAS]",
                     "SELECT * FROM dbo.[SS_MA_CUENTAS] C, [dbo].[SS_V_TA_CAJAS]"},
        CasoSinonimo{"base_propietario_y_tabla", "SELECT * FROM KT.dbo.ma_cuentas",
                     "SELECT * FROM KT.dbo.SS_MA_CUENTAS"},
        CasoSinonimo{"entre_comillas_dobles", "SELECT * FROM \"V_TA_DEPOSITO\"",
                     "SELECT * FROM \"SS_V_TA_DEPOSITO\""},
        CasoSinonimo{"tras_tabulador_y_antes_de_punto_y_coma", "SELECT *\tFROM\tV_TA_CAJAS;",
                     "SELECT *\tFROM\tSS_V_TA_CAJAS;"},
        // Literals and comments are never read as names.
        CasoSinonimo{"literal_intacto", "SELECT * FROM V_TA_CAJAS WHERE D LIKE '% V_TA_CAJAS %'",
                     "SELECT * FROM SS_V_TA_CAJAS WHERE D LIKE '% V_TA_CAJAS %'"},
        CasoSinonimo{"literal_n_intacto", "SELECT N' MA_CUENTAS ', ' (MA_CUENTAS.' FROM MA_CUENTAS",
                     "SELECT N' MA_CUENTAS ', ' (MA_CUENTAS.' FROM SS_MA_CUENTAS"},
        CasoSinonimo{"comentarios_intactos", "SELECT * /* MA_CUENTAS */ FROM MA_CUENTAS -- MA_CUENTAS\r\n",
                     "SELECT * /* MA_CUENTAS */ FROM SS_MA_CUENTAS -- MA_CUENTAS\r\n"},
        CasoSinonimo{"marca_solo_delante_de_un_nombre", "UPDATE @Admin_V_TA_CAJAS SET D = 'ver @Admin_ aqui'",
                     "UPDATE V_TA_CAJAS SET D = 'ver @Admin_ aqui'"},
        CasoSinonimo{"marca_de_administrador_en_literal",
                     "SELECT '@Admin_MA_CUENTAS' FROM [@Admin_MA_CUENTAS]",
                     "SELECT '@Admin_MA_CUENTAS' FROM [MA_CUENTAS]", true},
        // Accounting entries named only inside a literal turn no rewrite off.
        CasoSinonimo{"asientos_en_literal", "SELECT * FROM MA_CUENTAS WHERE D LIKE '%MV_ASIENTOS%'",
                     "SELECT * FROM SS_MA_CUENTAS WHERE D LIKE '%MV_ASIENTOS%'"},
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
        CasoSinonimo{"asientos_en_nombre_mas_largo", "SELECT * FROM V_MV_ASIENTOS_X, MA_CUENTAS",
                     "SELECT * FROM V_MV_ASIENTOS_X, MA_CUENTAS"},
        CasoSinonimo{"asientos_sin_confidencialidad",
                     "SELECT * FROM MV_ASIENTOS A INNER JOIN MA_CUENTAS C ON A.X = C.X",
                     "SELECT * FROM MV_ASIENTOS A INNER JOIN MA_CUENTAS C ON A.X = C.X"},
        CasoSinonimo{"asientos_con_confidencialidad",
                     "SELECT * FROM MV_ASIENTOS A INNER JOIN MA_CUENTAS C ON A.X = C.X",
                     "SELECT * FROM SS_MV_ASIENTOS A INNER JOIN SS_MA_CUENTAS C ON A.X = C.X", false, true}),
    [](const auto& i) { return std::string(i.param.nombre); });

// Fixture for the exemption lists, which depend on the running executable's name and on the
// settings each test writes.
class SinonimosPrograma : public prueba::PruebaDatos {};

TEST_F(SinonimosPrograma, ProgramasExentosLeenDepositosYFamiliasSinVista) {
    // The lists are matched against this name; the list below writes it as "fichastock" after a
    // comma and a blank, so the expected result shows the match ignores letter case and that
    // blank.
    plataforma::FijaNombreEjecutable("FichaStock");
    // The installation's settings: the depots list names this program, and the families list names
    // only Otro.
    EscribeAjustesSistema(
        "[Seguridad]\nProgramasSinVistaDepositos=InformeStock, fichastock\nProgramasSinVistaFamilias=Otro\n");
    DB_Dll db;
    // Only V_TA_DEPOSITO is left without its view; V_TA_FAMILIAS and V_TA_CAJAS still get theirs.
    EXPECT_EQ(db.SS_TSinonimos("SELECT * FROM V_TA_DEPOSITO D, V_TA_FAMILIAS F, V_TA_CAJAS C"),
              "SELECT * FROM V_TA_DEPOSITO D, SS_V_TA_FAMILIAS F, SS_V_TA_CAJAS C");
    // Same DB_Dll, new name: the depots view comes back and the families view goes, so the
    // exemption follows the current name rather than the one in force when db was built.
    plataforma::FijaNombreEjecutable("Otro");
    EXPECT_EQ(db.SS_TSinonimos("SELECT * FROM V_TA_DEPOSITO D, V_TA_FAMILIAS F"),
              "SELECT * FROM SS_V_TA_DEPOSITO D, V_TA_FAMILIAS F");
}

// The exemptions are the installation's: the operator's own settings file (named by the
// environment) and a value set for the process cannot turn row security off.
TEST_F(SinonimosPrograma, ElOperadorNoSeExime) {
    plataforma::FijaNombreEjecutable("Deposito");
    // The operator's own settings file names this program in both lists; the expected result shows
    // it exempts nothing.
    EscribeAjustes("[Seguridad]\nProgramasSinVistaDepositos=Deposito\nProgramasSinVistaFamilias=Deposito\n");
    // A value set for the process under the same key as the installation's list; it exempts
    // nothing either.
    plataforma::FijaAjuste("Seguridad/ProgramasSinVistaDepositos", "Deposito");
    DB_Dll db;
    // Both views are kept, as for any program the installation does not name.
    EXPECT_EQ(db.SS_TSinonimos("SELECT * FROM V_TA_DEPOSITO D, V_TA_FAMILIAS F"),
              "SELECT * FROM SS_V_TA_DEPOSITO D, SS_V_TA_FAMILIAS F");
}

}  // namespace
