// Field checks and the field lookup of the reception window.
#include "db/Instancias.h"
#include "outside/ado/Recordset.h"
#include "outside/controls/ListView.h"
#include "outside/operator/Operador.h"
#include "outside/platform/Plataforma.h"
#include "reception/Frm_Mv_Ingresorio.h"
#include "reception/GrabacionIngresorio.h"
#include "reception/SentenciasRecepcion.h"

#include <QCheckBox>

namespace recepcion {

namespace {

bool RecepcionGuardada(const QString& Id) {
    ado::Recordset rs;
    QString sql = recepcion::ConsultaRecepcion(Id);
    gDB->AbrirRecordset(sql, rs);
    const bool hay = !rs.EOF();
    gDB->CierraRecordset(rs);
    return hay;
}

}  // namespace

controles::TextBox& GrabacionIngresorio::Caja(const char* campo) {
    for (auto [i, caja] : f_.TxtFields.Elementos())
        if (caja->DataField().compare(QLatin1String(campo), Qt::CaseInsensitive) == 0) return *caja;
    return f_.TxtFields(-1);
}

// PROVISIONAL: accepts every value and does only what the loading half relies on (a stored
// reception typed in its number fields is shown, the search fields take a scanned number, a
// deposit or an account reloads the list).
void GrabacionIngresorio::CampoValida(controles::TextBox& Texto) {
    EstadoIngresorio& e = f_.Estado;
    e.HuboError = false;
    const QString campo = Texto.DataField().trimmed().toUpper();
    const QString valor = Texto.Text().trimmed();
    if (campo == "BTC" || campo == "BSUCURSAL" || campo == "BNUMERO" || campo == "BLETRA") {
        // A scanned voucher number: type, point of sale, number and letter at once.
        if (valor.size() != 15) return;
        Caja("BTC").SetText(valor.mid(0, 2));
        Caja("BSUCURSAL").SetText(valor.mid(2, 4));
        Caja("BNUMERO").SetText(valor.mid(6, 8));
        Caja("BLETRA").SetText(valor.mid(14, 1));
        f_.CmdBuscar_Click();
    } else if (campo == "CUENTA") {
        if (valor.isEmpty()) return;
        Caja("FECHA").SetText(plataforma::Hoy().toString(QStringLiteral("dd/MM/yyyy")));
        f_.cmdCargar_Click();
    } else if (campo == "IDDEPOSITOORIGEN") {
        if (!valor.isEmpty() && f_.chkFiltraDep->isChecked() && !e.Grabando) f_.cmdCargar_Click();
    } else if (campo == "SUCURSAL" || campo == "NUMERO" || campo == "LETRA") {
        e.IdComprobanteActual = Caja("SUCURSAL").Text() + Caja("NUMERO").Text() + Caja("LETRA").Text();
        if (e.Grabando || !RecepcionGuardada(e.IdComprobanteActual)) return;
        const int r = operador::MsgBox(
            QStringLiteral("El Comprobante ya existe.\r\n¿Desea cargar los datos para su visualización?"),
            operador::vbYesNo | operador::vbQuestion, QStringLiteral("ATENCIÓN"));
        if (r == operador::vbYes)
            f_.CargarEncabezadoGrabado();
        else
            e.HuboError = true;
    }
}

// PROVISIONAL: no lookup yet.
void GrabacionIngresorio::cmdConsultar() {}

}  // namespace recepcion
