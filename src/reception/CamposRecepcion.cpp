// The field check of the reception, its field lookup and its reports. The check knows a field by
// its data field: the single-note search, the reception's number (with the stored receptions it may
// show or must avoid), the client, the date and the deposit; the grid quantities are in
// CantidadesRecepcion.cpp. A refused value is told once, and the field asks for the focus back
// (the window lets it go when the operator is leaving it).
#include "components/Mascaras.h"
#include "components/ReportesFormulario.h"
#include "db/Instancias.h"
#include "dialogs/ChequeosCabecera.h"
#include "outside/ado/Tipos.h"
#include "outside/operator/Operador.h"
#include "outside/platform/Plataforma.h"
#include "outside/platform/Textos.h"
#include "reception/DocumentoRecepcion.h"
#include "reception/SentenciasRecepcion.h"

#include <vector>

namespace recepcion {

namespace {

using textos::Iguales;

// While saving, a number another workstation took is replaced by the next proposal at most this
// many times.
constexpr int kRenumeracionesAlGrabar = 20;

// The widths of the fields whose text is stored as typed: the reception's key (point of sale,
// number, letter) and the deposit's code. Longer is refused before any save cuts or shifts it.
int AnchoGuardado(const QString& Campo) {
    if (Iguales(Campo, "SUCURSAL") || Iguales(Campo, "IdDepositoOrigen")) return 4;
    if (Iguales(Campo, "NUMERO")) return 8;
    if (Iguales(Campo, "LETRA")) return 1;
    return 0;
}

// A reception stored with this key (point of sale, number and letter), annulled or not: its number
// is taken.
bool RecepcionGuardada(const QString& Id) {
    return gDB->ExisteEnTabla(
        QStringLiteral("V_MV_STOCK"), QString(), QString(), nullptr,
        ado::Variant(static_cast<int>(ado::adBSTR)),
        " TC = " + LiteralCodigo(QStringLiteral("IR")) + " AND IDCOMPROBANTE = " + Literal(Id), true);
}

// The search fields sit in their own frame.
bool EnBusqueda(const QString& Campo) {
    return Iguales(Campo, "BTC") || Iguales(Campo, "BSUCURSAL") || Iguales(Campo, "BNUMERO") ||
           Iguales(Campo, "BLETRA");
}

}  // namespace

// ---- the check

void DocumentoRecepcion::CampoValida(int16_t Indice) {
    Aviso aviso(*this);
    EstadoIngresorio& e = Estado;
    e.HuboError = false;
    PasosConManejo paso(puerto_->Manejo(QStringLiteral("CAMPO_VALIDA")));
    CampoRecepcion& texto = CampoEn(Indice);
    const QString valor = texto.Texto.trimmed();
    const QString campo = texto.DataField.trimmed();
    QString mensaje;
    // Checked now: a load this check starts does not check it again.
    porConfirmar_.AlComprobar(Indice);

    // The fields every main window asks for.
    if (!campo.isEmpty() && QStringLiteral("IdLista , Nombre").contains(campo, Qt::CaseInsensitive) &&
        valor.isEmpty())
        mensaje = "Se debe informar el Campo: " + campo;
    else if (EnBusqueda(campo))
        mensaje = ChequeaBusqueda(valor, paso);
    else if (Iguales(campo, "SUCURSAL"))
        paso([&] { texto.Texto = FormatoNumero(valor, 4); });
    else if (Iguales(campo, "NUMERO"))
        paso([&] { texto.Texto = FormatoNumero(valor, 8); });
    else if (Iguales(campo, "LETRA"))
        mensaje = ChequeaLetra(paso);
    else if (Iguales(campo, "Cuenta"))
        mensaje = ChequeaCuenta(texto, valor, paso);
    else if (Iguales(campo, "FECHA")) {
        // A date box emptied keeps its bars: it holds no date.
        if (mascaras::SoloSeparadores(valor))
            mensaje = QStringLiteral("Debe Ingresar una Fecha!!!");
        else if (!mascaras::EsFecha(valor))
            mensaje = QStringLiteral("Debe Ingresar un Formato de Fecha Válido!!!");
    } else if (Iguales(campo, "IdDepositoOrigen"))
        mensaje = ChequeaDeposito(valor, paso);

    if (const int ancho = AnchoGuardado(campo);
        mensaje.isEmpty() && !paso.Salio() && ancho > 0 && texto.Texto.trimmed().size() > ancho)
        mensaje = "El campo " + campo + " admite hasta " + QString::number(ancho) +
                  (ancho == 1 ? QStringLiteral(" carácter.") : QStringLiteral(" caracteres."));

    if (mensaje.isEmpty()) return;
    e.HuboError = true;
    porConfirmar_.Rechazado(Indice);
    MsgBox(mensaje, operador::vbOKOnly | operador::vbCritical, QStringLiteral("Aviso al operador..."));
    if (e.Grabando) Ctl.Barra.Estado0B = true;
    // The field asks for the focus back; the window lets a box the operator is leaving go.
    if (CampoEn(Indice).Habilitado) {
        AvisaAhora();
        puerto_->EnfocaCampo(Indice);
    }
    // The field the focus left for this one ran its own check on leaving: this one still failed.
    e.HuboError = true;
}

QString DocumentoRecepcion::ChequeaBusqueda(const QString& Valor, PasosConManejo& paso) {
    // A scanned voucher number: type, point of sale, number and letter at once.
    if (Valor.size() != 15) return QString();
    paso([&] {
        PoneTexto(QStringLiteral("BTC"), Valor.mid(0, 2));
        PoneTexto(QStringLiteral("BSUCURSAL"), Valor.mid(2, 4));
        PoneTexto(QStringLiteral("BNUMERO"), Valor.mid(6, 8));
        PoneTexto(QStringLiteral("BLETRA"), Valor.mid(14, 1));
    });
    paso([&] { CmdBuscar_Click(); });
    return QString();
}

QString DocumentoRecepcion::ChequeaLetra(PasosConManejo& paso) {
    EstadoIngresorio& e = Estado;
    const auto numero = [&] {
        return Texto(QStringLiteral("SUCURSAL")) + Texto(QStringLiteral("NUMERO")) +
               Texto(QStringLiteral("LETRA"));
    };
    bool guardada = false;
    paso([&] {
        e.IdComprobanteActual = numero();
        guardada = RecepcionGuardada(e.IdComprobanteActual);
    });
    if (!guardada) return QString();
    if (!e.Grabando) {
        int respuesta = operador::vbNo;
        paso([&] {
            respuesta = MsgBox(
                QStringLiteral("El Comprobante ya existe.\r\n¿Desea cargar los datos para su visualización?"),
                operador::vbYesNo | operador::vbQuestion, QStringLiteral("ATENCIÓN"));
        });
        if (respuesta != operador::vbYes) return QStringLiteral("Comprobante ya ingresado!!!");
        paso([&] { CargarEncabezadoGrabado(); });
        return QString();
    }
    // Saving: the number was taken meanwhile; the next proposal, without a question, a bounded
    // number of times in this save.
    for (int vez = 0; guardada; ++vez) {
        if (vez == kRenumeracionesAlGrabar)
            return QStringLiteral("Comprobante ya ingresado, cambien la numeracion y vuelva a intentarlo!!!");
        if (!paso([&] {
                ProponerNumeracion();
                AplicaPermisosDeNumeracion();
                e.IdComprobanteActual = numero();
                guardada = RecepcionGuardada(e.IdComprobanteActual);
            }))
            return QString();
    }
    return QString();
}

QString DocumentoRecepcion::ChequeaCuenta(CampoRecepcion& Texto, const QString& Valor, PasosConManejo& paso) {
    // The account filters the list; a save neither checks it nor reloads the list.
    if (Estado.Grabando) return QString();
    switch (campos::BuscaCuenta(QStringLiteral("VT_CLIENTES"), Valor, Texto.Texto, Ctl.lblProv, paso)) {
        case campos::Busqueda::Vacia:
            return QString();
        case campos::Busqueda::Abandonada:
            Ctl.lblProv = QStringLiteral("...");
            [[fallthrough]];
        case campos::Busqueda::NoHallada:
            return QStringLiteral("El cliente ingresado no existe!!!");
        case campos::Busqueda::Hallada:
            break;
    }
    paso([&] {
        PoneTexto(QStringLiteral("FECHA"), plataforma::Hoy().toString(QStringLiteral("dd/MM/yyyy")));
    });
    paso([&] { cmdCargar_Click(); });
    return QString();
}

QString DocumentoRecepcion::ChequeaDeposito(const QString& Valor, PasosConManejo& paso) {
    if (Valor.isEmpty()) return QStringLiteral("Debe ingresar un depósito!!!");
    switch (campos::BuscaDeposito(Valor, Ctl.LblDescDeposito, paso)) {
        case campos::Busqueda::Abandonada:
            Ctl.LblDescDeposito = QStringLiteral("...");
            [[fallthrough]];
        case campos::Busqueda::NoHallada:
            return campos::kDepositoInexistente;
        case campos::Busqueda::Vacia:
        case campos::Busqueda::Hallada:
            break;
    }
    if (!Estado.Grabando && Ctl.chkFiltraDep) paso([&] { cmdCargar_Click(); });
    return QString();
}

bool DocumentoRecepcion::ChequeaCabecera() {
    // The account only chooses what the pending list shows: its check would set today's date and
    // reload the list in the middle of the save.
    for (int16_t i = 0; i < static_cast<int16_t>(campos_.size()); ++i) {
        if (Iguales(campos_[static_cast<size_t>(i)].DataField, "Cuenta")) continue;
        CampoValida(i);
        if (Estado.HuboError) return false;
    }
    return true;
}

// ---- the lookup

void DocumentoRecepcion::cmdConsultar() {
    Aviso aviso(*this);
    PasosConManejo paso(puerto_->Manejo(QStringLiteral("cmdConsultar")));
    const int16_t i = Estado.TextoActivo;
    if (i < 0 || i >= static_cast<int16_t>(campos_.size())) return;
    CampoRecepcion& texto = CampoEn(i);
    // A field the form locked (the list's filters while the grids hold its notes, a stored
    // reception shown) is not changed through its list either.
    const bool marco = EnBusqueda(texto.DataField) ? Ctl.FrmCRHabilitado : Ctl.FrmEncHabilitado;
    if (!texto.Habilitado || !marco) return;
    const QString tag = texto.Tag.trimmed();
    if (tag.isEmpty()) return;
    AvisaAhora();
    // The account is a client.
    if (!campos::ConsultaCampo(*puerto_, tag, texto.Texto, Estado.FechaConsulta,
                               {{"VT_CLIENTES", "VT_CLIENTES", "CODIGO"}}, std::ref(paso)))
        return;
    // A header field is checked at once and, when it passes, the focus moves on.
    AvisaAhora();
    paso([&] { puerto_->EnterEnCampo(i); });
}

// ---- the reports

void DocumentoRecepcion::MostrarReporte(bool Detallado) {
    // The notes the list takes: the ticked rows, or every row while it shows no boxes.
    std::vector<ComprobanteReporte> notas;
    AvisaAhora();
    for (int i = 0; i < LvwOC.Filas(); ++i) {
        const controles::ModeloLista::Fila& fila = LvwOC.At(i);
        if (!LvwOC.ConCasillas() || fila.Marcada) notas.push_back({fila.Textos.at(1), fila.Textos.at(2)});
        puerto_->DejaCorrerEventos();
    }
    MostrarReporteRecepcion(Detallado, notas);
}

void DocumentoRecepcion::cmdReporte_Click() {
    PasosConManejo paso(puerto_->Manejo(QStringLiteral("cmdReporte_Click")));
    paso([&] { MostrarReporte(true); });
}

void DocumentoRecepcion::cmdReporteCons_Click() {
    PasosConManejo paso(puerto_->Manejo(QStringLiteral("cmdReporteCons_Click")));
    paso([&] { MostrarReporte(false); });
}

}  // namespace recepcion
