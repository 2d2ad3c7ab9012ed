#include "transfer/TransaccionTransferencia.h"

#include "db/Instancias.h"
#include "outside/ado/Tipos.h"
#include "outside/maker/Utilidades.h"
#include "session/TransaccionLote.h"

namespace transferencia {

ResultadoTransaccion CorreTransaccion(const QStringList& Sentencias, bool GrabaError) {
    TransaccionLote t;
    for (const QString& s : Sentencias)
        if (!s.trimmed().isEmpty()) t.Texto() += s + QStringLiteral("\r\n");
    ResultadoTransaccion r;
    r.Lote = t.Texto();
    if (t.Confirma()) return r;
    r.HayError = true;
    r.NroError = t.Resultado().NroError;
    r.Descripcion = t.Resultado().Descripcion;
    // The message is the caller's, after this.
    t.InformaFallo(GrabaError ? std::optional<FilaAuxErr>(FilaAuxErr{QString(), r.NroError, r.Descripcion})
                              : std::nullopt);
    return r;
}

QString PrimerValor(QString Sql) {
    ado::Recordset rs;
    gDB->AbrirRecordset(Sql, rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
    QString valor;
    if (rs.State() == ado::adStateOpen && !rs.BOF())
        valor = Dovrant2::Utilidades::CampoATexto(rs.Fields()[0L].Value());
    gDB->CierraRecordset(rs);
    return valor;
}

bool HayFilas(QString Sql) {
    ado::Recordset rs;
    gDB->AbrirRecordset(Sql, rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
    const bool hay = rs.State() == ado::adStateOpen && !rs.BOF();
    gDB->CierraRecordset(rs);
    return hay;
}

}  // namespace transferencia
