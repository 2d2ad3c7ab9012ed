#include "transfer/TransaccionTransferencia.h"

#include "db/Instancias.h"
#include "outside/ado/Tipos.h"
#include "outside/maker/Utilidades.h"
#include "session/TransaccionLote.h"

namespace transferencia {

ResultadoTransaccion CorreTransaccion(const QStringList& Sentencias, bool GrabaError) {
    TransaccionLote t;
    // A save's batch runs to megabytes: its room is taken once, and no statement is copied twice.
    qsizetype largo = t.Texto().size();
    for (const QString& s : Sentencias) largo += s.size() + 2;
    t.Texto().reserve(largo);
    for (const QString& s : Sentencias) {
        if (QStringView(s).trimmed().isEmpty()) continue;
        t.Texto() += s;
        t.Texto() += QLatin1String("\r\n");
    }
    ResultadoTransaccion r;
    r.Lote = t.Texto();
    if (t.Confirma()) return r;
    r.HayError = true;
    r.NroError = t.Resultado().NroError;
    r.Descripcion = t.Resultado().Descripcion;
    // The message is the caller's, after this.
    t.InformaFallo(ReglaDeFallo{GrabaError ? ReglaDeFallo::DelPrimerError() : nullptr, {}, nullptr});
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
