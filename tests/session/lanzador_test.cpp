// Starting a sibling program with the session: a helper program of the suite stands in for the
// sibling and writes down the arguments it received.
#include "session/Lanzador.h"
#include "SesionPrueba.h"
#include "outside/platform/Cp1252.h"
#include "session/Sesion.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

namespace {

// With blanks, quotes and shell characters: a shell would make something else of it.
const QString kPassword = QStringLiteral("p 'x\" $HOME `id` &");

class LanzadorPrueba : public prueba::SesionPrueba {
  protected:
    void SetUp() override {
        SesionPrueba::SetUp();
        salida_ = Carpeta() + "/recibido.txt";
        qputenv("DEPOSITO_AYUDANTE_SALIDA", salida_.toLocal8Bit());
        gDB->gServidor = "SRV01";
        gDB->gDBName = "EMPRESA";
        gDB->gUsuario = "sa";
        gDB->gUserPassWord = kPassword;
        gUsuarioLogeado = "op1";
        gCaja = "3";
    }
    void TearDown() override {
        qunsetenv("DEPOSITO_AYUDANTE_SALIDA");
        SesionPrueba::TearDown();
    }
    // The helper, under the sibling's name, in `carpeta`.
    static void InstalaHermano(const QString& carpeta, const QString& nombre) {
        QDir().mkpath(carpeta);
        ASSERT_TRUE(QFile::copy(QStringLiteral(DEPOSITO_AYUDANTE_HERMANO), carpeta + "/" + nombre));
    }
    // The arguments the sibling received, one a line; waits for the started process to write them.
    QStringList Recibido() const {
        QDeadlineTimer limite(30000);
        while (!QFileInfo::exists(salida_) && !limite.hasExpired()) QThread::msleep(20);
        QFile f(salida_);
        if (!f.open(QIODevice::ReadOnly)) return {"<nada>"};
        QStringList lineas = QString::fromUtf8(f.readAll()).split('\n');
        if (!lineas.isEmpty() && lineas.back().isEmpty()) lineas.removeLast();
        return lineas;
    }
    QString salida_;
};

TEST_F(LanzadorPrueba, ElHermanoRecibeLaSesionComoUnSoloArgumento) {
    InstalaHermano(Carpeta(), "ABMTABLAS");
    QString parametro = "V_TA_RUBROS 1";
    int32_t tarea = 0;
    MenuExes("SHELL:ABMTABLAS", parametro, tarea);
    EXPECT_EQ(parametro, "1");  // cut after its first blank, for the caller too
    EXPECT_NE(tarea, 0);

    const QStringList recibido = Recibido();
    ASSERT_EQ(recibido.size(), 1) << recibido.join(" | ").toStdString();
    EXPECT_EQ(recibido[0], "; @server=SRV01; @dbname=EMPRESA; @usuario=sa; @Password=" + kPassword +
                               "; @ParametroAdicional=1; zorp@ ; @UsuarioLogeado = op1; @Caja=3;");

    // The sibling's own session start reads every value back.
    const ParametrosSesion p = LeeLineaSesion(recibido[0]);
    EXPECT_EQ(p.Servidor, "SRV01");
    EXPECT_EQ(p.BaseDatos, "EMPRESA");
    EXPECT_EQ(p.Usuario, "sa");
    EXPECT_EQ(p.Password, kPassword);
    EXPECT_EQ(p.UsuarioLogeado, "op1");
    EXPECT_EQ(p.Caja, "3");
    EXPECT_EQ(p.ParametroAdicional, "1");
    EXPECT_FALSE(p.Menu.has_value());
}

// Where the program is looked for.
struct CasoPrograma {
    const char* nombre;
    const char* carpeta;   // below the test folder, where the sibling is installed
    const char* programa;  // what the caller asks for; %1 stands for the test folder
};

class ProgramaHermano : public LanzadorPrueba, public ::testing::WithParamInterface<CasoPrograma> {};

TEST_P(ProgramaHermano, SeIniciaDondeCorresponde) {
    const CasoPrograma& c = GetParam();
    InstalaHermano(Carpeta() + c.carpeta, "HERMANO");
    QString parametro;
    int32_t tarea = 0;
    MenuExes(QString(c.programa).replace("%1", Carpeta()), parametro, tarea);
    EXPECT_NE(tarea, 0);
    const QStringList recibido = Recibido();
    ASSERT_EQ(recibido.size(), 1);
    EXPECT_TRUE(recibido[0].contains("@ParametroAdicional=; zorp@")) << recibido[0].toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ProgramaHermano,
    ::testing::Values(CasoPrograma{"ShellEnLaCarpetaDelPrograma", "", "SHELL:HERMANO"},
                      CasoPrograma{"NombreSoloEnLaCarpetaDelPrograma", "", "HERMANO"},
                      CasoPrograma{"ShellConRutaPropia", "/otra", "SHELL:%1/otra/HERMANO"},
                      CasoPrograma{"RutaConBarrasInvertidas", "/otra", "SHELL:%1\\otra\\HERMANO"}),
    [](const auto& i) { return std::string(i.param.nombre); });

// A program that cannot be started: the error goes to the module's dialog, and with Ignore the
// operator is told the option is not there.
struct CasoArranqueFallido {
    const char* nombre;
    bool instalado;  // a file of that name is in the program folder, but it cannot be run
    const char* error;
};

class ArranqueFallido : public LanzadorPrueba, public ::testing::WithParamInterface<CasoArranqueFallido> {};

TEST_P(ArranqueFallido, SeAvisaYConIgnorarSeExplica) {
    const CasoArranqueFallido& c = GetParam();
    if (c.instalado) {
        QFile f(Carpeta() + "/NOEXISTE");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("no es un programa\n");
    }
    Operador().EsperaMensajeQueContiene(c.error, operador::vbIgnore);
    Operador().EsperaMensaje("Opcion no Implementada!\rComuniquese con su proveedor de sistemas",
                             operador::vbOK, "Atención");
    QString parametro = "X 2";
    int32_t tarea = 0;
    MenuExes("SHELL:NOEXISTE", parametro, tarea);
    EXPECT_EQ(tarea, 0);
    EXPECT_EQ(parametro, "2");
    EXPECT_TRUE(Operador().Vistos()[0].titulo.contains("MenuExes"))
        << Operador().Vistos()[0].titulo.toStdString();
    EXPECT_EQ(Operador().Vistos()[1].estilo, operador::vbOKOnly | operador::vbCritical);

    // The error log names the program, never the session string with its password.
    const QString log = plataforma::LeeArchivoCp1252(Carpeta() + "/KTERR.LOG");
    EXPECT_TRUE(log.contains("NOEXISTE")) << log.toStdString();
    EXPECT_FALSE(log.contains("@Password")) << log.toStdString();
    EXPECT_FALSE(log.contains("$HOME")) << log.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Casos, ArranqueFallido,
                         ::testing::Values(CasoArranqueFallido{"ProgramaQueFalta", false,
                                                               "Ha ocurrido el Siguiente Error (53)"},
                                           CasoArranqueFallido{"ArchivoQueNoSeEjecuta", true,
                                                               "Ha ocurrido el Siguiente Error (5)"}),
                         [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(LanzadorPrueba, UnProgramaQueFaltaConAbandonarNoDiceMas) {
    Operador().EsperaMensajeQueContiene("Ha ocurrido el Siguiente Error (53)", operador::vbAbort);
    QString parametro;
    int32_t tarea = 41;
    MenuExes("SHELL:NOEXISTE", parametro, tarea);
    EXPECT_EQ(tarea, 41);  // as given
}

}  // namespace
