// Opening the connection: the texts it is opened with, the prompt, the administrator flag, the
// connection-error dialog with its retry, and the silent reconnection.
#include "PruebaDatos.h"
#include "db/frmAcceso.h"
#include "outside/platform/Ajustes.h"
#include "outside/platform/Plataforma.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

namespace {

using operador::vbNo;
using operador::vbYes;

// What the operator does in the connection dialog.
std::function<int(QDialog&)> Completa(const QString& servidor, const QString& base, const QString& usuario,
                                      int plataforma = 0, bool acepta = true) {
    // Handler for the connection dialog: fills every box, sets the platform and presses accept or
    // cancel.
    return [=](QDialog& d) {
        auto& f = dynamic_cast<frmAcceso&>(d);
        f.TxtServidor->setText(servidor);
        f.TxtDbName->setText(base);
        f.TxtUserId->setText(usuario);
        // The password is always "clave", which the dialog cases then expect in the connection
        // text.
        f.TxtUserPassword->setText("clave");
        // In the cases below, index 1 picks the Oracle provider.
        f.CboPlataformaDB->setCurrentIndex(plataforma);
        (acepta ? f.bcAceptar : f.bcCancelar)->click();
        // The dialog's result tells the caller whether the operator accepted.
        return d.result();
    };
}

class ConexionPrueba : public prueba::PruebaDatos {
  protected:
    void SetUp() override {
        PruebaDatos::SetUp();
        // Server connections that cannot be made fail at once, whatever the network.
        plataforma::FijaAjuste("Odbc/DriverSqlServer", "Controlador Inexistente");
        plataforma::FijaAjuste("Odbc/DriverOracle", "Controlador Inexistente");
    }
    // Sets the session values the connection text is built from; "p" is the password the texts
    // without the dialog carry.
    void Valores(const QString& servidor, const QString& base = "STOCK") {
        gDB->gServidor = servidor;
        gDB->gDBName = base;
        gDB->gUsuario = "u";
        gDB->gUserPassWord = "p";
    }
};

struct CasoTexto {
    const char* nombre;
    QString servidor;
    QString conexion;  // given by the caller
    // Whether the dialog is shown to ask for the values.
    bool pide;
    int plataforma;  // chosen in the dialog
    // The expected gConnString.
    QString texto;
    QString servidorFinal;
    QString proveedor;
};

class TextoDeConexion : public ConexionPrueba, public ::testing::WithParamInterface<CasoTexto> {};

TEST_P(TextoDeConexion, ArmaElTextoConLosValores) {
    const CasoTexto& c = GetParam();
    // With the dialog the server starts empty, so the one in the text can only come from the
    // dialog.
    Valores(c.pide ? QString() : c.servidor);
    // Extra text appended to SQL Server connections only; the Oracle text lacks it.
    gDB->gExtended = "App=Deposito;";
    if (c.pide) Operador().EsperaDialogo("frmAcceso", Completa(c.servidor, "STOCK", "u", c.plataforma));
    // The last two arguments are the administrator check and the error dialog, both off here.
    gDB->OpenServerADODB(c.pide, 3, c.conexion, false, false);
    EXPECT_EQ(gDB->gConnString, c.texto);
    EXPECT_EQ(gDB->gServidor, c.servidorFinal);
    EXPECT_EQ(gDB->gProveedor, c.proveedor);
    EXPECT_FALSE(gDB->gOpenFlag);  // no such server: the failure is silent without the error dialog
}

// Note the blank before the equal sign of Database; %1 takes the password.
const QString kSql = "PROVIDER=SQLOLEDB;Server=srv01;Database =STOCK;UId=u;Pwd=%1;App=Deposito;";
// Oracle uses the database name as Data Source and carries no server.
const QString kOracle = "Provider=OraOLEDB.Oracle.1;Data Source=STOCK;User Id=u;Password=%1;";

// A '#' anywhere in the server makes the text Oracle's while gProveedor stays SQLOLEDB; choosing
// Oracle in the dialog prefixes '#' to the server once ("#srv01" stays as is) and sets the Oracle
// provider; a caller's text is used as given unless the dialog replaces it.
INSTANTIATE_TEST_SUITE_P(
    Casos, TextoDeConexion,
    ::testing::Values(CasoTexto{"sql_server", "srv01", "", false, 0, kSql.arg("p"), "srv01", "SQLOLEDB"},
                      CasoTexto{"numeral_en_cualquier_lugar_es_oracle", "srv#01", "", false, 0,
                                kOracle.arg("p"), "srv#01", "SQLOLEDB"},
                      CasoTexto{"texto_del_llamador", "srv01", "DSN=Otro;", false, 0, "DSN=Otro;", "srv01",
                                "SQLOLEDB"},
                      CasoTexto{"dialogo_reemplaza_texto_del_llamador", "srv01", "DSN=Otro;", true, 0,
                                kSql.arg("clave"), "srv01", "SQLOLEDB"},
                      CasoTexto{"dialogo_elige_oracle", "srv01", "", true, 1, kOracle.arg("clave"), "#srv01",
                                "OraOLEDB.Oracle.1"},
                      CasoTexto{"dialogo_oracle_con_numeral", "#srv01", "", true, 1, kOracle.arg("clave"),
                                "#srv01", "OraOLEDB.Oracle.1"},
                      CasoTexto{"numeral_con_sql_server_elegido", "#srv01", "", true, 0, kOracle.arg("clave"),
                                "#srv01", "SQLOLEDB"}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(ConexionPrueba, CancelarElDialogoNoAbreNadaNiAvisa) {
    CreaBase();
    Valores(ado::kServidorEmbebido, "PRUEBA");
    Operador().EsperaDialogo("frmAcceso", Completa(ado::kServidorEmbebido, "PRUEBA", "sa", 0, false));
    // With the dialog cancelled nothing is opened and the connection stays closed.
    gDB->OpenServerADODB(true, 3, QString(), true, true);
    EXPECT_FALSE(gDB->gOpenFlag);
    EXPECT_EQ(gDB->gCnn->State(), ado::adStateClosed);
}

TEST_F(ConexionPrueba, ElDialogoMuestraLosValoresYDevuelveLosEscritos) {
    CreaBase();
    Valores(ado::kServidorEmbebido, "OTRA");
    Operador().EsperaDialogo("frmAcceso", [](QDialog& d) {
        auto& f = dynamic_cast<frmAcceso&>(d);
        // The dialog opens showing the session's current values, password included.
        EXPECT_EQ(f.TxtServidor->text(), ado::kServidorEmbebido);
        EXPECT_EQ(f.TxtDbName->text(), "OTRA");
        EXPECT_EQ(f.TxtUserId->text(), "u");
        EXPECT_EQ(f.TxtUserPassword->text(), "p");
        EXPECT_EQ(f.CboPlataformaDB->currentText(), "SQL Server");
        // Only database and user are changed; the open must use the written values.
        f.TxtDbName->setText("PRUEBA");
        f.TxtUserId->setText("sa");
        f.bcAceptar->click();
        return d.result();
    });
    gDB->OpenServerADODB(true, 3, QString(), true, true);
    EXPECT_TRUE(gDB->gOpenFlag);
    EXPECT_EQ(gDB->gCnn->State(), ado::adStateOpen);
    EXPECT_EQ(gDB->gDBName, "PRUEBA");
    // The connection is opened with client-side cursors.
    EXPECT_EQ(gDB->gCnn->CursorLocation(), ado::adUseClient);
}

TEST_F(ConexionPrueba, UnaConexionAbiertaSeVuelveAAbrirSinAviso) {
    AbreBase();
    // Opening an already open connection again keeps it open.
    gDB->OpenServerADODB(false, 3, QString(), true, true);
    EXPECT_TRUE(gDB->gOpenFlag);
    EXPECT_EQ(gDB->gCnn->State(), ado::adStateOpen);
}

// The administrator flag, which decides whether the row-security views are read.
struct CasoAdmin {
    const char* nombre;
    QString usuario;
    // The fourth argument of OpenServerADODB; without it the flag comes out true.
    bool validaAdmin;
    // The fifth argument, whether connection errors are shown.
    bool muestraError;
    // When false the user table is dropped before connecting.
    bool conTablaDeUsuarios;
    bool esperado;
};

class BanderaAdministrador : public ConexionPrueba, public ::testing::WithParamInterface<CasoAdmin> {};

TEST_P(BanderaAdministrador, SaleDeLaTablaDeUsuarios) {
    const CasoAdmin& c = GetParam();
    AbreBase();
    // Two administrators and one who is not; the doubled quote stores an apostrophe.
    Ejecuta("INSERT INTO TA_USUARIOS (Nombre, Administrador) VALUES ('jefe', 1)");
    Ejecuta("INSERT INTO TA_USUARIOS (Nombre, Administrador) VALUES ('O''Brien', 1)");
    Ejecuta("INSERT INTO TA_USUARIOS (Nombre, Administrador) VALUES ('cajero', 0)");
    if (!c.conTablaDeUsuarios) Ejecuta("DROP TABLE TA_USUARIOS");
    // A second instance, as the statistics connection is, reads the main one's user table.
    DB_Dll& db = *gDBEstadisticas;
    // Set true first so that a false result must come from this open.
    db.gEsAdmin = true;  // whatever it held before, it is worked out again
    db.gServidor = ado::kServidorEmbebido;
    db.gDBName = "PRUEBA";
    db.gUsuario = c.usuario;
    db.OpenServerADODB(false, 3, QString(), c.validaAdmin, c.muestraError);
    ASSERT_TRUE(db.gOpenFlag);
    EXPECT_EQ(db.gEsAdmin, c.esperado);
}

// Names match ignoring case and surrounding blanks ("  JEFE " counts), a name with an apostrophe
// is found, and unknown users or a missing table give false; with errors not shown, an unknown
// user keeps the flag true while a missing table still clears it.
INSTANTIATE_TEST_SUITE_P(
    Casos, BanderaAdministrador,
    ::testing::Values(CasoAdmin{"sin_validar_es_administrador", "cajero", false, true, true, true},
                      CasoAdmin{"administrador", "jefe", true, true, true, true},
                      CasoAdmin{"con_blancos_y_otra_caja", "  JEFE ", true, true, true, true},
                      CasoAdmin{"comilla_en_el_nombre", "O'Brien", true, true, true, true},
                      CasoAdmin{"no_administrador", "cajero", true, true, true, false},
                      CasoAdmin{"desconocido", "nadie", true, true, true, false},
                      CasoAdmin{"sin_tabla_de_usuarios", "jefe", true, true, false, false},
                      CasoAdmin{"estadisticas_conserva_derechos", "nadie", true, false, true, true},
                      CasoAdmin{"estadisticas_sin_tabla", "jefe", true, false, false, false}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(ConexionPrueba, SinNombreDeBaseNoEsAdministrador) {
    CreaBase();
    // Set true first so that the false below comes from the open.
    gDB->gEsAdmin = true;
    // The connection comes from a ready text and no database name is set here.
    gDB->OpenServerADODB(false, 3, prueba::EntornoPrueba::CadenaConexion(), true, true);
    ASSERT_TRUE(gDB->gOpenFlag);
    EXPECT_FALSE(gDB->gEsAdmin);
}

// Fields are separated by a lone CR and sections by CR LF; %1 is the provider's description, which
// varies, and the user named in point 3 is gUsuario.
const QString kErrorNoExiste =
    QString(" Estado de Sql: 42000\rNumero de Error: -2147467259\rDescripcion: %1\r") +
    "Codigo Nativo: 4060\r\r\nNombre de Proceso: Deposito\r\r\n\r\n" +
    "1. Verifique el Usuario, contraseña y base de datos\r\n" +
    "2. Verifique el nombre del servidor, quizas necesite agregarle el nombre de la " +
    "instancia, por ejemplo : (embebida)\\DOVRANT\r\n" +
    "3. Verifique si el inicio de sesion para el usuario sa existe\r\n\r\n\r\n" +
    " - Desea Intentarlo Nuevamente??? ";

TEST_F(ConexionPrueba, ErrorDeConexionNoDejaLaBanderaAbierta) {
    CreaBase();
    Valores(ado::kServidorEmbebido, "NOEXISTE");
    gDB->gUsuario = "sa";
    // Matched by a fragment because the description in the middle comes from the provider;
    // answering No gives up.
    Operador().EsperaMensajeQueContiene(" Estado de Sql: 42000\rNumero de Error: -2147467259\r", vbNo,
                                        " Error de Conexion a Base de Datos");
    gDB->OpenServerADODB(false, 3, QString(), true, true);
    EXPECT_FALSE(gDB->gOpenFlag);
    const auto& visto = Operador().Vistos().back();
    EXPECT_EQ(visto.estilo, operador::vbYesNo + operador::vbCritical);
    EXPECT_TRUE(visto.texto.endsWith("existe\r\n\r\n\r\n - Desea Intentarlo Nuevamente??? "));
    // The message holds the provider's own description where the first line says.
    const QString descripcion = visto.texto.section("Descripcion: ", 1).section('\r', 0, 0);
    EXPECT_EQ(visto.texto, kErrorNoExiste.arg(descripcion));
    EXPECT_FALSE(visto.texto.contains("clave"));
}

TEST_F(ConexionPrueba, ReintentarPideLosValoresYAbre) {
    CreaBase();
    Valores(ado::kServidorEmbebido, "NOEXISTE");
    Operador()
        .EsperaMensajeQueContiene("Desea Intentarlo Nuevamente", vbYes, " Error de Conexion a Base de Datos")
        .EsperaDialogo("frmAcceso", Completa(ado::kServidorEmbebido, "PRUEBA", "sa"));
    // Yes to the retry shows the dialog, and the values written there open PRUEBA.
    gDB->OpenServerADODB(false, 3, QString(), true, true);
    EXPECT_TRUE(gDB->gOpenFlag);
    EXPECT_EQ(gDB->gCnn->State(), ado::adStateOpen);
    EXPECT_FALSE(gDB->gEsAdmin);  // "sa" has no row in this database's user table
}

TEST_F(ConexionPrueba, ReintentarYCancelarDejaCerrado) {
    Valores(ado::kServidorEmbebido, "NOEXISTE");
    Operador()
        .EsperaMensajeQueContiene("Desea Intentarlo Nuevamente", vbYes)
        .EsperaDialogo("frmAcceso", Completa(ado::kServidorEmbebido, "NOEXISTE", "sa", 0, false));
    // A cancelled dialog after the retry leaves the flag false.
    gDB->OpenServerADODB(false, 3, QString(), true, true);
    EXPECT_FALSE(gDB->gOpenFlag);
}

TEST_F(ConexionPrueba, ReconectarVuelveAlTiempoDeLaSesion) {
    AbreBase();
    gDB->gCnn->SetCommandTimeout(360);
    // Reconnects with the session's stored values.
    gDB->ReintentaConectar();
    EXPECT_TRUE(gDB->gOpenFlag);
    EXPECT_EQ(gDB->gCnn->State(), ado::adStateOpen);
    // The command timeout set on the session survives the reconnection.
    EXPECT_EQ(gDB->gCnn->CommandTimeout(), 360);
}

TEST_F(ConexionPrueba, ReconexionFallidaEsSilenciosaYDejaLaBanderaCerrada) {
    AbreBase();
    gDB->gCnn->SetCommandTimeout(360);
    // Moving the file away makes the reconnection fail.
    ASSERT_TRUE(QFile::rename(RutaBase(), RutaBase() + ".fuera"));
    // Fails without asking the operator; the flag ends false and the timeout is kept.
    gDB->ReintentaConectar();
    EXPECT_FALSE(gDB->gOpenFlag);
    EXPECT_EQ(gDB->gCnn->CommandTimeout(), 360);
}

}  // namespace
