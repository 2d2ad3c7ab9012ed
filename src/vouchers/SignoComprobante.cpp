// What stock posting asks before it writes: the stock sign of a voucher type, the next automatic
// lot and whether a production order already has its SPNL movement.
#include "db/DB_Dll.h"
#include "db/Instancias.h"
#include "db/Literales.h"
#include "outside/ado/Recordset.h"
#include "outside/maker/Utilidades.h"
#include "outside/operator/Operador.h"
#include "outside/platform/Textos.h"
#include "vouchers/ClsCmnCptes.h"
#include "vouchers/ManejoErroresCptes.h"

#include <initializer_list>

using Dovrant2::Utilidades;

namespace {

// True when `tc` equals one of the listed types, ignoring letter case but not surrounding blanks,
// so " FC" matches nothing.
bool EnLista(const QString& tc, std::initializer_list<const char*> lista) {
    for (const char* t : lista)
        if (tc.compare(QLatin1String(t), Qt::CaseInsensitive) == 0) return true;
    return false;
}

// Compares the field's text, as `CampoATexto` renders it (Null included), with `texto` through
// `textos::Iguales`.
bool Es(const ado::Variant& valor, const char* texto) {
    return textos::Iguales(Utilidades::CampoATexto(valor), texto);
}

}  // namespace

// Looks up the type in V_TA_CPTE and gives +1 or -1. A type the table lacks gives 0, so callers
// can tell it apart from a real sign. With `LibroIVA` the order is: ND by `DebitoProveedor`, the
// invoice list, the table's Signo, the credit-note list, then Sistema with DebeHaber. Without it,
// the ES column comes first, then the fixed lists. A failed step returns whatever `signo` held at
// that point.
int16_t ClsCmnCptes::ObtieneSignoComprobante(const QString& tc, bool LibroIVA) {
    PasosConManejo paso = PasosConAviso(QStringLiteral("ObtieneSignoComprobante%"));
    int16_t signo = 0;
    ado::Recordset rs;
    if (!paso([&] {
            QString sql = "SELECT * FROM V_TA_CPTE  with(nolock)  WHERE CODIGO=" + literales::Codigo(tc);
            gDB->AbrirRecordset(sql, rs);
        }))
        return signo;
    bool existe = false;
    if (!paso([&] { existe = !rs.EOF(); })) return signo;
    // The operator is told here and the recordset closed before returning the 0 no valid path
    // yields.
    if (!existe) {
        operador::MsgBox(
            QStringLiteral("El Tipo de Comprobante informado no existe en la tabla de comprobantes"),
            operador::vbCritical, QStringLiteral("Aviso al operador!!!"));
        paso([&] { gDB->CierraRecordset(rs); });
        return 0;
    }
    // The lists compare the type as the caller wrote it, not trimmed.
    static const std::initializer_list<const char*> kFacturas = {"FCC", "NDC",  "LNDC", "FC",
                                                                 "TK",  "TKFC", "FP",   "FPC"};
    if (!paso([&] {
            if (LibroIVA) {
                const ado::Variant campoSigno = rs("Signo").Value();
                if (tc.compare(QLatin1String("ND"), Qt::CaseInsensitive) == 0)
                    signo = DebitoProveedor ? -1 : 1;
                else if (EnLista(tc, kFacturas))
                    signo = 1;
                else if (!campoSigno.IsNull())
                    signo = static_cast<int16_t>(campoSigno.ToInt64());
                else if (EnLista(tc, {"NC", "NCC", "LNCC", "NCP", "NCCP"}))
                    signo = -1;
                else
                    signo = (Es(rs("Sistema").Value(), "Ventas") && Es(rs("DebeHaber").Value(), "H")) ||
                                    (Es(rs("Sistema").Value(), "Compras") && Es(rs("DebeHaber").Value(), "D"))
                                ? -1
                                : 1;
            } else {
                // The table's own direction goes before the fixed lists.
                const ado::Variant es = rs("ES").Value();
                if (Es(es, "E"))
                    signo = 1;
                else if (Es(es, "S"))
                    signo = -1;
                else if (EnLista(tc, {"IR", "AJP", "FCC", "NDC", "LNDC", "FPC", "NC", "RMC"}))
                    signo = 1;
                else if (EnLista(tc, {"VS", "AJN", "FC", "ND", "FP", "NCC", "LNCC", "RM", "TR"}))
                    signo = -1;
            }
        }))
        return signo;
    if (!paso([&] { gDB->CierraRecordset(rs); })) return signo;
    // A type no rule matched, such as "XX" with a blank ES, counts as +1.
    return signo == 0 ? 1 : signo;
}

// Takes the greatest lot beginning with a blank, in the column's text order, adds one and trims. A
// maximum of "      41" gives "42".
QString ClsCmnCptes::ObtieneLoteAutomatico() {
    QString sql = QStringLiteral(
        "SELECT MAX(NroLote) AS Maximo From v_mv_stock WHERE (SUBSTRING(NroLote, 1, 1) = ' ') ");
    ado::Recordset rs;
    gDB->AbrirRecordset(sql, rs);
    // No row, or a Null maximum because no lot begins with a blank, starts the sequence at "1".
    if (rs.EOF() || rs("Maximo").Value().IsNull()) return QStringLiteral("1");
    const ado::Currency maximo = Utilidades::TextoAMoneda(Utilidades::CampoATexto(rs("Maximo").Value()));
    return (maximo + ado::Currency::FromEntero(1)).ToString().trimmed();
}

// True when some stock row of type spnl names this voucher type and id as its origin. Both values
// go through `SQLValue` quoting.
bool ClsCmnCptes::TieneSPNL(const QString& Tcp, const QString& IdCptep) {
    QString sql =
        "Select * from v_mv_stock where tc = 'spnl' and tc_origen = " + DB_Dll::SQLValue(Tcp, "'").ToText() +
        " and idcomprobante_origen = " + DB_Dll::SQLValue(IdCptep, "'").ToText();
    ado::Recordset rs;
    gDB->AbrirRecordset(sql, rs);
    // Read before the close, since the recordset is not used afterwards.
    const bool tiene = !rs.EOF();
    gDB->CierraRecordset(rs);
    return tiene;
}
