// The key of a new internal stock voucher (the components' "PE"): the number the books propose,
// moved past the vouchers of that type already in stock.
#include "db/DB_Dll.h"
#include "db/Instancias.h"
#include "db/Literales.h"
#include "outside/ado/Recordset.h"
#include "outside/maker/Utilidades.h"
#include "session/ModGlobal.h"
#include "vouchers/ManejoErroresCptes.h"
#include "vouchers/Stock.h"
#include "vouchers/ast.h"

using Dovrant2::Utilidades;

QString AsignarNumeroComprobante(const QString& TC, QString& Sucursal, QString& Letra, int16_t* Talonario) {
    PasosConManejo paso = PasosConAviso(QStringLiteral("AsignarNumeroComprobante"));
    QString numero;
    bool modifica = false;
    if (!paso([&] {
            Obtener_Nro_Comprobante(TC, Sucursal, numero, Letra, modifica, true, QString(), gUNegocio,
                                    Talonario);
        }))
        return QString();
    // The stock rows hold the type right-aligned, as every voucher type is stored.
    const QString tipo = literales::Codigo(TC);
    ado::Recordset rs;
    bool usado = false;
    if (!paso([&] {
            QString sql = "SELECT TC,IDCOMPROBANTE From V_MV_STOCK  with(nolock) WHERE TC = " + tipo +
                          " AND IDCOMPROBANTE = " + DB_Dll::SQLValue(Sucursal + numero + Letra, "'").ToText();
            gDB->AbrirRecordset(sql, rs);
            usado = !rs.EOF();
        }))
        return QString();
    if (usado && !paso([&] {
            QString sql =
                "SELECT MAX(IDCOMPROBANTE) AS ULTIMO From V_MV_STOCK  with(nolock) WHERE TC = " + tipo +
                " AND SUBSTRING(IDCOMPROBANTE, 1, 4)= " + DB_Dll::SQLValue(Sucursal, "'").ToText() +
                " AND SUBSTRING(IDCOMPROBANTE, 13, 1)= " + DB_Dll::SQLValue(Letra, "'").ToText();
            gDB->AbrirRecordset(sql, rs);
            const QString ultimo = rs.EOF() ? QString() : Utilidades::CampoATexto(rs("ULTIMO").Value());
            numero =
                ultimo.isEmpty()
                    ? QStringLiteral("00000001")
                    : QStringLiteral("%1").arg(
                          static_cast<qlonglong>(Utilidades::TextoAMoneda(ultimo.mid(4, 8)).ToDouble()) + 1,
                          8, 10, QLatin1Char('0'));
        }))
        return QString();
    if (!paso([&] { gDB->CierraRecordset(rs); })) return QString();
    return Sucursal + numero + Letra;
}
