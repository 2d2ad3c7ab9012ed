// The program started as a child with the family's command line, on the test's databases: once
// its session has started, the process list shows its command line without the password.
#include "SesionPrueba.h"

#include <QFile>
#include <QProcess>
#include <QThread>

namespace {

class ProgramaPrueba : public prueba::SesionPrueba {
  protected:
    void SetUp() override {
        SesionPrueba::SetUp();
        CreaBase("PRUEBA", prueba::Esquema::Principal, true);
        CreaBase("KT_ESTADISTICAS", prueba::Esquema::Estadisticas, true);
    }
    void TearDown() override {
        if (programa_.state() != QProcess::NotRunning) {
            programa_.kill();
            programa_.waitForFinished(10000);
        }
        SesionPrueba::TearDown();
    }
    // Started with its own settings file naming the test's folder, and the test's per-user folder.
    void Inicia(const QString& linea) {
        const QString ajustes = Carpeta() + "/programa.ini";
        QFile f(ajustes);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(("[Embebida]\nCarpeta=" + Carpeta() + "\n[Programa]\nCarpeta=" + Carpeta() + "\n").toUtf8());
        f.close();
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert("DEPOSITO_AJUSTES", ajustes);
        entorno.insert("QT_QPA_PLATFORM", "offscreen");
        entorno.insert("XDG_DATA_HOME", Carpeta() + "/usuario");
        programa_.setProcessEnvironment(entorno);
        programa_.setProcessChannelMode(QProcess::ForwardedChannels);
        programa_.start(QStringLiteral(DEPOSITO_PROGRAMA), {linea});
        ASSERT_TRUE(programa_.waitForStarted(10000)) << programa_.errorString().toStdString();
    }
    // Waits until the session has written its login row (the command line was read before it).
    bool SesionIniciada() {
        for (int i = 0; i < 600; ++i) {
            if (programa_.state() == QProcess::NotRunning) return false;
            if (!LeeFilas("SELECT id FROM Control_Acceso").empty()) return true;
            QThread::msleep(100);
        }
        return false;
    }
    QByteArray LineaDelProceso() const {
        QFile f(QString("/proc/%1/cmdline").arg(programa_.processId()));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no se pudo leer>");
    }

    QProcess programa_;
};

TEST_F(ProgramaPrueba, LaLineaDeComandosNoMuestraLaClave) {
    const QString linea =
        "@Server=(embebida);@DbName=PRUEBA;@Usuario=sa;@Password=Secreta.9;@UsuarioLogeado=sa;@Caja=1;@Menu=;"
        "@ParametroAdicional=;zorp@";
    Inicia(linea);
    ASSERT_TRUE(SesionIniciada());
    const QByteArray vista = LineaDelProceso();
    EXPECT_FALSE(vista.contains("Secreta.9")) << vista.toStdString();
    // The rest of the line stays as the family's menu wrote it.
    QByteArray esperada = QString(linea).replace("Secreta.9", "*********").toUtf8();
    esperada.prepend('\0').append('\0');
    EXPECT_TRUE(vista.endsWith(esperada)) << vista.toStdString();
}

}  // namespace
