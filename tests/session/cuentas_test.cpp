// Accounts by their code or their optional code.
#include "session/Cuentas.h"
#include "SesionPrueba.h"

namespace {

// Creates the PRUEBA database and three accounts. For CAJA the optional code differs from the
// code. For CRUZADA each code has the other's shape: the code is '202' and the optional code is
// '2.2.02'. The third account's code holds a quote, written doubled in the SQL so that the stored
// code is O'1.
class CuentasPrueba : public prueba::SesionPrueba {
  protected:
    void SetUp() override {
        SesionPrueba::SetUp();
        CreaBase("PRUEBA", prueba::Esquema::Principal, true);
        Ejecuta(
            "INSERT INTO MA_CUENTAS (Codigo, CodigoOpcional, Descripcion) VALUES ('1.1.01', '101', 'CAJA')\n"
            "INSERT INTO MA_CUENTAS (Codigo, CodigoOpcional, Descripcion) VALUES ('202', '2.2.02', "
            "'CRUZADA')\n"
            "INSERT INTO MA_CUENTAS (Codigo, CodigoOpcional, Descripcion) VALUES ('O''1', NULL, 'CON "
            "COMILLA')");
    }
};

// One lookup case. codigo and porOpcional go into ObtieneCuenta. hallada is the expected return.
// codigoDespues and porOpcionalDespues are what the call must leave in those two variables.
struct CasoCuenta {
    const char* nombre;
    const char* codigo;
    bool porOpcional;
    bool hallada;
    const char* codigoDespues;
    bool porOpcionalDespues;
    const char* descripcion;  // of the row RsCuenta stands on; empty: no row
};

class BusquedaDeCuenta : public CuentasPrueba, public ::testing::WithParamInterface<CasoCuenta> {};

TEST_P(BusquedaDeCuenta, DeLaCuenta) {
    const CasoCuenta& c = GetParam();
    // Users who are not administrators read the row-security view; the answers are the same.
    for (const char* usuario : {"sa", "operador"}) {
        // Tags any failure with the user, since the same expectations run once for each login.
        SCOPED_TRACE(usuario);
        // Resets the session before each login so the second user does not inherit the first one's
        // connection.
        Reinicia();
        AbreBase("PRUEBA", usuario);
        // Copies, because ObtieneCuenta takes the code and the flag by reference and rewrites
        // them.
        QString codigo = c.codigo;
        bool porOpcional = c.porOpcional;
        ado::Recordset rs;
        EXPECT_EQ(ObtieneCuenta(codigo, rs, true, porOpcional), c.hallada);
        EXPECT_EQ(codigo, c.codigoDespues);
        EXPECT_EQ(porOpcional, c.porOpcionalDespues);
        // An empty description means no row was found. The recordset must then be both at BOF and
        // at EOF.
        if (*c.descripcion)
            EXPECT_EQ(rs("Descripcion").Value().ToText(), c.descripcion);
        else
            EXPECT_TRUE(rs.BOF() && rs.EOF());
    }
}

// Cases traced: "101" with porOpcional false matches no code but matches CAJA's optional code, so
// the code becomes "1.1.01" and the flag turns true. "2.2.02" with the flag true matches CRUZADA's
// optional code and becomes "202". "202" with the flag true is no optional code but is a code, so
// it is found and the flag stays true. "9.9.99" is not found and both inputs come back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Casos, BusquedaDeCuenta,
    ::testing::Values(CasoCuenta{"PorCodigo", "1.1.01", false, true, "1.1.01", false, "CAJA"},
                      CasoCuenta{"PorOpcionalTrasElCodigo", "101", false, true, "1.1.01", true, "CAJA"},
                      CasoCuenta{"PorCodigoTrasElOpcional", "1.1.01", true, true, "1.1.01", true, "CAJA"},
                      CasoCuenta{"OpcionalPrimero", "2.2.02", true, true, "202", true, "CRUZADA"},
                      CasoCuenta{"CodigoQueNoEsOpcional", "202", true, true, "202", true, "CRUZADA"},
                      CasoCuenta{"Ninguna", "9.9.99", false, false, "9.9.99", false, ""},
                      CasoCuenta{"ConComilla", "O'1", false, true, "O'1", false, "CON COMILLA"},
                      // The code goes in exactly as given: neither trimmed nor padded.
                      CasoCuenta{"ConBlancos", " 1.1.01", false, false, " 1.1.01", false, ""}),
    [](const auto& i) { return std::string(i.param.nombre); });

// The account is reached through its optional code "101" with the third argument false. The change
// made through the recordset is then read back by plain SQL from MA_CUENTAS.
TEST_F(CuentasPrueba, ConEdicionLaFilaQuedaEditable) {
    AbreBase();
    QString codigo = "101";
    bool porOpcional = false;
    ado::Recordset rs;
    ASSERT_TRUE(ObtieneCuenta(codigo, rs, false, porOpcional));
    rs("Descripcion") = ado::Variant("CAJA CHICA");
    rs.Update();
    EXPECT_EQ(LeeFilas("SELECT Descripcion FROM MA_CUENTAS WHERE Codigo = '1.1.01'")[0][0].ToText(),
              "CAJA CHICA");
}

}  // namespace
