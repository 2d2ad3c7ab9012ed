// The reception window's layout: always maximised, sizes that are never negative, and the colour
// legend shown and hidden by its picture.
#include "RecepcionPrueba.h"
#include "outside/controls/Conversiones.h"
#include "reception/DetalleRecepcion.h"
#include "reception/MedidasIngresorio.h"

#include <QFrame>
#include <QLabel>
#include <QTabWidget>

namespace {

namespace colores = recepcion::colores;

// Uses the shared reception fixture unchanged.
class DisposicionPrueba : public prueba::RecepcionPrueba {};

// The legend's sample labels show their colour as the palette's Window role, which is what the
// checks below compare.
QColor Fondo(const QLabel& l) {
    return l.palette().color(QPalette::Window);
}

TEST_F(DisposicionPrueba, LaLeyendaDeColoresSeMuestraYSeOcultaConSuImagen) {
    Frm_Mv_Ingresorio& f = AbreYMuestra();
    EXPECT_FALSE(f.FrmHelp->isVisible());
    QTest::mouseClick(f.ImgHelp, Qt::LeftButton);
    ASSERT_TRUE(f.FrmHelp->isVisible());
    QStringList textos;
    // Only unnamed labels are the legend's captions; the named ones are its colour samples.
    for (QLabel* l : f.FrmHelp->findChildren<QLabel*>())
        if (l->objectName().isEmpty()) textos << l->text();
    EXPECT_EQ(textos, (QStringList{"Artículos", "Servicios", "Otros Conceptos", "Campos Editables",
                                   "Campos sin Datos", "Campos de Actualización Automática"}));
    // The two tab labels take the Articulos colour, like the articles sample.
    const std::pair<QLabel*, long> muestras[] = {
        {f.lblColorArticulos, colores::Articulos},
        {f.lblColorServicios, colores::Servicios},
        {f.lblColorOtros, colores::OtrosConceptos},
        {f.lblColorEditables, colores::Editables},
        {f.lblColorSinDatos, colores::SinDatos},
        {f.lblColorAutoActualizables, colores::AutoActualizables},
        {f.lblTab1, colores::Articulos},
        {f.lblTab3, colores::Articulos},
    };
    for (const auto& [etiqueta, color] : muestras)
        EXPECT_EQ(Fondo(*etiqueta), *controles::ColorQt(color)) << etiqueta->objectName().toStdString();
    // Inside the window, over the tabs.
    EXPECT_GE(f.FrmHelp->x(), 0);
    EXPECT_GE(f.FrmHelp->y(), 0);
    // The legend lies inside the window and overlaps the tab widget.
    EXPECT_TRUE(f.FrmHelp->geometry().intersects(f.SSTab1->geometry()));
    prueba::GuardaCaptura(f, "recepcion_leyenda");
    QTest::mouseClick(f.ImgHelp, Qt::LeftButton);
    EXPECT_FALSE(f.FrmHelp->isVisible());
}

TEST_F(DisposicionPrueba, LaVentanaVuelveAMaximizarse) {
    Frm_Mv_Ingresorio& f = AbreYMuestra();
    EXPECT_TRUE(f.isMaximized());
    f.showNormal();
    // After the window is restored to normal size, this waits until it is maximised again.
    QTRY_VERIFY(f.isMaximized());
    // The tabs fit the maximised window.
    EXPECT_LE(f.SSTab1->height(), f.height());
    EXPECT_GT(f.SSTab1->height(), 100);
}

TEST_F(DisposicionPrueba, LasMedidasNuncaSonNegativas) {
    // For a width of 12000 and a height of 9000, the bar and the tabs are 100 narrower than the
    // window, the list is 100 narrower than the tabs, and the list is 1000 lower than the 4300 tab
    // height.
    const recepcion::MedidasIngresorio m = recepcion::CalculaMedidas(12000, 9000, 2500, 900);
    EXPECT_EQ(m.AnchoBarra, 11900);
    EXPECT_EQ(m.AnchoTab, 11900);
    EXPECT_EQ(m.AltoTab, 4300);
    EXPECT_EQ(m.AnchoLista, 11800);
    EXPECT_EQ(m.AltoLista, 3300);
    // A window only 50 wide gives 0 for every measure.
    const recepcion::MedidasIngresorio chica = recepcion::CalculaMedidas(50, 3000, 2500, 900);
    EXPECT_EQ(chica.AnchoBarra, 0);
    EXPECT_EQ(chica.AnchoTab, 0);
    EXPECT_EQ(chica.AltoTab, 0);
    EXPECT_EQ(chica.AnchoLista, 0);
    EXPECT_EQ(chica.AltoLista, 0);
}

}  // namespace
