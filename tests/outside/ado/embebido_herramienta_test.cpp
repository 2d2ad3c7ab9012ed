// deposito-crea-base, run as the demo script and an installer would run it.
#include "EntornoPrueba.h"
#include "outside/ado/Engine.h"
#include "outside/ado/embedded/MotorEmbebido.h"

#include <gtest/gtest.h>
#include <QFileInfo>
#include <QProcess>

namespace {

class EmbebidoHerramienta : public prueba::EntornoPrueba {
  protected:
    struct Salida {
        int codigo = -1;
        QString texto;
    };
    Salida Corre(const QStringList& argumentos) {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral(DEPOSITO_CREA_BASE), argumentos);
        EXPECT_TRUE(p.waitForFinished(60000));
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                QString::fromLocal8Bit(p.readAll())};
    }
    QStringList Argumentos(const QString& base) const {
        return {"--esquema", DEPOSITO_SCHEMA_DIR, "--carpeta", Carpeta(), "--base", base};
    }
};

TEST_F(EmbebidoHerramienta, CreaRehusaPisarYReemplazaCuandoSeLePide) {
    Salida s = Corre(Argumentos("DEMO") << "--demo");
    ASSERT_EQ(s.codigo, 0) << s.texto.toStdString();
    auto m = ado::embebido::CreaMotorEmbebido(Carpeta(), "DEMO");
    m->Open();
    ado::EngineResult r = m->Execute("SELECT Nombre FROM TA_USUARIOS WHERE Administrador = 1");
    ASSERT_FALSE(r.Failed());
    ASSERT_EQ(r.Sets[0].Rows.size(), 1u);
    EXPECT_EQ(r.Sets[0].Rows[0][0].ToText(), "sa");
    m.reset();

    s = Corre(Argumentos("DEMO"));
    EXPECT_NE(s.codigo, 0);
    EXPECT_TRUE(s.texto.contains("--reemplaza")) << s.texto.toStdString();

    s = Corre(Argumentos("DEMO") << "--reemplaza");
    ASSERT_EQ(s.codigo, 0) << s.texto.toStdString();
    m = ado::embebido::CreaMotorEmbebido(Carpeta(), "DEMO");
    m->Open();
    EXPECT_TRUE(m->Execute("SELECT * FROM TA_USUARIOS").Sets[0].Rows.empty());

    s = Corre(Argumentos("KT_ESTADISTICAS") << "--estadisticas"
                                            << "--demo");
    ASSERT_EQ(s.codigo, 0) << s.texto.toStdString();
    m = ado::embebido::CreaMotorEmbebido(Carpeta(), "KT_ESTADISTICAS");
    m->Open();
    EXPECT_EQ(
        m->Execute("SELECT Valor FROM TA_CONFIGURACION WHERE Clave = 'TIMEOUT'").Sets[0].Rows[0][0].ToText(),
        "360");
}

TEST_F(EmbebidoHerramienta, FallaConMensajeClaro) {
    Salida s = Corre({"--carpeta", Carpeta(), "--base", "X"});
    EXPECT_NE(s.codigo, 0);
    EXPECT_TRUE(s.texto.contains("--esquema")) << s.texto.toStdString();

    s = Corre({"--esquema", Carpeta() + "/no_hay", "--carpeta", Carpeta(), "--base", "X"});
    EXPECT_NE(s.codigo, 0);
    EXPECT_TRUE(s.texto.contains("no_hay")) << s.texto.toStdString();
    EXPECT_FALSE(QFileInfo::exists(Carpeta() + "/X.db"));

    s = Corre({"--esquema", DEPOSITO_SCHEMA_DIR, "--carpeta", Carpeta(), "--base", "../fuera"});
    EXPECT_NE(s.codigo, 0);
    EXPECT_FALSE(QFileInfo::exists(Carpeta() + "/../fuera.db"));
}

}  // namespace
