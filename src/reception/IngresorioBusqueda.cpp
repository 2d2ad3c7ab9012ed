// The single delivery-note search: a note named by type, point of sale, number and letter is
// ticked in the list, or added to it when it may be received; otherwise the operator is told why
// and may see where the note stands.
#include "db/Instancias.h"
#include "dialogs/FrmRMView.h"
#include "outside/ado/Recordset.h"
#include "outside/controls/ListView.h"
#include "outside/maker/Utilidades.h"
#include "outside/operator/Operador.h"
#include "outside/platform/Textos.h"
#include "reception/Frm_Mv_Ingresorio.h"
#include "reception/SentenciasRecepcion.h"
#include "session/ModGlobal.h"

using Dovrant2::Utilidades;

namespace {

using textos::IgualesRecortados;

QString Texto(const ado::Recordset& rs, const char* campo) {
    return Utilidades::CampoATexto(rs(campo).Value());
}

}  // namespace

void Frm_Mv_Ingresorio::CmdBuscar_Click() {
    // While the grids hold the list's notes, the list stays as it is.
    if (listaBloqueada_ || Estado.Visualizando) return;
    PasosConManejo paso(IgnoraErrores);
    QString tipo;
    QString numero;
    paso([&] {
        tipo = Campo(QStringLiteral("BTC")).Text();
        numero = recepcion::FormatoNumero(Campo(QStringLiteral("BSUCURSAL")).Text(), 4) +
                 recepcion::FormatoNumero(Campo(QStringLiteral("BNUMERO")).Text(), 8) +
                 Campo(QStringLiteral("BLETRA")).Text();
    });

    bool enLaLista = false;
    paso([&] {
        const long filas = LvwOC->ListItemsCount();
        for (long i = 1; i <= filas; ++i) {
            controles::ListItem fila = LvwOC->ListItems(i);
            if (IgualesRecortados(fila.SubItems(1), tipo) && IgualesRecortados(fila.SubItems(2), numero)) {
                fila.SetChecked(true);
                enLaLista = true;
            }
        }
    });

    QString mensaje;
    if (!enLaLista) {
        paso([&] {
            ado::Recordset rs;
            QString sql = recepcion::ConsultaBusqueda(Estado.VistaPendientes, tipo, numero);
            gDB->AbrirRecordset(sql, rs);
            if (rs.EOF()) {
                mensaje = QStringLiteral("El comprobante inexistente o ya fue recepcionado!");
            } else if (!IgualesRecortados(gUNegocio, Texto(rs, "Unegocio_Destino"))) {
                mensaje = QStringLiteral("El comprobante buscado pertenece a otra unidad de negocio. ");
            } else if (EstaRecepcionado(Texto(rs, "tc"), Texto(rs, "IdComprobante"))) {
                mensaje = QStringLiteral("El comprobante ya fue recepcionado");
            } else if (IgualesRecortados(Texto(rs, "Unegocio_Destino"), Texto(rs, "UNegocio"))) {
                mensaje = QStringLiteral("No es un remito de transferencia!");
            } else {
                CargarList1(rs, true);
            }
            gDB->CierraRecordset(rs);
        });
    }
    if (!mensaje.isEmpty()) {
        const int respuesta = operador::MsgBox(
            mensaje + QStringLiteral("\r\n¿Desea ver un detalle del estado del comprobante?"),
            operador::vbYesNo | operador::vbQuestion, QStringLiteral("Atención"));
        if (respuesta == operador::vbYes) paso([&] { cmdVer_Click(); });
    }
    paso([&] { Campo(QStringLiteral("BNUMERO")).setFocus(); });
}

void Frm_Mv_Ingresorio::cmdVer_Click() {
    // A fresh view each time, released when the operator closes it.
    FrmRMView vista;
    vista.tc = Campo(QStringLiteral("BTC")).Text();
    vista.suc = recepcion::FormatoNumero(Campo(QStringLiteral("BSUCURSAL")).Text(), 4);
    vista.Nro = recepcion::FormatoNumero(Campo(QStringLiteral("BNUMERO")).Text(), 8);
    vista.Ltr = Campo(QStringLiteral("BLETRA")).Text();
    vista.VistaPendientes = Estado.VistaPendientes;
    operador::EjecutaModal(vista);
}
