// The connection dialog, shown under the offscreen platform and driven with QTest as an operator
// would: its controls, the registered connections, registering one, and the desktop shortcut.
#include "PruebaDatos.h"
#include "db/frmAcceso.h"
#include "outside/maker/Utilidades.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

using Dovrant2::Utilidades;

// The helpers drive the dialog through real key and mouse events. BASES.TXT in the test folder is
// the connection list the dialog reads when it is constructed.
class FrmAccesoPrueba : public prueba::PruebaDatos {
  protected:
    QString Bases() const { return Carpeta() + "/BASES.TXT"; }
    // A missing or unreadable file reads as the marker <no existe>, so a test can tell it apart
    // from an empty file.
    QByteArray Bytes(const QString& ruta) const {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no existe>");
    }
    // Replaces any earlier list with the given bytes. An ASSERT inside a void helper only returns
    // from the helper, so the calling test carries on.
    void EscribeBases(const QByteArray& b) {
        QFile f(Bases());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    }
    // Clears the box first, so the typed keys replace its text instead of adding to it. keyClicks
    // sends real key events, so the box's edit handlers run as they would for an operator.
    static void Escribe(QLineEdit* caja, const QString& texto) {
        caja->clear();
        QTest::keyClicks(caja, texto);
    }
    // Clicks the centre of the row's rectangle inside the viewport, which is the widget that takes
    // the list's mouse input.
    static void Elige(QListWidget* lista, int fila) {
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                          lista->visualItemRect(lista->item(fila)).center());
    }
    // Types a connection into a shown dialog and presses Registrar.
    static void Registra(frmAcceso& f, const QString& base, const QString& servidor,
                         const QString& usuario = "sa") {
        Escribe(f.TxtUserId, usuario);
        Escribe(f.TxtDbName, base);
        Escribe(f.TxtServidor, servidor);
        QTest::mouseClick(f.CmdRegistrar, Qt::LeftButton);
    }
};

// The window must be active for setFocus and Tab to move focus. The expected Tab order is user,
// password, database, server.
TEST_F(FrmAccesoPrueba, ControlesTextosYOrden) {
    frmAcceso f;
    EXPECT_EQ(f.objectName(), "frmAcceso");
    EXPECT_EQ(f.windowTitle(), "Control de Acceso");
    EXPECT_EQ(f.Label1.at(0)->text(), "Complete los datos de conexion");
    EXPECT_EQ(f.Label1.at(1)->text(), "Conexiones registradas");
    EXPECT_TRUE(f.framAcceso->isAncestorOf(f.TxtUserId));
    EXPECT_EQ(f.TxtUserId->toolTip(), "Ingrese el nombre de usuario");
    EXPECT_EQ(f.TxtUserPassword->toolTip(), "Ingrese la contraseña");
    EXPECT_EQ(f.TxtDbName->toolTip(), "ingrese el nombre de la base de datos");
    EXPECT_EQ(f.TxtServidor->toolTip(), "ingrese el nombre del servidor e instancia");
    EXPECT_EQ(f.TxtPuerto->toolTip(), "Ingrese el Puerto ");
    EXPECT_EQ(f.TxtPuerto->text(), "1433");
    EXPECT_EQ(f.TxtUserPassword->echoMode(), QLineEdit::Password);
    // The hints show in the empty boxes and are never their text.
    EXPECT_EQ(f.TxtUserId->placeholderText(), "Ingrese el usuario");
    // The password box has no hint.
    EXPECT_EQ(f.TxtUserPassword->placeholderText(), "");
    EXPECT_EQ(f.TxtDbName->placeholderText(), "ingrese el nombre de la base de datos");
    EXPECT_EQ(f.TxtServidor->placeholderText(), "ingrese el nombre del servidor e instancia");
    EXPECT_EQ(f.TxtDbName->text(), "");
    ASSERT_EQ(f.CboPlataformaDB->count(), 2);
    EXPECT_EQ(f.CboPlataformaDB->itemText(0), "SQL Server");
    EXPECT_EQ(f.CboPlataformaDB->itemText(1), "ORACLE");
    EXPECT_EQ(f.bcAceptar->text(), "Aceptar");
    EXPECT_EQ(f.bcCancelar->text(), "Cancelar");
    EXPECT_EQ(f.CmdRegistrar->text(), "Registrar");
    EXPECT_EQ(f.CmdLineaComando->text(), "Crear Acceso Directo");
    // With no BASES.TXT in the folder, the list starts empty.
    EXPECT_EQ(f.lstBases->count(), 0);

    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.TxtUserId->setFocus();
    for (QWidget* siguiente :
         std::initializer_list<QWidget*>{f.TxtUserPassword, f.TxtDbName, f.TxtServidor}) {
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), siguiente);
    }
}

