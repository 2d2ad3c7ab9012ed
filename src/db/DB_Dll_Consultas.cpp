// Queries and action statements: every text goes through the row-security rewrite and, on Oracle,
// through the translation; a query that finds the connection lost restores it.
#include "db/DB_Dll.h"
#include "db/Instancias.h"
#include "db/Pasos.h"
#include "outside/ado/Tipos.h"
#include "outside/operator/Operador.h"

namespace {

using plataforma::RuntimeError;
namespace errnum = plataforma::errnum;

const QString CRLF = QStringLiteral("\r\n");

// Whether `texto` holds `parte` without regard to case, as QString::contains says, read at a
// fraction of its cost (a save's batch is megabytes, and is asked several times). ASCII characters
// are compared directly; a place where a character beyond ASCII comes before any difference is
// compared by Qt. Only places that start with the first letter in either case can match, and those
// are found by Qt's vectorised search for one character, unless that letter is K or S, which the
// Kelvin sign and the long s fold to.
bool Contiene(QStringView texto, const char* parte) {
    const QLatin1String buscada(parte);
    const qsizetype n = buscada.size();
    if (n == 0) return texto.contains(buscada, Qt::CaseInsensitive);
    const auto mayuscula = [](char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c; };
    const char16_t* h = texto.utf16();
    const auto coincide = [&](qsizetype i) {
        qsizetype k = 0;
        while (k < n && h[i + k] < 0x80 &&
               mayuscula(h[i + k]) == mayuscula(static_cast<unsigned char>(parte[k])))
            ++k;
        return k == n || (h[i + k] >= 0x80 && texto.mid(i, n).compare(buscada, Qt::CaseInsensitive) == 0);
    };
    const char16_t mayus = mayuscula(static_cast<unsigned char>(parte[0]));
    if (mayus == u'K' || mayus == u'S' || mayus >= 0x80) {
        for (qsizetype i = 0; i + n <= texto.size(); ++i)
            if (coincide(i)) return true;
        return false;
    }
    const QChar grande(mayus);
    const QChar chica(mayus >= u'A' && mayus <= u'Z' ? char16_t(mayus + 32) : mayus);
    qsizetype a = texto.indexOf(grande);
    qsizetype b = chica == grande ? -1 : texto.indexOf(chica);
    while (a >= 0 || b >= 0) {
        qsizetype i;
        if (b < 0 || (a >= 0 && a < b)) {
            i = a;
            a = texto.indexOf(grande, a + 1);
        } else {
            i = b;
            b = texto.indexOf(chica, b + 1);
        }
        if (i + n > texto.size()) return false;
        if (coincide(i)) return true;
    }
    return false;
}

bool EsConexionPerdida(long numero, const ado::Connection& cnn) {
    return (numero == errnum::EFail || numero == errnum::ConnectionUnusable) && cnn.Errors().Count() > 0;
}

// Restores a lost connection: silently when it reopens at once, else asking the operator until it
// reopens or the operator gives up, which ends the program.
void RestableceConexion(DB_Dll& db) {
    db.ReintentaConectar();
    while (!db.gOpenFlag) {
        db.ReintentaConectar();
        if (db.gOpenFlag) break;
        const QString texto = CRLF + CRLF + CRLF + "Se perdio la conexion con la base de datos " +
                              gDB->gDBName + CRLF + " Servidor " + gDB->gServidor + CRLF + CRLF +
                              "Elija SI para reintentar conectarse" + CRLF +
                              "Elija NO para cerrar la aplicacion" + CRLF + CRLF + CRLF;
        const int respuesta = operador::MsgBox(texto, operador::vbYesNo + operador::vbCritical,
                                               QStringLiteral("AVISO AL OPERADOR"));
        if (respuesta != operador::vbYes) TerminaPorConexionPerdida();
    }
}

}  // namespace

