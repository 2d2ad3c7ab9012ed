#pragma once
// Another workstation's program for the reliability tests: started as a real process on the test's
// databases (through a settings file), read line by line, let go on, or killed.
#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <csignal>

namespace prueba {

class OtraEstacion {
  public:
    OtraEstacion(const QString& programa, const QString& ajustes) : programa_(programa) {
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert("DEPOSITO_AJUSTES", ajustes);
        entorno.insert("QT_QPA_PLATFORM", "offscreen");
        p_.setProcessEnvironment(entorno);
        p_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    }
    ~OtraEstacion() {
        if (p_.state() != QProcess::NotRunning) {
            p_.kill();
            p_.waitForFinished(5000);
        }
    }
    OtraEstacion(const OtraEstacion&) = delete;
    OtraEstacion& operator=(const OtraEstacion&) = delete;

    // The settings of a workstation working on the databases of `carpeta`.
    static QString Ajustes(const QString& carpeta) {
        const QString ruta = carpeta + "/deposito.ini";
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QString("[Programa]\nCarpeta=%1\n[Embebida]\nCarpeta=%1\n").arg(carpeta).toUtf8());
        return ruta;
    }

    void Inicia(const QStringList& argumentos) {
        p_.start(programa_, argumentos);
        ASSERT_TRUE(p_.waitForStarted(10000)) << p_.errorString().toStdString();
    }
    // Waits for a line that begins with `inicio`; false when the program ended or the time ran out.
    bool Espera(const QString& inicio, int ms = 60000) {
        QElapsedTimer reloj;
        reloj.start();
        for (;;) {
            while (p_.canReadLine()) {
                const QString l = QString::fromUtf8(p_.readLine()).trimmed();
                lineas_ << l;
                if (l.startsWith(inicio)) return true;
            }
            if (reloj.elapsed() > ms) return false;
            if (!p_.waitForReadyRead(static_cast<int>(ms - reloj.elapsed())) &&
                p_.state() == QProcess::NotRunning && !p_.canReadLine())
                return false;
        }
    }
    void Sigue() { p_.write("\n"); }
    void Mata() {
        ::kill(static_cast<pid_t>(p_.processId()), SIGKILL);
        p_.waitForFinished(10000);
    }
    bool Termina() {
        return p_.waitForFinished(60000) && p_.exitStatus() == QProcess::NormalExit && p_.exitCode() == 0;
    }

    const QStringList& Lineas() const { return lineas_; }
    bool Grabo() const { return lineas_.contains("FIN|0"); }

  private:
    QString programa_;
    QProcess p_;
    QStringList lineas_;
};

}  // namespace prueba