// A box the operator has emptied reads as empty through ValorDe, not as its hint. The empty values
// are what the accepted dialog leaves in gDB.
TEST_F(FrmAccesoPrueba, UnaCajaVaciadaNoSeLeeComoSuLeyenda) {
    CreaBase();
    gDB->gServidor = ado::kServidorEmbebido;
    gDB->gDBName = "PRUEBA";
    Operador().EsperaDialogo("frmAcceso", [](QDialog& d) {
        auto& f = dynamic_cast<frmAcceso&>(d);
        f.show();
        FrmAccesoPrueba::Escribe(f.TxtDbName, "");
        FrmAccesoPrueba::Escribe(f.TxtUserId, "");
        EXPECT_EQ(f.ValorDe(f.TxtDbName), "");
        QTest::mouseClick(f.bcAceptar, Qt::LeftButton);
        return d.result();
    });
    // The empty name reaches the server, which refuses it.
    Operador().EsperaMensajeQueContiene("Desea Intentarlo Nuevamente", operador::vbNo);
    // Passing true first makes OpenServerADODB show frmAcceso, which the handler registered above
    // answers.
    gDB->OpenServerADODB(true, 3, QString(), true, true);
    EXPECT_FALSE(gDB->gOpenFlag);
    EXPECT_EQ(gDB->gDBName, "");
    EXPECT_EQ(gDB->gUsuario, "");
}

TEST_F(FrmAccesoPrueba, ElegirUnaConexionMuestraServidorYPuerto) {
    // The second record's label and server hold a slash, and the third record has no port.
    EscribeBases(
        "STOCK / SRV01,stock,stock,X,srv01:1433\r\nB / SRV/ALT,b,b,X,SRV/ALT:1444\r\nC / ORA,c,c,X,#ora\r\n");
    frmAcceso f;
    f.show();
    ASSERT_EQ(f.lstBases->count(), 3);
    EXPECT_EQ(f.lstBases->item(1)->text(), "B / SRV/ALT");
    // The first entry is selected on loading.
    EXPECT_EQ(f.TxtServidor->text(), "SRV01");
    EXPECT_EQ(f.TxtPuerto->text(), "1433");

    Escribe(f.TxtUserId, "alguien");
    Escribe(f.TxtUserPassword, "secreto");
    // Choosing another record clears the user and password boxes, so typed credentials do not
    // carry over to another connection.
    Elige(f.lstBases, 1);
    EXPECT_EQ(f.TxtServidor->text(), "SRV/ALT");
    EXPECT_EQ(f.TxtPuerto->text(), "1444");
    EXPECT_EQ(f.TxtDbName->text(), "b");
    prueba::GuardaCaptura(f, "frmAcceso");
    EXPECT_EQ(f.TxtUserId->text(), "");
    EXPECT_EQ(f.TxtUserPassword->text(), "");

    QTest::keyClick(f.lstBases, Qt::Key_Down);
    EXPECT_EQ(f.TxtServidor->text(), "#ora");
    EXPECT_EQ(f.TxtPuerto->text(), "1444");  // a record without a port leaves the one shown
}

