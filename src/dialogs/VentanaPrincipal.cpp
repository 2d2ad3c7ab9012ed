/*
 * Builds the pieces the main windows put together: the program's letter set on every child, field
 * widths measured in that letter, tab pages with their title bars, grid pages, and the colour
 * legend with its help picture. Pagina puts a filter on each page that sends the focus to the tab
 * bar when a tab change hides the page, and PaginaDeGrilla builds on Pagina. EntradaRetenida is a
 * scoped guard: its constructor filters every event of the application and its destructor removes
 * the filter, so the window's input is dropped exactly while an instance lives. PideVencimiento
 * runs the expiry dialog modally and reads its answers once it has closed.
 */
#include "dialogs/VentanaPrincipal.h"

#include "dialogs/ControlesFormulario.h"
#include "dialogs/FrmPerecedero.h"
#include "dialogs/Perecedero.h"
#include "outside/controls/Aplicacion.h"
#include "outside/controls/Conversiones.h"
#include "outside/controls/FlexGrid.h"
#include "outside/controls/FlexGridVista.h"
#include "outside/controls/Pendrix.h"
#include "outside/controls/TextBox.h"
#include "outside/operator/Operador.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace principal {

void AplicaLetra(QWidget& Ventana) {
    const QFont letra = controles::LetraDelPrograma();
    Ventana.setFont(letra);
    // findChildren searches recursively, so every descendant is reached, not only direct children;
    // each one gets a fresh copy of the letter with its own bold flag kept.
    for (QWidget* w : Ventana.findChildren<QWidget*>()) {
        QFont propia = letra;
        propia.setBold(w->font().bold());
        w->setFont(propia);
    }
}

int AnchoCampo(const QWidget& Campo, int Caracteres) {
    // Measured in the field's own font. For example, Caracteres 5 measures six '8' glyphs
    // ("888888") and adds 12 pixels, so the width always exceeds the bare text of that many
    // characters.
    return Campo.fontMetrics().horizontalAdvance(QString(Caracteres + 1, QLatin1Char('8'))) + 12;
}

QLabel* Etiqueta(const QString& Texto, QWidget* Padre) {
    auto* l = new QLabel(Texto, Padre);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QLabel* TituloPestana(const char* Nombre, QWidget* Padre) {
    auto* l = new QLabel(Padre);
    l->setObjectName(QString::fromLatin1(Nombre));
    l->setAutoFillBackground(true);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setMinimumHeight(20);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(p);
    return l;
}

namespace {

// A page that hides with the focus inside it (the tab changed) hands the focus to the tab bar: left
// to itself the focus would pass through the header's first field on its way to the next page, and
// that field's check, run on leaving it, would act on a field the operator never entered (a
// supplier in it reloads the order list and drops its ticks before the detail reads them).
class FocoAlOcultarPagina : public QObject {
  public:
    FocoAlOcultarPagina(QWidget& Pagina, QTabWidget& Pestanas) : QObject(&Pagina), pestanas_(Pestanas) {}

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        // Spontaneous events come from the window system; only a hide done by code passes this
        // test.
        if (evento->type() == QEvent::Hide && !evento->spontaneous()) {
            auto* pagina = static_cast<QWidget*>(objeto);
            // focusWidget is null when no widget of the application has the focus, and then
            // nothing is moved.
            QWidget* foco = QApplication::focusWidget();
            // Only the page itself hidden (a tab change), not the window it stands in.
            if (foco && pagina->isHidden() && pagina->isAncestorOf(foco)) pestanas_.tabBar()->setFocus();
        }
        // Returning false lets the Hide event go on to the page as usual.
        return false;
    }

  private:
    QTabWidget& pestanas_;
};

}  // namespace

std::pair<QWidget*, QVBoxLayout*> Pagina(QTabWidget& Pestanas, const QString& Titulo, QLabel* TituloBarra) {
    auto* p = new QWidget(&Pestanas);
    // The filter's parent is the page, so it is deleted together with the page.
    p->installEventFilter(new FocoAlOcultarPagina(*p, Pestanas));
    auto* v = new QVBoxLayout(p);
    v->setContentsMargins(2, 2, 2, 2);
    v->setSpacing(2);
    // The title bar may be created with any parent; here it moves onto the page, which then owns
    // it.
    TituloBarra->setParent(p);
    v->addWidget(TituloBarra);
    Pestanas.addTab(p, Titulo);
    return {p, v};
}

