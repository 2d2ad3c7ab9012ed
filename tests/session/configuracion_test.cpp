// Configuration keys of the business database and the values loaded at session start.
#include "session/Configuracion.h"
#include "SesionPrueba.h"
#include "outside/platform/Ajustes.h"
#include "session/Formatos.h"

#include <functional>

namespace {

// Each test starts with the business database created and opened, so Cfg and CargaConfiguracion
// read real TA_CONFIGURACION rows.
class ConfiguracionPrueba : public prueba::SesionPrueba {
  protected:
    void SetUp() override {
        SesionPrueba::SetUp();
        CreaBase();
        AbreBase();
    }
    // Builds one row in group G with the key and value quoted by DB_Dll::SQLValue, so keys with
    // apostrophes can be stored. A null aux writes SQL NULL rather than an empty text.
    static QString FilaDeClave(const QString& clave, const ado::Variant& valor,
                               const QString& aux = QString()) {
        return "INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, ValorAux) VALUES ('G', " +
               DB_Dll::SQLValue(clave, "'").ToText() + ", " + DB_Dll::SQLValue(valor, "'").ToText() + ", " +
               (aux.isNull() ? QString("NULL") : DB_Dll::SQLValue(aux, "'").ToText()) + ")";
    }
    static void Clave(const QString& clave, const ado::Variant& valor, const QString& aux = QString()) {
        Ejecuta(FilaDeClave(clave, valor, aux));
    }
};

// Cfg returns Valor unchanged and puts ValorAux in aux; NULL comes back as an empty aux. The key
// matches ignoring case and surrounding blanks. A missing key returns a single blank and clears
// aux, unlike a present but empty value, which returns the empty string.
TEST_F(ConfiguracionPrueba, CfgLeeValorYAuxiliar) {
    Clave("Moneda", " $ ", "Pesos");
    Clave("Vacia", "");
    QString aux = "previo";
    EXPECT_EQ(Cfg("moneda", aux), " $ ");  // not trimmed; the key is found without regard to case
    EXPECT_EQ(aux, "Pesos");
    EXPECT_EQ(Cfg(" MONEDA ", aux), " $ ");
    EXPECT_EQ(Cfg("Vacia", aux), "");
    EXPECT_EQ(aux, "");
    aux = "previo";
    EXPECT_EQ(Cfg("NoExiste", aux), " ");
    EXPECT_EQ(aux, "");
    EXPECT_EQ(gTablaConfiguracion, "TA_CONFIGURACION");
}

// The key is compared as text: one that would match every row if pasted unquoted finds nothing and
// returns the missing-key blank.
TEST_F(ConfiguracionPrueba, CfgConComillasEnLaClave) {
    Clave("Clave'Rara", "ok");
    QString aux;
    EXPECT_EQ(Cfg("Clave'Rara", aux), "ok");
    EXPECT_EQ(Cfg("x' OR '1'='1", aux), " ");
}

// THEME falls back to "1" both when it is missing and when its value is only blanks, whether asked
// as THEME or theme.
TEST_F(ConfiguracionPrueba, CfgThemeTienePorDefectoUno) {
    QString aux;
    EXPECT_EQ(Cfg("THEME", aux), "1");
    Clave("Theme", "  ");
    EXPECT_EQ(Cfg("theme", aux), "1");
    EXPECT_EQ(Cfg(" THEME", aux), "  ");  // the same row, but the default asks for the key as written
}

TEST_F(ConfiguracionPrueba, CfgFechaDesdeEnMinusculas) {
    Clave("[FECHA DESDE]", "01/12/26");
    QString aux;
    EXPECT_EQ(Cfg("[fecha desde]", aux), "01/12/26");
}

// With the connection released, Cfg returns the empty string, not the missing-key blank, and
// leaves aux as it was.
TEST_F(ConfiguracionPrueba, CfgSinConexionDevuelveVacio) {
    gDB.Libera();
    QString aux = "intacto";
    EXPECT_EQ(Cfg("THEME", aux), "");
    EXPECT_EQ(aux, "intacto");
}

TEST_F(ConfiguracionPrueba, CfgSinTablaAvisaYAbandona) {
    gTablaConfiguracion = "NO_EXISTE";
    // The data layer tells about the failed query; then the module handler about the closed
    // recordset. Only Ignore goes on there: Retry leaves too, or it would ask again about a table
    // that is still missing, for ever.
    for (const int respuesta : {operador::vbAbort, operador::vbRetry}) {
        // antes is read on each pass because Vistos keeps growing across the loop.
        const size_t antes = Operador().Vistos().size();
        // Answers are used in order: Abort for the data layer's message, then respuesta for the
        // module handler's.
        Operador().EsperaMensajeQueContiene("Ha ocurrido el Siguiente Error", operador::vbAbort);
        Operador().EsperaMensajeQueContiene("Ha ocurrido el Siguiente Error", respuesta);
        QString aux = "intacto";
        EXPECT_EQ(Cfg("THEME", aux), "") << respuesta;
        EXPECT_EQ(aux, "intacto");
        EXPECT_TRUE(Operador().Vistos().back().titulo.contains("Cfg Aviso al operador!!! - 2"));
        EXPECT_EQ(Operador().Vistos().size(), antes + 2) << "no further prompt";
    }
}

// One configuration value: the rows the table holds, and what the loaded value reads.
struct CasoValor {
    const char* nombre;
    std::vector<std::pair<const char*, const char*>> filas;
    std::function<QString()> valor;
    const char* esperado;
};

// Turns a boolean into text so it compares with esperado like the other values.
QString B(bool b) {
    return b ? "true" : "false";
}

class CargaConfiguracionPrueba : public ConfiguracionPrueba,
                                 public ::testing::WithParamInterface<CasoValor> {};

TEST_P(CargaConfiguracionPrueba, Convierte) {
    const CasoValor& c = GetParam();
    // Every case has a TA_USUARIOS row for sa, whose UNegocio "   2" keeps its leading blanks
    // through the load.
    QStringList filas{"INSERT INTO TA_USUARIOS (Nombre, UNegocio) VALUES ('sa', '   2')"};
    for (const auto& [clave, valor] : c.filas) filas << FilaDeClave(clave, valor);
    Ejecuta(filas);
    gUsuarioLogeado = "sa";
    CargaConfiguracion(Carpeta() + "/");
    EXPECT_EQ(c.valor(), c.esperado);
}

// Worked values: MADERERA is on unless its trimmed value is NO in any case, and off when missing.
// CFondo missing or 0 gives 16776960, and 255.5 gives 256. PERIODO takes the leading digits of "
// 2026x" but gives 0 for 99999. CONDIVAEMPRESA wins over CONDIVA, default 1. Top_Default of blanks
// gives 1000, but " 50" is kept as written. A missing CantidadDecimales keeps Cfg's single blank.
// MaxDto rounds to four decimals. The table name ends up lower case.
INSTANTIATE_TEST_SUITE_P(
    Casos, CargaConfiguracionPrueba,
    ::testing::Values(
        CasoValor{"maderaSi", {{"MADERERA", "SI"}}, [] { return B(gMaderera); }, "true"},
        CasoValor{"maderaNo", {{"MADERERA", "NO"}}, [] { return B(gMaderera); }, "false"},
        // Blanks around NO do not turn the setting on.
        CasoValor{"maderaNoConBlanco", {{"MADERERA", "no "}}, [] { return B(gMaderera); }, "false"},
        CasoValor{"maderaOtro", {{"MADERERA", "X"}}, [] { return B(gMaderera); }, "true"},
        CasoValor{"maderaFalta", {}, [] { return B(gMaderera); }, "false"},
        CasoValor{"ordenFalta", {}, [] { return B(gModuloOrdenDeTrabajo); }, "true"},
        CasoValor{
            "ordenNo", {{"ModuloOrdenDeTrabajo", " NO "}}, [] { return B(gModuloOrdenDeTrabajo); }, "false"},
        CasoValor{
            "razonSocialSi", {{"RazonSocialPorUneg", " SI "}}, [] { return B(gRazonSocialPorUneg); }, "true"},
        // Blanks around SI do not turn the setting off either.
        CasoValor{"stockSiConBlancos",
                  {{"MostrarStockenConsultas", " si "}},
                  [] { return B(gMostrarStockenConsultas); },
                  "true"},
        CasoValor{"confidencialidad",
                  {{"SS_CONFIDENCIALIDAD", "SI"}},
                  [] { return B(gSS_Confidencialidad); },
                  "true"},
        CasoValor{"loteIng",
                  {{"AsignacionAutomaticaDeLoteING", "si"}},
                  [] { return B(gAsignacionAutomaticaDeLoteING); },
                  "true"},
        CasoValor{"fondoFalta", {}, [] { return QString::number(gCFondo); }, "16776960"},
        CasoValor{"fondoCero", {{"CFondo", "0"}}, [] { return QString::number(gCFondo); }, "16776960"},
        CasoValor{"fondo", {{"CFondo", "255.5"}}, [] { return QString::number(gCFondo); }, "256"},
        CasoValor{"letraFalta", {}, [] { return QString::number(gCLetra); }, "0"},
        CasoValor{"periodo", {{"PERIODO", " 2026x"}}, [] { return QString::number(gPeriodo); }, "2026"},
        CasoValor{"periodoDesborda", {{"PERIODO", "99999"}}, [] { return QString::number(gPeriodo); }, "0"},
        CasoValor{"condIvaEmpresa",
                  {{"CONDIVAEMPRESA", "2"}, {"CONDIVA", "3"}},
                  [] { return QString::number(gCondIvaEmpresa); },
                  "2"},
        CasoValor{"condIva", {{"CONDIVA", "3"}}, [] { return QString::number(gCondIvaEmpresa); }, "3"},
        CasoValor{"condIvaFalta", {}, [] { return QString::number(gCondIvaEmpresa); }, "1"},
        CasoValor{"topBlancos", {{"Top_Default", "   "}}, [] { return gTopDefault; }, "1000"},
        CasoValor{"topConBlanco", {{"Top_Default", " 50"}}, [] { return gTopDefault; }, " 50"},
        CasoValor{"topFalta", {}, [] { return gTopDefault; }, "1000"},
        CasoValor{"decimalesFalta", {}, [] { return gCantidadDecimales; }, " "},
        CasoValor{"decimalesVentasNoAplica",
                  {{"CantidadDecimales", "2"}, {"CantidadDecimalesVentas", "4"}},
                  [] { return gCantidadDecimales; },
                  "2"},
        CasoValor{"maxDto", {{"MaxDto", " 12.34567 "}}, [] { return gMaxDto.ToString(); }, "12.3457"},
        CasoValor{"maxDtoFalta", {}, [] { return gMaxDto.ToString(); }, "0"},
        CasoValor{"unidadKg", {{"UNIDADDEMEDIDA_KG", " KG "}}, [] { return gUnidadKG; }, "KG"},
        CasoValor{
            "tituloClientes", {{"TituloClientes", " Socios "}}, [] { return gTituloClientes; }, "Socios"},
        CasoValor{"rutaDocTareas", {}, [] { return gRutaDocTareas.section('/', -1); }, "KTDOCTareas.qdx"},
        CasoValor{"unidadDelUsuario", {}, [] { return gUNegocio; }, "   2"},
        CasoValor{"tabla", {}, [] { return gTablaConfiguracion; }, "ta_configuracion"}),
    [](const auto& info) { return std::string(info.param.nombre); });

// With Deposito listed among the sales programs, the loaded count is the sales one, 4; in the
// decimalesVentasNoAplica case, without that setting, 2 is kept.
TEST_F(ConfiguracionPrueba, DecimalesDeVentasParaLosProgramasDeVentas) {
    plataforma::FijaAjuste("Configuracion/ProgramasDeVentas", "Ventas, Deposito");
    Clave("CantidadDecimales", "2");
    Clave("CantidadDecimalesVentas", "4");
    Ejecuta("INSERT INTO TA_USUARIOS (Nombre, UNegocio) VALUES ('sa', '   1')");
    gUsuarioLogeado = "sa";
    CargaConfiguracion(Carpeta() + "/");
    EXPECT_EQ(gCantidadDecimales, "4");
}

// UsaFacturaProforma SI is turned off by the user's verproforma 0; the user's row also gives
// UNegocio, blanks included.
TEST_F(ConfiguracionPrueba, FacturaProformaSegunElUsuario) {
    Clave("UsaFacturaProforma", "SI");
    Ejecuta("INSERT INTO TA_USUARIOS (Nombre, UNegocio, verproforma) VALUES ('sa', '   3', 0)");
    gUsuarioLogeado = "sa";
    CargaConfiguracion(Carpeta() + "/");
    EXPECT_FALSE(gUsaFacturaProforma);
    EXPECT_EQ(gUNegocio, "   3");
}

// A user missing from TA_USUARIOS gets one message and an empty unit, and the other values still
// load.
TEST_F(ConfiguracionPrueba, UsuarioSinFilaRecibeUnAvisoYNingunaUnidad) {
    gUsuarioLogeado = "fantasma";
    Operador().EsperaMensajeQueContiene("no figura en la tabla de usuarios", operador::vbOK);
    CargaConfiguracion(Carpeta() + "/");
    EXPECT_EQ(gUNegocio, "");
    EXPECT_EQ(gTopDefault, "1000");  // the rest of the values load all the same
}

// Without a connection the unit is "   1" and CantidadDecimales is empty, unlike the single blank
// a connected load gives for a missing key.
TEST_F(ConfiguracionPrueba, SinConexionLosValoresPorDefecto) {
    gDB.Libera();
    CargaConfiguracion(Carpeta() + "/");
    EXPECT_EQ(gUNegocio, "   1");
    EXPECT_EQ(gTopDefault, "1000");
    EXPECT_EQ(gCondIvaEmpresa, 1);
    EXPECT_TRUE(gModuloOrdenDeTrabajo);
    EXPECT_FALSE(gMaderera);
    EXPECT_EQ(gCantidadDecimales, "");
}

// With the default separator 125 minutes read 02:05. Once SeparadorHora is ".", the result is
// decimal hours: 125/60 = 2.083 gives 2.08 and 90 gives 1.50. A last argument of true brings back
// the 02:05 form.
TEST_F(ConfiguracionPrueba, MinutosAHoraConElSeparadorConfigurado) {
    int32_t horas = 7, mins = 7;
    EXPECT_EQ(MinutosAHora(125, horas, mins, false), "02:05");
    Clave("SeparadorHora", ".");
    horas = 7;
    EXPECT_EQ(MinutosAHora(125, horas, mins, false), "2.08");
    EXPECT_EQ(MinutosAHora(90, horas, mins, false), "1.50");
    EXPECT_EQ(horas, 7);  // decimal hours leave them as they were
    EXPECT_EQ(MinutosAHora(125, horas, mins, true), "02:05");
}

}  // namespace
