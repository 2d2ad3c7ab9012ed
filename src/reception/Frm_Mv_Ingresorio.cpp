// The reception window's controls as it was designed, and the events they raise.
#include "reception/Frm_Mv_Ingresorio.h"

#include "components/Dll_Texto.h"
#include "dialogs/CamposCabecera.h"
#include "dialogs/EditorDetalle.h"
#include "dialogs/Teclado.h"
#include "dialogs/VentanaPrincipal.h"
#include "outside/controls/CommandButton.h"
#include "outside/controls/Conversiones.h"
#include "outside/controls/FlexGrid.h"
#include "outside/controls/FlexGridVista.h"
#include "outside/controls/ListView.h"
#include "outside/controls/Pendrix.h"
#include "outside/controls/SkinFramework.h"
#include "outside/controls/StatusBar.h"
#include "outside/controls/Teclas.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

using controles::TwipsAPixeles;

namespace {

using principal::AnchoCampo;
using principal::Etiqueta;
using principal::TituloPestana;

}  // namespace

// Delegates to the other constructor with a fresh document, so a window built without arguments
// always owns one.
Frm_Mv_Ingresorio::Frm_Mv_Ingresorio(QWidget* parent)
    : Frm_Mv_Ingresorio(std::make_unique<recepcion::DocumentoRecepcion>(), parent) {}

// A null Documento is replaced by a new document, so documento_ is never null afterwards. Estado
// is bound through documento_, which works only because documento_ is declared before Estado in
// the class; reordering those members would bind the reference through an empty pointer.
Frm_Mv_Ingresorio::Frm_Mv_Ingresorio(std::unique_ptr<recepcion::DocumentoRecepcion> Documento,
                                     QWidget* parent)
    : QMainWindow(parent),
      documento_(Documento ? std::move(Documento) : std::make_unique<recepcion::DocumentoRecepcion>()),
      Estado(documento_->Estado) {
    setObjectName(QStringLiteral("Frm_Mv_Ingresorio"));
    setWindowTitle(documento_->Ctl.Titulo);
    // Hands the document this window as its port (the PuertoRecepcion overrides), so the document
    // can call back into the window through it.
    documento_->PonePuerto(*this);
    // Its letter is the program's, as every dialog's (controles::PreparaAplicacion).
    CreaControles();
    // The connections need the control pointers that CreaControles sets, so this must come after
    // it.
    ConectaEventos();
}

Frm_Mv_Ingresorio::~Frm_Mv_Ingresorio() = default;