controles::TextBox* PaginaDeGrilla(QTabWidget& Pestanas, const QString& Titulo, QLabel* TituloBarra,
                                   controles::FlexGrid& Grilla, const char* NombreEditor) {
    auto [p, v] = Pagina(Pestanas, Titulo, TituloBarra);
    auto* vista = new controles::FlexGridVista(Grilla, p);
    vista->setObjectName(Grilla.Name() + QStringLiteral("Vista"));
    v->addWidget(vista, 1);
    // The editor belongs to the page and starts hidden and frameless; the caller wires it to the
    // grid's view.
    auto* editor = new controles::TextBox(QString::fromLatin1(NombreEditor), p);
    editor->setFrame(false);
    editor->hide();
    return editor;
}

QCheckBox* MarcaTodas(QWidget& Cabecera, const QString& Texto, const QString& Ayuda) {
    auto* c = new QCheckBox(Texto, &Cabecera);
    c->setObjectName(QStringLiteral("chkTodos"));
    c->setToolTip(Ayuda);
    // The width holds only the indicator plus 2 pixels, so in the header cell just the box fits
    // and the tooltip carries the explanation.
    c->setFixedWidth(c->style()->pixelMetric(QStyle::PM_IndicatorWidth) + 2);
    // Placed by hand at a fixed offset in the header cell, outside any layout.
    c->move(5, 3);
    return c;
}

Leyenda CreaLeyenda(QWidget& Centro) {
    Leyenda l;
    l.FrmHelp = new QFrame(&Centro);
    l.FrmHelp->setObjectName(QStringLiteral("FrmHelp"));
    l.FrmHelp->setFrameShape(QFrame::StyledPanel);
    l.FrmHelp->setAutoFillBackground(true);
    auto* rejilla = new QGridLayout(l.FrmHelp);
    rejilla->setContentsMargins(8, 6, 8, 6);
    rejilla->setHorizontalSpacing(6);
    rejilla->setVerticalSpacing(3);
    // Each entry pairs the address of one Leyenda member with its object name and caption, so the
    // loop fills all six members; an entry's position in the table is its row in the grid.
    const struct {
        QLabel** muestra;
        const char* nombre;
        const char* texto;
    } colores[] = {
        {&l.lblColorArticulos, "lblColorArticulos", "Artículos"},
        {&l.lblColorServicios, "lblColorServicios", "Servicios"},
        {&l.lblColorOtros, "lblColorOtros", "Otros Conceptos"},
        {&l.lblColorEditables, "lblColorEditables", "Campos Editables"},
        {&l.lblColorSinDatos, "lblColorSinDatos", "Campos sin Datos"},
        {&l.lblColorAutoActualizables, "lblColorAutoActualizables", "Campos de Actualización Automática"},
    };
    int fila = 0;
    for (const auto& c : colores) {
        *c.muestra = new QLabel(l.FrmHelp);
        (*c.muestra)->setObjectName(QString::fromLatin1(c.nombre));
        (*c.muestra)->setFixedSize(28, 14);
        (*c.muestra)->setAutoFillBackground(true);
        (*c.muestra)->setFrameShape(QFrame::Box);
        // Column 0 holds the 28×14 colour sample and column 1 its caption.
        rejilla->addWidget(*c.muestra, fila, 0);
        rejilla->addWidget(new QLabel(QString::fromUtf8(c.texto), l.FrmHelp), fila, 1);
        ++fila;
    }
    l.FrmHelp->adjustSize();
    l.FrmHelp->hide();
    return l;
}

QLabel* ImagenAyuda(QWidget* Padre) {
    auto* i = new QLabel(Padre);
    i->setObjectName(QStringLiteral("ImgHelp"));
    // The picture is the style's standard question icon, drawn at 24×24.
    i->setPixmap(Padre->style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(24, 24));
    i->setCursor(Qt::PointingHandCursor);
    i->setToolTip(QStringLiteral("Referencias de colores"));
    return i;
}

void PintaFondo(QLabel& Etiqueta, long Color) {
    QPalette p = Etiqueta.palette();
    // When the value does not convert, the label keeps the back colour it already had.
    p.setColor(QPalette::Window, controles::ColorQt(Color).value_or(p.color(QPalette::Window)));
    Etiqueta.setPalette(p);
}

