// Opening the connection (with its prompt, administrator flag and connection-error dialog) and
// the silent reconnection after a lost connection.
#include "db/DB_Dll.h"
#include "db/Instancias.h"
#include "db/Pasos.h"
#include "db/frmAcceso.h"
#include "outside/ado/Engine.h"
#include "outside/ado/Tipos.h"
#include "outside/operator/Operador.h"
#include "outside/platform/Plataforma.h"

#include <QComboBox>
#include <QLineEdit>
#include <cstdint>

namespace {

using plataforma::RuntimeError;
namespace errnum = plataforma::errnum;

const QString CR = QStringLiteral("\r");
const QString CRLF = QStringLiteral("\r\n");

// Builds the connection-error dialog text from the provider's first error: its SQL state, error
// and native numbers, description and the executable's name. It then lists advice naming the
// current server and user, and ends with the question that OpenServerADODB's Yes/No dialog
// answers.
QString TextoErrorDeConexion(const ado::Error& E) {
    return " Estado de Sql: " + E.SQLState + CR + "Numero de Error: " + DB_Dll::NumeroDeError(E.Number) + CR +
           "Descripcion: " + E.Description + CR + "Codigo Nativo: " + DB_Dll::NumeroDeError(E.NativeError) +
           CR + CRLF + "Nombre de Proceso: " + plataforma::NombreEjecutable() + CR + CRLF + CRLF +
           "1. Verifique el Usuario, contraseña y base de datos" + CRLF +
           "2. Verifique el nombre del servidor, quizas necesite agregarle el nombre de la instancia, por "
           "ejemplo : " +
           gDB->gServidor + "\\DOVRANT" + CRLF + "3. Verifique si el inicio de sesion para el usuario " +
           gDB->gUsuario + " existe" + CRLF + CRLF + CRLF + " - Desea Intentarlo Nuevamente??? ";
}

}  // namespace

// Numbers in the upper half of the unsigned 32-bit range are shown as signed 32-bit values. For
// example, 0x80004005 (2147500037) becomes -2147467259. Any other value is printed unchanged.
QString DB_Dll::NumeroDeError(long Numero) {
    if (Numero >= 0x80000000L && Numero <= 0xFFFFFFFFL)
        return QString::number(static_cast<int32_t>(static_cast<uint32_t>(Numero)));
    return QString::number(Numero);
}

// Each value goes through ValorOdbc so that it stays a single item of the text, and the keys are
// written exactly as shown.
QString DB_Dll::CadenaSqlServer(const QString& Proveedor, const QString& Servidor, const QString& Base,
                                const QString& Usuario, const QString& Clave) {
    using ado::ValorOdbc;
    return "PROVIDER=" + ValorOdbc(Proveedor) + ";" + "Server=" + ValorOdbc(Servidor) + ";" +
           "Database =" + ValorOdbc(Base) + ";" + "UId=" + ValorOdbc(Usuario) + ";" +
           "Pwd=" + ValorOdbc(Clave) + ";";
}

// The provider is fixed and no server item is written; the database name becomes the data source.
QString DB_Dll::CadenaOracle(const QString& Base, const QString& Usuario, const QString& Clave) {
    using ado::ValorOdbc;
    return "Provider=OraOLEDB.Oracle.1;Data Source=" + ValorOdbc(Base) + ";User Id=" + ValorOdbc(Usuario) +
           ";Password=" + ValorOdbc(Clave) + ";";
}

// The server is checked before the database, so only the first offending name is reported. For
// example, "srv;x" yields the server message. An empty result means both names are accepted.
QString DB_Dll::ErrorEnNombres(const QString& Servidor, const QString& Base) {
    const auto prohibido = [](const QString& nombre) {
        for (QChar c : nombre)
            if (c == u';' || c == u'{' || c == u'}' || c == u'=') return true;
        return false;
    };
    const QString caracteres = QStringLiteral(" no puede contener los caracteres ; { } =");
    if (prohibido(Servidor)) return "El nombre del servidor \"" + Servidor + "\"" + caracteres;
    if (prohibido(Base)) return "El nombre de la base de datos \"" + Base + "\"" + caracteres;
    return QString();
}

