// The voucher/trip combo's choice (continuing an open trip) and the view of a stored transfer with
// its trip.
#include "db/Instancias.h"
#include "outside/ado/Tipos.h"
#include "outside/maker/Utilidades.h"
#include "outside/operator/Operador.h"
#include "session/DepositoUsuario.h"
#include "session/ModGlobal.h"
#include "transfer/DocumentoTransferencia.h"
#include "transfer/SentenciasTransferencia.h"

namespace transferencia {

using Dovrant2::Utilidades;

namespace {

QString Valor(const ado::Recordset& rs, const char* campo) {
    return Utilidades::CampoATexto(rs(QString::fromLatin1(campo)).Value());
}

void Abre(QString sql, ado::Recordset& rs) {
    gDB->AbrirRecordset(sql, rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
}

// A description of a master table by its code (empty when none has it).
QString Descripcion(const QString& Tabla, const QString& Codigo, const QString& Devuelto,
                    const QString& Campo) {
    return gDB
        ->DatosTabla(Tabla, Codigo, Devuelto, Campo, ado::Variant(static_cast<int>(ado::adBSTR)), QString(),
                     true, false)
        .ToText();
}

}  // namespace

void DocumentoTransferencia::LlenaViaje(const ado::Recordset& Viaje, const QString& NumeroViaje) {
    PoneTexto(QStringLiteral("SUCURSAL_REP"), NumeroViaje.mid(0, 4));
    PoneTexto(QStringLiteral("NUMERO_REP"), NumeroViaje.mid(4, 8));
    PoneTexto(QStringLiteral("LETRA_REP"), NumeroViaje.mid(12, 1));
    PoneTexto(QStringLiteral("Fecha_REP"), Valor(Viaje, "Fecha"));
    PoneTexto(QStringLiteral("CHOFER"), Valor(Viaje, "CHOFER"));
    PoneTexto(QStringLiteral("NOMBRE_CHOFER"), Valor(Viaje, "NOMBRE_CHOFER"));
    PoneTexto(QStringLiteral("VEHICULO"), Valor(Viaje, "VEHICULO"));
    Ctl.LblDescVehiculo = Descripcion(QStringLiteral("MA_VEHICULOS"), Valor(Viaje, "VEHICULO"),
                                      QStringLiteral("TIPO_VEHICULO"), QStringLiteral("PATENTE"));
    PoneTexto(QStringLiteral("PRECINTO"), Valor(Viaje, "PRECINTO"));
    PoneTexto(QStringLiteral("OBSERVACIONES"), Valor(Viaje, "Observaciones"));
}

QString DocumentoTransferencia::RechazoDeUnidad(const QString& Unidad, const QString& Accion,
                                                const QString& Prohibido) {
    const QString destino = Unidad.trimmed();
    const QString propia = gUNegocio.trimmed();
    if (destino.compare(propia, Qt::CaseInsensitive) == 0 || destino.isEmpty()) return QString();
    // Both units as the operator knows them, without the blanks that align the stored codes.
    return "El viaje que intenta " + Accion + " está destinado a la unidad de negocio (" + destino.toUpper() +
           ") y usted representa a la unidad de negocio (" + propia.toUpper() + ")\r\nNo puede " + Prohibido +
           " dicho viaje";
}

void DocumentoTransferencia::CmbLista_Click(int Indice) {
    Aviso aviso(*this);
    const int anterior = Ctl.CmbListaIndice;
    Ctl.CmbListaIndice = Indice;
    const QString texto = TextoCmbLista();
    if (texto.left(2).compare(QLatin1String("TR"), Qt::CaseInsensitive) == 0) return;

    PasosConManejo paso(puerto_.Manejo());
    const QString viaje = texto.mid(3, 13);
    QString unidad = texto.mid(17);
    unidad.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
    if (const QString rechazo =
            RechazoDeUnidad(unidad, QStringLiteral("seleccionar"), QStringLiteral("utilizar"));
        !rechazo.isEmpty()) {
        MsgBox(rechazo, operador::vbInformation, QStringLiteral("Aviso al Usuario"));
        // The combo, and with it the form's mode, as they were: nothing of the trip was taken.
        Ctl.CmbListaIndice = anterior;
        return;
    }
    // The list may be older than the trip's end: another workstation finished it since, or annulled
    // the transfer that made it (the trip's row went with it). Only what was read says so:
    // a read that failed (its error already told) says nothing.
    bool finalizado = false;
    bool anulado = false;
    paso([&] {
        ado::Recordset rs;
        Abre(ConsultaViaje(viaje), rs);
        anulado = rs.BOF();
        if (!anulado) {
            finalizado = !Valor(rs, "FECHA_FINALIZACION").trimmed().isEmpty();
            if (!finalizado) LlenaViaje(rs, Valor(rs, "IdComprobante"));
        }
        gDB->CierraRecordset(rs);
    });
    // The transfer the trip carries, read through its link; the first by number when it carries
    // several, so that the same trip always continues from the same transfer.
    // A trip without a link (another program's) still continues, from no transfer.
    QString transferencia;
    if (!finalizado && !anulado)
        paso([&] {
            ado::Recordset rs;
            Abre(ConsultaTransferenciaDeViaje(viaje), rs);
            if (!rs.BOF()) transferencia = Valor(rs, "IDCOMPROBANTE");
            gDB->CierraRecordset(rs);
        });
    if (finalizado || anulado) {
        MsgBox((finalizado ? ViajeFinalizado(viaje) : ViajeAnulado(viaje)) +
                   QStringLiteral("\r\nNo puede utilizar dicho viaje"),
               operador::vbInformation, QStringLiteral("Aviso al Usuario"));
        // Nothing of the trip was taken; the list as it stands now no longer offers it.
        Ctl.CmbListaIndice = anterior;
        paso([&] { CmbLista_DropDown(); });
        return;
    }
    paso([&] {
        ado::Recordset rs;
        Abre(ConsultaEntradaDeTransferencia(transferencia), rs);
        if (!rs.BOF()) {
            PoneTexto(QStringLiteral("IdDepositoOrigen"), Valor(rs, "IdDeposito").trimmed());
            Ctl.LblDescDeposito = Descripcion(QStringLiteral("V_TA_DEPOSITO"), Valor(rs, "IdDeposito"),
                                              QStringLiteral("DESCRIPCION"), QStringLiteral("IDDEPOSITO"));
        }
        gDB->CierraRecordset(rs);
    });
    paso([&] { Estado.IdComprobanteActual = transferencia; });
    paso([&] { DejaCorrerEventos(); });
    paso([&] { CargarEncabezadoGrabado(); });
    // The stored transfer's header is where the next transfer on the trip starts, not a view.
    paso([&] { Estado.Visualizando = false; });
    // The grids hold the trip's lines once its detail is loaded, nothing of what was shown before.
    paso([&] { EncolumnarGrillas(); });
    paso([&] {
        C(QStringLiteral("IdDepositoOrigen")).Habilitado = false;
        C(QStringLiteral("Cuenta")).Habilitado = false;
    });
    paso([&] {
        AvisaAhora();
        puerto_.EnfocaCampo(campo::IdDepositoDestino);
    });
    paso([&] {
        Ctl.cmdReporte.Visible = Ctl.cmdReporteCons.Visible = false;
        Ctl.cmdExportar.Visible = Ctl.cmdImportar.Visible = true;
    });
    paso([&] { Ctl.CmbListaHabilitado = false; });
    // The trip BORRAR may annul: this one, once its choice was loaded whole.
    if (!paso.Salio()) Estado.ViajeCargado = viaje;
}

void DocumentoTransferencia::CmbLista_DropDown() {
    Aviso aviso(*this);
    // Trips finished, reopened or started elsewhere since the last reset show as they stand.
    const QString mostrado = TextoCmbLista();
    LeeViajesAbiertos();
    const qsizetype indice = Ctl.CmbLista.indexOf(mostrado);
    Ctl.CmbListaIndice = indice > 0 ? static_cast<int>(indice) : 0;
}

QString DocumentoTransferencia::ViajeFinalizado(const QString& Viaje) {
    return "El viaje " + Viaje.mid(0, 4) + "-" + Viaje.mid(4, 8) + "-" + Viaje.mid(12) +
           " ya fue finalizado.";
}

QString DocumentoTransferencia::ViajeAnulado(const QString& Viaje) {
    return "El viaje " + Viaje.mid(0, 4) + "-" + Viaje.mid(4, 8) + "-" + Viaje.mid(12) +
           " ya no existe: se anuló la transferencia que lo generó.";
}

QString DocumentoTransferencia::ViajeCambiado(const QString& Viaje) {
    return "El viaje " + Viaje.mid(0, 4) + "-" + Viaje.mid(4, 8) + "-" + Viaje.mid(12) +
           " cambió desde que se cargó: otra estación de trabajo movió mercadería de este viaje.\r\n"
           "Cancele y vuelva a elegir el viaje para cargar lo que lleva ahora.";
}

QString DocumentoTransferencia::ViajeConOtroTenido(const QString& Viaje, const QString& Deposito) {
    return "El viaje " + Viaje.mid(0, 4) + "-" + Viaje.mid(4, 8) + "-" + Viaje.mid(12) +
           " cambió desde que se cargó: otro comprobante movió mercadería de este viaje en el depósito " +
           Deposito.trimmed() + ".\r\nCancele y vuelva a elegir el viaje para cargar lo que lleva ahora.";
}

QString DocumentoTransferencia::ViajeCambiadoDesdeColectora(const QString& Viaje) {
    return "El viaje " + Viaje.mid(0, 4) + "-" + Viaje.mid(4, 8) + "-" + Viaje.mid(12) +
           " cambió desde que se hicieron los archivos de la Colectora: ya no lleva lo que dicen.";
}

bool DocumentoTransferencia::LeeTransferenciasEnViaje(const ViajeContinuado& Viaje, PasosConManejo& paso,
                                                      std::vector<TransferenciaEnViaje>& Transferencias) {
    return paso([&] {
        Transferencias.clear();
        ado::Recordset rs;
        Abre(ConsultaTransferenciasEnViaje(Viaje.Viaje, Viaje.Transferencia), rs);
        for (; !rs.BOF() && !rs.EOF(); rs.MoveNext())
            Transferencias.push_back({Valor(rs, "IDCOMPROBANTE"), Valor(rs, "FILAS").toLongLong(),
                                      Valor(rs, "PRIMERA").toLongLong(), Valor(rs, "ULTIMA").toLongLong()});
        gDB->CierraRecordset(rs);
    });
}

QStringList DocumentoTransferencia::OrdenesDelViaje() const {
    QStringList ordenes;
    for (int i = 0; i < LvwOC.Filas(); ++i) {
        const auto& textos = LvwOC.At(i).Textos;
        if (textos.size() > 2 && !ordenes.contains(textos[2], Qt::CaseInsensitive)) ordenes << textos[2];
    }
    return ordenes;
}

void DocumentoTransferencia::AnotaCargaDeViaje(const ViajeContinuado& Viaje, const QStringList& Ordenes,
                                               PasosConManejo& paso) {
    cargaDeViaje_.reset();
    // Read before the lines are: what the lines say is never newer than what the save compares with.
    CargaDeViaje carga{Viaje, {}, Ordenes, Texto(QStringLiteral("IDDEPOSITOORIGEN")), {}};
    if (LeeTransferenciasEnViaje(Viaje, paso, carga.Transferencias)) cargaDeViaje_ = std::move(carga);
}

void DocumentoTransferencia::OlvidaViajeAnulado() {
    Aviso aviso(*this);
    PasosConManejo paso(puerto_.ManejoDeFoco(QStringLiteral("Pendrix1_click")));
    paso([&] { Inicializa(); });
    // The emptied form first, then the focus where every command that empties it leaves it.
    AvisaAhora();
    paso([&] { puerto_.EnfocaCampo(campo::IdDepositoOrigen); });
}

void DocumentoTransferencia::CargarEncabezadoGrabado() {
    Aviso aviso(*this);
    Estado.Visualizando = true;
    ado::Recordset rs;
    Abre(ConsultaFilasDeTransferencia(Estado.IdComprobanteActual), rs);
    if (!rs.BOF()) {
        rs.MoveFirst();
        const QString idViaje = Valor(rs, "IdViaje");
        if (!idViaje.isEmpty()) {
            PoneTexto(QStringLiteral("SUCURSAL_REP"), idViaje.mid(0, 4));
            PoneTexto(QStringLiteral("NUMERO_REP"), idViaje.mid(4, 8));
            PoneTexto(QStringLiteral("LETRA_REP"), idViaje.mid(12, 1));
        }
        PoneTexto(QStringLiteral("FECHA"), Valor(rs, "Fecha").trimmed());
        if (ModoViaje()) {
            // A continued trip: from the deposit the stored transfer delivered into, to the
            // operator's own.
            QString motivo;
            bool bloqueado = false;
            PoneTexto(QStringLiteral("IdDepositoDestino"),
                      ObtieneDepositoUsuario(gUsuarioLogeado, false, motivo, bloqueado));
            rs.MoveLast();
            PoneTexto(QStringLiteral("IdDepositoOrigen"), Valor(rs, "IdDeposito").trimmed());
            Abre(ConsultaEntradaDeTransferencia(Estado.IdComprobanteActual), rs);
            if (!rs.BOF()) PoneTexto(QStringLiteral("IdDepositoOrigen"), Valor(rs, "IdDeposito").trimmed());
        } else {
            PoneTexto(QStringLiteral("IdDepositoOrigen"), Valor(rs, "IdDeposito").trimmed());
            rs.MoveLast();
            PoneTexto(QStringLiteral("IdDepositoDestino"), Valor(rs, "IdDeposito").trimmed());
        }
        Ctl.LblDescDeposito =
            Descripcion(QStringLiteral("V_TA_DEPOSITO"),
                        Utilidades::AlineaDerecha(Texto(QStringLiteral("IdDepositoOrigen")), 4),
                        QStringLiteral("DESCRIPCION"), QStringLiteral("IDDEPOSITO"));
        Ctl.lblDescDepDestino =
            Descripcion(QStringLiteral("V_TA_DEPOSITO"),
                        Utilidades::AlineaDerecha(Texto(QStringLiteral("IdDepositoDestino")), 4),
                        QStringLiteral("DESCRIPCION"), QStringLiteral("IDDEPOSITO"));
    }
    gDB->CierraRecordset(rs);
    Ctl.chkTodosVisible = false;
    LvwOC.PoneConCasillas(false);
    Ctl.cmdCargar.Habilitado = false;

    Abre(ConsultaEnlaceDeTransferencia(Estado.IdComprobanteActual), rs);
    if (!rs.BOF()) {
        const QString viaje =
            Valor(rs, "SUCURSAL_ORIGEN") + Valor(rs, "NUMERO_ORIGEN") + Valor(rs, "LETRA_ORIGEN");
        Abre(ConsultaViaje(viaje), rs);
        if (!rs.BOF()) LlenaViaje(rs, viaje);
    }
    Ctl.cmdReporte.Habilitado = Ctl.cmdReporteCons.Habilitado = true;
    gDB->CierraRecordset(rs);

    CargarPendientes(true, QString());
    if (!ModoViaje()) Ctl.FrmEncHabilitado = false;
    Ctl.frmRepartoHabilitado = false;
}

}  // namespace transferencia
