// The list lookup window: its controls, their layout and the routing of events to the
// procedures of the other two files (loading, and the operator's keys and answer).
#include "components/Lib_FrmCons3.h"

#include "outside/controls/ColorFondo.h"
#include "outside/controls/Conversiones.h"
#include "outside/controls/Teclas.h"

#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>

namespace {

using controles::TwipsAPixeles;

// The search box that has the focus is cyan, the others white.
constexpr long kColorConFoco = 16776960;
constexpr long kColorSinFoco = 16777215;

void PintaCombo(QComboBox* combo, long color) {
    // The combo's sheet reaches its line too.
    controles::PoneColorFondo(*combo, color);
}

}  // namespace

// The window's controls are built here; rows are loaded only on the first show (showEvent) or when
// Form_Load is called.
Lib_FrmCons3::Lib_FrmCons3(QWidget* parent) : QDialog(parent) {
    ArmaVentana();
}

// Form_Unload checks descargada_, so a window already unloaded by its caller does not save the
// widths twice.
Lib_FrmCons3::~Lib_FrmCons3() {
    Form_Unload();
}

void Lib_FrmCons3::ArmaVentana() {
    setObjectName(QStringLiteral("Lib_FrmCons3"));
    setWindowTitle(QStringLiteral("Consulta..."));
    // The starting size is given in twips; CalcularAncho later sets the width from the columns.
    resize(TwipsAPixeles(9000), TwipsAPixeles(6000));

    auto* raiz = new QVBoxLayout(this);

    auto* cabecera = new QHBoxLayout;
    Label1 = new QLabel(QStringLiteral("CONSULTA"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont titulo = Label1->font();
    titulo.setBold(true);
    titulo.setPointSize(titulo.pointSize() + 2);
    Label1->setFont(titulo);
    CmdTodos = consultas::Boton(QStringLiteral("&Marcar"), QStringLiteral("CmdTodos"), this);
    CmdNuevo = consultas::Boton(QStringLiteral("N&uevo"), QStringLiteral("CmdNuevo"), this);
    cabecera->addWidget(Label1, 1);
    cabecera->addWidget(CmdTodos);
    cabecera->addWidget(CmdNuevo);
    raiz->addLayout(cabecera);

    // The panel: the search boxes stand over the columns of the list and follow them when the
    // list scrolls sideways.
    picFields = new QWidget(this);
    picFields->setObjectName(QStringLiteral("picFields"));
    auto* panel = new QVBoxLayout(picFields);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->setSpacing(0);
    auto* barra = new QWidget(picFields);
    barra->setObjectName(QStringLiteral("barraBusqueda"));
    // The bar is as high as a default combo, so the boxes, placed at y 0 with the bar's height,
    // fill it.
    barra->setFixedHeight(QComboBox().sizeHint().height());
    panel->addWidget(barra);
    ListView1 = new QTreeWidget(picFields);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setRootIsDecorated(false);
    ListView1->setUniformRowHeights(true);
    ListView1->setAllColumnsShowFocus(true);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ListView1->header()->setStretchLastSection(false);
    ListView1->header()->setSectionsClickable(true);
    ListView1->header()->setSectionsMovable(false);
    // There are no columns until Encolumnar adds one per field; until then UbicaCombos stretches
    // box 0 over the whole list.
    ListView1->setColumnCount(0);
    panel->addWidget(ListView1, 1);
    raiz->addWidget(picFields, 1);
    // HScroll1 is the list's own scroll bar, and its moves reposition the boxes.
    HScroll1 = ListView1->horizontalScrollBar();
    // Box 0 exists before any column, so FiltroInicial, CmdNueva and typing in the list always
    // have a box to use.
    CreaCombo(0);

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::StyledPanel);
    const consultas::Botones botones = consultas::FilaDeBotones(new QHBoxLayout(Frame1), Frame1, true);
    CmdAceptar = botones.Aceptar;
    CmdCancelar = botones.Cancelar;
    CmdNueva = botones.Nueva;
    // Enter pressed where no other button takes it answers through Aceptar.
    CmdAceptar->setDefault(true);
    raiz->addWidget(Frame1);

    connect(CmdAceptar, &QPushButton::clicked, this, &Lib_FrmCons3::CmdAceptar_Click);
    connect(CmdCancelar, &QPushButton::clicked, this, &Lib_FrmCons3::CmdCancelar_Click);
    connect(CmdNueva, &QPushButton::clicked, this, &Lib_FrmCons3::CmdNueva_Click);
    connect(CmdNuevo, &QPushButton::clicked, this, &Lib_FrmCons3::CmdNuevo_Click);
    connect(CmdTodos, &QPushButton::clicked, this, &Lib_FrmCons3::CmdTodos_Click);
    connect(ListView1->header(), &QHeaderView::sectionClicked, this, &Lib_FrmCons3::ListView1_ColumnClick);
    // Resizing a column and scrolling sideways both move the boxes with their columns.
    connect(ListView1->header(), &QHeaderView::sectionResized, this, [this] { UbicaCombos(); });
    connect(HScroll1, &QScrollBar::valueChanged, this, [this] { UbicaCombos(); });
    // A double click answers like Aceptar, with the clicked row already current.
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this, [this] { CmdAceptar_Click(); });

    // The list and each button pass their keys to eventFilter, so the window-wide F12 of
    // TeclaVentana works whichever of them has the focus.
    ListView1->installEventFilter(this);
    for (QPushButton* b : {CmdAceptar, CmdCancelar, CmdNueva, CmdNuevo, CmdTodos})
        b->installEventFilter(this);
}

