// The list of delivery notes pending for the business unit (or, while a stored reception is shown,
// the notes it received), and the controls around it.
#include "components/Dll_Display.h"
#include "components/Dll_Texto.h"
#include "db/Instancias.h"
#include "outside/ado/Recordset.h"
#include "outside/ado/Tipos.h"
#include "outside/controls/ListView.h"
#include "outside/maker/Utilidades.h"
#include "reception/Frm_Mv_Ingresorio.h"
#include "reception/ManejoIngresorio.h"
#include "reception/SentenciasRecepcion.h"
#include "session/Formatos.h"
#include "session/ModGlobal.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>

using Dovrant2::Utilidades;

namespace {

QString Texto(const ado::Recordset& rs, const char* campo) {
    return Utilidades::CampoATexto(rs(campo).Value());
}

void DejaCorrerMensajes() {
    QApplication::processEvents();
}

}  // namespace

void Frm_Mv_Ingresorio::EncolumnarList() {
    LvwOC->ColumnHeadersClear();
    LvwOC->ListItemsClear();
    const std::pair<const char*, long> columnas[] = {
        {"", 400},        {"TC", 500},        {"Número", 1400},  {"Fecha", 1100},      {"Cliente", 1300},
        {"Motivo", 2000}, {"Concepto", 2100}, {"Importe", 1000}, {"Pedido Nro", 2000},
    };
    for (const auto& [titulo, ancho] : columnas) LvwOC->ColumnHeadersAdd(QString::fromUtf8(titulo), ancho);
    // Dates and amounts sort by their value.
    LvwOC->SetOrdenColumna(3, controles::ListView::OrdenFecha);
    LvwOC->SetOrdenColumna(7, controles::ListView::OrdenNumero);
}

void Frm_Mv_Ingresorio::CargarPendientes(bool Grabado) {
    // A request while a load runs is dropped; the running load goes on.
    if (Estado.CargandoPendientes) return;
    Estado.CargandoPendientes = true;
    const QString idActual = Estado.IdComprobanteActual;

    PasosConManejo paso(recepcion::ManejoDeFormulario(std::nullopt));
    bool cancelado = false;
    CartelEspaciado cartel;
    // The board shows the next row to be read, and the operator may stop the load there.
    const auto muestra = [&](const ado::Recordset& rs) {
        if (!cartel.Toca()) return !paso.Salio();
        paso([&] {
            const QString siguiente = rs.EOF() ? QString() : Texto(rs, "IdComprobante");
            gDisplay->CartelMostrar(cancelado, ado::Variant(QStringLiteral("Cargando Información")),
                                    ado::Variant(QStringLiteral("Espere Por Favor")),
                                    ado::Variant(siguiente));
        });
        return !cancelado && !paso.Salio();
    };
    const auto fin = [&](const ado::Recordset& rs) {
        bool eof = true;
        paso([&] { eof = rs.EOF(); });
        return eof || paso.Salio();
    };

    paso([&] {
        lblTab1->setText(QStringLiteral("   Pedidos Pendientes "));
        lblTab2->setText(QStringLiteral("   Detalle de Comprobantes (Discriminado por Comprobante)"));
        lblTab3->setText(QStringLiteral("   Detalle de Comprobantes (Consolidado)"));
    });
    paso([&] { EncolumnarList(); });
    QDate desde;
    paso([&] { desde = recepcion::FechaDesde(Campo(QStringLiteral("FechaDesde")).Text()); });
    paso([&] { gDisplay->CartelInicio(QStringLiteral("Cargando Información"), 1); });

    ado::Recordset rs;
    if (!Grabado) {
        paso([] { DejaCorrerMensajes(); });
        paso([&] {
            const QString deposito = Campo(QStringLiteral("IDDEPOSITOORIGEN")).Text();
            QString sql = recepcion::ConsultaPendientes(Estado.VistaPendientes, gUNegocio, desde,
                                                        chkFiltraDep->isChecked() ? &deposito : nullptr);
            gDB->AbrirRecordset(sql, rs);
        });
        while (!fin(rs)) {
            paso([&] {
                if (!EstaRecepcionado(Texto(rs, "tc"), Texto(rs, "IdComprobante"))) CargarList1(rs, false);
            });
            if (!paso([&] { rs.MoveNext(); })) break;
            DejaCorrerMensajes();
            if (!muestra(rs)) break;
            DejaCorrerMensajes();
        }
    } else {
        paso([&] {
            QString sql = recepcion::ConsultaRemitosRecibidos(idActual);
            gDB->AbrirRecordset(sql, rs);
        });
        while (!fin(rs)) {
            ado::Recordset remito;
            paso([&] {
                QString sql = recepcion::ConsultaRemito(Texto(rs, "IdComprobante_ORIGEN"));
                gDB->AbrirRecordset(sql, remito);
                if (!remito.EOF()) CargarList1(remito, false);
            });
            if (!paso([&] { rs.MoveNext(); })) break;
            DejaCorrerMensajes();
            const bool sigue = muestra(rs);
            DejaCorrerMensajes();
            paso([&] { gDB->CierraRecordset(remito); });
            if (!sigue) break;
        }
    }
    gDB->CierraRecordset(rs);
    // However the load ended, the board goes and a later load may start.
    gDisplay->CartelCerrar();
    // The board was the active window: the operator goes on here.
    if (isVisible()) activateWindow();
    if (!cancelado && !paso.Salio()) paso([&] { DetalleOn(true); });
    // The columns widen to what they show, as the detail grids do.
    LvwOC->AnchosATextos();
    Estado.CargandoPendientes = false;
}

