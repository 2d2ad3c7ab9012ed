// The field check of the reception window, its field lookup and its reports. The check knows a
// field by its data field: the single-note search, the reception's number (with the stored receptions it may
// show or must avoid), the client, the date, the deposit, and the quantities of the detail grids. A refused
// value is told once, with the field's focus given back unless the operator is leaving it.
#include "components/Mascaras.h"
#include "components/ReportesFormulario.h"
#include "db/Instancias.h"
#include "dialogs/CamposCabecera.h"
#include "outside/ado/Recordset.h"
#include "outside/ado/Tipos.h"
#include "outside/controls/ListView.h"
#include "outside/controls/Pendrix.h"
#include "outside/controls/Teclas.h"
#include "outside/maker/Utilidades.h"
#include "outside/operator/Operador.h"
#include "outside/platform/Plataforma.h"
#include "outside/platform/Textos.h"
#include "reception/ChequeosIngresorio.h"
#include "reception/DocumentoRecepcion.h"
#include "reception/Frm_Mv_Ingresorio.h"
#include "reception/ManejoIngresorio.h"
#include "reception/SentenciasRecepcion.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <vector>

namespace recepcion {

namespace {

using Dovrant2::Utilidades;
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

ado::Variant TipoTexto() {
    return ado::Variant(static_cast<int>(ado::adBSTR));
}

// A reception stored with this key (point of sale, number and letter), annulled or not: its number
// is taken.
bool RecepcionGuardada(const QString& Id) {
    return gDB->ExisteEnTabla(
        QStringLiteral("V_MV_STOCK"), QString(), QString(), nullptr, TipoTexto(),
        " TC = " + LiteralCodigo(QStringLiteral("IR")) + " AND IDCOMPROBANTE = " + Literal(Id), true);
}

// The lookups of the header fields, by the field's tag.
const std::vector<campos::Consulta>& Consultas() {
    static const std::vector<campos::Consulta> consultas = {
        {QStringLiteral("V_TA_DEPOSITO"), QStringLiteral("V_TA_DEPOSITO"), QStringLiteral("IDDEPOSITO")},
        {QStringLiteral("MV_INVENTARIOS"), QStringLiteral("MV_INVENTARIOS"), QStringLiteral("IdInventario")},
        {QStringLiteral("VT_CLIENTES"), QStringLiteral("VT_CLIENTES"), QStringLiteral("CODIGO")},
        {QStringLiteral("V_TA_MotivoStock"), QStringLiteral("V_TA_MotivoStock"),
         QStringLiteral("IDMOTIVOSTOCK")},
        {QStringLiteral("MA_CHOFERES"), QStringLiteral("MA_CHOFERES"), QStringLiteral("CODIGO")},
        {QStringLiteral("MA_VEHICULOS"), QStringLiteral("MA_VEHICULOS"), QStringLiteral("PATENTE")},
    };
    return consultas;
}

}  // namespace

// ---- the check

controles::TextBox& ChequeosIngresorio::Caja(const char* campo) {
    for (auto [i, caja] : f_.TxtFields.Elementos())
        if (caja->DataField().compare(QLatin1String(campo), Qt::CaseInsensitive) == 0) return *caja;
    return f_.TxtFields(-1);
}

void ChequeosIngresorio::CampoValida(controles::TextBox& Texto) {
    EstadoIngresorio& e = f_.Estado;
    e.HuboError = false;
    PasosConManejo paso = campos::PasosCampoValida();
    const QString valor = Texto.Text().trimmed();
    const QString campo = Texto.DataField().trimmed();
    QString mensaje;

    // The fields every main window asks for.
    if (!campo.isEmpty() && QStringLiteral("IdLista , Nombre").contains(campo, Qt::CaseInsensitive) &&
        valor.isEmpty())
        mensaje = "Se debe informar el Campo: " + campo;
    else if (Iguales(campo, "BTC") || Iguales(campo, "BSUCURSAL") || Iguales(campo, "BNUMERO") ||
             Iguales(campo, "BLETRA"))
        mensaje = ChequeaBusqueda(valor, paso);
    else if (Iguales(campo, "SUCURSAL"))
        paso([&] { Texto.SetText(FormatoNumero(valor, 4)); });
    else if (Iguales(campo, "NUMERO"))
        paso([&] { Texto.SetText(FormatoNumero(valor, 8)); });
    else if (Iguales(campo, "LETRA"))
        mensaje = ChequeaLetra(paso);
    else if (Iguales(campo, "Cuenta"))
        mensaje = ChequeaCuenta(Texto, valor, paso);
    else if (Iguales(campo, "FECHA")) {
        // A date box emptied keeps its bars: it holds no date.
        if (mascaras::SoloSeparadores(valor))
            mensaje = QStringLiteral("Debe Ingresar una Fecha!!!");
        else if (!mascaras::EsFecha(valor))
            mensaje = QStringLiteral("Debe Ingresar un Formato de Fecha Válido!!!");
    } else if (Iguales(campo, "IdDepositoOrigen"))
        mensaje = ChequeaDeposito(valor, paso);
    else if (Iguales(campo, "Cantidad"))
        mensaje = ChequeaCantidad(Texto, valor, paso);
    else if (Iguales(campo, "CantidadUds"))
        mensaje = ChequeaCantidadUds(Texto, valor, paso);

    if (const int ancho = AnchoGuardado(campo);
        mensaje.isEmpty() && !paso.Salio() && ancho > 0 && Texto.Text().trimmed().size() > ancho)
        mensaje = "El campo " + campo + " admite hasta " + QString::number(ancho) +
                  (ancho == 1 ? QStringLiteral(" carácter.") : QStringLiteral(" caracteres."));

    if (mensaje.isEmpty()) return;
    e.HuboError = true;
    campos::AvisaFallaCampo(mensaje);
    if (e.Grabando) f_.Pendrix1->SetEstado0B(true);
    // A box the operator is leaving is not held: the check on leaving refuses nothing.
    if (Texto.isEnabled() && !foco_.Dejando(Texto)) Texto.setFocus();
    // The field the focus left for this one ran its own check on leaving: this one still failed.
    e.HuboError = true;
}

QString ChequeosIngresorio::ChequeaBusqueda(const QString& Valor, PasosConManejo& paso) {
    // A scanned voucher number: type, point of sale, number and letter at once.
    if (Valor.size() != 15) return QString();
    paso([&] {
        Caja("BTC").SetText(Valor.mid(0, 2));
        Caja("BSUCURSAL").SetText(Valor.mid(2, 4));
        Caja("BNUMERO").SetText(Valor.mid(6, 8));
        Caja("BLETRA").SetText(Valor.mid(14, 1));
    });
    paso([&] { f_.CmdBuscar_Click(); });
    return QString();
}

QString ChequeosIngresorio::ChequeaLetra(PasosConManejo& paso) {
    EstadoIngresorio& e = f_.Estado;
    const auto numero = [&] {
        return Caja("SUCURSAL").Text() + Caja("NUMERO").Text() + Caja("LETRA").Text();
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
            respuesta = operador::MsgBox(
                QStringLiteral("El Comprobante ya existe.\r\n¿Desea cargar los datos para su visualización?"),
                operador::vbYesNo | operador::vbQuestion, QStringLiteral("ATENCIÓN"));
        });
        if (respuesta != operador::vbYes) return QStringLiteral("Comprobante ya ingresado!!!");
        paso([&] { f_.CargarEncabezadoGrabado(); });
        return QString();
    }
    // Saving: the number was taken meanwhile; the next proposal, without a question, a bounded
    // number of times in this save.
    for (int vez = 0; guardada; ++vez) {
        if (vez == kRenumeracionesAlGrabar)
            return QStringLiteral("Comprobante ya ingresado, cambien la numeracion y vuelva a intentarlo!!!");
        if (!paso([&] {
                f_.ProponerNumeracion();
                e.IdComprobanteActual = numero();
                guardada = RecepcionGuardada(e.IdComprobanteActual);
            }))
            return QString();
    }
    return QString();
}

