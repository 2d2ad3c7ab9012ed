// The deposit proposed for the logged user, after the business unit's settings and deposits.
#include "SesionPrueba.h"
#include "session/DepositoUsuario.h"

#include <vector>

namespace {

// Builds an SQL literal through DB_Dll::SQLValue quoted with "'"; nullptr gives the NULL keyword
// so a column can be stored as Null.
QString Literal(const char* valor) {
    return valor ? DB_Dll::SQLValue(QString(valor), "'").ToText() : "NULL";
}

// Codes are four characters, right-aligned with spaces, as in '   1'. The tests compare and expect
// them padded that way.
class DepositoUsuarioPrueba : public prueba::SesionPrueba {
  protected:
    void SetUp() override {
        SesionPrueba::SetUp();
        CreaBase();
        // Unit 1 names no deposits of its own; unit 5 names them. Deposit 9 belongs to another unit.
        Ejecuta(
            "INSERT INTO V_TA_UNIDADNEGOCIO (Codigo, Descripcion) VALUES ('   1', 'UNO')\n"
            "INSERT INTO V_TA_UNIDADNEGOCIO (Codigo, DEPOSITOSASOCIADOS, IDDEPOSITODIF, "
            "MOTIVOPARADIFERENCIAS) "
            "VALUES ('   5', '  50', '  51', '   9')\n"
            "INSERT INTO V_TA_DEPOSITO (IdDeposito, UnidadNegocio) VALUES ('   9', '   2')");
        // The database is opened only after the units and deposit 9 are written.
        AbreBase();
    }
    // Writes the single user 'juan'; a nullptr deposit or unit is stored as NULL.
    static void Usuario(const char* deposito, const char* unidad) {
        Ejecuta("INSERT INTO TA_USUARIOS (Nombre, IdDeposito, UNegocio) VALUES ('juan', " +
                Literal(deposito) + ", " + Literal(unidad) + ")");
    }
    // A nullptr value inserts nothing, so the key is missing from TA_CONFIGURACION instead of
    // holding Null.
    static void Clave(const char* clave, const char* valor) {
        if (valor)
            Ejecuta(QString("INSERT INTO TA_CONFIGURACION (Clave, Valor) VALUES ('%1', %2)")
                        .arg(clave, Literal(valor)));
    }
};

// centro, defecto and unidadConfigurada fill the keys DEPOSITO_CENTRODISTRIBUCION, DepositoDefault
// and UNEGOCIO. depositosUnidadUno are inserted as deposits of unit '   1'. diferencias is the
// second argument of ObtieneDepositoUsuario, and esperado is its return.
struct CasoDeposito {
    const char* nombre;
    const char* depositoUsuario;  // nullptr: Null
    const char* unidadUsuario;
    const char* centro;  // nullptr: no key
    const char* defecto;
    const char* unidadConfigurada;
    std::vector<const char*> depositosUnidadUno;
    bool diferencias;
    const char* esperado;
};

class PropuestaDeDeposito : public DepositoUsuarioPrueba,
                            public ::testing::WithParamInterface<CasoDeposito> {};

TEST_P(PropuestaDeDeposito, Deposito) {
    const CasoDeposito& c = GetParam();
    Usuario(c.depositoUsuario, c.unidadUsuario);
    Clave("DEPOSITO_CENTRODISTRIBUCION", c.centro);
    Clave("DepositoDefault", c.defecto);
    Clave("UNEGOCIO", c.unidadConfigurada);
    // These deposits belong to unit 1 only, so cases whose user is in unit 5 are not affected by
    // them.
    for (const char* d : c.depositosUnidadUno)
        Ejecuta(QString("INSERT INTO V_TA_DEPOSITO (IdDeposito, UnidadNegocio) VALUES (%1, '   1')")
                    .arg(Literal(d)));

    // Sentinel values. If the call leaves them as they are, the test can tell it never wrote them.
    QString motivo = "sin tocar";
    bool bloqueado = false;
    EXPECT_EQ(ObtieneDepositoUsuario("juan", c.diferencias, motivo, bloqueado), c.esperado);
    // The unit is compared trimmed, because the user's unit is stored padded as "   5". A null
    // unitUsuario converts to an empty string and takes this branch.
    if (QString(c.unidadUsuario).trimmed() != "5") {
        // Only a unit that names its deposits sets them.
        EXPECT_EQ(motivo, "sin tocar");
        EXPECT_FALSE(bloqueado);
    }
}

// Traced cases. In ElPropioAntesQueElCentro, unit 1 holds 1, 2 and 3, the user's own is "   2" and
// the centre is "3"; "   2" comes first, so it is returned. In ElCentroAntesQueElPropio the centre
// "1" comes first, and the key's own text "1" is returned unpadded. In ElCentroAunqueHayaDefecto
// the default is "1" and comes before "3", yet the centre "3" still wins.
INSTANTIATE_TEST_SUITE_P(
    Casos, PropuestaDeDeposito,
    ::testing::Values(
        CasoDeposito{"LaUnidadNombraSuDeposito", "   2", "   5", "1", "1", nullptr, {"   1"}, false, "  50"},
        CasoDeposito{"LaUnidadNombraSuDepositoDeDiferencias",
                     "   2",
                     "   5",
                     nullptr,
                     nullptr,
                     nullptr,
                     {},
                     true,
                     "  51"},
        // The unit's deposits in code order: the distribution centre or the user's own, whichever comes
        // first.
        CasoDeposito{"ElPropioAntesQueElCentro",
                     "   2",
                     "   1",
                     "3",
                     nullptr,
                     nullptr,
                     {"   1", "   2", "   3"},
                     false,
                     "   2"},
        CasoDeposito{"ElCentroAntesQueElPropio",
                     "   2",
                     "   1",
                     "1",
                     nullptr,
                     nullptr,
                     {"   1", "   2", "   3"},
                     false,
                     "1"},
        CasoDeposito{
            "ElDefectoAntesQueElPropio", "   2", "   1", nullptr, "1", nullptr, {"   1", "   2"}, false, "1"},
        CasoDeposito{
            "ElCentroAunqueHayaDefecto", "   2", "   1", "3", "1", nullptr, {"   1", "   3"}, false, "3"},
        CasoDeposito{
            "SoloElDefecto", "   2", "   1", nullptr, "4", nullptr, {"   1", "   4", "   6"}, false, "4"},
        // No deposit of the unit is one of the three: the user's own, never the unit's last one.
        CasoDeposito{
            "NingunoDeLosTresDaElPropio", "   2", "   1", "3", "4", nullptr, {"   7", "   8"}, false, "   2"},
        CasoDeposito{"NingunoNiPropio", nullptr, "   1", "3", "4", nullptr, {"   7", "   8"}, false, ""},
        CasoDeposito{"UnidadSinDepositos", "   2", "   1", "3", "4", nullptr, {}, false, "   2"},
        // The unit of the configuration, aligned as the stored codes are.
        CasoDeposito{
            "UnidadDeLaConfiguracion", "   2", nullptr, "3", nullptr, "1", {"   1", "   3"}, false, "3"},
        CasoDeposito{
            "UnidadDeLaConfiguracionAlineada", "   2", "  ", "3", nullptr, "   1", {"   3"}, false, "3"}),
    [](const auto& i) { return std::string(i.param.nombre); });

// "nadie" has no row in TA_USUARIOS. The UNEGOCIO key "5" still selects unit 5, whose named
// deposit "  50" is returned.
TEST_F(DepositoUsuarioPrueba, UnUsuarioSinFilaUsaLaUnidadConfigurada) {
    Clave("UNEGOCIO", "5");
    QString motivo;
    bool bloqueado = false;
    EXPECT_EQ(ObtieneDepositoUsuario("nadie", false, motivo, bloqueado), "  50");
}

// Whether the operator may change what the unit names: a set flag allows it.
struct CasoBloqueo {
    const char* nombre;
    const char* modifica;  // MODIFICADIFERENCIAS as SQL
    bool bloqueado;
};

class BloqueoDeDiferencias : public DepositoUsuarioPrueba,
                             public ::testing::WithParamInterface<CasoBloqueo> {};

// With diferencias true, unit 5 yields its deposit for differences "  51" and its reason "   9".
// The expected lock is NULL → true, 1 → false and 0 → true.
TEST_P(BloqueoDeDiferencias, SegunLaUnidad) {
    Ejecuta(QString("UPDATE V_TA_UNIDADNEGOCIO SET MODIFICADIFERENCIAS = %1 WHERE Codigo = '   5'")
                .arg(GetParam().modifica));
    Usuario("   2", "   5");
    QString motivo;
    // Starts at the opposite of the expected value, so a passing test proves the call wrote the
    // flag.
    bool bloqueado = !GetParam().bloqueado;
    EXPECT_EQ(ObtieneDepositoUsuario("juan", true, motivo, bloqueado), "  51");
    EXPECT_EQ(motivo, "   9");
    EXPECT_EQ(bloqueado, GetParam().bloqueado);
}

INSTANTIATE_TEST_SUITE_P(Casos, BloqueoDeDiferencias,
                         ::testing::Values(CasoBloqueo{"Nulo", "NULL", true},
                                           CasoBloqueo{"Permitido", "1", false},
                                           CasoBloqueo{"NoPermitido", "0", true}),
                         [](const auto& i) { return std::string(i.param.nombre); });

}  // namespace
