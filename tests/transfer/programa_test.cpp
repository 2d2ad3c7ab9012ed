// The program as an operator starts it: "deposito <session line>" opens the reception,
// "deposito transferencias <session line>" the transfer window, each on the session the line
// names. The program says which main window it showed; the reception's status bar registers a
// cash box it does not know before its window shows, the transfer window keeps no status bar and
// registers none.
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
        QFile::remove(Aviso());
        entorno.insert("DEPOSITO_AVISO_VENTANA", Aviso());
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

    QString Aviso() const { return Carpeta() + "/ventana.txt"; }
    // The main window the program showed, once it shows one; empty when the time ran out or the
    // program ended.
    QString VentanaMostrada(int ms) {
        QElapsedTimer reloj;
        reloj.start();
        while (reloj.elapsed() < ms) {
            QFile f(Aviso());
            if (f.open(QIODevice::ReadOnly)) return QString::fromUtf8(f.readAll());
            if (programa_.state() == QProcess::NotRunning) return QString();
            QThread::msleep(50);
        }
        return QString();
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
        const QString ventana = VentanaMostrada(60000);
        EXPECT_EQ(ventana, c.transferencias ? "Frm_Mv_TransfDepxOC" : "Frm_Mv_Ingresorio");
        // By the time the window shows, its load has registered the cash box, or not.
        EXPECT_EQ(Cuenta(caja), c.transferencias ? 0 : 1);
        EXPECT_EQ(programa_.state(), QProcess::Running);
        programa_.kill();
        programa_.waitForFinished(10000);
    }
}

}  // namespace