void Frm_Mv_Ingresorio::CargarList1(const ado::Recordset& Rs, bool Directo) {
    ItemPendiente = LvwOC->ListItemsAdd();
    const QString motivo =
        gDB->DatosTabla(QStringLiteral("V_TA_MOTIVOSTOCK"), Texto(Rs, "IdMotivoStock"),
                        QStringLiteral("DESCRIPCION"), QStringLiteral("IDMOTIVOSTOCK"),
                        ado::Variant(static_cast<int>(ado::adBSTR)), QString(), true, false)
            .ToText();
    const QString textos[] = {
        Texto(Rs, "tc"),
        Texto(Rs, "IdComprobante"),
        Texto(Rs, "Fecha"),
        Texto(Rs, "Cuenta"),
        motivo,
        Texto(Rs, "COMENTARIOS"),
        FmtMoneda(Texto(Rs, "Importe"), ado::Variant(-1), false),
        Texto(Rs, "TcOrigen") + QStringLiteral(" ") + Texto(Rs, "ComprobanteOrigen"),
    };
    for (int i = 0; i < 8; ++i) ItemPendiente.SetSubItems(i + 1, textos[i]);
    ItemPendiente.SetChecked(Directo || chkTodos->isChecked());
}

bool Frm_Mv_Ingresorio::EstaRecepcionado(const QString& Tc, const QString& Numero) {
    ado::Recordset rs;
    QString sql = recepcion::ConsultaRecepcionado(Tc, Numero);
    gDB->AbrirRecordset(sql, rs);
    const bool recibido = !rs.EOF();
    gDB->CierraRecordset(rs);
    return recibido;
}

void Frm_Mv_Ingresorio::cmdCargar_Click() {
    // While the grids hold the list's notes, the list stays as it is.
    if (listaBloqueada_ || Estado.Visualizando) return;
    CargarPendientes(false);
}

void Frm_Mv_Ingresorio::chkFiltraDep_Click() {
    cmdCargar_Click();
}

void Frm_Mv_Ingresorio::RecargarLista() {
    cmdCargar_Click();
}

void Frm_Mv_Ingresorio::chkTodos_Click() {
    if (LvwOC->ListItemsCount() == 0) return;
    const bool marca = chkTodos->isChecked();
    for (long i = 1; i <= LvwOC->ListItemsCount(); ++i) LvwOC->ListItems(i).SetChecked(marca);
}

void Frm_Mv_Ingresorio::LvwOC_ColumnClick(int Columna) {
    LvwOC->SetSorted(true);
    LvwOC->SetSortOrder(LvwOC->SortOrder() == controles::ListView::lvwAscending
                            ? controles::ListView::lvwDescending
                            : controles::ListView::lvwAscending);
    LvwOC->SetSortKey(Columna);
}