// reflejando_ keeps this from running inside itself. It also tells the toggled, currentChanged and
// textChanged handlers to ignore the signals that the setters below raise, so the document's own
// values are not handed back to it as if the operator had acted.
void Frm_Mv_Ingresorio::Refleja() {
    if (reflejando_) return;
    reflejando_ = true;
    const recepcion::DocumentoRecepcion& d = *documento_;
    const recepcion::ControlesRecepcion& c = d.Ctl;
    setWindowTitle(c.Titulo);
    const std::vector<recepcion::CampoRecepcion>& campos = d.Campos();
    // The boxes were created in CreaEncabezado at the same indexes as the document's fields, one
    // box per field.
    for (size_t i = 0; i < campos.size(); ++i) {
        controles::TextBox& caja = TxtFields(static_cast<int16_t>(i));
        const recepcion::CampoRecepcion& campo = campos[i];
        // Each property is written only when it differs, so a box that already shows what the
        // document holds is left untouched.
        if (caja.Tag() != campo.Tag) caja.SetTag(campo.Tag);
        if (caja.MaxLength() != campo.MaxLength) caja.SetMaxLength(campo.MaxLength);
        if (caja.Text() != campo.Texto) caja.SetText(campo.Texto);
        caja.setEnabled(campo.Habilitado);
    }
    // PoneBoton applies the document's state for each of the five buttons; the pairs tie each
    // button to its entry in the controls' states.
    for (auto [boton, estado] :
         {std::pair{cmdCargar, c.cmdCargar}, std::pair{cmdReporte, c.cmdReporte},
          std::pair{cmdReporteCons, c.cmdReporteCons}, std::pair{cmdExportar, c.cmdExportar},
          std::pair{cmdImportar, c.cmdImportar}})
        principal::PoneBoton(*boton, estado);
    chkFiltraDep->setChecked(c.chkFiltraDep);
    chkFiltraDep->setEnabled(c.chkFiltraDepHabilitado);
    chkTodos->setChecked(c.chkTodos);
    chkTodos->setVisible(c.chkTodosVisible);
    FrmEnc->setEnabled(c.FrmEncHabilitado);
    FrmCR->setEnabled(c.FrmCRHabilitado);
    {
        // The combo's signals are blocked while it may be cleared and refilled. Its items are
        // rebuilt only when the text list differs from the document's, so an unchanged list keeps
        // its entries.
        const QSignalBlocker bloqueo(CmbLista);
        QStringList items;
        for (int i = 0; i < CmbLista->count(); ++i) items << CmbLista->itemText(i);
        if (items != c.CmbLista) {
            CmbLista->clear();
            CmbLista->addItems(c.CmbLista);
        }
        // The index is set after any rebuild, so it points into the document's current list.
        CmbLista->setCurrentIndex(c.CmbListaIndice);
        CmbLista->setEnabled(c.CmbListaHabilitado);
    }
    // A tab chosen is enabled first; a tab disabled while it is current would hand the selection on.
    for (int t = 0; t < static_cast<int>(c.SSTab1Habilitada.size()); ++t)
        if (c.SSTab1Habilitada[static_cast<size_t>(t)]) SSTab1->setTabEnabled(t, true);
    SSTab1->setCurrentIndex(c.SSTab1);
    for (int t = 0; t < static_cast<int>(c.SSTab1Habilitada.size()); ++t)
        if (!c.SSTab1Habilitada[static_cast<size_t>(t)]) SSTab1->setTabEnabled(t, false);
    // The list tab answers no click while the grids hold its notes (the document still selects it).
    SSTab1->tabBar()->setTabTextColor(0, c.ListaBloqueada
                                             ? palette().color(QPalette::Disabled, QPalette::WindowText)
                                             : palette().color(QPalette::Active, QPalette::WindowText));
    for (auto [etiqueta, texto] :
         {std::pair{lblProv, c.lblProv}, std::pair{LblDescDeposito, c.LblDescDeposito},
          std::pair{lbluneg, c.lbluneg}, std::pair{lblTab1, c.lblTab1}, std::pair{lblTab2, c.lblTab2},
          std::pair{lblTab3, c.lblTab3}})
        etiqueta->setText(texto);
    // The toolbar takes the document's bar state last, and then the guard is lowered so later
    // operator acts reach the document again.
    principal::PoneBarra(*Pendrix1, c.Barra);
    reflejando_ = false;
}

// Column widths are held by the document's list model in twips and converted to pixels here. A
// negative result is clamped to 0, and a width of 0 stays 0.
void Frm_Mv_Ingresorio::AnchosDeLista() {
    const controles::ModeloLista& lista = documento_->LvwOC;
    for (int c = 0; c < lista.columnCount(); ++c)
        LvwOC->setColumnWidth(c, std::max(0, controles::TwipsAPixeles(lista.AnchoColumna(c))));
}

// Matches DataField without regard to case, so "numero" finds the box whose DataField is "NUMERO".
// The first match in TxtFields' order wins.
controles::TextBox& Frm_Mv_Ingresorio::Campo(const QString& DataField) {
    for (auto [i, caja] : TxtFields.Elementos())
        if (caja->DataField().compare(DataField, Qt::CaseInsensitive) == 0) return *caja;
    // As the array does for an element it lacks.
    return TxtFields(-1);
}

// ---------------------------------------------------------------- controls