// While no record shown so far has carried a port, the port box is empty. Once one has, later
// records without a port keep that port.
TEST_F(FrmAccesoPrueba, SinPuertoRegistradoLaCajaDelPuertoQuedaVacia) {
    EscribeBases("A / SRV01,a,a,X,srv01\r\nB / SRV02,b,b,X,srv02:1444\r\nC / SRV03,c,c,X,srv03\r\n");
    frmAcceso f;
    f.show();
    // No record with a port shown yet: the box shows none.
    EXPECT_EQ(f.TxtServidor->text(), "srv01");
    EXPECT_EQ(f.TxtPuerto->text(), "");
    Elige(f.lstBases, 1);
    EXPECT_EQ(f.TxtPuerto->text(), "1444");
    Elige(f.lstBases, 2);
    EXPECT_EQ(f.TxtPuerto->text(), "1444");
}

TEST_F(FrmAccesoPrueba, DobleClicAceptaLaConexionElegida) {
    CreaBase();
    EscribeBases("PRUEBA / (EMBEBIDA),PRUEBA,PRUEBA,X,(embebida)\r\n");
    Operador().EsperaDialogo("frmAcceso", [](QDialog& d) {
        auto& f = dynamic_cast<frmAcceso&>(d);
        f.show();
        const QPoint centro = f.lstBases->visualItemRect(f.lstBases->item(0)).center();
        // A double click is a click followed by the double-click event on the same row.
        QTest::mouseClick(f.lstBases->viewport(), Qt::LeftButton, {}, centro);
        QTest::mouseDClick(f.lstBases->viewport(), Qt::LeftButton, {}, centro);
        // Aceptar is the dialog's flag that the operator accepted. The double click sets it
        // without pressing the Aceptar button.
        EXPECT_TRUE(f.Aceptar);
        return d.result();
    });
    // This preset user is not kept: the accepted dialog's empty user box replaces it.
    gDB->gUsuario = "sa";
    gDB->OpenServerADODB(true, 3, QString(), true, true);
    EXPECT_TRUE(gDB->gOpenFlag);
    EXPECT_EQ(gDB->gServidor, "(embebida)");
    EXPECT_EQ(gDB->gDBName, "PRUEBA");
    EXPECT_EQ(gDB->gUsuario, "");
}

TEST_F(FrmAccesoPrueba, RegistrarProbadaLaConexionLaAgregaALaLista) {
    CreaBase();
    CreaBase("OTRA");
    frmAcceso f;
    f.show();
    Escribe(f.TxtUserPassword, "secreto");
    // The name is typed with blanks around it, and they are trimmed. The trial connection and the
    // label use the name in capitals, while the record keeps the case as typed.
    Registra(f, " prueba ", "(embebida)");
    // The trial connection is made with what the operator typed.
    EXPECT_TRUE(gDB->gCnn->ConnectionString().contains("Database =PRUEBA;UId=sa;Pwd=secreto;"));
    EXPECT_EQ(Bytes(Bases()), "PRUEBA / (EMBEBIDA),prueba,prueba," +
                                  Utilidades::Encripta("prueba").toLatin1() + ",(embebida)\r\n");
    ASSERT_EQ(f.lstBases->count(), 1);
    EXPECT_EQ(f.lstBases->item(0)->text(), "PRUEBA / (EMBEBIDA)");
    EXPECT_EQ(f.TxtDbName->text(), "prueba");
    EXPECT_EQ(f.TxtUserId->text(), "");
    // After registering, the trial connection is closed again, and the user box is cleared.
    EXPECT_EQ(gDB->gCnn->State(), ado::adStateClosed);

    // Another connection registers although the list shows the first one.
    Registra(f, "otra", "(embebida)");
    ASSERT_EQ(f.lstBases->count(), 2);
    EXPECT_EQ(f.lstBases->item(1)->text(), "OTRA / (EMBEBIDA)");

    // The same one typed otherwise, or with a port, is refused.
    Operador().EsperaMensaje("La conexion que intenta registrar ya existe ", operador::vbOK, "Atencion");
    // The duplicate check ignores letter case and a port given after the server.
    Registra(f, "Prueba", "(Embebida):1433");
    EXPECT_EQ(Operador().Vistos().back().estilo, operador::vbOKOnly + operador::vbInformation);
    EXPECT_EQ(f.lstBases->count(), 2);
}

