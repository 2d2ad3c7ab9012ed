#include "session/TransaccionLote.h"

#include "db/Instancias.h"
#include "outside/operator/Operador.h"
#include "session/Lote.h"

#include <algorithm>

namespace {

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

TransaccionLote::TransaccionLote(QStringView Inicio) : texto_(Inicio.toString()) {}

TransaccionLote::~TransaccionLote() {
    try {
        Deshace();
    } catch (...) {
        // A destructor leaves no exception behind; the server drops the transaction with the
        // connection at the latest.
    }
}

bool TransaccionLote::LeeErrores() {
    ado::Errors& errores = gDB->gCnn->Errors();
    if (errores.Count() == 0) return false;
    resultado_.HayError = true;
    resultado_.NroError = errores[0].NativeError;
    resultado_.Descripcion = errores[0].Description;
    resultado_.Lineas = LineasDeError(errores);
    errores.Clear();
    return true;
}

bool TransaccionLote::Corre(ado::Recordset* Resultado) {
    if (corrio_) return !resultado_.HayError;
    corrio_ = true;
    // Open before it is sent: a batch that fails halfway leaves its transaction for our ROLLBACK.
    abierta_ = true;
    Envia(texto_, Resultado);
    if (!LeeErrores()) return true;
    Deshace();
    return false;
}

bool TransaccionLote::Confirma(ado::Recordset* Resultado) {
    if (!Corre(Resultado)) return false;
    if (!abierta_) return confirmada_;
    Envia(QStringLiteral("COMMIT TRANSACTION"));
    // A COMMIT the server refuses leaves nothing saved: the save failed.
    if (LeeErrores()) {
        Deshace();
        return false;
    }
    abierta_ = false;
    confirmada_ = true;
    return true;
}

void TransaccionLote::Deshace() {
    if (!abierta_) return;
    abierta_ = false;
    Envia(QStringLiteral("ROLLBACK TRANSACTION"));
    // No transaction left to roll back (the batch failed before its BEGIN, or ended its own) is
    // nothing to tell.
    gDB->gCnn->Errors().Clear();
}

void TransaccionLote::InformaFallo(const std::optional<FilaAuxErr>& Fila,
                                   const std::optional<AvisoLote>& Aviso) {
    Deshace();
    if (Fila) {
        QString proceso = Fila->Proceso;
        GrabaAuxErr(texto_, proceso, Fila->Error, Fila->Descripcion);
    }
    if (Aviso) operador::MsgBox(Aviso->Texto, Aviso->Estilo, Aviso->Titulo);
}

ReglaDeFallo::FilaDe ReglaDeFallo::DelPrimerError(const QString& Proceso) {
    return [Proceso](const ResultadoLote& r) { return FilaAuxErr{Proceso, r.NroError, r.Descripcion}; };
}

bool TransaccionLote::InformaFallo(const ReglaDeFallo& Regla) {
    const bool propio =
        std::find(Regla.Propios.begin(), Regla.Propios.end(), resultado_.NroError) != Regla.Propios.end();
    std::optional<FilaAuxErr> fila;
    if (Regla.Fila) fila = Regla.Fila(resultado_);
    InformaFallo(fila);
    if (!propio && Regla.Avisa) Regla.Avisa(resultado_);
    return propio;
}