QString ChequeosIngresorio::ChequeaCuenta(controles::TextBox& Texto, const QString& Valor,
                                          PasosConManejo& paso) {
    // The account filters the list; a save neither checks it nor reloads the list.
    if (f_.Estado.Grabando) return QString();
    if (Valor.isEmpty()) {
        f_.Documento().PoneDescripcionCuenta(QStringLiteral("..."));
        return QString();
    }
    ado::Recordset rs;
    bool hallado = false;
    paso([&] {
        hallado = gDB->ExisteEnTabla(QStringLiteral("VT_CLIENTES"), Valor, QStringLiteral("CODIGO"), &rs,
                                     TipoTexto(), QString(), true);
    });
    if (!hallado) {
        paso([&] {
            hallado = gDB->ExisteEnTabla(QStringLiteral("VT_CLIENTES"), Valor,
                                         QStringLiteral("CODIGOOPCIONAL"), &rs, TipoTexto(), QString(), true);
            if (hallado)
                Texto.SetText(Utilidades::CampoATexto(rs(QStringLiteral("Codigo")).Value()).trimmed());
        });
    }
    if (!hallado) {
        f_.Documento().PoneDescripcionCuenta(QStringLiteral("..."));
        return QStringLiteral("El cliente ingresado no existe!!!");
    }
    paso([&] {
        f_.Documento().PoneDescripcionCuenta(
            Utilidades::CampoATexto(rs(QStringLiteral("razon_social")).Value()));
    });
    paso([&] { gDB->CierraRecordset(rs); });
    paso([&] { Caja("FECHA").SetText(plataforma::Hoy().toString(QStringLiteral("dd/MM/yyyy"))); });
    paso([&] { f_.cmdCargar_Click(); });
    return QString();
}

