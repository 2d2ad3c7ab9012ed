#include "session/Sesion.h"

#include "db/Instancias.h"
#include "outside/maker/Ini.h"
#include "outside/maker/Sistema.h"
#include "outside/maker/Utilidades.h"
#include "outside/operator/Operador.h"
#include "outside/platform/Ajustes.h"
#include "outside/platform/Argumentos.h"
#include "outside/platform/Plataforma.h"
#include "session/Auditoria.h"
#include "session/AvisoAlOperador.h"
#include "session/Configuracion.h"
#include "session/Estadisticas.h"
#include "session/ManejoErrores.h"
#include "session/MascarasConsulta.h"
#include "session/ModGlobal.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

namespace {

using Dovrant2::Utilidades;

const QString kArchivoIni = QStringLiteral("Quelmar.INI");
constexpr int kLargoPuesto = 50;

// COMPUTER|USER, both upper-cased: the workstation's key in the family's INI file.
QString ClavePuesto() {
    return Dovrant2::Sistema::NombreEquipo().toUpper() + "|" +
           Dovrant2::Sistema::NombreUsuarioWindows().toUpper();
}

// The process's own command line, without the program's path.
QString LineaDelProceso() {
    if (!QCoreApplication::instance()) return QString();
    return QCoreApplication::arguments().mid(1).join(' ');
}

}  // namespace

// Read straight into the session values, so that a value is never cut at a ";" of its own. User
// and password are stored scrambled; their defaults are the installation's settings.
ParametrosSesion LeeConexionIni() {
    const QString seccion = ClavePuesto() + "BaseDeDatos";
    auto valor = [&](const char* clave, const QString& defecto) {
        return Dovrant2::Ini::LeeIni(kArchivoIni, seccion, QString::fromLatin1(clave), defecto);
    };
    auto limpio = [](const QString& v) { return Utilidades::QuitaCaracteres(v, "|").trimmed(); };
    ParametrosSesion p;
    p.Servidor = limpio(valor("Servidor", QString()));
    p.BaseDatos = limpio(valor("DbName", QString()));
    p.Usuario = limpio(Utilidades::Desencripta(
        valor("Usuario", Utilidades::Encripta(plataforma::Ajuste("Ini/UsuarioPorDefecto", "Velmora")))));
    p.Password = limpio(Utilidades::Desencripta(valor(
        "UserPassWord", Utilidades::Encripta(plataforma::Ajuste("Ini/PasswordPorDefecto", "brumaco")))));
    p.ParametroAdicional = QString();
    p.Caja = QStringLiteral("1");
    return p;
}

namespace {

// Session start's handler: a step that cannot take its argument is skipped; anything else is told
// to the operator and ends session start, so that nothing goes on with half a session.
int ManejaErrorDeInicio(const plataforma::ErrObj& e) {
    if (e.Number == plataforma::errnum::InvalidProcedureCall) return pasos::Continuar;
    AvisoAlOperador(e, operador::vbOKOnly | operador::vbCritical, QString("IniciaSesion"));
    return pasos::Abandonar;
}

// What must still run when the program ends on a lost connection: the logout stamp, when the
// connection can still take it. Nothing here may ask for the connection again.
void CierreDeSesionPorConexionPerdida() {
    if (gDB.Existe() && gDB->gCnn->State() == ado::adStateOpen) RegistraEgreso();
}

}  // namespace