// A '#' in the server name selects the Oracle text, which has no server item; PideConexion adds
// that mark when the Oracle platform is chosen. Otherwise the SQL Server text is followed by
// gExtended.
QString DB_Dll::ArmaCadenaConexion() const {
    if (gServidor.contains('#')) return CadenaOracle(gDBName, gUsuario, gUserPassWord);
    return CadenaSqlServer(pSQLOLEDB(), gServidor, gDBName, gUsuario, gUserPassWord) + gExtended;
}

// On Accept, the four edited values are copied back and the provider is chosen; any platform index
// above 0 means Oracle. On cancel, only gOpenFlag changes and the globals keep their values.
void DB_Dll::PideConexion() {
    frmAcceso Forma;  // its load fills the list of registered connections
    Forma.TxtDbName->setText(gDBName);
    Forma.TxtServidor->setText(gServidor);
    Forma.TxtUserId->setText(gUsuario);
    Forma.TxtUserPassword->setText(gUserPassWord);
    Forma.CboPlataformaDB->setCurrentIndex(0);
    operador::EjecutaModal(Forma);
    if (Forma.Aceptar) {
        gOpenFlag = true;
        gDBName = Forma.ValorDe(Forma.TxtDbName);
        gServidor = Forma.ValorDe(Forma.TxtServidor);
        gUsuario = Forma.ValorDe(Forma.TxtUserId);
        gUserPassWord = Forma.ValorDe(Forma.TxtUserPassword);
        if (Forma.CboPlataformaDB->currentIndex() > 0) {
            gProveedor = QStringLiteral("OraOLEDB.Oracle.1");
            if (!gServidor.contains('#')) gServidor = "#" + gServidor;
        } else {
            gProveedor = gDB->pSQLOLEDB();
        }
    } else {
        gOpenFlag = false;
    }
}

