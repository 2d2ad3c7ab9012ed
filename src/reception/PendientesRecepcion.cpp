// The list of delivery notes pending for the business unit (or, while a stored reception is shown,
// the notes it received), its ticks and sorting; and the single delivery-note search: a note named
// by type, point of sale, number and letter is ticked in the list, or added to it when it may be
// received; otherwise the operator is told why and may see where the note stands.
#include "components/CartelEspaciado.h"
#include "db/Instancias.h"
#include "outside/ado/Recordset.h"
#include "outside/ado/Tipos.h"
#include "outside/maker/Utilidades.h"
#include "outside/operator/Operador.h"
#include "outside/platform/Textos.h"
#include "reception/DocumentoRecepcion.h"
#include "reception/SentenciasRecepcion.h"
#include "session/Formatos.h"
#include "session/ModGlobal.h"

namespace recepcion {

using controles::OrdenLista;
using Dovrant2::Utilidades;

namespace {

using textos::IgualesRecortados;

QString ValorDe(const ado::Recordset& rs, const char* campo) {
    return Utilidades::CampoATexto(rs(campo).Value());
}

}  // namespace

void DocumentoRecepcion::EncolumnarList() {
    Aviso aviso(*this);
    // Dates and amounts sort by their value.
    LvwOC.Encolumna({
        {"", 400, OrdenLista::OrdenTexto},
        {"TC", 500, OrdenLista::OrdenTexto},
        {"Número", 1400, OrdenLista::OrdenTexto},
        {"Fecha", 1100, OrdenLista::OrdenFecha},
        {"Cliente", 1300, OrdenLista::OrdenTexto},
        {"Motivo", 2000, OrdenLista::OrdenTexto},
        {"Concepto", 2100, OrdenLista::OrdenTexto},
        {"Importe", 1000, OrdenLista::OrdenNumero},
        {"Pedido Nro", 2000, OrdenLista::OrdenTexto},
    });
}

void DocumentoRecepcion::CargarPendientes(bool Grabado) {
    // A request while a load runs is dropped; the running load goes on.
    if (Estado.CargandoPendientes) return;
    Aviso aviso(*this);
    Estado.CargandoPendientes = true;
    const QString idActual = Estado.IdComprobanteActual;

    PasosConManejo paso(puerto_->Manejo());
    bool cancelado = false;
    CartelEspaciado cartel;
    // The board shows the next row to be read, and the operator may stop the load there.
    const auto muestra = [&](const ado::Recordset& rs) {
        if (!cartel.Toca()) return !paso.Salio();
        paso([&] {
            const QString siguiente = rs.EOF() ? QString() : ValorDe(rs, "IdComprobante");
            cancelado = puerto_->CartelMostrar(QStringLiteral("Cargando Información"),
                                               QStringLiteral("Espere Por Favor"), siguiente);
        });
        return !cancelado && !paso.Salio();
    };
    const auto fin = [&](const ado::Recordset& rs) {
        bool eof = true;
        paso([&] { eof = rs.EOF(); });
        return eof || paso.Salio();
    };

    paso([&] {
        Ctl.lblTab1 = QStringLiteral("   Pedidos Pendientes ");
        Ctl.lblTab2 = QStringLiteral("   Detalle de Comprobantes (Discriminado por Comprobante)");
        Ctl.lblTab3 = QStringLiteral("   Detalle de Comprobantes (Consolidado)");
    });
    paso([&] { EncolumnarList(); });
    QDate desde;
    paso([&] { desde = FechaDesde(Texto(QStringLiteral("FechaDesde"))); });
    AvisaAhora();
    paso([&] { puerto_->CartelInicio(QStringLiteral("Cargando Información"), true); });

    // The rows go into the list as they are read; the window follows the list itself, so nothing
    // else is announced until the load ends.
    ado::Recordset rs;
    if (!Grabado) {
        paso([&] { puerto_->DejaCorrerEventos(); });
        paso([&] {
            const QString deposito = Texto(QStringLiteral("IDDEPOSITOORIGEN"));
            QString sql = ConsultaPendientes(Estado.VistaPendientes, gUNegocio, desde,
                                             Ctl.chkFiltraDep ? &deposito : nullptr);
            gDB->AbrirRecordset(sql, rs);
        });
        while (!fin(rs)) {
            paso([&] {
                if (!EstaRecepcionado(ValorDe(rs, "tc"), ValorDe(rs, "IdComprobante")))
                    CargarList1(rs, false);
            });
            if (!paso([&] { rs.MoveNext(); })) break;
            puerto_->DejaCorrerEventos();
            if (!muestra(rs)) break;
            puerto_->DejaCorrerEventos();
        }
    } else {
        paso([&] {
            QString sql = ConsultaRemitosRecibidos(idActual);
            gDB->AbrirRecordset(sql, rs);
        });
        while (!fin(rs)) {
            ado::Recordset remito;
            paso([&] {
                QString sql = ConsultaRemito(ValorDe(rs, "IdComprobante_ORIGEN"));
                gDB->AbrirRecordset(sql, remito);
                if (!remito.EOF()) CargarList1(remito, false);
            });
            if (!paso([&] { rs.MoveNext(); })) break;
            puerto_->DejaCorrerEventos();
            const bool sigue = muestra(rs);
            puerto_->DejaCorrerEventos();
            paso([&] { gDB->CierraRecordset(remito); });
            if (!sigue) break;
        }
    }
    gDB->CierraRecordset(rs);
    // However the load ended, the board goes and a later load may start.
    puerto_->CartelCerrar();
    if (!cancelado && !paso.Salio()) paso([&] { DetalleOn(true); });
    Estado.CargandoPendientes = false;
    // The columns widen to what they show, as the detail grids do.
    emit ListaCargada();
}

void DocumentoRecepcion::CargarList1(const ado::Recordset& Rs, bool Directo) {
    const QString motivo =
        gDB->DatosTabla(QStringLiteral("V_TA_MOTIVOSTOCK"), ValorDe(Rs, "IdMotivoStock"),
                        QStringLiteral("DESCRIPCION"), QStringLiteral("IDMOTIVOSTOCK"),
                        ado::Variant(static_cast<int>(ado::adBSTR)), QString(), true, false)
            .ToText();
    controles::ModeloLista::Fila fila;
    fila.Textos = {
        QString(),
        ValorDe(Rs, "tc"),
        ValorDe(Rs, "IdComprobante"),
        ValorDe(Rs, "Fecha"),
        ValorDe(Rs, "Cuenta"),
        motivo,
        ValorDe(Rs, "COMENTARIOS"),
        FmtMoneda(ValorDe(Rs, "Importe"), ado::Variant(-1), false),
        ValorDe(Rs, "TcOrigen") + QStringLiteral(" ") + ValorDe(Rs, "ComprobanteOrigen"),
    };
    fila.Marcada = Directo || Ctl.chkTodos;
    LvwOC.Agrega(std::move(fila));
}

bool DocumentoRecepcion::EstaRecepcionado(const QString& Tc, const QString& Numero) {
    ado::Recordset rs;
    QString sql = ConsultaRecepcionado(Tc, Numero);
    gDB->AbrirRecordset(sql, rs);
    const bool recibido = !rs.EOF();
    gDB->CierraRecordset(rs);
    return recibido;
}

bool DocumentoRecepcion::Marcada(int Fila) const {
    return LvwOC.ConCasillas() && LvwOC.At(Fila).Marcada;
}

void DocumentoRecepcion::cmdCargar_Click() {
    // While the grids hold the list's notes, the list stays as it is; a load asked for while one
    // runs, or by a check made before this one, is that load.
    if (Ctl.ListaBloqueada || Estado.Visualizando || Estado.CargandoPendientes || porConfirmar_.Comprobando())
        return;
    // The list is of the deposit and the date the header names, or of none: what it reads, typed
    // and not accepted, is checked first (however the load was asked for), and a refusal, told and
    // given the focus, loads nothing.
    std::vector<int16_t> lee;
    if (Ctl.chkFiltraDep) lee.push_back(Indice(QStringLiteral("IdDepositoOrigen")));
    lee.push_back(Indice(QStringLiteral("FECHADESDE")));
    const bool validos = porConfirmar_.AntesDeCargar(lee, [this](int16_t i) {
        Estado.HuboError = false;
        AvisaAhora();
        puerto_->CompruebaCampo(i);
        return !Estado.HuboError;
    });
    if (validos) CargarPendientes(false);
}

void DocumentoRecepcion::chkFiltraDep_Click(bool Marcado) {
    Ctl.chkFiltraDep = Marcado;
    cmdCargar_Click();
}

void DocumentoRecepcion::RecargarLista() {
    cmdCargar_Click();
}

void DocumentoRecepcion::chkTodos_Click(bool Marcado) {
    Aviso aviso(*this);
    Ctl.chkTodos = Marcado;
    for (int i = 0; i < LvwOC.Filas(); ++i) LvwOC.PoneMarca(i, Marcado);
}

void DocumentoRecepcion::LvwOC_ColumnClick(int Columna) {
    LvwOC.Ordena(Columna, LvwOC.SentidoOrden() == OrdenLista::lvwAscending && LvwOC.Ordenada()
                              ? OrdenLista::lvwDescending
                              : OrdenLista::lvwAscending);
}

// ---- the search

void DocumentoRecepcion::CmdBuscar_Click() {
    // While the grids hold the list's notes, the list stays as it is.
    if (Ctl.ListaBloqueada || Estado.Visualizando) return;
    Aviso aviso(*this);
    PasosConManejo paso(IgnoraErrores);
    QString tipo;
    QString numero;
    paso([&] {
        tipo = Texto(QStringLiteral("BTC"));
        numero = FormatoNumero(Texto(QStringLiteral("BSUCURSAL")), 4) +
                 FormatoNumero(Texto(QStringLiteral("BNUMERO")), 8) + Texto(QStringLiteral("BLETRA"));
    });

    bool enLaLista = false;
    paso([&] {
        for (int i = 0; i < LvwOC.Filas(); ++i) {
            const std::vector<QString>& t = LvwOC.At(i).Textos;
            if (IgualesRecortados(t.at(1), tipo) && IgualesRecortados(t.at(2), numero)) {
                LvwOC.PoneMarca(i, true);
                enLaLista = true;
            }
        }
    });

    QString mensaje;
    bool agregado = false;
    if (!enLaLista) {
        paso([&] {
            ado::Recordset rs;
            QString sql = ConsultaBusqueda(Estado.VistaPendientes, tipo, numero);
            gDB->AbrirRecordset(sql, rs);
            if (rs.EOF()) {
                mensaje = QStringLiteral("El comprobante inexistente o ya fue recepcionado!");
            } else if (!IgualesRecortados(gUNegocio, ValorDe(rs, "Unegocio_Destino"))) {
                mensaje = QStringLiteral("El comprobante buscado pertenece a otra unidad de negocio. ");
            } else if (EstaRecepcionado(ValorDe(rs, "tc"), ValorDe(rs, "IdComprobante"))) {
                mensaje = QStringLiteral("El comprobante ya fue recepcionado");
            } else if (IgualesRecortados(ValorDe(rs, "Unegocio_Destino"), ValorDe(rs, "UNegocio"))) {
                mensaje = QStringLiteral("No es un remito de transferencia!");
            } else {
                CargarList1(rs, true);
                agregado = true;
            }
            gDB->CierraRecordset(rs);
        });
    }
    // A note the search brings widens the columns as a load does.
    if (agregado) emit ListaCargada();
    if (!mensaje.isEmpty()) {
        const int respuesta =
            MsgBox(mensaje + QStringLiteral("\r\n¿Desea ver un detalle del estado del comprobante?"),
                   operador::vbYesNo | operador::vbQuestion, QStringLiteral("Atención"));
        if (respuesta == operador::vbYes) paso([&] { cmdVer_Click(); });
    }
    paso([&] { EnfocaCampo(QStringLiteral("BNUMERO")); });
}

void DocumentoRecepcion::cmdVer_Click() {
    AvisaAhora();
    puerto_->MuestraEstadoRemito(Texto(QStringLiteral("BTC")),
                                 FormatoNumero(Texto(QStringLiteral("BSUCURSAL")), 4),
                                 FormatoNumero(Texto(QStringLiteral("BNUMERO")), 8),
                                 Texto(QStringLiteral("BLETRA")), Estado.VistaPendientes);
}

}  // namespace recepcion
