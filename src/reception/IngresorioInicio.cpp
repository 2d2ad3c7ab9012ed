// The reception window's load, its reset for a new reception and its unload.
#include "components/Dll_Texto.h"
#include "db/Instancias.h"
#include "dialogs/CamposCabecera.h"
#include "outside/ado/Recordset.h"
#include "outside/ado/Tipos.h"
#include "outside/controls/FlexGrid.h"
#include "outside/controls/ListView.h"
#include "outside/controls/Pendrix.h"
#include "outside/controls/StatusBar.h"
#include "outside/maker/Utilidades.h"
#include "outside/platform/Plataforma.h"
#include "reception/Frm_Mv_Ingresorio.h"
#include "reception/ManejoIngresorio.h"
#include "reception/SentenciasRecepcion.h"
#include "session/Auditoria.h"
#include "session/Configuracion.h"
#include "session/Decoracion.h"
#include "session/DepositoUsuario.h"
#include "session/ModGlobal.h"
#include "session/Sesion.h"
#include "vouchers/ast.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

using Dovrant2::Utilidades;

namespace {
constexpr int kTabOculto = 3;
}

bool Frm_Mv_Ingresorio::Form_Load() {
    PasosConManejo paso(recepcion::ManejoDeFormulario(QStringLiteral("Form_Load")));
    bool conSesion = false;
    paso([&] {
        QString oracle;
        conSesion = IniciaSesion(false, LineaComando, oracle, ado::adUseClient);
    });
    // Without a session nothing else of the load may run.
    if (!conSesion) return false;
    paso([&] { AplicaSkin(*this); });
    paso([&] { AplicaIconoYBarras(*this); });
    paso([] {
        if (!gParametroAdicional.isEmpty()) gUNegocio = gParametroAdicional;
    });
    paso([&] { ActualizaBarraEstado(*sbStatusBar, QString()); });
    paso([&] { documento_->Carga(); });
    paso([&] { AbrirRecordset(Estado.TablaActiva); });
    paso([&] { SSTab1->setTabVisible(kTabOculto, false); });
    paso([&] {
        const QString motivo =
            gDB->DatosTabla(QStringLiteral("V_TA_MOTIVOSTOCK"), Estado.MotivoRecepcion,
                            QStringLiteral("Descripcion"), QStringLiteral("IdMotivoStock"),
                            ado::Variant(static_cast<int>(ado::adBSTR)), QString(), true, false)
                .ToText();
        setWindowTitle(windowTitle() + QStringLiteral(" MOTIVO DE STOCK: ") + motivo);
    });
    paso([&] { Inicializa(); });
    paso([&] { PintarReferencias(); });
    paso([&] { Utilidades::PreparaFormulario(this, 0); });
    paso([&] {
        lblTab1->setText(QStringLiteral("   Pedidos Pendientes "));
        lblTab2->setText(QStringLiteral("   Detalle de Comprobantes (Discriminado por Comprobante)"));
        lblTab3->setText(QStringLiteral("   Detalle de Comprobantes (Consolidado)"));
    });
    paso([&] { EncolumnarList(); });
    paso([&] { DetalleOn(true); });
    paso([&] { lbluneg->setText(gUNegocio); });
    // The operator starts in the first header field: what is typed first lands there.
    paso([&] { Campo(QStringLiteral("Cuenta")).setFocus(Qt::OtherFocusReason); });
    return true;
}

void Frm_Mv_Ingresorio::Inicializa() {
    PasosConManejo paso(recepcion::ManejoDeFormulario(QStringLiteral("Inicializa")));
    // An emptied field the focus leaves during the reset raises no check of its own.
    paso([&] {
        if (camposCabecera_) camposCabecera_->OlvidaPendientes();
    });
    // The notes of a stored reception that was shown leave the list: they are received already.
    const bool veia = Estado.Visualizando;
    paso([&] { gTexto->ClsInicializa(*this, 0, QStringLiteral(".."), QStringLiteral("txtfields")); });
    paso([&] { gTexto->ClsLimitaTextos(TxtFields, Estado.TablaActiva, gDB->gConnString); });
    paso([&] { CmbLista->setCurrentIndex(0); });
    paso([&] {
        cmdCargar->setEnabled(true);
        FrmEnc->setEnabled(true);
        // The collector's import takes the list tab away.
        SSTab1->setTabEnabled(0, true);
        chkTodos->setVisible(true);
        LvwOC->SetCheckboxes(true);
    });
    // The grids no longer hold the list's notes: the list may be reloaded.
    paso([&] { BloqueaLista(false); });
    paso([&] { CargarCmbLista(); });
    paso([&] { documento_->Inicializa(); });
    paso([&] { DetalleOn(false); });
    // The numbered book decides whether the number may be typed, also right after a reset.
    paso([&] {
        for (const char* campo : {"SUCURSAL", "NUMERO", "LETRA"})
            Campo(QString::fromLatin1(campo)).setEnabled(Estado.ModificaNumeracion);
    });
    paso([&] { SeleccionaPestana(0); });
    if (veia) paso([&] { EncolumnarList(); });
}

void Frm_Mv_Ingresorio::CargarCmbLista() {
    CmbLista->clear();
    CmbLista->addItem(QStringLiteral("IR-Informe de Recepción"));
    CmbLista->setCurrentIndex(0);
    CmbLista->setEnabled(false);
}

void Frm_Mv_Ingresorio::ProponerNumeracion() {
    documento_->ProponerNumeracion();
    for (const char* campo : {"SUCURSAL", "NUMERO", "LETRA"})
        Campo(QString::fromLatin1(campo)).setEnabled(Estado.ModificaNumeracion);
}

void Frm_Mv_Ingresorio::AbrirRecordset(const QString& lTablaActiva) {
    PasosConManejo paso(recepcion::ManejoDeFormulario(QStringLiteral("Abrir Recordser")));
    paso([&] {
        if (!RsTablaActiva) RsTablaActiva = std::make_unique<ado::Recordset>();
    });
    paso([&] {
        // The active table is one of the window's own names, never typed.
        QString sql = "SELECT TOP 1 * FROM " + lTablaActiva;
        gDB->AbrirRecordset(sql, *RsTablaActiva, &gDB->gCnn.Obj(), ado::adOpenDynamic, ado::adLockOptimistic,
                            -1, true);
    });
}

void Frm_Mv_Ingresorio::Form_Unload(int& Cancel) {
    Q_UNUSED(Cancel);
    PasosConManejo paso(recepcion::ManejoDeFormulario(QStringLiteral("Form_Unload")));
    paso([&] { Utilidades::FinalizaFormulario(this, QString()); });
    paso([] { FinalizaSesion(); });
    paso([&] { hide(); });
    plataforma::TerminaProceso(0);
}

void Frm_Mv_Ingresorio::closeEvent(QCloseEvent* evento) {
    // A save runs to its end: ending the session under it would leave it half done.
    if (Estado.Grabando) {
        evento->ignore();
        return;
    }
    evento->accept();
    int cancelar = 0;
    Form_Unload(cancelar);
}
