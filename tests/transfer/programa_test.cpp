// The program as an operator starts it: "deposito <session line>" opens the reception,
// "deposito transferencias <session line>" the transfer window, each on the session the line
// names. The reception's status bar registers a cash box it does not know; the transfer window
// keeps no status bar and registers none: that tells which window the program opened.
#include "TransferenciaPrueba.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

namespace {

using prueba::TransferenciaPrueba;

class ProgramaPrueba : public TransferenciaPrueba {
  protected:
    void SetUp() override {
        TransferenciaPrueba::SetUp();
        EscribeAjustes("[Embebida]\nCarpeta=" + Carpeta() + "\n[Programa]\nCarpeta=" + Carpeta() + "\n");
        QDir(Carpeta()).mkpath("Styles");
        QFile::copy(QStringLiteral(DEPOSITO_FUENTES_DIR "/resources/Styles/Vista.cjstyles"),
                    Carpeta() + "/Styles/Vista.cjstyles");
    }
    void TearDown() override {
        if (programa_.state() != QProcess::NotRunning) {
            programa_.kill();
            programa_.waitForFinished(10000);
        }
        TransferenciaPrueba::TearDown();
    }

    void Inicia(const QStringList& argumentos) {
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert("QT_QPA_PLATFORM", "offscreen");
        programa_.setProcessEnvironment(entorno);
        programa_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        programa_.start(QStringLiteral(DEPOSITO_PROGRAMA), argumentos);
        ASSERT_TRUE(programa_.waitForStarted(10000)) << programa_.errorString().toStdString();
    }
    // Waits until the query counts a row, or the time runs out; false then, or when the program ended.
    bool Espera(const QString& sql, int ms) {
        QElapsedTimer reloj;
        reloj.start();
        while (reloj.elapsed() < ms) {
            if (Cuenta(sql) > 0) return true;
            if (programa_.state() == QProcess::NotRunning) return false;
            QThread::msleep(50);
        }
        return false;
    }

    QProcess programa_;
};

TEST_F(ProgramaPrueba, LaPalabraTransferenciasAbreLaVentanaDeTransferencias) {
    const QString linea =
        "@Server=(embebida);@DbName=PRUEBA;@Usuario=sa;@Password=;@UsuarioLogeado=sa;@Caja=7;@Menu=;"
        "@ParametroAdicional=;zorp@";
    const QString ingreso = "SELECT COUNT(*) FROM Control_Acceso WHERE Usuario = 'sa' AND Egreso IS NULL";
    const QString caja = "SELECT COUNT(*) FROM V_TA_Cajas WHERE LTRIM(IDCAJAS) = '7'";
    struct Caso {
        QStringList argumentos;
        bool transferencias;
    };
    const Caso casos[] = {
        {{linea}, false},
        {{"transferencias", linea}, true},
        {{"Transferencias", linea}, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.argumentos.join(' ').toStdString());
        CreaBase("PRUEBA", prueba::Esquema::Principal, true);
        Inicia(c.argumentos);
        // The session starts from the line whether the word is there or not.
        ASSERT_TRUE(Espera(ingreso, 60000));
        if (c.transferencias) {
            EXPECT_FALSE(Espera(caja, 3000));
        } else {
            EXPECT_TRUE(Espera(caja, 60000));
        }
        EXPECT_EQ(programa_.state(), QProcess::Running);
        programa_.kill();
        programa_.waitForFinished(10000);
    }
}

}  // namespace