// A failing trial answered No to the retry ends with a second notice, and no BASES.TXT is written.
TEST_F(FrmAccesoPrueba, RegistrarUnaConexionQueNoAbreNoEscribeNada) {
    frmAcceso f;
    f.show();
    Operador()
        .EsperaMensajeQueContiene("Desea Intentarlo Nuevamente", operador::vbNo,
                                  " Error de Conexion a Base de Datos")
        .EsperaMensaje(
            "NO SE PUDO CONECTAR AL SERVIDOR (embebida) VERIFIQUE EL NOMBRE DE USUARIO Y PASSWORD "
            "INGRESADO",
            operador::vbOK, "AVISO AL OPERADOR");
    Registra(f, "noexiste", "(embebida)");
    EXPECT_FALSE(QFile::exists(Bases()));
    EXPECT_FALSE(gDB->gOpenFlag);
}

TEST_F(FrmAccesoPrueba, ReintentarAlRegistrarRegistraLoQueAbrio) {
    CreaBase();
    frmAcceso f;
    f.show();
    // Answering Yes shows a second frmAcceso. The connection that opens from it is the one that
    // gets registered.
    Operador()
        .EsperaMensajeQueContiene("Desea Intentarlo Nuevamente", operador::vbYes,
                                  " Error de Conexion a Base de Datos")
        .EsperaDialogo("frmAcceso", [](QDialog& d) {
            auto& otro = dynamic_cast<frmAcceso&>(d);
            otro.TxtServidor->setText("(embebida)");
            otro.TxtDbName->setText("PRUEBA");
            otro.TxtUserId->setText("sa");
            otro.bcAceptar->click();
            return d.result();
        });
    Registra(f, "noexiste", "(embebida)");
    // The connection that opened is registered, not the one that failed.
    EXPECT_EQ(Bytes(Bases()), "PRUEBA / (EMBEBIDA),PRUEBA,PRUEBA," +
                                  Utilidades::Encripta("PRUEBA").toLatin1() + ",(embebida)\r\n");
    ASSERT_EQ(f.lstBases->count(), 1);
    EXPECT_EQ(gDB->gCnn->State(), ado::adStateClosed);
}

TEST_F(FrmAccesoPrueba, RegistrarArrancaOdbcConSusArgumentos) {
    CreaBase();
    const QString salida = Carpeta() + "/argumentos.txt";
    QFile programa(Carpeta() + "/ODBC.exe");
    ASSERT_TRUE(programa.open(QIODevice::WriteOnly));
    // The script stands for the program that Registrar starts. It writes each argument followed by
    // '|' to a temporary file, then renames it, so the test never reads a half-written file.
    programa.write(("#!/bin/sh\nprintf '%s|' \"$@\" > \"" + salida + ".tmp\"\nmv \"" + salida + ".tmp\" \"" +
                    salida + "\"\n")
                       .toUtf8());
    programa.close();
    programa.setPermissions(programa.permissions() | QFileDevice::ExeOwner);

    frmAcceso f;
    f.show();
    Registra(f, "prueba", "(embebida)");
    // The program runs on its own, so the test polls for its output up to 100 times at 50 ms, that
    // is for five seconds.
    for (int i = 0; i < 100 && !QFile::exists(salida); ++i) QTest::qWait(50);
    // One argument, as typed: no shell between the dialog and the program.
    EXPECT_EQ(Bytes(salida), "Server=(embebida);DB=prueba;|");
}

