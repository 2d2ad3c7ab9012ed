// The password of the session line overwritten where the process keeps its arguments: only its
// value, wherever the blanks of the line put it, and the line's form kept.
#include "outside/platform/Argumentos.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct Caso {
    const char* nombre;
    std::vector<std::string> argumentos;  // after the program's own path
    std::vector<std::string> esperados;
};

class TapaArgumentos : public ::testing::TestWithParam<Caso> {
  protected:
    void TearDown() override { plataforma::RegistraArgumentos(0, nullptr); }
};

TEST_P(TapaArgumentos, SoloElValorDeLaClave) {
    const Caso& c = GetParam();
    std::vector<std::string> memoria{"/opt/deposito/deposito"};
    memoria.insert(memoria.end(), c.argumentos.begin(), c.argumentos.end());
    std::vector<char*> argv;
    for (std::string& a : memoria) argv.push_back(a.data());
    argv.push_back(nullptr);
    plataforma::RegistraArgumentos(static_cast<int>(memoria.size()), argv.data());
    plataforma::TapaValorEnArgumentos("@Password");
    EXPECT_EQ(std::vector<std::string>(memoria.begin() + 1, memoria.end()), c.esperados);
    EXPECT_EQ(memoria.front(), "/opt/deposito/deposito");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, TapaArgumentos,
    ::testing::Values(
        Caso{"una_linea",
             {"@Server=SRV;@DbName=B;@Usuario=sa;@Password=Clave.9;@Caja=1;zorp@"},
             {"@Server=SRV;@DbName=B;@Usuario=sa;@Password=*******;@Caja=1;zorp@"}},
        Caso{"clave_en_minusculas_y_al_final",
             {"@usuario=sa; @PASSWORD = x=y"},
             {"@usuario=sa; @PASSWORD =****"}},
        // The line is the arguments joined by blanks: a password with a blank spans two of them.
        Caso{"repartida_en_argumentos",
             {"@Server=SRV;@Password=dos", "partes;@Caja=1"},
             {"@Server=SRV;@Password=***", "******;@Caja=1"}},
        Caso{"otras_claves_intactas",
             {"@PasswordViejo=a;@UsuarioLogeado=Password;@Password=;"},
             {"@PasswordViejo=a;@UsuarioLogeado=Password;@Password=;"}},
        Caso{"sin_clave", {"--espera", "101"}, {"--espera", "101"}}),
    [](const auto& i) { return std::string(i.param.nombre); });

}  // namespace