void Frm_Mv_Ingresorio::CreaControles() {
    // The Pendrix toolbar sits at the top; its Click carries the command text that Pendrix1_click
    // receives.
    Pendrix1 = new Pendrix2021::Pendrix(this);
    Pendrix1->setObjectName(QStringLiteral("Pendrix1"));
    addToolBar(Qt::TopToolBarArea, Pendrix1);

    SkinFramework1 = new controles::SkinFramework(this);
    SkinFramework1->setObjectName(QStringLiteral("SkinFramework1"));

    sbStatusBar = new controles::StatusBar(this);
    sbStatusBar->setObjectName(QStringLiteral("sbStatusBar"));
    // The five panels are added under these keys, and the MENSAJE panel is added last.
    for (const char* clave : {"VERSION", "SERVER", "BASEDEDATOS", "USUARIO", "CAJA"})
        sbStatusBar->AgregaPanel(QString::fromLatin1(clave));
    sbStatusBar->AgregaPanel(QStringLiteral("MENSAJE"), QString(), true);
    setStatusBar(sbStatusBar);

    // The document's grids: two on the detail tabs, two hidden ones for the save.
    MSFlexGrid1 = &documento_->MSFlexGrid1;
    MSFlexGrid2 = &documento_->MSFlexGrid2;
    MsFlexGridStock = &documento_->MsFlexGridStock;
    MSFlexGridDif = &documento_->MSFlexGridDif;

    // The header keeps its height, the tabs take every extra pixel (stretch 1), and the footer
    // sits below them.
    auto* centro = new QWidget(this);
    auto* vertical = new QVBoxLayout(centro);
    vertical->setContentsMargins(3, 3, 3, 0);
    vertical->setSpacing(3);
    vertical->addWidget(CreaEncabezado());
    vertical->addWidget(CreaPestanas(), 1);
    vertical->addWidget(CreaPie());
    setCentralWidget(centro);

    // The colour legend floats over the bottom of the tabs; the picture shows and hides it.
    const principal::Leyenda leyenda = principal::CreaLeyenda(*centro);
    FrmHelp = leyenda.FrmHelp;
    lblColorArticulos = leyenda.lblColorArticulos;
    lblColorServicios = leyenda.lblColorServicios;
    lblColorOtros = leyenda.lblColorOtros;
    lblColorEditables = leyenda.lblColorEditables;
    lblColorSinDatos = leyenda.lblColorSinDatos;
    lblColorAutoActualizables = leyenda.lblColorAutoActualizables;
}

