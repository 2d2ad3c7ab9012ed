#include "transfer/TransaccionTransferencia.h"

#include "db/Instancias.h"
#include "outside/ado/Tipos.h"
#include "outside/maker/Utilidades.h"
#include "session/Lote.h"

namespace transferencia {

ResultadoTransaccion CorreTransaccion(const QStringList& Sentencias, bool GrabaError) {
    ResultadoTransaccion r;
    r.Lote = QStringLiteral("BEGIN TRANSACTION \r\n\r\n");
    for (const QString& s : Sentencias)
        if (!s.trimmed().isEmpty()) r.Lote += s + QStringLiteral("\r\n");
    const ResultadoLote resultado = CorreLoteEnTransaccion(r.Lote);
    r.HayError = resultado.HayError;
    r.NroError = resultado.NroError;
    r.Descripcion = resultado.Descripcion;
    if (r.HayError && GrabaError) {
        QString proceso;
        GrabaAuxErr(r.Lote, proceso, r.NroError, r.Descripcion);
    }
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
