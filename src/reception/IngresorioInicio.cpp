// The reception window's load and its unload.
#include "outside/ado/Tipos.h"
#include "outside/controls/StatusBar.h"
#include "outside/maker/Utilidades.h"
#include "outside/platform/Plataforma.h"
#include "reception/Frm_Mv_Ingresorio.h"
#include "session/Auditoria.h"
#include "session/Decoracion.h"
#include "session/ModGlobal.h"
#include "session/Sesion.h"

#include <QCloseEvent>
#include <QTabWidget>

using Dovrant2::Utilidades;

namespace {
constexpr int kTabOculto = 3;
}

bool Frm_Mv_Ingresorio::Form_Load() {
    recepcion::DocumentoRecepcion& d = *documento_;
    PasosConManejo paso(Manejo(QStringLiteral("Form_Load")));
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
    paso([&] { d.Carga(); });
    paso([&] { d.AbrirRecordset(Estado.TablaActiva); });
    paso([&] { SSTab1->setTabVisible(kTabOculto, false); });
    paso([&] { d.PoneTituloMotivo(); });
    paso([&] { d.Inicializa(); });
    paso([&] { PintarReferencias(); });
    paso([&] { Utilidades::PreparaFormulario(this, 0); });
    paso([&] { d.EncolumnarList(); });
    paso([&] { d.DetalleOn(true); });
    Refleja();
    // The operator starts in the first header field: what is typed first lands there.
    paso([&] { Campo(QStringLiteral("Cuenta")).setFocus(Qt::OtherFocusReason); });
    return true;
}

void Frm_Mv_Ingresorio::Form_Unload(int& Cancel) {
    Q_UNUSED(Cancel);
    PasosConManejo paso(Manejo(QStringLiteral("Form_Unload")));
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