QWidget* Frm_Mv_Ingresorio::CreaEncabezado() {
    auto* fila = new QWidget(this);
    // The header keeps its own height; the list and the grids take the rest.
    fila->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* horizontal = new QHBoxLayout(fila);
    horizontal->setContentsMargins(0, 0, 0, 0);
    horizontal->setSpacing(4);

    FrmEnc = new QGroupBox(fila);
    FrmEnc->setObjectName(QStringLiteral("FrmEnc"));
    // The document's fields, each box writing into its own.
    const std::vector<recepcion::CampoRecepcion>& campos = documento_->Campos();
    // One box per document field, stored in TxtFields under its position. The layout and tab order
    // below use boxes 0 to 10, so they rely on the document having at least eleven fields.
    for (size_t i = 0; i < campos.size(); ++i) {
        const auto indice = static_cast<int16_t>(i);
        auto* caja = new controles::TextBox(QString(), FrmEnc);
        caja->SetDataField(campos[i].DataField);
        caja->SetTag(campos[i].Tag);
        caja->SetMaxLength(campos[i].MaxLength);
        TxtFields.Agrega(indice, caja);
    }
    // Fixes a box's width to what AnchoCampo gives for the given number of characters, for example
    // 9 for the account or 10 for a date, and returns it so it can be placed straight into a
    // layout.
    const auto campo = [this](int16_t i, int caracteres) {
        controles::TextBox& c = TxtFields(i);
        c.setFixedWidth(AnchoCampo(c, caracteres));
        return &c;
    };

    // Only this one item exists at first; Refleja replaces the items whenever the document's list
    // differs.
    CmbLista = new QComboBox(FrmEnc);
    CmbLista->setObjectName(QStringLiteral("CmbLista"));
    CmbLista->addItem(QStringLiteral("TR - Transferencias entre Depósitos"));
    lbluneg = new QLabel(QStringLiteral("U.Neg:"), FrmEnc);
    lbluneg->setObjectName(QStringLiteral("lbluneg"));
    lblProv = new QLabel(QStringLiteral("..."), FrmEnc);
    lblProv->setObjectName(QStringLiteral("lblProv"));
    LblDescDeposito = new QLabel(QStringLiteral("..."), FrmEnc);
    LblDescDeposito->setObjectName(QStringLiteral("LblDescDeposito"));
    // Both description labels get a sunken frame and a minimum width of 160 pixels, so they stay
    // visible even while they are empty.
    for (QLabel* l : {lblProv, LblDescDeposito}) {
        l->setMinimumWidth(160);
        l->setFrameShape(QFrame::StyledPanel);
        l->setFrameShadow(QFrame::Sunken);
    }
    chkFiltraDep = new QCheckBox(QStringLiteral("Filtra Depósito"), FrmEnc);
    chkFiltraDep->setObjectName(QStringLiteral("chkFiltraDep"));
    // Ticked, it lists anew: like the button, its click leaves the focus in the field being typed,
    // which the load checks once.
    chkFiltraDep->setFocusPolicy(Qt::TabFocus);
    cmdCargar = new controles::CommandButton(QStringLiteral("      [F9]         &Cargar   "), FrmEnc);
    cmdCargar->setObjectName(QStringLiteral("cmdCargar"));
    // The click is F9's command, run where the operator is: the field being typed keeps the focus
    // and is checked once, by the load, not by being left for the button as well.
    cmdCargar->setFocusPolicy(Qt::TabFocus);

    // Column 0 holds the labels, 1 the fields, 2 the descriptions and the filter box, and 3 and 4
    // the second block of label and field. Only column 2 stretches.
    auto* rejilla = new QGridLayout(FrmEnc);
    rejilla->setContentsMargins(6, 4, 6, 4);
    rejilla->setHorizontalSpacing(5);
    rejilla->setVerticalSpacing(3);
    rejilla->addWidget(CmbLista, 0, 0, 1, 3);
    rejilla->addWidget(Etiqueta(QStringLiteral("U.Neg:"), FrmEnc), 0, 3);
    rejilla->addWidget(lbluneg, 0, 4, Qt::AlignLeft);
    rejilla->addWidget(Etiqueta(QStringLiteral("Cuenta:"), FrmEnc), 1, 0);
    rejilla->addWidget(campo(0, 9), 1, 1);
    rejilla->addWidget(lblProv, 1, 2);
    rejilla->addWidget(Etiqueta(QStringLiteral("Depósito:"), FrmEnc), 2, 0);
    rejilla->addWidget(campo(4, 4), 2, 1);
    rejilla->addWidget(LblDescDeposito, 2, 2);
    rejilla->addWidget(Etiqueta(QStringLiteral("Fecha  Desde:"), FrmEnc), 3, 0);
    rejilla->addWidget(campo(6, 10), 3, 1);
    rejilla->addWidget(chkFiltraDep, 3, 2);

    // The reception's own number and date.
    auto* numero = new QHBoxLayout;
    numero->setSpacing(2);
    numero->addWidget(campo(5, 4));
    numero->addWidget(campo(1, 8));
    numero->addWidget(campo(2, 1));
    rejilla->addWidget(Etiqueta(QStringLiteral("Comprobante  :"), FrmEnc), 1, 3);
    rejilla->addLayout(numero, 1, 4);
    rejilla->addWidget(Etiqueta(QStringLiteral("Fecha Recep:"), FrmEnc), 2, 3);
    rejilla->addWidget(campo(3, 10), 2, 4, Qt::AlignLeft);
    rejilla->addWidget(cmdCargar, 3, 3, 1, 2, Qt::AlignRight);
    rejilla->setColumnStretch(2, 1);
    horizontal->addWidget(FrmEnc, 1);

    // The single-note search.
    FrmCR = new QGroupBox(fila);
    FrmCR->setObjectName(QStringLiteral("FrmCR"));
    CmdBuscar = new controles::CommandButton(QStringLiteral("&Buscar"), FrmCR);
    CmdBuscar->setObjectName(QStringLiteral("CmdBuscar"));
    cmdVer = new controles::CommandButton(QStringLiteral("&Ver"), FrmCR);
    cmdVer->setObjectName(QStringLiteral("cmdVer"));
    auto* busca = new QGridLayout(FrmCR);
    busca->setContentsMargins(6, 4, 6, 4);
    busca->setHorizontalSpacing(2);
    busca->setVerticalSpacing(2);
    busca->addWidget(new QLabel(QStringLiteral("TC"), FrmCR), 0, 0);
    busca->addWidget(new QLabel(QStringLiteral("Numero"), FrmCR), 0, 1, 1, 3);
    busca->addWidget(campo(7, 3), 1, 0);
    busca->addWidget(campo(8, 4), 1, 1);
    busca->addWidget(campo(9, 8), 1, 2);
    busca->addWidget(campo(10, 1), 1, 3);
    auto* botones = new QHBoxLayout;
    botones->addWidget(CmdBuscar);
    botones->addWidget(cmdVer);
    busca->addLayout(botones, 2, 0, 1, 4);
    horizontal->addWidget(FrmCR, 0, Qt::AlignTop);

    ImgHelp = principal::ImagenAyuda(fila);
    horizontal->addWidget(ImgHelp, 0, Qt::AlignTop);

    // The focus follows the design's tab positions.
    QWidget* orden[] = {&TxtFields(0), &TxtFields(4), &TxtFields(6), cmdCargar,      chkFiltraDep,
                        &TxtFields(7), &TxtFields(8), &TxtFields(9), &TxtFields(10), CmdBuscar,
                        cmdVer,        &TxtFields(5), &TxtFields(1), &TxtFields(2),  &TxtFields(3)};
    // Chaining each entry to the one before it sets the whole order. The fifteen entries give
    // fourteen setTabOrder calls.
    for (size_t i = 1; i < std::size(orden); ++i) QWidget::setTabOrder(orden[i - 1], orden[i]);
    return fila;
}

