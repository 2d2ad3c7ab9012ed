// The reception's load once the session is open, its reset for a new reception, the numbering, the
// states of its fields and toolbar, and the toolbar's commands.
#include "components/LargosDeTabla.h"
#include "db/Instancias.h"
#include "outside/ado/Recordset.h"
#include "outside/ado/Tipos.h"
#include "outside/maker/Utilidades.h"
#include "outside/operator/Operador.h"
#include "outside/platform/Plataforma.h"
#include "outside/platform/Textos.h"
#include "reception/DocumentoRecepcion.h"
#include "reception/SentenciasRecepcion.h"
#include "session/Configuracion.h"
#include "session/DepositoUsuario.h"
#include "session/ModGlobal.h"
#include "vouchers/ast.h"

namespace recepcion {

using Dovrant2::Utilidades;

namespace {

const QString kTituloLista = QStringLiteral("   Pedidos Pendientes ");
const QString kTituloDetalle = QStringLiteral("   Detalle de Comprobantes (Discriminado por Comprobante)");
const QString kTituloConsolidado = QStringLiteral("   Detalle de Comprobantes (Consolidado)");

bool EsNumeracion(const QString& DataField) {
    return textos::Iguales(DataField, "SUCURSAL") || textos::Iguales(DataField, "NUMERO") ||
           textos::Iguales(DataField, "LETRA");
}

}  // namespace

void DocumentoRecepcion::Carga() {
    Aviso aviso(*this);
    Estado.SinViaje =
        Cfg(QStringLiteral("RecepcionaPedidosSinViaje")).compare("SI", Qt::CaseInsensitive) == 0;
    Estado.VistaPendientes = Estado.SinViaje ? kVistaPendientesSinViaje : kVistaPendientes;
    Estado.TablaActiva = QStringLiteral("C_MV_CPTE");
    Estado.MotivoRecepcion = Cfg(QStringLiteral("MotivoStockTransferencias"));
    Ctl.lblTab1 = kTituloLista;
    Ctl.lblTab2 = kTituloDetalle;
    Ctl.lblTab3 = kTituloConsolidado;
    Ctl.lbluneg = gUNegocio;
}

void DocumentoRecepcion::PoneTituloMotivo() {
    Aviso aviso(*this);
    const QString motivo =
        gDB->DatosTabla(QStringLiteral("V_TA_MOTIVOSTOCK"), Estado.MotivoRecepcion,
                        QStringLiteral("Descripcion"), QStringLiteral("IdMotivoStock"),
                        ado::Variant(static_cast<int>(ado::adBSTR)), QString(), true, false)
            .ToText();
    Ctl.Titulo += QStringLiteral(" MOTIVO DE STOCK: ") + motivo;
}

void DocumentoRecepcion::Inicializa() {
    Aviso aviso(*this);
    PasosConManejo paso(puerto_->Manejo(QStringLiteral("Inicializa")));
    // An emptied field the focus leaves during the reset raises no check of its own.
    paso([&] {
        puerto_->CamposVaciados();
        porConfirmar_.Olvida();
    });
    // The notes of a stored reception that was shown leave the list: they are received already.
    const bool veia = Estado.Visualizando;
    paso([&] {
        for (CampoRecepcion& c : campos_) c.Texto.clear();
        Ctl.lblProv = Ctl.LblDescDeposito = QStringLiteral("...");
    });
    paso([&] {
        for (const largos::LargoDeColumna& l : largos::LargosDeTabla(Estado.TablaActiva))
            for (CampoRecepcion& c : campos_) {
                if (!textos::IgualesRecortados(l.Columna, c.DataField)) continue;
                c.MaxLength = static_cast<int>(l.Largo);
                if (l.EsFecha) c.Tag = QStringLiteral("FECHA");
            }
    });
    paso([&] { Ctl.CmbListaIndice = 0; });
    paso([&] {
        Ctl.cmdCargar.Habilitado = true;
        Ctl.FrmEncHabilitado = true;
        // The collector's import takes the list tab away.
        Ctl.SSTab1Habilitada[0] = true;
        Ctl.chkTodosVisible = true;
        LvwOC.PoneConCasillas(true);
    });
    // The grids no longer hold the list's notes: the list may be reloaded.
    paso([&] { BloqueaLista(false); });
    paso([&] { CargarCmbLista(); });
    paso([&] {
        PoneTexto(QStringLiteral("FECHA"), plataforma::Hoy().toString(QStringLiteral("dd/MM/yyyy")));
    });
    paso([&] {
        Estado.Visualizando = false;
        detalle_.EncolumnarGrillas();
        Estado.DetalleCargado = false;
    });
    paso([&] { ProponerNumeracion(); });
    paso([&] { PoneTexto(QStringLiteral("BTC"), QStringLiteral("RM")); });
    paso([&] {
        QString motivo;
        bool bloqueado = false;
        PoneTexto(QStringLiteral("IDDEPOSITOORIGEN"),
                  ObtieneDepositoUsuario(gUsuarioLogeado, false, motivo, bloqueado));
    });
    paso([&] { DetalleOn(false); });
    // The numbered book decides whether the number may be typed, also right after a reset.
    paso([&] { AplicaPermisosDeNumeracion(); });
    paso([&] { Ctl.SSTab1 = 0; });
    if (veia) paso([&] { EncolumnarList(); });
}

void DocumentoRecepcion::CargarCmbLista() {
    Ctl.CmbLista = QStringList{QStringLiteral("IR-Informe de Recepción")};
    Ctl.CmbListaIndice = 0;
    Ctl.CmbListaHabilitado = false;
}

void DocumentoRecepcion::ProponerNumeracion() {
    Aviso aviso(*this);
    QString sucursal;
    QString numero;
    QString letra;
    Obtener_Nro_Comprobante(QStringLiteral("IR"), sucursal, numero, letra, Estado.ModificaNumeracion, true,
                            QString(), gUNegocio);
    CampoEn(Indice(QStringLiteral("SUCURSAL"))).Texto =
        QStringLiteral("%1").arg(Utilidades::TextoAEntero(sucursal), 4, 10, QLatin1Char('0'));
    CampoEn(Indice(QStringLiteral("NUMERO"))).Texto =
        QStringLiteral("%1").arg(Utilidades::TextoAEntero(numero), 8, 10, QLatin1Char('0'));
    PoneTexto(QStringLiteral("LETRA"), letra.trimmed());
    Estado.IdComprobanteActual = sucursal + numero + letra;
}

void DocumentoRecepcion::AplicaPermisosDeNumeracion() {
    for (CampoRecepcion& c : campos_)
        if (EsNumeracion(c.DataField)) c.Habilitado = Estado.ModificaNumeracion;
}

void DocumentoRecepcion::AbrirRecordset(const QString& lTablaActiva) {
    PasosConManejo paso(puerto_->Manejo(QStringLiteral("Abrir Recordser")));
    paso([&] {
        if (!RsTablaActiva) RsTablaActiva = std::make_unique<ado::Recordset>();
    });
    paso([&] {
        // The active table is one of the form's own names, never typed.
        QString sql = "SELECT TOP 1 * FROM " + lTablaActiva;
        gDB->AbrirRecordset(sql, *RsTablaActiva, &gDB->gCnn.Obj(), ado::adOpenDynamic, ado::adLockOptimistic,
                            -1, true);
    });
}

void DocumentoRecepcion::DetalleOn(bool Off) {
    Aviso aviso(*this);
    for (CampoRecepcion& c : campos_) c.Habilitado = true;
    dialogos::EstadosBarra& b = Ctl.Barra;
    if (!Off) {
        b.Estado11 = true;
        b.Estado10 = false;
        b.Estado0B = true;
        b.Estado0C = false;
    } else {
        b.Estado11 = false;
        b.Estado0C = true;
        b.Estado10 = false;
        b.Estado0B = true;
    }
    // A stored reception shown takes no GRABAR.
    if (Estado.Visualizando) b.Estado0B = false;
    b.Estado0A = !b.Estado0C;
    b.Estado0F = false;
    if (Off) AplicaPermisosDeNumeracion();
    // Enabling every field must not free what reloads the list while the grids hold its notes.
    if (Ctl.ListaBloqueada) BloqueaLista(true);
}

void DocumentoRecepcion::BloqueaLista(bool Bloquea) {
    Aviso aviso(*this);
    Ctl.ListaBloqueada = Bloquea;
    for (CampoRecepcion& c : campos_) {
        if (textos::Iguales(c.DataField, "Cuenta") || textos::Iguales(c.DataField, "IdDepositoOrigen") ||
            textos::Iguales(c.DataField, "FECHADESDE"))
            c.Habilitado = !Bloquea;
        // A stored reception shown over the notes would take the list from them: the number is
        // typed before the detail is opened, or after a reset. Free, it is typed as the numbered
        // book says.
        if (EsNumeracion(c.DataField)) c.Habilitado = !Bloquea && Estado.ModificaNumeracion;
    }
    Ctl.chkFiltraDepHabilitado = !Bloquea;
    Ctl.FrmCRHabilitado = !Bloquea;
}

// ---- the toolbar

void DocumentoRecepcion::Pendrix1_click(const QString& command) {
    Aviso aviso(*this);
    // While a save runs no command runs, nor the closing steps that would tell the window the save
    // is over (a further GRABAR would then start a save inside it).
    if (Estado.Grabando) return;
    const QString comando = command.toUpper();
    // A reset or a save in the middle of a load would leave the list and the grids apart.
    const bool reiniciaOGraba = comando == QLatin1String("NUEVO") || comando == QLatin1String("GRABAR") ||
                                comando == QLatin1String("CANCELAR");
    if (reiniciaOGraba && Estado.CargaEnCurso()) return;
    // A stored reception shown is seen, never saved again (its GRABAR is off).
    if (comando == QLatin1String("GRABAR") && Estado.Visualizando) return;

    PasosConManejo paso(puerto_->ManejoDeFoco(QStringLiteral("Pendrix1_click")));
    if (comando == QLatin1String("NUEVO")) {
        paso([&] { Inicializa(); });
    } else if (comando == QLatin1String("GRABAR")) {
        Grabar(paso);
    } else if (comando == QLatin1String("CONSULTAR")) {
        paso([&] { cmdConsultar(); });
    } else if (comando == QLatin1String("CANCELAR")) {
        Cancelar(paso);
    }
    // Whatever way the command ended, the window is ready for the next one (a stored reception
    // shown takes no GRABAR).
    Estado.Grabando = false;
    Ctl.Barra.Estado0B = !Estado.Visualizando;
    Ctl.Barra.Estado07 = true;
}

void DocumentoRecepcion::TrasGrabar(PasosConManejo& paso) {
    // The report, a new reception, and the operator back at the deposit.
    paso([&] { MostrarReporte(true); });
    paso([&] { Inicializa(); });
    paso([&] { EncolumnarList(); });
    paso([&] { EnfocaCampo(QStringLiteral("IdDepositoOrigen")); });
}

void DocumentoRecepcion::Cancelar(PasosConManejo& paso) {
    const int respuesta = MsgBox(QStringLiteral("¿Realmente desea abandonar la carga de datos?"),
                                 operador::vbYesNo | operador::vbQuestion | operador::vbDefaultButton2,
                                 QStringLiteral("Aviso al Operador"));
    if (respuesta != operador::vbYes) return;
    paso([&] { Inicializa(); });
    paso([&] { DetalleOn(false); });
    paso([&] { AbrirRecordset(Estado.TablaActiva); });
    paso([&] { EnfocaCampo(QStringLiteral("CUENTA")); });
}

}  // namespace recepcion
