// Queries and action statements: every text goes through the row-security rewrite and, on Oracle,
// through the translation; a query that finds the connection lost restores it.
#include "db/DB_Dll.h"
#include "db/Instancias.h"
#include "outside/ado/Tipos.h"
#include "outside/operator/Operador.h"

namespace {

using plataforma::RuntimeError;
namespace errnum = plataforma::errnum;

const QString CRLF = QStringLiteral("\r\n");

bool Contiene(const QString& texto, const char* parte) {
    return texto.contains(QLatin1String(parte), Qt::CaseInsensitive);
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
    enum class Paso { Cerrar, Reescribir, Abrir, Listo };
    Paso paso = Paso::Cerrar;
    while (paso != Paso::Listo) {
        try {
            switch (paso) {
                case Paso::Cerrar:
                    CierraRecordset(Lrcs);
                    paso = Paso::Reescribir;
                    break;
                case Paso::Reescribir:
                    SentenciaSQL = SS_TSinonimos(SentenciaSQL);
                    paso = Paso::Abrir;
                    break;
                case Paso::Abrir: {
                    const ado::Connection& cnn = Conexionactiva ? *Conexionactiva : *gCnn;
                    const bool oracle =
                        gCnn->ConnectionString().indexOf("ORACLE", 1, Qt::CaseInsensitive) > 0;
                    Lrcs.Open(oracle && ConvOracle ? ORACLE_Dicc(SentenciaSQL) : SentenciaSQL, cnn,
                              CursorType, LockType, Options);
                    paso = Paso::Listo;
                    break;
                }
                case Paso::Listo:
                    break;
            }
        } catch (const RuntimeError& e) {
            if (EsConexionPerdida(e.Number(), *gCnn) && Intentos < 3) {
                RestableceConexion(*this);
                ++Intentos;
                if (Intentos < 3) continue;
            }
            const int respuesta = TratamientoErrores(e.Err(), std::nullopt, QStringLiteral("AbrirRecordset"));
            if (respuesta == operador::vbRetry) continue;
            if (respuesta == operador::vbIgnore && paso != Paso::Abrir) {
                paso = static_cast<Paso>(static_cast<int>(paso) + 1);
                continue;
            }
            return;  // the recordset stays closed
        }
    }
}

void DB_Dll::CierraRecordset(ado::Recordset& LrcsTemp) {
    for (;;) {
        try {
            if (LrcsTemp.State() != ado::adStateClosed) LrcsTemp.Close();
            return;
        } catch (const RuntimeError& e) {
            if (e.Number() == errnum::NotAllowedInState) {
                // A pending edit: drop it and close.
                try {
                    LrcsTemp.CancelUpdate();
                    if (LrcsTemp.State() != ado::adStateClosed) LrcsTemp.Close();
                } catch (const RuntimeError&) {
                }
                return;
            }
            const int respuesta =
                TratamientoErrores(e.Err(), std::nullopt, QStringLiteral("CierraRecordset"));
            if (respuesta == operador::vbRetry) continue;
            return;
        }
    }
}

void DB_Dll::EjecutaConsulta(QString& SentenciaSQL, long* RecordsAffected, ado::Recordset* Lrcs,
                             bool AvisaErrores) {
    try {
        // A script that drops and re-creates views or procedures is written against the
        // row-security views; every other statement reaches the base tables.
        if (Contiene(SentenciaSQL, "DROP") && Contiene(SentenciaSQL, "CREATE") &&
            !Contiene(SentenciaSQL, "DELETE") && !Contiene(SentenciaSQL, "@ADMIN_"))
            SentenciaSQL = SS_TSinonimos(SentenciaSQL);
        else
            SentenciaSQL.remove(QStringLiteral("@Admin_"), Qt::CaseInsensitive);

        if (Contiene(gCnn->ConnectionString(), "ORACLE")) {
            long filas = RecordsAffected ? *RecordsAffected : 0;
            EjecutaScriptOracle(SentenciaSQL, filas);
            if (RecordsAffected) *RecordsAffected = filas;
        } else {
            long filas = 0;
            ado::Recordset r = gCnn->Execute(SentenciaSQL, &filas, -1);
            if (RecordsAffected) *RecordsAffected = filas;
            if (Lrcs) *Lrcs = r;
        }
    } catch (const RuntimeError& e) {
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