QString ChequeosIngresorio::ChequeaDeposito(const QString& Valor, PasosConManejo& paso) {
    if (Valor.isEmpty()) return QStringLiteral("Debe ingresar un depósito!!!");
    ado::Recordset rs;
    bool hallado = false;
    paso([&] {
        hallado = gDB->ExisteEnTabla(QStringLiteral("V_TA_DEPOSITO"), Utilidades::AlineaDerecha(Valor, 4),
                                     QStringLiteral("IDDEPOSITO"), &rs, TipoTexto(), QString(), true);
    });
    if (!hallado) {
        f_.Documento().PoneDescripcionDeposito(QStringLiteral("..."));
        return QStringLiteral("El depósito ingresado no existe!!!");
    }
    paso([&] {
        f_.Documento().PoneDescripcionDeposito(
            Utilidades::CampoATexto(rs(QStringLiteral("Descripcion")).Value()));
    });
    paso([&] { gDB->CierraRecordset(rs); });
    if (!f_.Estado.Grabando && f_.chkFiltraDep->checkState() != Qt::Unchecked)
        paso([&] { f_.cmdCargar_Click(); });
    return QString();
}

// ---- the lookup

void ChequeosIngresorio::cmdConsultar() {
    PasosConManejo paso(ManejoDeFormulario(QStringLiteral("cmdConsultar")));
    controles::TextBox* texto = f_.TextoActivo;
    // A field the window locked (the list's filters while the grids hold its notes, a stored
    // reception shown) is not changed through its list either.
    if (texto == nullptr || !texto->isEnabled()) return;
    const QString tag = texto->Tag().trimmed();
    if (tag.isEmpty()) return;
    if (Iguales(tag, "Fecha")) {
        EstadoIngresorio& e = f_.Estado;
        // The picker opens on the field's own date, else on the last one picked.
        QString fecha = mascaras::EsFecha(texto->Text()) ? texto->Text().trimmed()
                        : e.FechaConsulta.isValid()
                            ? e.FechaConsulta.toString(QStringLiteral("dd/MM/yyyy"))
                            : QString();
        bool elegida = false;
        if (!paso([&] { elegida = Utilidades::PideFecha(fecha); })) return;
        // Closed without a choice: the field stays as it was, unchecked.
        if (!elegida || fecha.trimmed().isEmpty()) return;
        e.FechaConsulta = ado::FechaDesdeTexto(fecha).date();
        texto->SetText(e.FechaConsulta.toString(QStringLiteral("dd/MM/yyyy")));
        // A header field is checked at once and, when it passes, the focus moves on.
        const auto indice = texto->Index();
        if (indice && texto->Name().compare(QLatin1String("txtfields"), Qt::CaseInsensitive) == 0) {
            int tecla = controles::vbKeyReturn;
            paso([&] { f_.CamposEncabezado().TxtFields_KeyDown(*indice, tecla, 0); });
        }
        return;
    }
    // The lists, as every window's header fields have them: nothing picked (or a tag that names no
    // list) leaves what the operator typed, unchecked.
    campos::CamposCabecera& cabecera = f_.CamposEncabezado();
    cabecera.TextoActivo = texto;
    paso([&] { cabecera.ConsultaCampo(Consultas()); });
}

// ---- the reports

// The notes the list takes: the ticked rows, or every row while it shows no boxes.
void ChequeosIngresorio::MostrarReporte(bool Detallado) {
    std::vector<ComprobanteReporte> notas;
    controles::ListView& lista = *f_.LvwOC;
    for (long i = 1; i <= lista.ListItemsCount(); ++i) {
        const controles::ListItem fila = lista.ListItems(i);
        if (!lista.Checkboxes() || fila.Checked()) notas.push_back({fila.SubItems(1), fila.SubItems(2)});
        QCoreApplication::processEvents();
    }
    MostrarReporteRecepcion(Detallado, notas);
}

}  // namespace recepcion
