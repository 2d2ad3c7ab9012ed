// Session start end to end on fresh embedded databases, and session end.
#include "session/Sesion.h"
#include "SesionPrueba.h"
#include "outside/maker/Utilidades.h"
#include "outside/platform/Ajustes.h"
#include "outside/platform/Cp1252.h"
#include "outside/platform/Plataforma.h"
#include "session/Auditoria.h"

#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace {

// Only the first "=" of a pair splits it, so the password keeps "a=b". The piece "zorp@;" has no
// key and leaves the other pairs alone. The blanks before ParametroAdicional's value are trimmed,
// so "   3" becomes "3".
const QString kLinea =
    "@Server=(embebida);@DbName=PRUEBA;@Usuario=sa;@Password=a=b;@UsuarioLogeado=otro;@Caja=2;@Menu=M9;zorp@;"
    "@ParametroAdicional=   3;";

// Each test gets a fresh main database PRUEBA with its data and a fresh statistics database. The
// base set-up runs before they are created.
class InicioYFinDeSesion : public prueba::SesionPrueba {
  protected:
    void SetUp() override {
        SesionPrueba::SetUp();
        CreaBase("PRUEBA", prueba::Esquema::Principal, true);
        CreaBase("KT_ESTADISTICAS", prueba::Esquema::Estadisticas);
    }
    // The second argument of IniciaSesion picks the ini file over the line. The oracle text
    // receives the Oracle connection string, when there is one.
    static bool Inicia(const QString& linea = kLinea, bool usarIni = false) {
        QString oracle;
        return IniciaSesion(usarIni, linea, oracle, ado::adUseClient);
    }
    // Column 5 is Egreso, which stays null until the session ends.
    static prueba::Filas Accesos() {
        return LeeFilas(
            "SELECT id, Usuario, Formulario, Ingreso, NombreUsuario, Egreso FROM Control_Acceso ORDER BY id");
    }
    QString Mascaras() const { return Carpeta() + "/consultas.qdx"; }
};

TEST_F(InicioYFinDeSesion, IniciaYFinalizaDesdeLaLineaDeComandos) {
    ASSERT_TRUE(Inicia());

    // The connection and the values of the command line.
    ASSERT_TRUE(gDB->gOpenFlag);
    EXPECT_EQ(gDB->gServidor, ado::kServidorEmbebido);
    EXPECT_EQ(gDB->gDBName, "PRUEBA");
    EXPECT_EQ(gDB->gUserPassWord, "a=b");
    EXPECT_EQ(gUsuarioLogeado, "sa");  // the database user, not the line's
    EXPECT_EQ(gCaja, "2");
    EXPECT_EQ(gMenu, "M9");
    EXPECT_EQ(gParametroAdicional, "3");
    EXPECT_EQ(gPuesto, "PUESTO01|OPERADOR");
    EXPECT_EQ(gFlatToolbars, 1);
    EXPECT_EQ(gCLetra, 0);
    EXPECT_EQ(gArchivoAyuda, Carpeta() + "/htmlhelp/varadezudid.chm");

    // The statistics database: its key written, the time-out and isolation level applied.
    const prueba::Filas claves = LeeFilas("SELECT Clave, Valor FROM TA_CONFIGURACION", "KT_ESTADISTICAS");
    ASSERT_EQ(claves.size(), 1u);
    EXPECT_EQ(claves[0][0].ToText(), "TIMEOUT");
    EXPECT_EQ(claves[0][1].ToText(), "0");
    EXPECT_EQ(gTimeOut, 360);
    EXPECT_EQ(gDB->gCnn->CommandTimeout(), 360);
    EXPECT_EQ(gDB->gCnn->IsolationLevel(), ado::adXactReadUncommitted);

    // What later work relies on.
    EXPECT_EQ(gCadenaODBC, "DSN=PRUEBA; UID=sa; PWD=a=b");
    EXPECT_EQ(gReportes->CarpetaReportes(), Carpeta() + "/");
    EXPECT_EQ(gAjustesConsultas.gConnString, gDB->gConnString);
    EXPECT_TRUE(gAjustesConsultas.gUsarMascarasConsultas);
    EXPECT_EQ(gAjustesConsultas.gRutaMascaraConsultas, Mascaras());
    EXPECT_EQ(QFileInfo(Mascaras()).size(), 13222);

    // The configuration values.
    EXPECT_EQ(gTablaConfiguracion, "ta_configuracion");
    // The business unit keeps its leading blanks.
    EXPECT_EQ(gUNegocio, "   1");
    EXPECT_EQ(gTopDefault, "1000");
    EXPECT_EQ(gCondIvaEmpresa, 1);
    EXPECT_EQ(gCFondo, 16776960);
    EXPECT_TRUE(gModuloOrdenDeTrabajo);

    // The login row.
    const prueba::Filas accesos = Accesos();
    ASSERT_EQ(accesos.size(), 1u);
    // The login row carries gIdAcceso as its id and the user in upper case.
    EXPECT_EQ(accesos[0][0].ToInt64(), gIdAcceso);
    EXPECT_EQ(accesos[0][1].ToText(), "SA");
    EXPECT_EQ(accesos[0][2].ToText(), "DEPOSITO");
    EXPECT_EQ(accesos[0][3].ToDate(), QDateTime(QDate(2026, 12, 10), QTime(15, 4)));
    EXPECT_TRUE(accesos[0][5].IsNull());

    // Ending the session drops the connection, stamps Egreso on the login row and shows the
    // operator nothing.
    FinalizaSesion();
    EXPECT_FALSE(gDB.Existe());
    EXPECT_EQ(Accesos()[0][5].ToDate(), QDateTime(QDate(2026, 12, 10), QTime(15, 4)));
    EXPECT_TRUE(Operador().Vistos().empty());
}