void DB_Dll::OpenServerADODB(bool PideParametrosSQL, long lCursor, const QString& ConnString,
                             bool ValidaAdmin, bool MuestraError) {
    // A name that could carry items of its own into the connection text is refused before anything
    // is tried, however it came.
    const auto nombresValidos = [&] {
        const QString error = ErrorEnNombres(gServidor, gDBName);
        if (error.isEmpty()) return true;
        if (MuestraError)
            operador::MsgBox(error, operador::vbOKOnly + operador::vbExclamation,
                             QStringLiteral("AVISO AL OPERADOR"));
        gOpenFlag = false;
        return false;
    };
    // The flag starts true, and every failing path below sets it false before leaving.
    gOpenFlag = true;
    bool reabierta = false;
    if (gProveedor.isEmpty()) gProveedor = pSQLOLEDB();
    // A non-blank ConnString is used exactly as given; otherwise the text is built from the
    // globals. A prompt replaces either one.
    gConnString = ConnString.trimmed().isEmpty() ? ArmaCadenaConexion() : ConnString;
    if (PideParametrosSQL) {
        PideConexion();
        if (!gOpenFlag) return;
        gConnString = ArmaCadenaConexion();
    }
    if (!nombresValidos()) return;

    // EjecutaPasos runs the steps in order, each returning the next one, until Listo is reached.
    enum Paso { Abrir, BaseDeDatos, Administrador, Listo };
    // The connection-error dialog's Yes asks the values again and opens them from the start,
    // whichever step failed.
    bool deNuevo = false;
    const auto paso = [&](int p) -> int {
        switch (p) {
            case Abrir:
                gCnn->SetCursorLocation(lCursor);
                gCnn->Open(gConnString, QString(), QString(), -1);
                return BaseDeDatos;
            case BaseDeDatos:
                // Without ValidaAdmin no check is made, and the user counts as an administrator.
                if (!ValidaAdmin) {
                    gEsAdmin = true;
                    return Listo;
                }
                if (gDBName.trimmed().isEmpty()) {
                    // Nothing to check the user against: not an administrator.
                    gEsAdmin = false;
                    return Listo;
                }
                gCnn->SetDefaultDatabase(gDBName);
                return Administrador;
            default:
                // This is the Administrador step, reached only after the default database was set
                // to gDBName.
                if (!gDB->ExisteTablaDB(QStringLiteral("TA_USUARIOS"))) {
                    // Without the user table nobody can be shown to be an administrator.
                    gEsAdmin = false;
                } else if (!MuestraError) {
                    // Without error display, the user table is not read and the user counts as an
                    // administrator.
                    gEsAdmin = true;
                } else {
                    const ado::Variant v = DatosTabla("ta_usuarios", gUsuario, "Administrador", "nombre",
                                                      ado::adBSTR, QString(), true, false);
                    // Only a leading number of 1 in Administrador grants the flag. For example,
                    // "1" gives true, while "0" or an empty value gives false.
                    gEsAdmin = ado::NumeroInicial(v.ToText()) == 1;
                }
                return Listo;
        }
    };
    const auto trata = [&](const RuntimeError& e, int) -> int {
        // Already open: close it and open again, once, without a word.
        if (e.Number() == errnum::ConnectionAlreadyOpen && !reabierta) {
            reabierta = true;
            try {
                gCnn->Close();
            } catch (const RuntimeError&) {
            }
            return pasos::Reintentar;
        }
        if (!MuestraError) {
            gOpenFlag = false;
            return pasos::Abandonar;
        }
        // With no provider errors there is nothing for the connection dialog to show. The plain
        // description is shown instead, and the flag reports whether the connection is actually
        // open.
        if (gCnn->Errors().Count() == 0) {
            operador::MsgBox(e.Err().Description, operador::vbOKOnly, plataforma::TituloAplicacion());
            gOpenFlag = gCnn->State() == ado::adStateOpen;
            return pasos::Abandonar;
        }
        const int respuesta = operador::MsgBox(TextoErrorDeConexion(gCnn->Errors().Item(0)),
                                               operador::vbYesNo + operador::vbCritical,
                                               QStringLiteral(" Error de Conexion a Base de Datos"));
        if (respuesta != operador::vbYes) {
            gOpenFlag = false;
            return pasos::Abandonar;
        }
        // Clearing the errors makes the next failure's dialog show that failure's own first error.
        gCnn->Errors().Clear();
        PideConexion();
        if (!gOpenFlag || !nombresValidos()) return pasos::Abandonar;
        gConnString = ArmaCadenaConexion();
        // The connection is closed so that the Abrir step can open it again with the new text.
        if (gCnn->State() == ado::adStateOpen) gCnn->Close();
        deNuevo = true;
        return pasos::Abandonar;
    };
    // The dialog's Yes sets deNuevo, which repeats the whole sequence from Abrir with the newly
    // entered values.
    do {
        deNuevo = false;
        EjecutaPasos(Listo, paso, trata);
    } while (deNuevo);
}

// Reconnects in three steps: it shortens the command time-out, closes the connection, then reopens
// it with its own stored text and the global user and password.
void DB_Dll::ReintentaConectar() {
    gOpenFlag = false;
    // The session's time-out is saved here so it can be restored after the reconnection.
    const long tiempoSesion = gCnn->CommandTimeout();
    EjecutaPasos(
        3,
        [&](int paso) {
            switch (paso) {
                case 0:
                    gCnn->SetCommandTimeout(5);
                    break;
                case 1:
                    gCnn->Close();
                    break;
                default:
                    gCnn->Open(gCnn->ConnectionString(), gDB->gUsuario, gDB->gUserPassWord, -1);
                    break;
            }
            return paso + 1;
        },
        [&](const RuntimeError& e, int) {
            // A "connection closed" error, expected when closing an already lost connection, moves
            // on to the reopen step.
            if (e.Number() == errnum::ConnectionClosed) return pasos::Continuar;
            if (e.Number() == errnum::EFail) return pasos::Abandonar;  // the server is not there: silently
            // Any other error goes to the general handler, whose answer decides whether to retry,
            // continue or leave.
            return TratamientoErrores(e.Err(), std::nullopt, QStringLiteral("AbrirRecordset"));
        });
    // The five seconds are for the reconnection only; statements keep the session's time-out.
    gCnn->SetCommandTimeout(tiempoSesion);
    // The flag reflects the actual state, so RestableceConexion's loop keeps asking the operator
    // until the connection is open.
    gOpenFlag = gCnn->State() == ado::adStateOpen;
}
