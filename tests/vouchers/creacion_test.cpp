// What an instance of the voucher class reads from the configuration when it is created.
#include "CptesPrueba.h"
#include "vouchers/ClsCmnCptes.h"

#include <optional>

// Reads the values an instance keeps to itself.
struct PruebaClsCmnCptes {
    // Only PIVA and AsientosXStock are read through these accessors. The tests read gLenDesc, the
    // electronic-voucher flags and the NPP_ members straight from the instance.
    static double PIVA(const ClsCmnCptes& c) { return c.PIVA; }
    static bool AsientosXStock(const ClsCmnCptes& c) { return c.AsientosXStock; }
};

namespace {

using prueba::CptesPrueba;

// One row of the LenDescripcion table: the text stored under the key, or no row at all, and the
// gLenDesc the new instance must hold.
struct CasoLargo {
    const char* nombre;
    std::optional<QString> valor;  // nothing: the key has no row
    int16_t esperado;
};

// gtest prints a failing parameter through PrintTo. Only the name is printed, so the QString needs
// no printer of its own.
void PrintTo(const CasoLargo& caso, std::ostream* os) {
    *os << caso.nombre;
}

class LargoDescripcion : public CptesPrueba, public ::testing::WithParamInterface<CasoLargo> {};

// Traced from the cases: "60.5" gives 60 and "61.5" gives 62, so a half goes to the even
// neighbour. "12abc" gives 12, from its leading digits. Blank, "0", "largo", "40000" (above the
// int16_t maximum of 32767) and "-5" all give 100.
TEST_P(LargoDescripcion, TomaElNumeroInicialRedondeadoAlPar) {
    // The key must be set before the instance exists, because the value is read when the instance
    // is created.
    if (GetParam().valor) PoneCfg("LenDescripcion", *GetParam().valor);
    ClsCmnCptes c;
    EXPECT_EQ(c.gLenDesc, GetParam().esperado);
}

// The lambda names each instance after nombre, so every nombre must be letters, digits and
// underscores, and each must be unique.
INSTANTIATE_TEST_SUITE_P(
    Casos, LargoDescripcion,
    ::testing::Values(CasoLargo{"sin_clave", std::nullopt, 100}, CasoLargo{"blanco", " ", 100},
                      CasoLargo{"cero", "0", 100}, CasoLargo{"sin_numero", "largo", 100},
                      CasoLargo{"ochenta", "80", 80}, CasoLargo{"medio_al_par_abajo", "60.5", 60},
                      CasoLargo{"medio_al_par_arriba", "61.5", 62}, CasoLargo{"numero_y_letras", "12abc", 12},
                      // Values that no 16-bit length holds, or no length at all, fall back on the default
                      // instead of stopping every form from creating its instance.
                      CasoLargo{"demasiado_grande", "40000", 100}, CasoLargo{"negativo", "-5", 100}),
    [](const auto& info) { return std::string(info.param.nombre); });

struct CasoAsientos {
    const char* nombre;
    std::optional<QString> valor;
    bool esperado;
};

void PrintTo(const CasoAsientos& caso, std::ostream* os) {
    *os << caso.nombre;
}

class AsientosPorStock : public CptesPrueba, public ::testing::WithParamInterface<CasoAsientos> {};

// Only the whole word SI, in any mix of cases, turns it on. "S", "SIEMPRE" and a missing key all
// leave it false.
TEST_P(AsientosPorStock, SoloSiSinImportarMayusculas) {
    if (GetParam().valor) PoneCfg("AsientosXStock", *GetParam().valor);
    ClsCmnCptes c;
    EXPECT_EQ(PruebaClsCmnCptes::AsientosXStock(c), GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(Casos, AsientosPorStock,
                         ::testing::Values(CasoAsientos{"mayusculas", "SI", true},
                                           CasoAsientos{"minusculas", "si", true},
                                           CasoAsientos{"mezcla", "sI", true},
                                           CasoAsientos{"abreviado", "S", false},
                                           CasoAsientos{"otra_palabra", "SIEMPRE", false},
                                           CasoAsientos{"sin_clave", std::nullopt, false}),
                         [](const auto& info) { return std::string(info.param.nombre); });

// The PIVA text "10.5" is read as the number 10.5. The other members checked here start false or
// empty whatever the configuration holds.
TEST_F(CptesPrueba, ElIvaSeLeeComoImporteYUnaInstanciaNuevaEmpiezaVacia) {
    PoneCfg("PIVA", "10.5");
    ClsCmnCptes c;
    EXPECT_DOUBLE_EQ(PruebaClsCmnCptes::PIVA(c), 10.5);
    EXPECT_FALSE(c.DebitoProveedor);
    EXPECT_FALSE(c.esElectronica);
    EXPECT_FALSE(c.esCreditoElectronica);
    EXPECT_TRUE(c.NPP_Cliente.isEmpty());
    EXPECT_TRUE(c.NPP_IDCpte.isEmpty());
}

TEST_F(CptesPrueba, SinIvaConfiguradoElIvaEsCero) {
    ClsCmnCptes c;
    EXPECT_DOUBLE_EQ(PruebaClsCmnCptes::PIVA(c), 0);
}

// The rows that PoneCfg made are updated directly between the two creations. The assertions run
// only after both instances exist, so a value read later than creation would show 70 or SI in
// primera.
TEST_F(CptesPrueba, CadaInstanciaConservaLaConfiguracionDeSuCreacion) {
    PoneCfg("LenDescripcion", "40");
    PoneCfg("AsientosXStock", "NO");
    ClsCmnCptes primera;
    Ejecuta("UPDATE TA_CONFIGURACION SET Valor = '70' WHERE Clave = 'LenDescripcion'");
    Ejecuta("UPDATE TA_CONFIGURACION SET Valor = 'SI' WHERE Clave = 'AsientosXStock'");
    ClsCmnCptes segunda;
    EXPECT_EQ(primera.gLenDesc, 40);
    EXPECT_FALSE(PruebaClsCmnCptes::AsientosXStock(primera));
    EXPECT_EQ(segunda.gLenDesc, 70);
    EXPECT_TRUE(PruebaClsCmnCptes::AsientosXStock(segunda));
}

}  // namespace