bool IniciaSesion(bool UsarIni, const QString& LineaComando, QString& CadenaOracle, long lCursor) {
    PasosConManejo paso(ManejaErrorDeInicio);
    QString carpeta;
    QString linea;
    ParametrosSesion p;

    paso([&] { carpeta = Utilidades::AgregaBarra(plataforma::CarpetaPrograma()); });
    paso([&] { gArchivoAyuda = carpeta + "htmlhelp" + plataforma::Separador() + "varadezudid.chm"; });
    paso([&] {
        gCLetra = 0;
        gCFondo = 16777215;
    });
    paso([&] {
        linea = !LineaComando.isEmpty() ? LineaComando : LineaDelProceso();
        // Read once: from here on the process list shows no password.
        if (LineaComando.isEmpty()) plataforma::TapaValorEnArgumentos("@Password");
    });
    const bool desdeIni = linea.trimmed().isEmpty() && UsarIni;
    paso([&] {
        const QString clave = ClavePuesto();
        gPuesto = clave.trimmed().size() > kLargoPuesto ? clave.left(kLargoPuesto) : clave;
    });
    paso(
        [&] { gFlatToolbars = ado::NumeroInicial(gIni->LeeIni(kArchivoIni, gPuesto, "FlatToolbars", "1")); });

    if (!gDB->gOpenFlag) {
        QString servidor;
        QString base;
        QString usuario;
        QString password;
        paso([&] {
            p = desdeIni ? LeeConexionIni() : LeeLineaSesion(linea);
            gParametroAdicional = p.ParametroAdicional.value_or(QString());
            gMenu = p.Menu.value_or(QString());
            servidor = p.Servidor.value_or(QString());
            base = p.BaseDatos.value_or(QString());
            usuario = p.Usuario.value_or(QString());
            password = p.Password.value_or(QString());
            gUsuarioLogeado = p.UsuarioLogeado.value_or(QString());
            gCaja = p.Caja.value_or(QStringLiteral("1"));
        });
        paso([&] {
            if (!servidor.startsWith('#')) return;
            servidor.remove(0, 1);
            if (CadenaOracle.isEmpty()) CadenaOracle = DB_Dll::CadenaOracle(base, usuario, password);
        });
        paso([&] {
            gDB->gUsuario = usuario;
            gDB->gDBName = base;
            gDB->gUserPassWord = password;
            gDB->gServidor = NormalizaServidor(servidor);
        });
        paso([&] {
            const bool pide = servidor.trimmed().isEmpty() || usuario.trimmed().isEmpty();
            gDB->OpenServerADODB(pide, lCursor, CadenaOracle, true, true);
        });
        if (paso.Salio()) return false;
        // Without the main connection there is no session: the program ends here.
        if (!gDB->gOpenFlag) plataforma::TerminaProceso(0);
        paso([] { RegistraCierreDeSesion(CierreDeSesionPorConexionPerdida); });
        paso([] { ConectaEstadisticas(); });
        paso([] { gUsuarioLogeado = gDB->gUsuario; });
        paso([] {
            gDB->gCnn->SetCommandTimeout(gTimeOut);
            gDB->gCnn->SetIsolationLevel(ado::adXactReadUncommitted);
        });
    }

    if (!gDB->gDBName.isEmpty()) {
        paso([] {
            gCadenaODBC = "DSN=" + gDB->gDBName + "; UID=" + gDB->gUsuario + "; PWD=" + gDB->gUserPassWord;
        });
        paso([&] { gReportes->CarpetaReportes(carpeta); });
        paso([] { gDB->gCnn->SetDefaultDatabase(gDB->gDBName); });
        paso([&] {
            gAjustesConsultas.gConnString = gDB->gConnString;
            gAjustesConsultas.gUsarMascarasConsultas = true;
            gAjustesConsultas.gRutaMascaraConsultas = carpeta + "consultas.qdx";
        });
        paso([] {
            if (!QFileInfo(gAjustesConsultas.gRutaMascaraConsultas).isFile()) CreaArchivoConsultas();
        });
        paso([] { gDB->gCnn->SetDefaultDatabase(gDB->gDBName); });
        paso([&] { CargaConfiguracion(carpeta); });
    }
    paso([] { RegistraIngreso(QString()); });
    return !paso.Salio();
}

std::optional<QString> ValorDeSesion(const QString& Linea, const QString& Clave) {
    // Each item is split at its first "=": a password may hold one. A key matches whole, so
    // "@Usuario" is not found inside "@UsuarioLogeado".
    for (const QString& item : Linea.split(';')) {
        const qsizetype igual = item.indexOf('=');
        if (igual < 0) continue;
        if (QString::compare(item.left(igual).trimmed(), Clave, Qt::CaseInsensitive) == 0)
            return item.mid(igual + 1).trimmed();
    }
    return std::nullopt;
}

ParametrosSesion LeeLineaSesion(const QString& Linea) {
    ParametrosSesion p;
    p.ParametroAdicional = ValorDeSesion(Linea, "@ParametroAdicional");
    p.Menu = ValorDeSesion(Linea, "@Menu");
    p.Servidor = ValorDeSesion(Linea, "@Server");
    p.BaseDatos = ValorDeSesion(Linea, "@DbName");
    p.Usuario = ValorDeSesion(Linea, "@Usuario");
    p.Password = ValorDeSesion(Linea, "@Password");
    p.UsuarioLogeado = ValorDeSesion(Linea, "@UsuarioLogeado");
    p.Caja = ValorDeSesion(Linea, "@Caja");
    return p;
}

QString NormalizaServidor(const QString& Servidor) {
    QString s = Servidor;
    const qsizetype barra = s.indexOf('/');
    if (barra >= 0) s = s.mid(barra + 1);
    const qsizetype puerto = s.indexOf(':');
    if (puerto >= 0) s = s.left(puerto);
    return s;
}