// The tab positions are fixed: 0 is the list of notes, 1 the per-note detail, 2 the consolidated
// detail and 3 the hidden tab. Both the currentChanged handler and Refleja's tab bar colour rely
// on these positions.
QWidget* Frm_Mv_Ingresorio::CreaPestanas() {
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));

    // Pending notes.
    lblTab1 = TituloPestana("lblTab1", this);
    auto [p0, v0] = principal::Pagina(*SSTab1, QStringLiteral("Pedidos"), lblTab1);
    // The view shows the document's model directly. It is read-only, selects whole rows, and
    // allows only one selection at a time.
    LvwOC = new controles::VistaLista(p0);
    LvwOC->setObjectName(QStringLiteral("LvwOC"));
    LvwOC->setRootIsDecorated(false);
    LvwOC->setItemsExpandable(false);
    LvwOC->setUniformRowHeights(true);
    LvwOC->setAllColumnsShowFocus(true);
    LvwOC->setAlternatingRowColors(true);
    LvwOC->setSelectionBehavior(QAbstractItemView::SelectRows);
    LvwOC->setSelectionMode(QAbstractItemView::SingleSelection);
    LvwOC->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LvwOC->setModel(&documento_->LvwOC);
    LvwOC->header()->setStretchLastSection(false);
    LvwOC->header()->setSectionsMovable(false);
    // Clickable sections are what make sectionClicked reach the document's LvwOC_ColumnClick.
    LvwOC->header()->setSectionsClickable(true);
    v0->addWidget(LvwOC, 1);
    // The select-all box sits in the header cell of the check-box column.
    chkTodos = principal::MarcaTodas(*LvwOC->header(), QStringLiteral("Check1"),
                                     QStringLiteral("Marcar o desmarcar todos"));

    // The two detail grids, each with its cell editor over it.
    lblTab2 = TituloPestana("lblTab2", this);
    txtEdit1 = principal::PaginaDeGrilla(*SSTab1, QStringLiteral("Detalle por Comprobante"), lblTab2,
                                         *MSFlexGrid1, "txtEdit1");
    lblTab3 = TituloPestana("lblTab3", this);
    txtEdit2 = principal::PaginaDeGrilla(*SSTab1, QStringLiteral("Detalle Consolidado"), lblTab3,
                                         *MSFlexGrid2, "txtEdit2");

    // The hidden tab keeps the editors of the save's grids.
    auto* oculta = new QWidget(SSTab1);
    txtEditStock = new controles::TextBox(QStringLiteral("txtEditStock"), oculta);
    txtEditDif = new controles::TextBox(QStringLiteral("txtEditDif"), oculta);
    txtEditStock->hide();
    txtEditDif->hide();
    SSTab1->addTab(oculta, QStringLiteral("Tab Oculto"));
    return SSTab1;
}

