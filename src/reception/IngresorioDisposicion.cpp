// The reception window's layout: it works maximised and sizes its tabs, list and grids to the
// window; and its colour legend.
#include "outside/controls/Conversiones.h"
#include "outside/controls/FlexGrid.h"
#include "outside/controls/FlexGridVista.h"
#include "outside/controls/ListView.h"
#include "outside/controls/Pendrix.h"
#include "reception/DetalleRecepcion.h"
#include "reception/Frm_Mv_Ingresorio.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <algorithm>

using controles::PixelesATwips;
using controles::TwipsAPixeles;

namespace {

void PintaFondo(QLabel& etiqueta, long color) {
    QPalette p = etiqueta.palette();
    p.setColor(QPalette::Window, controles::ColorQt(color).value_or(p.color(QPalette::Window)));
    etiqueta.setPalette(p);
}

// A size the window gives a control: never negative, however small the screen.
int Medida(long twips) {
    return TwipsAPixeles(std::max(0L, twips));
}

}  // namespace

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
    for (const auto& [etiqueta, color] : muestras) PintaFondo(*etiqueta, color);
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
        const long ancho = PixelesATwips(width());
        const long alto = PixelesATwips(height());
        Pendrix1->SetWidth(ancho - 100);
        // The tab control takes what the header, the toolbar, the buttons and the status bar
        // leave; its pages' lists and grids what their titles leave. The layout may give less.
        const long altoTab = alto - PixelesATwips(FrmEnc->height()) - Pendrix1->Height() - 1300;
        const long anchoTab = ancho - 100;
        SSTab1->setMaximumSize(Medida(anchoTab), Medida(altoTab));
        for (QLabel* titulo : {lblTab1, lblTab2, lblTab3}) titulo->setMaximumWidth(Medida(anchoTab - 100));
        LvwOC->setMaximumSize(Medida(anchoTab - 100), Medida(altoTab - 1000));
        for (controles::FlexGrid* g : {MSFlexGrid1, MSFlexGrid2, MsFlexGridStock}) {
            if (QWidget* vista = g->Vista()) {
                vista->setMaximumSize(Medida(anchoTab - 100), Medida(altoTab - 1000));
            } else {
                g->SetWidth(anchoTab - 100);
                g->SetHeight(altoTab - 1000);
            }
        }
    }
    // The legend stands at the bottom right of the tabs.
    if (FrmHelp != nullptr && centralWidget() != nullptr) {
        FrmHelp->adjustSize();
        const QRect tabs = SSTab1->geometry();
        FrmHelp->move(std::max(0, tabs.right() - FrmHelp->width() - 8),
                      std::max(0, tabs.bottom() - FrmHelp->height() - 8));
    }
    if (!maximizando_ && isVisible() && !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))) {
        maximizando_ = true;
        setWindowState((windowState() & ~Qt::WindowFullScreen) | Qt::WindowMaximized);
        maximizando_ = false;
    }
}

void Frm_Mv_Ingresorio::resizeEvent(QResizeEvent* evento) {
    QMainWindow::resizeEvent(evento);
    Form_Resize();
}

void Frm_Mv_Ingresorio::changeEvent(QEvent* evento) {
    QMainWindow::changeEvent(evento);
    if (evento->type() == QEvent::WindowStateChange) Form_Resize();
}