void UbicaLeyenda(QFrame& FrmHelp, const QWidget& Pestanas) {
    FrmHelp.adjustSize();
    // Both rectangles are taken in the parent's coordinates. For example, with tabs.right() at 800
    // and a frame 200 wide, x = 800 − 200 − 8 = 592; a frame wider than the tabs is clamped to 0.
    const QRect tabs = Pestanas.geometry();
    FrmHelp.move(std::max(0, tabs.right() - FrmHelp.width() - 8),
                 std::max(0, tabs.bottom() - FrmHelp.height() - 8));
}

void MantieneMaximizada(QWidget& Ventana, bool& Maximizando) {
    // Returns when the call comes back while a maximise is under way, while the window is hidden,
    // or when the window is minimised or already maximised.
    if (Maximizando || !Ventana.isVisible() ||
        (Ventana.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)))
        return;
    // setWindowState can send resize and state events that reach this function again before it
    // returns; the flag makes that second call return at once.
    Maximizando = true;
    // The full-screen bit is cleared so that the window ends up only maximised.
    Ventana.setWindowState((Ventana.windowState() & ~Qt::WindowFullScreen) | Qt::WindowMaximized);
    Maximizando = false;
}

EntradaRetenida::EntradaRetenida(QWidget& Ventana) : ventana_(Ventana) {
    // A filter on the application sees every object's events before they are delivered.
    qApp->installEventFilter(this);
    operador::RetieneEntrada(true);
}

EntradaRetenida::~EntradaRetenida() {
    operador::RetieneEntrada(false);
    qApp->removeEventFilter(this);
}

bool EntradaRetenida::DeLaVentana(const QWidget& Control) const {
    // A list opened by one of the window's combos is the window's too.
    const QWidget* v = Control.window();
    // Climbs from pop-up windows to the window of their parent widget. For example, a combo's list
    // is a Popup whose parent is the combo, so the climb reaches ventana_. It stops at the first
    // window that is not a pop-up.
    while (v != nullptr && v != &ventana_ && v->windowType() == Qt::Popup && v->parentWidget() != nullptr)
        v = v->parentWidget()->window();
    return v == &ventana_;
}

bool EntradaRetenida::eventFilter(QObject* objeto, QEvent* evento) {
    if (!operador::EsEntrada(evento->type())) return false;
    const auto* w = qobject_cast<QWidget*>(objeto);
    // Returning true swallows the event; objects that are not widgets, and widgets of other
    // windows, keep theirs.
    return w != nullptr && DeLaVentana(*w);
}

void PoneBoton(QPushButton& Boton, const dialogos::EstadoBoton& Estado) {
    Boton.setEnabled(Estado.Habilitado);
    // isVisibleTo(parent) reads the button's own visibility whether or not its parent is shown.
    // Visibility changes only when it differs, and raise runs only when the button appears, so it
    // comes above a sibling in the same place.
    if (Boton.isVisibleTo(Boton.parentWidget()) != Estado.Visible) {
        Boton.setVisible(Estado.Visible);
        if (Estado.Visible) Boton.raise();
    }
}

void PoneBarra(Pendrix2021::Pendrix& Barra, const dialogos::EstadosBarra& Estados) {
    Barra.SetEstado07(Estados.Estado07);
    Barra.SetEstado0A(Estados.Estado0A);
    Barra.SetEstado0B(Estados.Estado0B);
    Barra.SetEstado0C(Estados.Estado0C);
    Barra.SetEstado0F(Estados.Estado0F);
    Barra.SetEstado10(Estados.Estado10);
    Barra.SetEstado11(Estados.Estado11);
}

QString PideVencimiento(QWidget* Padre, const QString& Fecha, const QString& Articulo,
                        const QString& Descripcion, bool AdmiteSinFecha) {
    // The dialog lives on the stack; its answers are read after EjecutaModal returns and before it
    // is destroyed.
    FrmPerecedero dialogo(Padre);
    dialogo.PoneArticulo(Articulo, Descripcion);
    dialogo.txtFecha->SetText(Fecha);
    dialogo.AdmiteSinFecha = AdmiteSinFecha;
    operador::EjecutaModal(dialogo);
    return dialogo.SinFecha ? perecedero::kSinFecha : dialogo.Fecha;
}

}  // namespace principal
