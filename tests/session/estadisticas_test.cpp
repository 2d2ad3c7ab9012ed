// The statistics database: the session's time-out and the keys of its configuration table.
#include "session/Estadisticas.h"
#include "SesionPrueba.h"
#include "outside/platform/Ajustes.h"

namespace {

class EstadisticasPrueba : public prueba::SesionPrueba {
  protected:
    // Creates the main and the statistics databases but opens only the main one; each test
    // connects to statistics itself.
    void SetUp() override {
        SesionPrueba::SetUp();
        CreaBase();
        CreaBase("KT_ESTADISTICAS", prueba::Esquema::Estadisticas);
        AbreBase();
    }
    // Reads every configuration row of the statistics database, so the tests can count the rows as
    // well as check the values.
    static prueba::Filas Claves() {
        return LeeFilas("SELECT Grupo, Clave, Valor, ValorAux FROM TA_CONFIGURACION ORDER BY Clave",
                        "KT_ESTADISTICAS");
    }
    // The key and the value are spliced in without escaping, so callers pass plain text with no
    // quotes.
    static void Clave(const QString& clave, const QString& valor) {
        Ejecuta("INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor) VALUES ('BaseDeDatos', '" + clave +
                    "', '" + valor + "')",
                "KT_ESTADISTICAS");
    }
};

TEST_F(EstadisticasPrueba, SinClaveSeGrabaCeroYSeUsan360) {
    // The second pass finds the "0" written by the first. It still uses 360 and adds no second
    // row, so a stored zero stands for the default.
    for (int vez = 0; vez < 2; ++vez) {
        ConectaEstadisticas();
        EXPECT_EQ(gTimeOut, 360);
        const prueba::Filas filas = Claves();
        ASSERT_EQ(filas.size(), 1u);
        EXPECT_EQ(filas[0][0].ToText(), "BaseDeDatos");
        EXPECT_EQ(filas[0][1].ToText(), "TIMEOUT");
        EXPECT_EQ(filas[0][2].ToText(), "0");
    }
    EXPECT_TRUE(gDBEstadisticas->gOpenFlag);
    EXPECT_EQ(gDBEstadisticas->gDBName, "KT_ESTADISTICAS");
}

TEST_F(EstadisticasPrueba, ClaveConValorSeUsaSinGrabar) {
    // Mixed case "TimeOut" is still found: a usable value is taken as it is and the row keeps its
    // spelling and its "120".
    Clave("TimeOut", "120");
    ConectaEstadisticas();
    EXPECT_EQ(gTimeOut, 120);
    const prueba::Filas filas = Claves();
    ASSERT_EQ(filas.size(), 1u);
    EXPECT_EQ(filas[0][1].ToText(), "TimeOut");
    EXPECT_EQ(filas[0][2].ToText(), "120");
}

TEST_F(EstadisticasPrueba, ValorNoNumericoSeReescribe) {
    // A non-numeric value is overwritten with "0" and the time-out falls back to 360.
    Clave("TIMEOUT", "abc");
    ConectaEstadisticas();
    EXPECT_EQ(gTimeOut, 360);
    EXPECT_EQ(Claves()[0][2].ToText(), "0");
}

TEST_F(EstadisticasPrueba, SinBaseDeEstadisticasNadaSeMuestra) {
    // Without the file the connection fails quietly: the flag stays false and the operator sees no
    // message.
    QFile::remove(Carpeta() + "/KT_ESTADISTICAS.db");
    ConectaEstadisticas();
    EXPECT_EQ(gTimeOut, 360);
    EXPECT_FALSE(gDBEstadisticas->gOpenFlag);
    EXPECT_TRUE(Operador().Vistos().empty());
}

TEST_F(EstadisticasPrueba, ElIngresoVieneDeLosAjustes) {
    ConectaEstadisticas();
    EXPECT_EQ(gDBEstadisticas->gUsuario, "KT_ESTADISTICAS");
    EXPECT_EQ(gDBEstadisticas->gUserPassWord, "YJ_WHLJGSCPNSXP");
    // New settings take effect only on the next ConectaEstadisticas call.
    plataforma::FijaAjuste("Estadisticas/Usuario", "estad");
    plataforma::FijaAjuste("Estadisticas/Password", "otra");
    ConectaEstadisticas();  // a second call closes the connection and opens it again
    EXPECT_TRUE(gDBEstadisticas->gOpenFlag);
    EXPECT_EQ(gDBEstadisticas->gUsuario, "estad");
    EXPECT_EQ(gDBEstadisticas->gUserPassWord, "otra");
}

TEST_F(EstadisticasPrueba, ElIngresoSeLeeEnteroDelArchivoDeAjustes) {
    // A password holding commas, a semicolon and an equals sign comes through whole and unsplit.
    EscribeAjustes("[Estadisticas]\nUsuario=estad\nPassword=ab,cd;ef=1\n");
    ConectaEstadisticas();
    EXPECT_EQ(gDBEstadisticas->gUsuario, "estad");
    EXPECT_EQ(gDBEstadisticas->gUserPassWord, "ab,cd;ef=1");
}

TEST_F(EstadisticasPrueba, CfgKTYGrabaCfgKT) {
    ConectaEstadisticas();
    QString aux = "x";
    // CfgKT returns the value and writes the auxiliary value into aux; "Color" reads " " and
    // leaves aux empty.
    EXPECT_EQ(CfgKT("Theme", aux), "1");
    EXPECT_EQ(CfgKT("Color", aux), " ");
    EXPECT_EQ(aux, "");

    // The key " color " is stored as "COLOR", so lookups as "COLOR" and "color" both reach it. The
    // auxiliary " aux " reads back as "aux", while the value " azul " keeps its spaces.
    GrabaCfgKT(" color ", ado::Variant(QString(" azul ")), " aux ", true, "Pantalla", false);
    EXPECT_EQ(CfgKT("COLOR", aux), " azul ");
    EXPECT_EQ(aux, "aux");
    // The first row of the key is updated in place; an empty auxiliary value leaves the column alone.
    GrabaCfgKT("COLOR", ado::Variant(QString(" verde ")), QString(), false, "Pantalla", true);
    EXPECT_EQ(CfgKT("color", aux), "verde");
    EXPECT_EQ(aux, "aux");
    const prueba::Filas filas =
        LeeFilas("SELECT Grupo, Clave, PoliticaNegocio FROM TA_CONFIGURACION WHERE Clave = 'COLOR'",
                 "KT_ESTADISTICAS");
    ASSERT_EQ(filas.size(), 1u);
    // Still a single row, keyed "COLOR".
    EXPECT_EQ(filas[0][1].ToText(), "COLOR");
    EXPECT_FALSE(filas[0][2].ToBool());
}

TEST_F(EstadisticasPrueba, CfgKTSinTablaReintentarTambienAbandona) {
    ConectaEstadisticas();
    // Points CfgKT at a table that does not exist so that every read fails.
    gTablaConfiguracion = "NO_EXISTE";
    // The two scripted answers, Abort and then Retry, are used up by exactly two error messages;
    // after them CfgKT gives up with an empty value.
    Operador().EsperaMensajeQueContiene("Ha ocurrido el Siguiente Error", operador::vbAbort);
    Operador().EsperaMensajeQueContiene("Ha ocurrido el Siguiente Error", operador::vbRetry);
    QString aux;
    EXPECT_EQ(CfgKT("Theme", aux), "");
    ASSERT_EQ(Operador().Vistos().size(), 2u);
    EXPECT_TRUE(Operador().Vistos().back().titulo.contains("CfgKT"));
}

TEST_F(EstadisticasPrueba, ClaveConComilla) {
    ConectaEstadisticas();
    // A quote in the key is stored and is found again by the upper-case form of the same key.
    GrabaCfgKT("o'clave", ado::Variant(QString("v")), QString(), false, "G", true);
    QString aux;
    EXPECT_EQ(CfgKT("O'CLAVE", aux), "v");
}

}  // namespace
