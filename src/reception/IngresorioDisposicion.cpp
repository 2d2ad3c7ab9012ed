// The reception window's layout: it works maximised and sizes its tabs, list and grids to the
// window; and its colour legend.
#include "dialogs/VentanaPrincipal.h"
#include "outside/controls/Conversiones.h"
#include "outside/controls/FlexGrid.h"
#include "outside/controls/FlexGridVista.h"
#include "outside/controls/ListView.h"
#include "outside/controls/Pendrix.h"
#include "reception/DetalleRecepcion.h"
#include "reception/Frm_Mv_Ingresorio.h"
#include "reception/MedidasIngresorio.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <algorithm>

using controles::PixelesATwips;
using controles::TwipsAPixeles;

namespace {

int Medida(long twips) {
    return TwipsAPixeles(twips);
}

}  // namespace

namespace recepcion {

MedidasIngresorio CalculaMedidas(long AnchoVentana, long AltoVentana, long AltoEncabezado, long AltoBarra) {
    const auto positivo = [](long n) { return std::max(0L, n); };
    MedidasIngresorio m;
    m.AnchoBarra = positivo(AnchoVentana - 100);
    m.AltoTab = positivo(AltoVentana - AltoEncabezado - AltoBarra - 1300);
    m.AnchoTab = positivo(AnchoVentana - 100);
    m.AnchoLista = positivo(m.AnchoTab - 100);
    m.AltoLista = positivo(m.AltoTab - 1000);
    return m;
}

}  // namespace recepcion

void Frm_Mv_Ingresorio::PintarReferencias() {
    const std::pair<QLabel*, long> muestras[] = {
        {lblColorArticulos, recepcion::colores::Articulos},
        {lblColorServicios, recepcion::colores::Servicios},
        {lblColorOtros, recepcion::colores::OtrosConceptos},
        {lblColorEditables, recepcion::colores::Editables},
        {lblColorSinDatos, recepcion::colores::SinDatos},
        {lblColorAutoActualizables, recepcion::colores::AutoActualizables},
        {lblTab1, recepcion::colores::Articulos},
        {lblTab2, recepcion::colores::Articulos},
        {lblTab3, recepcion::colores::Articulos},
    };
    for (const auto& [etiqueta, color] : muestras) principal::PintaFondo(*etiqueta, color);
}

void Frm_Mv_Ingresorio::ImgHelp_Click() {
    leyendaVisible_ = !leyendaVisible_;
    if (leyendaVisible_) {
        Form_Resize();
        FrmHelp->show();
        FrmHelp->raise();
    } else {
        FrmHelp->hide();
    }
}

void Frm_Mv_Ingresorio::Form_Resize() {
    if (isMaximized()) {
        update();
        // The layout gives each control at most these sizes.
        const recepcion::MedidasIngresorio m =
            recepcion::CalculaMedidas(PixelesATwips(width()), PixelesATwips(height()),
                                      PixelesATwips(FrmEnc->sizeHint().height()), Pendrix1->Height());
        Pendrix1->SetWidth(m.AnchoBarra);
        SSTab1->setMaximumSize(Medida(m.AnchoTab), Medida(m.AltoTab));
        for (QLabel* titulo : {lblTab1, lblTab2, lblTab3}) titulo->setMaximumWidth(Medida(m.AnchoLista));
        LvwOC->setMaximumSize(Medida(m.AnchoLista), Medida(m.AltoLista));
        for (controles::FlexGrid* g : {MSFlexGrid1, MSFlexGrid2, MsFlexGridStock}) {
            if (QWidget* vista = g->Vista()) {
                vista->setMaximumSize(Medida(m.AnchoLista), Medida(m.AltoLista));
            } else {
                g->SetWidth(m.AnchoLista);
                g->SetHeight(m.AltoLista);
            }
        }
    }
    // The legend stands at the bottom right of the tabs.
    if (FrmHelp != nullptr && centralWidget() != nullptr) principal::UbicaLeyenda(*FrmHelp, *SSTab1);
    principal::MantieneMaximizada(*this, maximizando_);
}

void Frm_Mv_Ingresorio::resizeEvent(QResizeEvent* evento) {
    QMainWindow::resizeEvent(evento);
    Form_Resize();
}

void Frm_Mv_Ingresorio::changeEvent(QEvent* evento) {
    QMainWindow::changeEvent(evento);
    if (evento->type() == QEvent::WindowStateChange) Form_Resize();
}