// Builds the footer row of report, export and import buttons. The trailing stretch keeps the
// buttons packed to the left.
QWidget* Frm_Mv_Ingresorio::CreaPie() {
    auto* pie = new QWidget(this);
    auto* h = new QHBoxLayout(pie);
    h->setContentsMargins(0, 0, 0, 2);
    const auto boton = [pie, h](const char* nombre, const char* caption) {
        auto* b = new controles::CommandButton(QString::fromUtf8(caption), pie);
        b->setObjectName(QString::fromLatin1(nombre));
        h->addWidget(b);
        return b;
    };
    cmdReporte = boton("cmdReporte", "      [F11]         &Reporte Detallado  ");
    cmdReporteCons = boton("cmdReporteCons", "      [F12]         &Reporte  Consolidado");
    cmdExportar = boton("cmdExportar", "[F11] &Exportar");
    cmdImportar = boton("cmdImportar", "[F12] &Importar ");
    // These three start hidden; Refleja's PoneBoton applies the document's states for them
    // afterwards.
    cmdReporteCons->hide();
    cmdExportar->hide();
    cmdImportar->hide();
    h->addStretch(1);
    return pie;
}

// ---------------------------------------------------------------- events

void Frm_Mv_Ingresorio::ConectaEventos() {
    recepcion::DocumentoRecepcion& d = *documento_;
    // Every change the document announces is shown through Refleja; the window keeps no copy of
    // the document's values of its own.
    connect(&d, &recepcion::DocumentoRecepcion::Cambio, this, [this] { Refleja(); });
    // The list's columns as the document lays them out, widened to what they show after a load.
    connect(&d.LvwOC, &QAbstractItemModel::columnsInserted, this, [this] { AnchosDeLista(); });
    connect(&d.LvwOC, &QAbstractItemModel::modelReset, this, [this] { AnchosDeLista(); });
    // Only after a completed load are the columns widened to fit their texts.
    connect(&d, &recepcion::DocumentoRecepcion::ListaCargada, this, [this] { LvwOC->AnchosATextos(); });
    connect(Pendrix1, &Pendrix2021::Pendrix::Click, this, [this](const QString& c) { Pendrix1_click(c); });
    connect(cmdCargar, &QPushButton::clicked, this, [this, &d] {
        // The field that has the focus is marked for the load to check before the document loads,
        // as ConfirmaEnfocado's declaration describes.
        ConfirmaEnfocado();
        d.cmdCargar_Click();
    });
    connect(chkFiltraDep, &QCheckBox::toggled, this, [this, &d](bool marcado) {
        // Refleja's setChecked also emits toggled, so a change made while reflecting is not
        // treated as a click.
        if (reflejando_) return;
        ConfirmaEnfocado();
        d.chkFiltraDep_Click(marcado);
    });
    connect(chkTodos, &QCheckBox::toggled, this, [this, &d](bool marcado) {
        if (!reflejando_) d.chkTodos_Click(marcado);
    });
    connect(LvwOC->header(), &QHeaderView::sectionClicked, this, [&d](int c) { d.LvwOC_ColumnClick(c); });
    connect(CmdBuscar, &QPushButton::clicked, this, [&d] { d.CmdBuscar_Click(); });
    connect(cmdVer, &QPushButton::clicked, this, [&d] { d.cmdVer_Click(); });
    connect(cmdReporte, &QPushButton::clicked, this, [&d] { d.cmdReporte_Click(); });
    connect(cmdReporteCons, &QPushButton::clicked, this, [&d] { d.cmdReporteCons_Click(); });
    connect(cmdExportar, &QPushButton::clicked, this, [&d] { d.cmdExportar_Click(); });
    connect(cmdImportar, &QPushButton::clicked, this, [&d] { d.cmdImportar_Click(); });
    // Refleja changes the current tab itself, so those changes are ignored here. When the document
    // refuses a tab, Refleja puts back the tab the document holds; whichever tab ends up current,
    // its grid (1 or 2) takes the focus.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this, &d](int actual) {
        if (reflejando_) return;
        // A tab that may not be chosen now goes back where it was.
        if (!d.SSTab1_Click(actual)) Refleja();
        // The chosen grid takes the keys.
        if (SSTab1->currentIndex() == 1) MSFlexGrid1->SetFocus();
        if (SSTab1->currentIndex() == 2) MSFlexGrid2->SetFocus();
    });
    // Each detail grid is paired with its own cell editor, created by PaginaDeGrilla for that
    // page.
    ConectaEditor(*MSFlexGrid1, *txtEdit1);
    ConectaEditor(*MSFlexGrid2, *txtEdit2);
    ImgHelp->installEventFilter(this);
    CmbLista->installEventFilter(this);
    // The window sees every key of its controls before they do.
    dialogos::VistaPreviaTeclas(*this, [this](int KeyCode, int Shift) {
        Form_KeyDown(KeyCode, Shift);
        return KeyCode == 0;
    });

    // The header fields: colour on focus, Enter checks and moves on, right click looks up; what is
    // typed goes into the document as it is typed.
    campos::Miembro opciones;
    opciones.FiltraTecla = [this](controles::TextBox& Caja, int& KeyAscii) { FiltraTecla(Caja, KeyAscii); };
    // The header fields' behaviour is delegated: the typing filter, the check of a field
    // (CampoValida), the error flag read from Estado, and cmdConsultar as the lookup. Conecta
    // wires it up once everything is in place.
    camposCabecera_ = std::make_unique<campos::CamposCabecera>(
        TxtFields, opciones, [this](controles::TextBox& Texto) { CampoValida(Texto); },
        [this] { return Estado.HuboError; }, [this] { cmdConsultar(); });
    camposCabecera_->Conecta();
    foco_ = std::make_unique<campos::FocoSaliente>();
    // Each box gets this window's event filter, for the active text and the keys. Its typing goes
    // into the document at its index, except while Refleja writes into it, which would otherwise
    // echo the document's own text back.
    for (auto [i, caja] : TxtFields.Elementos()) {
        const int16_t indice = i;
        caja->installEventFilter(this);
        connect(caja, &QLineEdit::textChanged, this, [this, &d, indice](const QString& texto) {
            if (!reflejando_) d.PoneTextoTecleado(indice, texto);
        });
    }
}

