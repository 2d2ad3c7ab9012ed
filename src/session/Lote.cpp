#include "session/Lote.h"

#include "db/Instancias.h"
#include "outside/maker/DialogoError.h"
#include "outside/maker/Sistema.h"
#include "outside/maker/Utilidades.h"
#include "outside/operator/Operador.h"
#include "outside/platform/Plataforma.h"
#include "session/AvisoAlOperador.h"
#include "session/Formatos.h"
#include "session/ManejoErrores.h"

namespace {

constexpr long kClaveDuplicada = 2627;
constexpr long kConflictoReferencia = 547;
constexpr int kLargoDescripcion = 250;

// One "number : description" line per error of the connection, all of them.
QString LineasDeError(const ado::Errors& errores) {
    QString texto;
    for (const ado::Error& e : errores)
        texto += QString::number(e.NativeError) + " : " + e.Description + "\r\n";
    return texto;
}

// Sends a command whose failure the caller reads from the connection's errors.
void Envia(const QString& sentencia, ado::Recordset* resultado = nullptr) {
    QString texto = sentencia;
    try {
        gDB->EjecutaConsultaSQL(texto, nullptr, resultado);
    } catch (const plataforma::RuntimeError&) {
        // The outcome is read from the error collection.
    }
}

}  // namespace

ResultadoLote CorreLoteEnTransaccion(const QString& Lote, ado::Recordset* Resultado) {
    ResultadoLote r;
    ado::Errors& errores = gDB->gCnn->Errors();
    auto leeErrores = [&]() {
        if (errores.Count() == 0) return false;
        r.NroError = errores[0].NativeError;
        r.Descripcion = errores[0].Description;
        r.Lineas = LineasDeError(errores);
        errores.Clear();
        return true;
    };
    Envia(Lote, Resultado);
    r.HayError = leeErrores();
    if (!r.HayError) {
        // A COMMIT the server refuses leaves nothing saved: the save failed.
        Envia(QStringLiteral("COMMIT TRANSACTION"));
        r.HayError = leeErrores();
    }
    if (r.HayError) {
        Envia(QStringLiteral("ROLLBACK TRANSACTION"));
        errores.Clear();
    }
    return r;
}

void GActualizarDatoScript(const std::vector<QString>& Sentencias, bool& HayError, long& NroError,
                           bool ControlaDuplicado, bool ControlaReferencia, QString& TextoLote,
                           QString& TextoError, bool MuestraAviso, ado::Recordset* Resultado) {
    HayError = false;

    QString lote = QStringLiteral("BEGIN TRANSACTION \r\r");
    bool alguna = false;
    for (const QString& s : Sentencias) {
        if (s.trimmed().isEmpty()) continue;
        lote += "\r" + s;
        alguna = true;
    }
    if (!alguna) return;
    lote += "\r";
    TextoLote = lote;

    const ResultadoLote r = CorreLoteEnTransaccion(lote, Resultado);
    HayError = r.HayError;
    if (HayError) {
        const bool loResuelveQuienLlama = (ControlaDuplicado && r.NroError == kClaveDuplicada) ||
                                          (ControlaReferencia && r.NroError == kConflictoReferencia);
        TextoError = loResuelveQuienLlama ? r.Descripcion : r.Lineas;

        PasosConManejo paso([](const plataforma::ErrObj& e) {
            return AvisoAlOperador(e, std::nullopt, QString("GActualizarDatoScript"));
        });
        // The error row always keeps the cause, also when the caller handles the error itself.
        paso([&] {
            QString proceso = plataforma::NombreEjecutable();
            GrabaAuxErr(lote, proceso, r.NroError, r.Lineas);
        });
        paso([&] {
            if (!loResuelveQuienLlama && MuestraAviso && !r.Lineas.trimmed().isEmpty())
                operador::MsgBox(r.Lineas, operador::vbOKOnly | operador::vbCritical, "Aviso al Operador!");
        });
    }
    NroError = HayError ? r.NroError : 0;
}

void GrabaAuxErr(const QString& SQL, QString& Proceso, long Error, const QString& Descripcion) {
    std::optional<plataforma::ErrObj> fallo;
    PasosConManejo paso([&](const plataforma::ErrObj& e) {
        if (!fallo) fallo = e;
        return pasos::Continuar;
    });
    ado::Recordset rs;
    paso([&] {
        if (Proceso.isEmpty()) Proceso = plataforma::NombreEjecutable();
    });
    paso([&] {
        QString sql = QStringLiteral("select  top 1 * from AUX_ERR  with(nolock) ");
        gDB->AbrirRecordset(sql, rs, nullptr, ado::adOpenDynamic, ado::adLockOptimistic, -1, true);
    });
    paso([&] { rs.AddNew(); });
    paso([&] { rs("Proceso") = ado::Variant(Proceso); });
    // The program's "dd/mm/yy hh:mm", as the database reads that text.
    paso([&] { rs("Fecha") = ado::Variant(ado::FechaDesdeTexto(FmtFechaHora())); });
    paso([&] { rs("Error") = ado::Variant(Error); });
    paso([&] {
        rs("Descripcion") = ado::Variant(Dovrant2::Utilidades::AjustaAncho(Descripcion, kLargoDescripcion));
    });
    paso([&] { rs("SQL") = ado::Variant(SQL); });
    paso([&] { rs("pc") = ado::Variant(Dovrant2::Sistema::NombreEquipo()); });
    paso([&] { rs("Usuario") = ado::Variant(gDB->gUsuario); });
    paso([&] { rs.Update(); });
    paso([&] { gDB->CierraRecordset(rs); });
    // Nothing is shown, but a lost error row is not lost in silence.
    if (fallo) {
        fallo->Description =
            "No se pudo grabar la fila de AUX_ERR (" + Descripcion.trimmed() + "): " + fallo->Description;
        Dovrant2::AnotaErrorDeModulo(*fallo, QStringLiteral("GrabaAuxErr"));
    }
}
