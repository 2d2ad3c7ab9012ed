// The module error handler: its title, its log line and the folder its log goes to.
#include "EntornoPrueba.h"
#include "outside/operator/Operador.h"
#include "session/AvisoAlOperador.h"

#include <QDir>
#include <QFile>

namespace {

using plataforma::ErrObj;

// Fixture with empty temp and tmp subfolders inside the test folder; the log-folder cases point
// TEMP and TMP at them.
class AvisoAlOperadorPrueba : public prueba::EntornoPrueba {
  protected:
    void SetUp() override {
        EntornoPrueba::SetUp();
        for (const char* sub : {"temp", "tmp"}) ASSERT_TRUE(QDir(Carpeta()).mkpath(sub));
    }
    QString Temp() const { return Carpeta() + "/temp"; }
    QString Tmp() const { return Carpeta() + "/tmp"; }
    // The library's system folder as the fixture sets it up.
    QString Sistema() const { return Carpeta() + "/usuario/deposito"; }
};

// With a routine name the title reads "ModGlobal - Cfg ..." and the log line reads "Rutina: -
// Cfg". The blanks around the description reach neither the message nor the log, and an OK answer
// is logged as nothing after the colon.
TEST_F(AvisoAlOperadorPrueba, TituloYLineaConRutina) {
    Operador().EsperaMensaje("Ha ocurrido el Siguiente Error (13) No coinciden los tipos", operador::vbOK,
                             "ModGlobal - Cfg Aviso al operador!!! - 2 ");
    EXPECT_EQ(AvisoAlOperador(ErrObj{13, " No coinciden los tipos ", "ModGlobal"}, 16, QString("Cfg")),
              operador::vbOK);
    EXPECT_EQ(prueba::BytesDeArchivo(Carpeta() + "/KTERR.LOG"),
              "12-10-2026 15:04:09 Rutina: - Cfg Mensaje Ha ocurrido el Siguiente Error (13) No coinciden "
              "los tipos "
              "Respondi\xF3 : \r\n");
}

// Without a routine the title loses the " - Cfg" part and the log shows "Rutina:" followed by two
// blanks. A Retry answer is logged as Reintentar, and with no style given the box is shown with
// style 18.
TEST_F(AvisoAlOperadorPrueba, TituloYLineaSinRutina) {
    Operador().EsperaMensaje("Ha ocurrido el Siguiente Error (91) Variable de objeto no establecida",
                             operador::vbRetry, "ModGlobal Aviso al operador!!! - 2 ");
    EXPECT_EQ(AvisoAlOperador(ErrObj{91, "Variable de objeto no establecida", "ModGlobal"}),
              operador::vbRetry);
    EXPECT_EQ(Operador().Vistos().back().estilo, 18);
    EXPECT_EQ(
        prueba::BytesDeArchivo(Carpeta() + "/KTERR.LOG"),
        "12-10-2026 15:04:09 Rutina:  Mensaje Ha ocurrido el Siguiente Error (91) Variable de objeto no "
        "establecida Respondi\xF3 : Reintentar\r\n");
}

// Error number 0 shows nothing and returns 0, yet the log file is still created, empty.
TEST_F(AvisoAlOperadorPrueba, SinErrorNoMuestraNadaPeroCreaElLog) {
    EXPECT_EQ(AvisoAlOperador(ErrObj{0, "", ""}, std::nullopt, QString("Cfg")), 0);
    EXPECT_TRUE(Operador().Vistos().empty());
    EXPECT_EQ(prueba::BytesDeArchivo(Carpeta() + "/KTERR.LOG"), QByteArray());
}

// TMP names a plain file, so no log can be written under it; the call must still return the
// operator's answer.
TEST_F(AvisoAlOperadorPrueba, UnaCarpetaQueNoSePuedeEscribirNoCambiaLaRespuesta) {
    {
        QFile archivo(Carpeta() + "/no_es_carpeta");
        ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    }
    qputenv("TMP", (Carpeta() + "/no_es_carpeta").toLocal8Bit());
    Operador().EsperaMensajeQueContiene("(5)", operador::vbIgnore);
    EXPECT_EQ(AvisoAlOperador(ErrObj{5, "x", "s"}), operador::vbIgnore);
}

// TEMP is only tested: the log goes to TMP when TEMP has a value, else to the system folder.
struct CasoCarpeta {
    const char* nombre;
    std::optional<const char*> temp;  // nullopt: unset; the texts name the fixture's subfolders
    std::optional<const char*> tmp;
    const char* destino;  // "temp", "tmp" or "sistema"
};

class CarpetaDelLog : public AvisoAlOperadorPrueba, public ::testing::WithParamInterface<CasoCarpeta> {
  protected:
    // Maps a case's text to a path: the three folder keys, " tmp " to the tmp folder padded with
    // blanks to check that the value is trimmed, and any other text, such as the empty one,
    // unchanged.
    QString Ruta(const char* clave) const {
        const QString c(clave);
        if (c == "temp") return Temp();
        if (c == "tmp") return Tmp();
        if (c == "sistema") return Sistema();
        if (c == " tmp ") return "  " + Tmp() + "  ";
        return c;
    }
    // nullopt unsets the variable, while an empty text sets it to an empty value; the cases tell
    // the two apart.
    void Fija(const char* variable, std::optional<const char*> valor) {
        if (valor)
            qputenv(variable, Ruta(*valor).toLocal8Bit());
        else
            qunsetenv(variable);
    }
};

TEST_P(CarpetaDelLog, EligeLaCarpeta) {
    const CasoCarpeta& c = GetParam();
    Fija("TEMP", c.temp);
    Fija("TMP", c.tmp);
    Operador().EsperaMensajeQueContiene("(5)", operador::vbRetry);
    AvisoAlOperador(ErrObj{5, "Llamada a procedimiento no valida", "s"}, std::nullopt, QString("MenuExes"));

    // Only the expected folder may hold the log. BytesDeArchivo reads a missing file as <no
    // existe>, so each other folder must have no log at all.
    for (const char* carpeta : {"temp", "tmp", "sistema"}) {
        const QByteArray log = prueba::BytesDeArchivo(Ruta(carpeta) + "/KTERR.LOG");
        if (QString(carpeta) == c.destino)
            EXPECT_TRUE(
                log.endsWith("Rutina: - MenuExes Mensaje Ha ocurrido el Siguiente Error (5) Llamada a "
                             "procedimiento no valida Respondi\xF3 : Reintentar\r\n"))
                << carpeta << ": " << log.toStdString();
        else
            EXPECT_EQ(log, QByteArray("<no existe>")) << carpeta;
    }
}

// Each case's nombre becomes the test's name, so the names must be unique and made only of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Casos, CarpetaDelLog,
    ::testing::Values(CasoCarpeta{"ambas", "temp", "tmp", "tmp"},
                      CasoCarpeta{"tmp_con_blancos", "temp", " tmp ", "tmp"},
                      CasoCarpeta{"temp_sin_tmp_vacia", "temp", "", "sistema"},
                      CasoCarpeta{"temp_sin_tmp_sin_definir", "temp", std::nullopt, "sistema"},
                      CasoCarpeta{"temp_vacia_tmp", "", "tmp", "sistema"},
                      CasoCarpeta{"temp_sin_definir_tmp", std::nullopt, "tmp", "sistema"}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace

namespace {

// The log stands in a folder every local user writes: a link planted under its name is never
// written through (the message is still shown), and a plain log goes on growing.
TEST_F(AvisoAlOperadorPrueba, ElLogNoSigueUnEnlace) {
    // PlantaEnlace puts a link at the log's path and returns the file it points to, which holds
    // intacto. The message must still be answered normally while that file keeps its bytes.
    const QString victima = PlantaEnlace(Carpeta() + "/KTERR.LOG");
    Operador().EsperaMensajeQueContiene("(13)", operador::vbOK);
    EXPECT_EQ(AvisoAlOperador(ErrObj{13, "No coinciden los tipos", "ModGlobal"}, 16, QString("Cfg")),
              operador::vbOK);
    EXPECT_EQ(prueba::BytesDeArchivo(victima), "intacto");
}

}  // namespace
