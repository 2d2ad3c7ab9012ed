// The values of a connection (server, database, user, password) as typed, read from the
// connection list or given on the command line: each reaches the driver as a value of its own,
// never as further items of the connection text. The scripted ODBC driver stands for the server
// and logs in only with the password of ODBC_GUION_CLAVE; a library that writes a file when it is
// loaded stands for the one a hostile value would name.
#include "PruebaDatos.h"
#include "db/frmAcceso.h"
#include "outside/platform/Ajustes.h"

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

class ValoresDeConexion : public prueba::PruebaDatos {
  protected:
    void SetUp() override {
        PruebaDatos::SetUp();
        plataforma::FijaAjuste("Odbc/DriverSqlServer", DEPOSITO_ODBC_GUION);
        plataforma::FijaAjuste("Odbc/ExtraSqlServer", "");
        plataforma::FijaAjuste("Odbc/AlConectar", "");
        qputenv("ODBC_GUION_CONEXIONES", QFile::encodeName(Conexiones()));
        qputenv("DEPOSITO_TRAMPA", QFile::encodeName(Trampa()));
    }
    void TearDown() override {
        for (const char* v : {"ODBC_GUION_CONEXIONES", "DEPOSITO_TRAMPA", "ODBC_GUION_CLAVE"}) qunsetenv(v);
        PruebaDatos::TearDown();
    }
    QString Conexiones() const { return Carpeta() + "/conexiones.txt"; }
    QString Trampa() const { return Carpeta() + "/trampa.txt"; }
    // The connection texts the driver received, one per attempt.
    QStringList Recibidas() const {
        QFile f(Conexiones());
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    static void Valores(const QString& servidor, const QString& clave) {
        gDB->gServidor = servidor;
        gDB->gDBName = "VENTAS";
        gDB->gUsuario = "operador";
        gDB->gUserPassWord = clave;
    }
    static QString Hostil() { return QStringLiteral(";Driver=") + DEPOSITO_TRAMPA; }
};

TEST_F(ValoresDeConexion, UnaClaveConSeparadoresEntraTalCual) {
    for (const QString clave : {"a;b=c}d", " con blancos ", "{llaves}", "simple"}) {
        qputenv("ODBC_GUION_CLAVE", clave.toUtf8());
        Valores("SRV1", clave);
        gDB->OpenServerADODB(false, 3, QString(), false, true);
        EXPECT_TRUE(gDB->gOpenFlag) << clave.toStdString();
        gDB->gCnn->Close();
    }
    EXPECT_EQ(Recibidas().size(), 4);
    EXPECT_TRUE(Recibidas().at(0).contains("PWD={a;b=c}}d};")) << Recibidas().at(0).toStdString();
}

TEST_F(ValoresDeConexion, UnaClaveNoAgregaItemsAlTexto) {
    qputenv("ODBC_GUION_CLAVE", "otra");
    Valores("SRV1", "x" + Hostil());
    Operador().EsperaMensajeQueContiene("Desea Intentarlo Nuevamente", operador::vbNo);
    gDB->OpenServerADODB(false, 3, QString(), false, true);
    EXPECT_FALSE(gDB->gOpenFlag);
    EXPECT_FALSE(QFile::exists(Trampa()));
    ASSERT_EQ(Recibidas().size(), 1);
    EXPECT_TRUE(Recibidas().at(0).contains("PWD={x" + Hostil() + "};")) << Recibidas().at(0).toStdString();
}

// A server or database name that holds ";", "{", "}" or "=" is refused before anything is tried,
// whether it was typed, given on the command line or read from the connection list.
TEST_F(ValoresDeConexion, UnNombreConSeparadoresSeRechaza) {
    for (const auto& [servidor, base] :
         {std::pair{"srv1" + Hostil(), QString("VENTAS")}, std::pair{QString("SRV1"), "VENTAS" + Hostil()},
          std::pair{QString("SRV{1}"), QString("VENTAS")}, std::pair{QString("SRV1"), QString("VEN=TAS")}}) {
        Valores(servidor, "p");
        gDB->gDBName = base;
        Operador().EsperaMensajeQueContiene("no puede contener los caracteres ; { } =", operador::vbOK,
                                            "AVISO AL OPERADOR");
        gDB->OpenServerADODB(false, 3, QString(), true, true);
        EXPECT_FALSE(gDB->gOpenFlag);
    }
    EXPECT_TRUE(Recibidas().isEmpty());
    EXPECT_FALSE(QFile::exists(Trampa()));
}

TEST_F(ValoresDeConexion, UnRegistroHostilDeLaListaNoCargaNada) {
    QFile bases(Carpeta() + "/BASES.TXT");
    ASSERT_TRUE(bases.open(QIODevice::WriteOnly));
    bases.write(("VENTAS / SRV1,VENTAS,VENTAS,VENTAS,srv1" + Hostil() + "\r\n").toUtf8());
    bases.close();
    const QByteArray lista = prueba::BytesDeArchivo(bases.fileName());
    Operador().EsperaDialogo("frmAcceso", [this](QDialog& d) {
        auto& f = dynamic_cast<frmAcceso&>(d);
        f.show();
        // The operator picks the registered connection and types user and password.
        QTest::mouseClick(f.lstBases->viewport(), Qt::LeftButton, {},
                          f.lstBases->visualItemRect(f.lstBases->item(0)).center());
        EXPECT_EQ(f.TxtServidor->text(), "srv1" + Hostil());
        f.TxtUserId->setText("operador");
        f.TxtUserPassword->setText("clave");
        Operador().EsperaMensajeQueContiene("El nombre del servidor", operador::vbOK, "AVISO AL OPERADOR");
        f.bcAceptar->click();
        EXPECT_TRUE(f.isVisible());  // refused: the dialog stays for the operator
        // Registering it is refused too, and nothing is written to the list.
        f.TxtDbName->setText("OTRA");
        Operador().EsperaMensajeQueContiene("El nombre del servidor", operador::vbOK, "AVISO AL OPERADOR");
        f.CmdRegistrar->click();
        f.bcCancelar->click();
        return d.result();
    });
    gDB->OpenServerADODB(true, 3, QString(), true, true);
    EXPECT_FALSE(gDB->gOpenFlag);
    EXPECT_TRUE(Recibidas().isEmpty());
    EXPECT_FALSE(QFile::exists(Trampa()));
    EXPECT_EQ(prueba::BytesDeArchivo(Carpeta() + "/BASES.TXT"), lista);
}

}  // namespace
