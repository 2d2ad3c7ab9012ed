// The session command line and the server-name normaliser.
#include "session/Sesion.h"

#include <gtest/gtest.h>

namespace {

// Prints an optional so that a missing key, "(ausente)", and an empty value, a quoted "", differ
// in failure output.
std::string Muestra(const std::optional<QString>& v) {
    return v ? "\"" + v->toStdString() + "\"" : "(ausente)";
}

// One lookup case: the line, the key asked for, and the value expected, where nullopt means the
// key is not found.
struct CasoLinea {
    const char* nombre;
    const char* linea;
    const char* clave;
    std::optional<QString> esperado;
};

class ValorDeSesionPrueba : public ::testing::TestWithParam<CasoLinea> {};

TEST_P(ValorDeSesionPrueba, Lee) {
    const CasoLinea& c = GetParam();
    EXPECT_EQ(Muestra(ValorDeSesion(c.linea, c.clave)), Muestra(c.esperado)) << c.linea;
}

// Holds all eight keys, plus a "zorp@" token without '='. It also has a value with leading blanks
// that is read back trimmed as "2".
const char* const kLineaFamilia =
    "@Server=SRV01:1433;@DbName=EMPRESA;@Usuario=sa;@Password=clave;@UsuarioLogeado=op1;@Caja=3;"
    "@Menu=MNU;zorp@;@ParametroAdicional=   2;";

// Keys match regardless of case and are matched whole. Blanks around keys and values are dropped,
// and only the first '=' splits, so "a=b==c" survives. The first of two equal keys wins. The last
// pair needs no ';'. A token without '=' never matches.
INSTANTIATE_TEST_SUITE_P(
    Casos, ValorDeSesionPrueba,
    ::testing::Values(CasoLinea{"servidor", kLineaFamilia, "@Server", "SRV01:1433"},
                      CasoLinea{"claveEnMinusculas", "@server=SRV01:1433;", "@Server", "SRV01:1433"},
                      CasoLinea{"blancosAlrededor", " @DbName =  EMPRESA ; ", "@DbName", "EMPRESA"},
                      CasoLinea{"usuarioAntesQueLogeado", kLineaFamilia, "@Usuario", "sa"},
                      // The key is matched whole: "@Usuario" is not the start of "@UsuarioLogeado".
                      CasoLinea{"logeadoAntesQueUsuario", "@UsuarioLogeado=op1;@Usuario=sa;", "@Usuario",
                                "sa"},
                      CasoLinea{"logeado", "@UsuarioLogeado=op1;@Usuario=sa;", "@UsuarioLogeado", "op1"},
                      CasoLinea{"soloLogeado", "@UsuarioLogeado=op1;", "@Usuario", std::nullopt},
                      CasoLinea{"claveConIgual", "@Password= a=b==c ;@Usuario=sa;", "@Password", "a=b==c"},
                      CasoLinea{"valorVacio", "@Caja=;", "@Caja", ""},
                      CasoLinea{"ausente", kLineaFamilia, "@Otra", std::nullopt},
                      CasoLinea{"ultimoSinPuntoYComa", "@Server=A;@Menu=FIN", "@Menu", "FIN"},
                      CasoLinea{"tokenSinIgual", kLineaFamilia, "zorp@", std::nullopt},
                      CasoLinea{"primeroGana", "@Caja=1;@Caja=2;", "@Caja", "1"},
                      CasoLinea{"servidorOracle", "@Server= #ORA1 ;@DbName=XE;", "@Server", "#ORA1"}),
    [](const auto& info) { return std::string(info.param.nombre); });

// Each key fills its own field. An empty line leaves the optional fields unset, not set to empty
// text.
TEST(LeeLineaSesion, LasOchoClavesDeLaFamilia) {
    const ParametrosSesion p = LeeLineaSesion(kLineaFamilia);
    EXPECT_EQ(p.Servidor, "SRV01:1433");
    EXPECT_EQ(p.BaseDatos, "EMPRESA");
    EXPECT_EQ(p.Usuario, "sa");
    EXPECT_EQ(p.Password, "clave");
    EXPECT_EQ(p.UsuarioLogeado, "op1");
    EXPECT_EQ(p.Caja, "3");
    EXPECT_EQ(p.Menu, "MNU");
    EXPECT_EQ(p.ParametroAdicional, "2");
    const ParametrosSesion vacia = LeeLineaSesion("");
    EXPECT_FALSE(vacia.Servidor || vacia.Usuario || vacia.Caja || vacia.ParametroAdicional);
}

// The alias before '/' and the port after ':' are cut away. A '\' instance name stays. A '#' name
// and an empty text pass through unchanged.
TEST(NormalizaServidor, SinAliasNiPuerto) {
    EXPECT_EQ(NormalizaServidor("SRV01:1433"), "SRV01");
    EXPECT_EQ(NormalizaServidor("ALIAS/SRV01:1433"), "SRV01");
    EXPECT_EQ(NormalizaServidor("SRV01"), "SRV01");
    EXPECT_EQ(NormalizaServidor("SRV01\\INST"), "SRV01\\INST");
    EXPECT_EQ(NormalizaServidor("#ORA1"), "#ORA1");
    EXPECT_EQ(NormalizaServidor(""), "");
}

}  // namespace