TEST_F(FrmAccesoPrueba, UnaListaIlegibleAvisaComoElModulo) {
    // A folder in place of BASES.TXT makes reading the list fail. Both the message title and the
    // KTERR.LOG entry name the routine FormLoad.
    ASSERT_TRUE(QDir().mkpath(Bases()));  // a folder where the file should be
    Operador().EsperaMensajeQueContiene("Ha ocurrido el Siguiente Error (75)", operador::vbAbort);
    frmAcceso f;
    EXPECT_EQ(f.lstBases->count(), 0);
    EXPECT_TRUE(Operador().Vistos().back().titulo.endsWith(" - FormLoad Aviso al operador!!! - 2 "));
    EXPECT_TRUE(Bytes(Carpeta() + "/KTERR.LOG").contains("Rutina: - FormLoad Mensaje"));
}

class AccesoDirecto : public FrmAccesoPrueba {
  protected:
    // HOME and XDG_CONFIG_HOME point into the test folder, so the desktop entry is written there.
    // The saved values are put back on teardown.
    void SetUp() override {
        FrmAccesoPrueba::SetUp();
        home_ = qgetenv("HOME");
        config_ = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", (Carpeta() + "/casa").toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (Carpeta() + "/config").toLocal8Bit());
    }
    void TearDown() override {
        qputenv("HOME", home_);
        qputenv("XDG_CONFIG_HOME", config_);
        FrmAccesoPrueba::TearDown();
    }
    QString Escritorio() const { return Carpeta() + "/casa/Desktop"; }

  private:
    QByteArray home_, config_;
};

TEST_F(AccesoDirecto, CreaLaEntradaDelEscritorio) {
    frmAcceso f;
    f.show();
    QTest::mouseClick(f.CmdLineaComando, Qt::LeftButton);
    // The desktop entry is written as Quelmar.desktop in the Desktop folder under the test HOME.
    const QByteArray entrada = Bytes(Escritorio() + "/Quelmar.desktop");
    EXPECT_TRUE(entrada.startsWith("[Desktop Entry]\nType=Application\nName=Quelmar\n"));
    EXPECT_TRUE(entrada.contains("\nExec=" + QCoreApplication::applicationFilePath().toUtf8() + "\n"));
    // The second launcher opens the transfers.
    EXPECT_TRUE(entrada.contains("\nActions=transferencias;\n"));
    EXPECT_TRUE(
        entrada.contains("\n[Desktop Action transferencias]\nName=Transferencias entre Depósitos\nExec=" +
                         QCoreApplication::applicationFilePath().toUtf8() + " transferencias\n"));
}

TEST_F(AccesoDirecto, SiNoPuedeCrearlaLoDice) {
    // A plain file named casa stands where the home folder would be, so the Desktop folder can't
    // be created. The click handler is then called directly, without showing the dialog.
    QFile bloqueo(Carpeta() + "/casa");
    ASSERT_TRUE(bloqueo.open(QIODevice::WriteOnly));  // a file where the home folder should be
    bloqueo.close();
    Operador().EsperaMensajeQueContiene("No se pudo crear el acceso directo en el escritorio",
                                        operador::vbOK);
    frmAcceso f;
    f.CmdLineaComando_Click();
}

TEST_F(FrmAccesoPrueba, EjecutarEsperaAlPrograma) {
    frmAcceso f;
    QString error;
    // A program that runs and exits gives true with no error text. One that can't be started gives
    // false with the message left in error.
    EXPECT_TRUE(f.EjecutarCmdRegDB("/bin/true", error));
    EXPECT_EQ(error, "");
    EXPECT_FALSE(f.EjecutarCmdRegDB(Carpeta() + "/no existe", error));
    EXPECT_EQ(error, "Error al ejecutar el comando");
}

}  // namespace