// Keys below vbKeySpace, such as backspace, pass in every field. In the four number fields any
// other key except 0–9 is cleared, for example 'A' becomes 0 and '7' stays.
void Frm_Mv_Ingresorio::FiltraTecla(controles::TextBox& Caja, int& KeyAscii) {
    // Points of sale and numbers take digits only.
    for (const char* campo : {"SUCURSAL", "NUMERO", "BSUCURSAL", "BNUMERO"}) {
        if (Caja.DataField().compare(QLatin1String(campo), Qt::CaseInsensitive) != 0) continue;
        if (KeyAscii >= controles::vbKeySpace && !(KeyAscii >= '0' && KeyAscii <= '9')) KeyAscii = 0;
        return;
    }
    // Fields outside those four are filtered by gTexto's ClsDatosOk, which may also change
    // KeyAscii.
    gTexto->ClsDatosOk(Caja, KeyAscii);
}

bool Frm_Mv_Ingresorio::eventFilter(QObject* objeto, QEvent* evento) {
    // A press on the help picture is consumed here and only toggles the legend; the picture sees
    // no other mouse handling.
    if (objeto == ImgHelp && evento->type() == QEvent::MouseButtonPress) {
        ImgHelp_Click();
        return true;
    }
    // A header field entered or clicked is the text the lookup works on, as a grid editor is.
    if (evento->type() == QEvent::FocusIn || evento->type() == QEvent::MouseButtonPress) {
        auto* caja = qobject_cast<controles::TextBox*>(objeto);
        // Only the box that TxtFields holds at that box's own index becomes the active text, so
        // text boxes outside the header array are not taken for it.
        if (caja != nullptr && caja->Index() && TxtFields.Existe(*caja->Index()) &&
            &TxtFields(*caja->Index()) == caja)
            TextoActivo = caja;
    }
    // Every event other than a key press is left to the base class.
    if (evento->type() != QEvent::KeyPress) return QMainWindow::eventFilter(objeto, evento);
    auto* w = qobject_cast<QWidget*>(objeto);
    // Only keys on their way to a control of this window, once (not again for its parents).
    if (w == nullptr || w->window() != this || w != QApplication::focusWidget()) return false;
    auto* tecla = static_cast<QKeyEvent*>(evento);
    // A key that CodigoTecla reduces to 0 is not one the window handles, and it goes on to the
    // control unchanged.
    int codigo = controles::CodigoTecla(*tecla);
    if (codigo == 0) return false;
    // Form_KeyDown clears codigo when it handles the key, and the event then stops here. Otherwise
    // the combo gets the same chance through CmbLista_KeyDown before the key reaches it.
    Form_KeyDown(codigo, controles::EstadoShift(tecla->modifiers()));
    if (codigo == 0) return true;
    if (objeto == CmbLista) {
        CmbLista_KeyDown(codigo, controles::EstadoShift(tecla->modifiers()));
        if (codigo == 0) return true;
    }
    return false;
}