// A TIMEOUT value stored in the statistics database replaces 360.
TEST_F(InicioYFinDeSesion, TimeOutDeLaBaseDeEstadisticas) {
    Ejecuta("INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor) VALUES ('BaseDeDatos', 'TIMEOUT', '120')",
            "KT_ESTADISTICAS");
    ASSERT_TRUE(Inicia());
    EXPECT_EQ(gDB->gCnn->CommandTimeout(), 120);
}

// A missing statistics database is no error: there is no message, 360 stays, and the login is
// still recorded.
TEST_F(InicioYFinDeSesion, SinBaseDeEstadisticasSigueCon360) {
    QFile::remove(Carpeta() + "/KT_ESTADISTICAS.db");
    ASSERT_TRUE(Inicia());
    EXPECT_EQ(gDB->gCnn->CommandTimeout(), 360);
    EXPECT_EQ(Accesos().size(), 1u);
    EXPECT_TRUE(Operador().Vistos().empty());
}

// A second start ignores its new line, so the connection and gCaja are unchanged. It still writes
// the mask file again and adds a login row with a new id. Ending the session then stamps Egreso on
// both rows.
TEST_F(InicioYFinDeSesion, SegundaPasadaSoloPreparaYRegistra) {
    ASSERT_TRUE(Inicia());
    const int32_t primera = gIdAcceso;
    QFile::remove(Mascaras());
    ASSERT_TRUE(Inicia("@Server=otro;@DbName=OTRA;@Usuario=x;@Caja=9;"));
    EXPECT_EQ(gDB->gDBName, "PRUEBA");
    EXPECT_EQ(gCaja, "2");
    EXPECT_TRUE(QFile::exists(Mascaras()));
    ASSERT_EQ(Accesos().size(), 2u);
    EXPECT_NE(gIdAcceso, primera);
    FinalizaSesion();
    for (const auto& fila : Accesos()) EXPECT_FALSE(fila[5].IsNull());
}

TEST_F(InicioYFinDeSesion, ArchivoDeMascarasExistenteNoSeToca) {
    ASSERT_TRUE(plataforma::EscribeArchivoCp1252(Mascaras(), "mío"));
    ASSERT_TRUE(Inicia());
    EXPECT_EQ(plataforma::LeeArchivoCp1252(Mascaras()), "mío");
}

// A directory at the mask file's path makes the write fail. The error reaches the operator with
// IniciaSesion in the title, the start returns false before the configuration is read, and no
// login row is written.
TEST_F(InicioYFinDeSesion, ErrorInesperadoAvisaYDetieneElInicio) {
    ASSERT_TRUE(QDir(Carpeta()).mkdir("consultas.qdx"));
    Operador().EsperaMensajeQueContiene("Ha ocurrido el Siguiente Error (75)", operador::vbOK);
    EXPECT_FALSE(Inicia());
    EXPECT_TRUE(Operador().Vistos().back().titulo.contains("IniciaSesion"));
    EXPECT_EQ(gTopDefault, "");  // the configuration was not loaded
    EXPECT_TRUE(Accesos().empty());
}

// A user missing from TA_USUARIOS is warned about, and the session still starts, with an empty
// business unit.
TEST_F(InicioYFinDeSesion, UsuarioSinFilaEnUsuarios) {
    Ejecuta("DELETE FROM TA_USUARIOS WHERE Nombre = 'sa'");
    Operador().EsperaMensajeQueContiene("no figura en la tabla de usuarios", operador::vbOK);
    ASSERT_TRUE(Inicia());
    EXPECT_EQ(gUNegocio, "");
    EXPECT_EQ(Accesos().size(), 1u);
}

