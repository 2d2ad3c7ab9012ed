// The purchase orders with stock still tied to them in the origin deposit (or the orders a stored
// transfer moved), their ticks, sorting and the view of one order's trips.
#include "db/Instancias.h"
#include "outside/ado/Tipos.h"
#include "outside/maker/Utilidades.h"
#include "outside/operator/Operador.h"
#include "session/Formatos.h"
#include "transfer/DocumentoTransferencia.h"
#include "transfer/SentenciasTransferencia.h"

namespace transferencia {

using Dovrant2::Utilidades;

namespace {

// Reads the named field of the recordset's current row and turns it into text with CampoATexto.
QString Valor(const ado::Recordset& rs, const char* campo) {
    return Utilidades::CampoATexto(rs(QString::fromLatin1(campo)).Value());
}

// The key type that the table lookups below are given: a variant carrying the adBSTR type code.
ado::Variant TipoTexto() {
    return ado::Variant(static_cast<int>(ado::adBSTR));
}

}  // namespace

// The first, unnamed column is the tick. Column 2, "Número", holds the order id that Busca(2, ...)
// and LvwOC_ItemCheck read back.
void DocumentoTransferencia::EncolumnarList() {
    using controles::OrdenLista;
    // Dates and amounts sort by their value, as the reception's list does.
    LvwOC.Encolumna({
        {"", 400, OrdenLista::OrdenTexto},
        {"TC", 500, OrdenLista::OrdenTexto},
        {"Número", 1400, OrdenLista::OrdenTexto},
        {"Fecha", 1100, OrdenLista::OrdenFecha},
        {"Vencimiento", 1100, OrdenLista::OrdenFecha},
        {"Proveedor", 1300, OrdenLista::OrdenTexto},
        {"Motivo", 2000, OrdenLista::OrdenTexto},
        {"Concepto", 3000, OrdenLista::OrdenTexto},
        {"Importe", 1000, OrdenLista::OrdenNumero},
    });
}

// Grabado picks the orders of the stored transfer instead of the pending stock. An empty IdOC
// loads every pending order, while a typed one adds that order to the list. The columns are laid
// out again only for a full load or an empty list.
void DocumentoTransferencia::CargarPendientes(bool Grabado, const QString& IdOC) {
    // A request while a load runs is dropped; the running load goes on.
    if (Estado.CargaEnCurso()) return;
    // Raised before any step runs, so a click handled while DejaCorrerEventos lets events run
    // during the load finds a load in progress and is dropped.
    Estado.CargandoPendientes = true;
    Aviso aviso(*this);
    // However the load ends, the board goes and a later load may start.
    struct Fin {
        DocumentoTransferencia& d;
        ~Fin() {
            d.puerto_.CartelCerrar();
            d.Estado.CargandoPendientes = false;
        }
    } fin{*this};

    PasosConManejo paso(puerto_.Manejo());
    paso([&] {
        Ctl.lblTab1 =
            "   Ordenes de Compra Pendientes del Depósito: " + Texto(QStringLiteral("IdDepositoOrigen")) +
            " - " + Ctl.LblDescDeposito;
        Ctl.lblTab2 = QStringLiteral("   Detalle de Ordenes de Compra (Discriminado por Orden de Compra)");
        Ctl.lblTab3 = QStringLiteral("   Detalle de Ordenes de Compra (Consolidado)");
    });
    paso([&] {
        if (IdOC.isEmpty() || LvwOC.Filas() == 0) EncolumnarList();
    });
    // A failed label or column step ends the load; Fin still closes the board and lowers the flag.
    if (paso.Salio()) return;
    // Without an origin, a typed order is told why; a full load just turns the detail off quietly.
    if (Texto(QStringLiteral("IdDepositoOrigen")).isEmpty()) {
        if (!IdOC.isEmpty())
            paso([&] {
                MsgBox(QStringLiteral("Debe informar Depósito Origen - Destino"), operador::vbInformation,
                       QStringLiteral("Aviso al Usuario"));
            });
        paso([&] { DetalleOn(false); });
        return;
    }
    if (!Grabado)
        CargaPendientesDeStock(IdOC, paso);
    else
        CargaOrdenesGrabadas(paso);
    // A load the operator stopped with the board's Cancel ends here too; one the error dialog
    // left ends where it failed.
    if (paso.Salio()) return;
    // Closed before the detail is switched on; Fin closing it again at the end is harmless to the
    // flow here.
    puerto_.CartelCerrar();
    paso([&] { DetalleOn(true); });
}

// Walks the pending query row by row. For each row it reads the order's header, adds the order and
// marks it red when an open trip holds it. A non-blank Cuenta limits both the pending query and
// each header to that supplier. The board is started with true, and the result of its
// CartelMostrar is taken as the operator's Cancel.
void DocumentoTransferencia::CargaPendientesDeStock(const QString& IdOC, PasosConManejo& paso) {
    paso([&] { puerto_.CartelInicio(QStringLiteral("Cargando Datos"), true); });
    const QString cuenta = Texto(QStringLiteral("Cuenta"));
    const bool porProveedor = !cuenta.trimmed().isEmpty();
    const QString origen = Texto(QStringLiteral("IdDepositoOrigen"));
    ado::Recordset rs;
    bool vacia = true;
    paso([&] {
        QString sql =
            ConsultaPendientes(origen, porProveedor ? &cuenta : nullptr, IdOC.isEmpty() ? nullptr : &IdOC);
        gDB->AbrirRecordset(sql, rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
        // A query the data layer could not open was told by it: nothing more to say.
        vacia = rs.State() == ado::adStateClosed || rs.BOF();
    });
    // The walk stops at a closed or exhausted recordset, or as soon as any step has failed; the
    // EOF read is a step of its own.
    const auto fin = [&] {
        bool eof = true;
        paso([&] { eof = rs.State() == ado::adStateClosed || rs.EOF(); });
        return eof || paso.Salio();
    };
    while (!fin()) {
        // Lets the board repaint and its Cancel be pressed between orders.
        DejaCorrerEventos();
        bool cancelado = false;
        paso([&] {
            cancelado =
                puerto_.CartelMostrar(QStringLiteral("Cargando Datos"), QStringLiteral("Espere Por Favor"),
                                      Valor(rs, "IDCOMPROBANTE_ORIGEN"));
        });
        if (cancelado) {
            // The rows listed so far stay.
            puerto_.CartelCerrar();
            break;
        }
        ado::Recordset cabecera;
        paso([&] {
            const QString id = Valor(rs, "IDCOMPROBANTE_ORIGEN");
            QString sql = ConsultaCabeceraOrden(Valor(rs, "TC_ORIGEN"), id, porProveedor ? &cuenta : nullptr);
            gDB->AbrirRecordset(sql, cabecera, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1,
                                true);
        });
        paso([&] {
            // A header that comes back empty adds no row, for example an order of another supplier
            // when the list is filtered by Cuenta.
            if (cabecera.State() == ado::adStateClosed || cabecera.BOF()) return;
            const QString id = Valor(cabecera, "IDCOMPROBANTE");
            if (!IdOC.isEmpty()) {
                // Once an order is typed, the origin deposit is locked, so later additions come
                // from the same origin.
                C(QStringLiteral("IdDepositoOrigen")).Habilitado = false;
                // A typed order already listed is not listed twice (its lines would load twice).
                if (LvwOC.Busca(2, id) >= 0) return;
            }
            const int fila = AgregaOrden(cabecera);
            QString viaje;
            // False means an open trip holds the order: the row turns red and unticked, and
            // LvwOC_ItemCheck refuses to tick it later.
            if (!ObtenerViajeAbierto(id, viaje)) {
                LvwOC.PoneRoja(fila, true);
                LvwOC.PoneMarca(fila, false);
            }
        });
        if (!paso([&] { rs.MoveNext(); })) break;
        DejaCorrerEventos();
        gDB->CierraRecordset(cabecera);
    }
    if (paso.Salio()) return;
    // Asked only for a typed order the query did not return. Yes runs cmdVer_Click, which checks
    // that the order exists and shows its trips.
    if (vacia && !IdOC.isEmpty()) {
        puerto_.CartelCerrar();
        const int respuesta =
            MsgBox(QStringLiteral("La OC ingresada no se encontró!!!\r\n¿Desea ver las posibles causas?"),
                   operador::vbQuestion | operador::vbYesNo, QStringLiteral("Atención"));
        if (respuesta == operador::vbYes) paso([&] { cmdVer_Click(); });
    }
    gDB->CierraRecordset(rs);
}

// Lists the orders the stored transfer moved. Headers are read as "OC" with no supplier filter,
// and the board is started with false, so its result is not read.
void DocumentoTransferencia::CargaOrdenesGrabadas(PasosConManejo& paso) {
    paso([&] { puerto_.CartelInicio(QStringLiteral("Cargando Datos"), false); });
    ado::Recordset rs;
    paso([&] {
        QString sql = ConsultaOrdenesDeTransferencia(Estado.IdComprobanteActual);
        gDB->AbrirRecordset(sql, rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
    });
    while (!paso.Salio() && rs.State() != ado::adStateClosed && !rs.EOF()) {
        DejaCorrerEventos();
        ado::Recordset cabecera;
        paso([&] {
            puerto_.CartelMostrar(QStringLiteral("Cargando Datos"), QStringLiteral("Espere Por Favor"),
                                  Valor(rs, "IDCOMPROBANTE_ORIGEN"));
            QString sql =
                ConsultaCabeceraOrden(QStringLiteral("OC"), Valor(rs, "IDCOMPROBANTE_ORIGEN"), nullptr);
            gDB->AbrirRecordset(sql, cabecera, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1,
                                true);
            // An order the transfer moved in several rows is listed once.
            if (!cabecera.BOF() && LvwOC.Busca(2, Valor(cabecera, "IDCOMPROBANTE")) < 0)
                AgregaOrden(cabecera);
        });
        if (!paso([&] { rs.MoveNext(); })) break;
        DejaCorrerEventos();
        gDB->CierraRecordset(cabecera);
    }
    gDB->CierraRecordset(rs);
}

// The motive's description is looked up in V_TA_MOTIVOCPRA by the header's idmotivocpravta. The
// nine texts follow the column order of EncolumnarList, the first one blank for the tick. Returns
// the index Agrega gives the new row.
int DocumentoTransferencia::AgregaOrden(const ado::Recordset& Cabecera) {
    const QString motivo =
        gDB->DatosTabla(QStringLiteral("V_TA_MOTIVOCPRA"), Valor(Cabecera, "idmotivocpravta"),
                        QStringLiteral("DESCRIPCION"), QStringLiteral("IDMOTIVOCPRA"), TipoTexto(), QString(),
                        true, false)
            .ToText();
    ListaOrdenes::Fila f;
    f.Textos = {QString(),
                Valor(Cabecera, "TC"),
                Valor(Cabecera, "IDCOMPROBANTE"),
                Valor(Cabecera, "Fecha"),
                Valor(Cabecera, "Vencimiento"),
                Valor(Cabecera, "CUENTA"),
                motivo,
                Valor(Cabecera, "COMENTARIOS"),
                FmtMoneda(Valor(Cabecera, "Importe"), ado::Variant(-1), false)};
    // A new row follows the "all" box: ticked while it is on.
    f.Marcada = Ctl.chkTodos != 0;
    return LvwOC.Agrega(std::move(f));
}

// Follows a chain of records. The order's last entry into the origin gives its transfer, that
// transfer's MV_APLICACION link gives the trip, and the trip is checked against
// CondicionViajeAbierto. Any missing link (no entry, a blank transfer, no link) returns true,
// meaning no open trip holds the order. Viaje is filled once the link is found, even when the trip
// turns out not to be open.
bool DocumentoTransferencia::ObtenerViajeAbierto(const QString& IdOC, QString& Viaje) {
    ado::Recordset rs;
    QString sql = ConsultaUltimaEntradaDeOrden(IdOC, Texto(QStringLiteral("IdDepositoOrigen")));
    gDB->AbrirRecordset(sql, rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
    if (rs.BOF()) return true;
    const QString transferencia = Valor(rs, "IDCOMPROBANTE").trimmed();
    gDB->CierraRecordset(rs);
    if (transferencia.isEmpty()) return true;
    ado::Recordset enlace;
    if (!gDB->ExisteEnTablaST(QStringLiteral("MV_APLICACION"), QStringLiteral("TR"), QStringLiteral("TC"),
                              &enlace, TipoTexto(), CondicionViajeDeTransferencia(transferencia), false))
        return true;
    Viaje = Valor(enlace, "IDCOMPROBANTE_ORIGEN");
    gDB->CierraRecordset(enlace);
    return !gDB->ExisteEnTablaST(QStringLiteral("MV_VIAJES"), Viaje, QStringLiteral("IDCOMPROBANTE"), nullptr,
                                 TipoTexto(), CondicionViajeAbierto(Viaje), false);
}

// Only a red row that has just been ticked is undone. The trip is looked up again just to name it
// in the message.
void DocumentoTransferencia::LvwOC_ItemCheck(int Fila) {
    Aviso aviso(*this);
    if (Fila < 0 || Fila >= LvwOC.Filas()) return;
    const ListaOrdenes::Fila& f = LvwOC.At(Fila);
    if (!f.Roja || !f.Marcada) return;
    const QString orden = f.Textos.at(2);
    QString viaje;
    ObtenerViajeAbierto(orden, viaje);
    LvwOC.PoneMarca(Fila, false);
    MsgBox("La OC " + orden + " pertenece al viaje " + viaje +
               ".\r\nPara hacer uso de ella debe seleccionar dicho viaje.",
           operador::vbInformation, QStringLiteral("KT - Aviso al Usuario"));
}

// The current direction alone decides, not which column was sorted before. A list already sorted
// ascending is sorted descending; any other state sorts ascending.
void DocumentoTransferencia::LvwOC_ColumnClick(int Columna) {
    using controles::OrdenLista;
    LvwOC.Ordena(Columna, LvwOC.SentidoOrden() == OrdenLista::lvwAscending && LvwOC.Ordenada()
                              ? OrdenLista::lvwDescending
                              : OrdenLista::lvwAscending);
}

// A Valor of 1 ticks every order and any other value unticks them, after the operator confirms.
// Red rows are never touched, so they stay unticked.
void DocumentoTransferencia::chkTodos_Click(int Valor) {
    Aviso aviso(*this);
    Ctl.chkTodos = Valor;
    // The box put back by this handler raises it again: that call does nothing.
    if (LvwOC.Filas() == 0 || chkTodosPropio_) return;
    const bool marca = Valor == 1;
    const int respuesta =
        MsgBox((marca ? QStringLiteral("Esta Acción Marcará todas las Ordenes de Compra.")
                      : QStringLiteral("Esta Acción Desmarcará todas las Ordenes de Compra.")) +
                   QStringLiteral("\r\n¿Confirma?"),
               operador::vbQuestion | operador::vbYesNo, QStringLiteral("ATENCIÓN"));
    if (respuesta != operador::vbYes) {
        // Puts the box back to its previous value. The guard makes that nested call store the
        // value and return without asking again.
        chkTodosPropio_ = true;
        chkTodos_Click(marca ? 0 : 1);
        chkTodosPropio_ = false;
        return;
    }
    for (int i = 0; i < LvwOC.Filas(); ++i)
        if (!LvwOC.At(i).Roja) LvwOC.PoneMarca(i, marca);
}

// True when the load may go ahead. Each named field is checked through the port in turn; a check
// fails when it sets HuboError.
bool DocumentoTransferencia::CabeceraDeLaLista() {
    // A load asked for while one runs, or by a check made before this one, is that load.
    if (Estado.CargaEnCurso() || porConfirmar_.Comprobando()) return false;
    // The list is of the origin and the supplier the header names, or of none: what it reads,
    // typed and not accepted, is checked first (however the load was asked for), and a refusal,
    // told and given the focus, loads nothing and locks no origin.
    return porConfirmar_.AntesDeCargar({campo::Cuenta, campo::IdDepositoOrigen}, [this](int16_t i) {
        // Cleared before each field, so an error left by an earlier check is not taken as this
        // field's refusal.
        Estado.HuboError = false;
        AvisaAhora();
        puerto_.CompruebaCampo(i);
        return !Estado.HuboError;
    });
}

// A full load of pending stock, only while the button is enabled and the header passes its checks.
void DocumentoTransferencia::cmdCargar_Click() {
    if (Ctl.cmdCargar.Habilitado && CabeceraDeLaLista()) CargarPendientes(false, QString());
}

// The order id is branch, number and letter, with the branch formatted to 4 places and the number
// to 8. Unlike cmdVer_Click, the texts are not trimmed first.
void DocumentoTransferencia::cmdAgregar_Click() {
    // The typed order is looked for in the origin and of the supplier the header names.
    if (!CabeceraDeLaLista()) return;
    CargarPendientes(false, FormatoNumero(Texto(QStringLiteral("SUC")), 4) +
                                FormatoNumero(Texto(QStringLiteral("NRO")), 8) +
                                Texto(QStringLiteral("LTR")));
}

// Looks up the typed order in C_MV_CPTE as an "OC". Only an order that exists goes on to the
// port's view of its trips.
void DocumentoTransferencia::cmdVer_Click() {
    Aviso aviso(*this);
    const QString sucursal = FormatoNumero(Texto(QStringLiteral("SUC")).trimmed(), 4);
    const QString numero = FormatoNumero(Texto(QStringLiteral("NRO")).trimmed(), 8);
    const QString letra = Texto(QStringLiteral("LTR")).trimmed();
    if (!gDB->ExisteEnTablaST(QStringLiteral("C_MV_CPTE"), QStringLiteral("OC"), QStringLiteral("TC"),
                              nullptr, TipoTexto(), CondicionOrden(sucursal + numero + letra), false)) {
        MsgBox(QStringLiteral("La Orden de Compra ingresada es inexistente"), operador::vbInformation,
               QStringLiteral("Aviso al usuario"));
        return;
    }
    AvisaAhora();
    puerto_.MuestraViajesOrden(sucursal, numero, letra);
}

// Stores the chosen text, then reloads the list under the same gates as the Load button.
void DocumentoTransferencia::cboSuc_Click(const QString& Texto) {
    Ctl.cboSucTexto = Texto;
    cmdCargar_Click();
}

// Stores the chosen letter, then reloads the list under the same gates as the Load button.
void DocumentoTransferencia::cboLetra_Click(const QString& Texto) {
    Ctl.cboLetraTexto = Texto;
    cmdCargar_Click();
}

// A reload is exactly a Load click, so it is skipped while the button is disabled or the header is
// refused.
void DocumentoTransferencia::RecargarLista() {
    cmdCargar_Click();
}

}  // namespace transferencia
