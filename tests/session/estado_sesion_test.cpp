// The session's state: one object behind the program's names, back to a new process's state with
// one call, the data layer's part included.
#include "SesionPrueba.h"
#include "db/ListaConexiones.h"
#include "session/Articulos.h"
#include "session/Decoracion.h"

namespace {

class EstadoSesionPrueba : public prueba::SesionPrueba {};

// The program's global names are aliases: values written through them show up in gEstadoSesion,
// and the address checks prove gDB and RutaBases are members of gEstadoDatos.
TEST_F(EstadoSesionPrueba, LosNombresSonLosMiembrosDelEstado) {
    gUNegocio = "   2";
    gPatronBalanza = "0CCCCCQQQQQ";
    gEstiloSkin = 3;
    gSentencias.push_back("x");
    EXPECT_EQ(gEstadoSesion.gUNegocio, "   2");
    EXPECT_EQ(gEstadoSesion.gPatronBalanza, "0CCCCCQQQQQ");
    EXPECT_EQ(gEstadoSesion.gEstiloSkin, 3);
    EXPECT_EQ(gEstadoSesion.gSentencias.size(), 1u);
    EXPECT_EQ(&gDB, &gEstadoDatos.gDB);
    EXPECT_EQ(&LBM_Common::RutaBases, &gEstadoDatos.RutaBases);
}

TEST_F(EstadoSesionPrueba, UnaLlamadaLoDejaComoEnUnProcesoNuevo) {
    gUNegocio = "   2";
    gCFondo = 5;
    gUsaCCosto = true;
    gMaxDto = ado::Currency::FromEntero(7);
    gAjustesConsultas.gUsarMascarasConsultas = true;
    gPatronBalanza = "0CCCCCQQQQQ";
    gDecimalesBalanza = "2";
    gEstiloSkin = 3;
    // Going through -> makes gIni exist, as the assertion below checks, so the reset has an object
    // to drop.
    gIni->CarpetaIni();
    gDB->gUsuario = "ana";
    gSS_Confidencialidad = true;
    LBM_Common::PuertoBases = "1433";
    bool cerro = false;
    // A registered close callback must be cleared by the reset and must not be run by it.
    RegistraCierreDeSesion([&] { cerro = true; });
    ASSERT_TRUE(gIni.Existe());

    // One call must clear session values, the INI and database objects, the data layer's port and
    // the close callback.
    ReiniciaSesionParaPruebas();
    EXPECT_TRUE(gUNegocio.isEmpty());
    EXPECT_EQ(gCFondo, 0);
    EXPECT_FALSE(gUsaCCosto);
    EXPECT_EQ(gMaxDto, ado::Currency());
    EXPECT_FALSE(gAjustesConsultas.gUsarMascarasConsultas);
    EXPECT_TRUE(gPatronBalanza.isEmpty());
    EXPECT_TRUE(gDecimalesBalanza.isEmpty());
    EXPECT_EQ(gEstiloSkin, 0);
    EXPECT_FALSE(gIni.Existe());
    EXPECT_FALSE(gDB.Existe());
    EXPECT_FALSE(gSS_Confidencialidad);
    EXPECT_TRUE(LBM_Common::PuertoBases.isEmpty());
    EXPECT_FALSE(gEstadoDatos.CierreDeSesion);
    EXPECT_FALSE(cerro);
}

}  // namespace
