// What a voucher form asks around the voucher it shows: pick a voucher in the voucher picker, whether
// another voucher was made from this one and for how much, and the charges applied to an account.
#include "db/Instancias.h"
#include "db/Literales.h"
#include "outside/ado/Recordset.h"
#include "outside/maker/Utilidades.h"
#include "session/ManejoErrores.h"
#include "vouchers/ClsCmnCptes.h"
#include "vouchers/FormulariosCptes.h"
#include "vouchers/ManejoErroresCptes.h"

#include <memory>

using Dovrant2::Utilidades;

namespace {

using literales::Texto;

// The vouchers of V_MV_CPTE made from the voucher of this type and number.
QString DerivadosDe(const QString& tc, const QString& SucNroLetra) {
    return "SELECT * FROM V_MV_CPTE  with(nolock)  WHERE TCORIGEN = " + literales::Codigo(tc) +
           " AND COMPROBANTEORIGEN = " + Texto(SucNroLetra.trimmed());
}

}  // namespace

void ClsCmnCptes::ConsultaComprobante(const QString& tc, QString& Respuesta, const QString& Filtro,
                                      QString* IdComplemento, QString* Proveedor) {
    PasosConManejo paso = PasosConAviso(QStringLiteral("ConsultaComprobante"));
    // A fresh window at every call, released on the way out.
    std::unique_ptr<IFrmConsComprobantes> frm;
    if (!paso([&] { frm = formularios::NuevoConsComprobantes(); })) return;
    if (!paso([&] {
            frm->tc = tc;
            frm->Filtro = Filtro;
            frm->NroComprobante.clear();
        }))
        return;
    if (!paso([&] { frm->MuestraModal(); })) return;
    paso([&] {
        Respuesta = frm->NroComprobante;
        // Nothing chosen: nothing else of the caller's changes.
        if (Respuesta.isEmpty()) return;
        if (IdComplemento) *IdComplemento = frm->IdComplemento;
        if (Proveedor) *Proveedor = frm->Proveedor;
    });
}

bool ClsCmnCptes::EstaRelacionadoAOtroComprobante(const QString& tc, const QString& SucNroLetra,
                                                  const QString& Complemento, bool TenerEnCuentaAnulados) {
    QString sql = DerivadosDe(tc, SucNroLetra) + " AND COMPLEMENTOORIGEN = " + Texto(Complemento) + " ";
    if (!TenerEnCuentaAnulados) sql += QStringLiteral(" AND ANULADA = 0");
    ado::Recordset rs;
    gDB->AbrirRecordset(sql, rs);
    // A query the database refused leaves the recordset closed, and reading it raises to the caller.
    return !rs.EOF();
}

ado::Currency ClsCmnCptes::ObtieneImporteCptesAsociados(const QString& tc, const QString& SucNroLetra) {
    QString sql = DerivadosDe(tc, SucNroLetra) + QStringLiteral(" AND ANULADA = 0");
    ado::Recordset rs;
    gDB->AbrirRecordset(sql, rs);
    ado::Currency total;
    for (; !rs.EOF(); rs.MoveNext()) {
        // A voucher without an amount adds nothing.
        total += Utilidades::TextoAMoneda(Utilidades::CampoATexto(rs.Fields("Importe").Value()));
    }
    return total;
}

ado::Currency ClsCmnCptes::ImporteCargosReales(const QString& Cuenta) {
    PasosConManejo paso = PasosConAviso(QStringLiteral("ImporteCargosReales@"));
    QString sql;
    ado::Recordset rs;
    ado::Currency importe;
    if (!paso([&] {
            sql = "SELECT SUM (SALDO) AS IMPORTE FROM V_MV_CargosAplicados WHERE CUENTA = " +
                  Texto(Cuenta.trimmed());
            gDB->AbrirRecordset(sql, rs);
        }))
        return ado::Currency();
    // A sum over no charges is Null, which reads as 0.
    if (!paso([&] {
            importe = Utilidades::TextoAMoneda(Utilidades::CampoATexto(rs.Fields("Importe").Value()));
        }))
        return ado::Currency();
    return importe;
}

void ClsCmnCptes::ControlDeCargosReales(IFrmCtrlCargosReales& FrmCtrlCargosReales, const QString& Cliente,
                                        const QString& Matricula) {
    FrmCtrlCargosReales.Cliente = Cliente;
    FrmCtrlCargosReales.Matricula = Matricula;
    FrmCtrlCargosReales.Show(1);
}
