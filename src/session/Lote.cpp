/*
 * Joins the non-blank statements into the text buffer of a TransaccionLote and lets Confirma run
 * them. On failure it hands InformaFallo a ReglaDeFallo that sets the error row, the native
 * numbers the caller keeps and whether the errors are shown. GrabaAuxErr writes its one AUX_ERR
 * row through a recordset opened for appending, one field per step. A failing step is remembered,
 * the later steps still run, and the first failure is logged at the end.
 */
#include "session/Lote.h"

#include "db/Instancias.h"
#include "outside/ado/Error.h"
#include "outside/maker/DialogoError.h"
#include "outside/maker/Sistema.h"
#include "outside/maker/Utilidades.h"
#include "outside/operator/Operador.h"
#include "outside/platform/Plataforma.h"
#include "session/Formatos.h"
#include "session/ManejoErrores.h"

namespace {

constexpr int kLargoDescripcion = 250;

}  // namespace

void GActualizarDatoScript(const std::vector<QString>& Sentencias, bool& HayError, long& NroError,
                           bool ControlaDuplicado, bool ControlaReferencia, QString& TextoLote,
                           QString& TextoError, bool MuestraAviso, ado::Recordset* Resultado) {
    HayError = false;

    // Texto() is the transaction's own buffer, so appending to lote builds the batch in place.
    TransaccionLote transaccion;
    QString& lote = transaccion.Texto();
    bool alguna = false;
    for (const QString& s : Sentencias) {
        if (s.trimmed().isEmpty()) continue;
        lote += "\r" + s;
        alguna = true;
    }
    // With nothing non-blank this returns before TextoLote is set and before NroError is touched;
    // HayError is already false.
    if (!alguna) return;
    // For {"A", " ", "B"} the loop appends "\rA\rB" and this line the closing CR, giving
    // "\rA\rB\r".
    lote += "\r";
    TextoLote = lote;

    HayError = !transaccion.Confirma(Resultado);
    if (HayError) {
        const ResultadoLote& r = transaccion.Resultado();
        ReglaDeFallo regla;
        // The error row always keeps the cause, also when the caller handles the error itself.
        regla.Fila = [](const ResultadoLote& e) {
            return FilaAuxErr{plataforma::NombreEjecutable(), e.NroError, e.Lineas};
        };
        if (ControlaDuplicado) regla.Propios.push_back(ado::nativo::ClaveDuplicada);
        if (ControlaReferencia) regla.Propios.push_back(ado::nativo::ConflictoRestriccion);
        if (MuestraAviso)
            regla.Avisa = [](const ResultadoLote& e) {
                if (!e.Lineas.trimmed().isEmpty())
                    operador::MsgBox(e.Lineas, operador::vbOKOnly | operador::vbCritical,
                                     QStringLiteral("Aviso al Operador!"));
            };
        // This is true when a caller-kept number matched, and then TextoError carries the bare
        // description instead of the numbered lines.
        const bool loResuelveQuienLlama = transaccion.InformaFallo(regla);
        TextoError = loResuelveQuienLlama ? r.Descripcion : r.Lineas;
    }
    NroError = HayError ? transaccion.Resultado().NroError : 0;
}

void GrabaAuxErr(const QString& SQL, QString& Proceso, long Error, const QString& Descripcion) {
    std::optional<plataforma::ErrObj> fallo;
    PasosConManejo paso([&](const plataforma::ErrObj& e) {
        // Only the first failure is kept, and Continuar lets every later field still be set.
        if (!fallo) fallo = e;
        return pasos::Continuar;
    });
    ado::Recordset rs;
    paso([&] {
        if (Proceso.isEmpty()) Proceso = plataforma::NombreEjecutable();
    });
    paso([&] {
        // The one row read only serves as a frame for AddNew and is never changed.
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