// An index that already has a box returns that box, so each reload reuses the boxes. A new box is
// always pushed at the end, whatever its index, so callers ask for indexes in order from 0, as
// Encolumnar does.
QComboBox* Lib_FrmCons3::CreaCombo(int Indice) {
    if (Indice < static_cast<int>(CmbSearch.size())) return CmbSearch[Indice];
    QComboBox* combo =
        consultas::CajaDeBusqueda(QStringLiteral("CmbSearch%1").arg(Indice),
                                  picFields->findChild<QWidget*>(QStringLiteral("barraBusqueda")));
    PintaCombo(combo, kColorSinFoco);
    combo->installEventFilter(this);
    // Keys and focus reach the line edit rather than the combo, so it is filtered too; eventFilter
    // maps both back to the same index.
    combo->lineEdit()->installEventFilter(this);
    // Typing and picking a listed entry both run the type-ahead for this box's column.
    connect(combo, &QComboBox::editTextChanged, this, [this, Indice] { TipeoAdelantado(Indice); });
    connect(combo, &QComboBox::activated, this, [this, Indice] { TipeoAdelantado(Indice); });
    // Tab goes from box to box, in column order, then to the list.
    if (Indice > 0) QWidget::setTabOrder(CmbSearch.back(), combo);
    QWidget::setTabOrder(combo, ListView1);
    CmbSearch.push_back(combo);
    // camposCombo_ keeps one field name per box, which Encolumnar fills in.
    camposCombo_.resize(CmbSearch.size());
    combo->show();
    return combo;
}

void Lib_FrmCons3::UbicaCombos() {
    QHeaderView* cabecera = ListView1->header();
    // Box positions are in picFields coordinates: the list's offset plus its viewport's, plus each
    // section's viewport position, which already subtracts the sideways scroll.
    const int inicio = ListView1->x() + ListView1->viewport()->x();
    const int columnas = ListView1->columnCount();
    for (int i = 0; i < static_cast<int>(CmbSearch.size()); ++i) {
        QComboBox* combo = CmbSearch[i];
        if (i >= columnas) {
            // Only the boxes of the columns shown stand over the list.
            combo->setVisible(i == 0 && columnas == 0);
            continue;
        }
        // Each box is 50 twips narrower than its column, leaving a gap between neighbours; a
        // column narrower than that gives width 0.
        const int ancho = std::max(0, cabecera->sectionSize(i) - TwipsAPixeles(50));
        combo->setGeometry(inicio + cabecera->sectionViewportPosition(i), 0, ancho,
                           combo->parentWidget()->height());
        combo->setVisible(true);
    }
    // With no columns, box 0 spans the whole viewport width.
    if (columnas == 0 && !CmbSearch.empty())
        CmbSearch[0]->setGeometry(inicio, 0, ListView1->viewport()->width(),
                                  CmbSearch[0]->parentWidget()->height());
}

// The boxes are placed by hand and do not follow the layout, so this runs after showing and after
// every resize.
void Lib_FrmCons3::Layout() {
    // Without "Nueva Busqueda", Cancelar takes its place at the right.
    if (auto* botones = qobject_cast<QHBoxLayout*>(Frame1->layout()))
        botones->setStretch(3, CmdNueva->isHidden() ? 0 : 1);
    UbicaCombos();
}

void Lib_FrmCons3::showEvent(QShowEvent* evento) {
    // Only the first show loads; later shows keep the rows until a search or Nueva Busqueda calls
    // Form_Load again.
    if (!cargada_) Form_Load();
    // Marcar has nothing to reverse in a list without check boxes.
    CmdTodos->setVisible(CheckBoxes);
    QDialog::showEvent(evento);
    // This runs after the base showEvent so the widgets already have their shown geometry.
    Layout();
}

void Lib_FrmCons3::resizeEvent(QResizeEvent* evento) {
    QDialog::resizeEvent(evento);
    Layout();
}

// Escape and the close button go through CmdCancelar_Click, so they run AnulaRespuesta just as
// Cancelar does.
void Lib_FrmCons3::reject() {
    CmdCancelar_Click();
}

bool Lib_FrmCons3::eventFilter(QObject* objeto, QEvent* evento) {
    // This finds the box the object belongs to, either the combo or its line edit; it stays -1 for
    // the list, the buttons and anything else.
    int indice = -1;
    for (int i = 0; i < static_cast<int>(CmbSearch.size()); ++i)
        if (objeto == CmbSearch[i] || objeto == CmbSearch[i]->lineEdit()) indice = i;

    if (indice >= 0 && (evento->type() == QEvent::FocusIn || evento->type() == QEvent::FocusOut)) {
        const bool entra = evento->type() == QEvent::FocusIn;
        // indiceFoco_ keeps the last box entered and is not reset on focus out, so typing in the
        // list goes back to that box.
        if (entra) indiceFoco_ = indice;
        PintaCombo(CmbSearch[indice], entra ? kColorConFoco : kColorSinFoco);
        // Focus events are not consumed, so the widgets still handle them.
        return false;
    }
    if (evento->type() != QEvent::KeyPress) return QDialog::eventFilter(objeto, evento);

    auto* tecla = static_cast<QKeyEvent*>(evento);
    const int codigo = controles::CodigoTecla(*tecla);
    const int shift = controles::EstadoShift(tecla->modifiers());
    // The window sees the keys before its controls.
    if (TeclaVentana(codigo, shift)) return true;
    // A key that TeclaCombo does not take goes on to the box for normal editing.
    if (indice >= 0) return TeclaCombo(indice, codigo, tecla->text());
    if (objeto == ListView1) return TeclaLista(codigo, shift, tecla->text());
    return false;
}