void DB_Dll::AbrirRecordset(QString& SentenciaSQL, ado::Recordset& Lrcs,
                            const ado::Connection* Conexionactiva, long CursorType, long LockType,
                            long Options, bool ConvOracle) {
    int Intentos = 1;
    EjecutaPasos(
        3,
        [&](int paso) {
            switch (paso) {
                case 0:
                    CierraRecordset(Lrcs);
                    break;
                case 1:
                    SentenciaSQL = SS_TSinonimos(SentenciaSQL);
                    break;
                default: {
                    const ado::Connection& cnn = Conexionactiva ? *Conexionactiva : *gCnn;
                    const bool oracle =
                        gCnn->ConnectionString().indexOf("ORACLE", 1, Qt::CaseInsensitive) > 0;
                    Lrcs.Open(oracle && ConvOracle ? ORACLE_Dicc(SentenciaSQL) : SentenciaSQL, cnn,
                              CursorType, LockType, Options);
                    break;
                }
            }
            return paso + 1;
        },
        [&](const RuntimeError& e, int) {
            // Repeated once after a reconnection; a second loss in the same call goes to the dialog.
            if (EsConexionPerdida(e.Number(), *gCnn) && Intentos < 3) {
                RestableceConexion(*this);
                if (++Intentos < 3) return pasos::Reintentar;
            }
            // Ignoring a failed open leaves the recordset closed, as leaving does.
            return TratamientoErrores(e.Err(), std::nullopt, QStringLiteral("AbrirRecordset"));
        });
}

void DB_Dll::CierraRecordset(ado::Recordset& LrcsTemp) {
    EjecutaPasos(
        1,
        [&](int) {
            if (LrcsTemp.State() != ado::adStateClosed) LrcsTemp.Close();
            return 1;
        },
        [&](const RuntimeError& e, int) {
            if (e.Number() != errnum::NotAllowedInState)
                return TratamientoErrores(e.Err(), std::nullopt, QStringLiteral("CierraRecordset"));
            // A pending edit: drop it and close.
            try {
                LrcsTemp.CancelUpdate();
                if (LrcsTemp.State() != ado::adStateClosed) LrcsTemp.Close();
            } catch (const RuntimeError&) {
            }
            return pasos::Continuar;
        });
}

void DB_Dll::EjecutaConsulta(QString& SentenciaSQL, long* RecordsAffected, ado::Recordset* Lrcs,
                             bool AvisaErrores) {
    // On Oracle the rows of the statements already run count even when a later one fails.
    long filasOracle = RecordsAffected ? *RecordsAffected : 0;
    bool oracle = false;
    try {
        // A script that drops and re-creates views or procedures is written against the
        // row-security views; every other statement reaches the base tables.
        if (Contiene(SentenciaSQL, "DROP") && Contiene(SentenciaSQL, "CREATE") &&
            !Contiene(SentenciaSQL, "DELETE") && !Contiene(SentenciaSQL, "@ADMIN_"))
            SentenciaSQL = SS_TSinonimos(SentenciaSQL);
        else if (Contiene(SentenciaSQL, "@Admin_"))
            SentenciaSQL = QuitaMarcasAdmin(SentenciaSQL);

        if (Contiene(gCnn->ConnectionString(), "ORACLE")) {
            oracle = true;
            EjecutaScriptOracle(SentenciaSQL, filasOracle);
            if (RecordsAffected) *RecordsAffected = filasOracle;
        } else {
            long filas = 0;
            ado::Recordset r = gCnn->Execute(SentenciaSQL, &filas, -1);
            if (RecordsAffected) *RecordsAffected = filas;
            if (Lrcs) *Lrcs = r;
        }
    } catch (const RuntimeError& e) {
        if (oracle && RecordsAffected) *RecordsAffected = filasOracle;
        // The callers learn of the failure from the collection alone, so a failure raised before the
        // statement reached the provider (a closed connection) is put there too.
        if (gCnn->Errors().Count() == 0)
            gCnn->Errors().Add(ado::Error{e.Number(), e.Err().Description, 0, QString(), e.Err().Source});
        if (AvisaErrores && e.Number() != errnum::EFail && e.Number() != errnum::IntegrityViolation &&
            e.Number() != errnum::NoSuchTable && e.Number() != errnum::ErrorsInCommand &&
            !Contiene(SentenciaSQL, "TRANS"))
            operador::MsgBox(e.Err().Description, operador::vbOKOnly + operador::vbCritical,
                             QStringLiteral("Aviso al operador!!!"));
    }
}

void DB_Dll::EjecutaConsultaSQL(QString& SentenciaSQL, long* RecordsAffected, ado::Recordset* Lrcs) {
    EjecutaConsulta(SentenciaSQL, RecordsAffected, Lrcs, false);
}

void DB_Dll::EjecutaConsultaRSQL(QString& SentenciaSQL, long* RecordsAffected, ado::Recordset* Lrcs) {
    EjecutaConsulta(SentenciaSQL, RecordsAffected, Lrcs, true);
}
