// The transfer window's layout: it works maximised and sizes its tabs, list and grids to the
// window; and its colour legend.
#include "dialogs/VentanaPrincipal.h"
#include "outside/controls/Conversiones.h"
#include "outside/controls/FlexGrid.h"
#include "outside/controls/FlexGridVista.h"
#include "outside/controls/Pendrix.h"
#include "transfer/Frm_Mv_TransfDepxOC.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeView>
#include <algorithm>

using controles::PixelesATwips;
using controles::TwipsAPixeles;

namespace transferencia {

MedidasTransferencia CalculaMedidas(long AnchoVentana, long AltoVentana, long AltoBarra,
                                    long AltoEncabezado) {
    // A window too small for the margins gives nothing a negative size.
    const auto positivo = [](long n) { return std::max(0L, n); };
    MedidasTransferencia m;
    m.AnchoBarra = positivo(AnchoVentana - 100);
    m.AnchoTab = positivo(AnchoVentana - 150);
    m.AltoTab = positivo(AltoVentana - AltoBarra - AltoEncabezado - 900);
    m.AnchoLista = positivo(m.AnchoTab - 100);
    m.AltoLista = positivo(m.AltoTab - 700);
    return m;
}

}  // namespace transferencia

namespace {

// The legend's colours (Windows colour values): the rows this form's grids paint, and the cells.
constexpr long kArticulos = 0xFF0000;
constexpr long kServicios = 0x808000;
constexpr long kOtrosConceptos = 0xC0C000;
constexpr long kEditables = 14737632;
constexpr long kSinDatos = 8421504;
constexpr long kAutoActualizables = 12632319;

}  // namespace

void Frm_Mv_TransfDepxOC::PintarReferencias() {
    const std::pair<QLabel*, long> muestras[] = {
        {lblColorArticulos, kArticulos},
        {lblColorServicios, kServicios},
        {lblColorOtros, kOtrosConceptos},
        {lblColorEditables, kEditables},
        {lblColorSinDatos, kSinDatos},
        {lblColorAutoActualizables, kAutoActualizables},
        {lblTab1, kArticulos},
        {lblTab2, kArticulos},
        {lblTab3, kArticulos},
    };
    for (const auto& [etiqueta, color] : muestras) principal::PintaFondo(*etiqueta, color);
}

void Frm_Mv_TransfDepxOC::ImgHelp_Click() {
    // The flag alone decides, whatever the legend's own visibility.
    leyendaVisible_ = !leyendaVisible_;
    if (leyendaVisible_) {
        Form_Resize();
        FrmHelp->show();
        FrmHelp->raise();
    } else {
        FrmHelp->hide();
    }
}

void Frm_Mv_TransfDepxOC::Form_Resize() {
    if (isMaximized()) {
        update();
        const transferencia::MedidasTransferencia m =
            // The header's own height, not the one it was last given: the room the tabs leave it
            // would otherwise feed back into the tabs' limit and grow the header at every pass.
            transferencia::CalculaMedidas(PixelesATwips(width()), PixelesATwips(height()), Pendrix1->Height(),
                                          PixelesATwips(SSTab2->sizeHint().height() + FrmEnc->sizeHint().height()));
        Pendrix1->SetWidth(m.AnchoBarra);
        SSTab1->setMaximumSize(TwipsAPixeles(m.AnchoTab), TwipsAPixeles(m.AltoTab));
        for (QLabel* titulo : {lblTab1, lblTab2, lblTab3})
            titulo->setMaximumWidth(TwipsAPixeles(m.AnchoLista));
        LvwOC->setMaximumSize(TwipsAPixeles(m.AnchoLista), TwipsAPixeles(m.AltoLista));
        for (controles::FlexGrid* g :
             {&Documento().MSFlexGrid1, &Documento().MSFlexGrid2, &Documento().MsFlexGridStock}) {
            if (QWidget* vista = g->Vista())
                vista->setMaximumSize(TwipsAPixeles(m.AnchoLista), TwipsAPixeles(m.AltoLista));
        }
    }
    if (FrmHelp != nullptr && centralWidget() != nullptr) principal::UbicaLeyenda(*FrmHelp, *SSTab1);
    principal::MantieneMaximizada(*this, maximizando_);
}

void Frm_Mv_TransfDepxOC::resizeEvent(QResizeEvent* evento) {
    QMainWindow::resizeEvent(evento);
    Form_Resize();
}

void Frm_Mv_TransfDepxOC::changeEvent(QEvent* evento) {
    QMainWindow::changeEvent(evento);
    if (evento->type() == QEvent::WindowStateChange) Form_Resize();
}