// When the database does not open, the operator is asked to retry. No ends the process by throwing
// ProcesoTerminado.
TEST_F(InicioYFinDeSesion, ConexionQueNoAbreTerminaElProceso) {
    Operador().EsperaMensajeQueContiene("Desea Intentarlo Nuevamente", operador::vbNo);
    EXPECT_THROW(Inicia("@Server=(embebida);@DbName=FALTA;@Usuario=sa;@Password=Cl4ve=Secreta;"),
                 plataforma::ProcesoTerminado);
    // The password is neither shown nor written to any log.
    ASSERT_FALSE(Operador().Vistos().empty());
    for (const auto& visto : Operador().Vistos()) {
        EXPECT_FALSE(visto.texto.contains("Cl4ve")) << visto.texto.toStdString();
        EXPECT_FALSE(visto.titulo.contains("Cl4ve"));
    }
    // Every log under the folder is searched, in both spellings of the extension.
    QDirIterator archivos(Carpeta(), {"*.LOG", "*.log"}, QDir::Files, QDirIterator::Subdirectories);
    while (archivos.hasNext()) EXPECT_FALSE(prueba::BytesDeArchivo(archivos.next()).contains("Cl4ve"));
}

// A blank line opens the connection dialog. Cancelling it ends the process with gCaja at "1" and
// the other line values empty.
TEST_F(InicioYFinDeSesion, SinLineaSePideLaConexionYCancelarTermina) {
    Operador().EsperaDialogo("frmAcceso", [](QDialog& d) {
        d.reject();
        return static_cast<int>(QDialog::Rejected);
    });
    EXPECT_THROW(Inicia(" "), plataforma::ProcesoTerminado);
    EXPECT_EQ(gCaja, "1");
    EXPECT_EQ(gParametroAdicional, "");
    EXPECT_EQ(gMenu, "");
    EXPECT_EQ(gUsuarioLogeado, "");
    EXPECT_TRUE(Accesos().empty());
}

// A server starting with "#" after trimming is an Oracle one: the name up to ":" becomes
// gServidor, and the provider string goes to oracle. The empty expected text matches any message,
// and No ends the process, which is caught.
TEST_F(InicioYFinDeSesion, ServidorOracleConNumeral) {
    QString oracle;
    Operador().EsperaMensajeQueContiene("", operador::vbNo);
    try {
        IniciaSesion(false, "@Server= #ORA1:1521 ;@DbName=XE;@Usuario=u;@Password=p;", oracle,
                     ado::adUseClient);
    } catch (const plataforma::ProcesoTerminado&) {
    }
    EXPECT_EQ(oracle, "Provider=OraOLEDB.Oracle.1;Data Source=XE;User Id=u;Password=p;");
    EXPECT_EQ(gDB->gServidor, "ORA1");
}

// The connection section is named after the workstation with "BaseDeDatos" appended. The "|" is
// dropped from the server name, and the user is stored encrypted and read back plain. A missing
// password falls back to a default, and the setting Ini/PasswordPorDefecto replaces that default.
TEST_F(InicioYFinDeSesion, ConexionDesdeElIni) {
    using Dovrant2::Utilidades;
    ASSERT_TRUE(plataforma::EscribeArchivoCp1252(
        Carpeta() + "/quelmar.ini",
        "[PUESTO01|OPERADOR]\r\nFlatToolbars=0\r\n[PUESTO01|OPERADORBaseDeDatos]\r\n"
        "Servidor=(embe|bida)\r\nDbName=PRUEBA\r\nUsuario=" +
            Utilidades::Encripta("sa") + "\r\n"));
    const ParametrosSesion p = LeeConexionIni();
    EXPECT_EQ(p.Servidor, "(embebida)");
    EXPECT_EQ(p.Usuario, "sa");
    EXPECT_EQ(p.Password, "brumaco");
    plataforma::FijaAjuste("Ini/PasswordPorDefecto", "otra");
    EXPECT_EQ(LeeConexionIni().Password, "otra");

    // With the ini chosen and a blank line, FlatToolbars comes from the workstation's own section.
    ASSERT_TRUE(Inicia(" ", true));
    EXPECT_TRUE(gDB->gOpenFlag);
    EXPECT_EQ(gDB->gUsuario, "sa");
    EXPECT_EQ(gCaja, "1");
    EXPECT_EQ(gFlatToolbars, 0);
}

// The workstation is the machine and user names in upper case joined by "|". With a 40-character
// machine name, 9 characters of the user are kept, 50 in all.
TEST_F(InicioYFinDeSesion, PuestoLargoSeCorta) {
    plataforma::FijaNombres(QString(40, 'e'), QString(20, 'u'));
    ASSERT_TRUE(Inicia());
    EXPECT_EQ(gPuesto, QString(40, 'E') + "|" + QString(9, 'U'));
}

// Losing the connection stamps Egreso before the process ends.
TEST_F(InicioYFinDeSesion, ConexionPerdidaSellaElEgreso) {
    ASSERT_TRUE(Inicia());
    EXPECT_THROW(TerminaPorConexionPerdida(), plataforma::ProcesoTerminado);
    EXPECT_FALSE(Accesos()[0][5].IsNull());
}

}  // namespace
