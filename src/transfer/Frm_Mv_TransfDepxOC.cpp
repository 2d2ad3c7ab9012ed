// The transfer window's controls as it was designed.
#include "transfer/Frm_Mv_TransfDepxOC.h"

#include "dialogs/EditorDetalle.h"
#include "dialogs/VentanaPrincipal.h"
#include "outside/controls/CommandButton.h"
#include "outside/controls/FlexGrid.h"
#include "outside/controls/FlexGridVista.h"
#include "outside/controls/Pendrix.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStackedLayout>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

using principal::AnchoCampo;
using principal::Etiqueta;
using principal::TituloPestana;

// A description shown beside its field, sunken as a read-only box.
QLabel* Descripcion(const char* nombre, QWidget* padre, int anchoMinimo = 120) {
    auto* l = new QLabel(QStringLiteral("..."), padre);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setMinimumWidth(anchoMinimo);
    l->setFrameShape(QFrame::StyledPanel);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}

}  // namespace

Frm_Mv_TransfDepxOC::Frm_Mv_TransfDepxOC(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Frm_Mv_TransfDepxOC"));
    setWindowTitle(QStringLiteral("Transferencias entre Depósitos por Ordenes de Compra"));
    doc_ = std::make_unique<transferencia::DocumentoTransferencia>(*this);
    CreaControles();
    principal::AplicaLetra(*this);
    ConectaEventos();
    Refleja();
}

Frm_Mv_TransfDepxOC::~Frm_Mv_TransfDepxOC() {
    // A window going away checks no field it loses the focus of; its controls show the
    // document's list and grids, so they go before it does.
    camposCabecera_.reset();
    disconnect(doc_.get(), nullptr, this, nullptr);
    delete takeCentralWidget();
}

void Frm_Mv_TransfDepxOC::CreaControles() {
    Pendrix1 = new Pendrix2021::Pendrix(this);
    Pendrix1->setObjectName(QStringLiteral("Pendrix1"));
    addToolBar(Qt::TopToolBarArea, Pendrix1);

    auto* centro = new QWidget(this);
    auto* vertical = new QVBoxLayout(centro);
    vertical->setContentsMargins(3, 3, 3, 0);
    vertical->setSpacing(3);
    vertical->addWidget(CreaEncabezado());
    vertical->addWidget(CreaPestanas(), 1);
    vertical->addWidget(CreaPie());
    setCentralWidget(centro);
    CreaLeyenda(centro);
    OrdenDeTabulacion();
}

QWidget* Frm_Mv_TransfDepxOC::CreaEncabezado() {
    const auto& campos = doc_->Campos();
    auto* fila = new QWidget(this);
    auto* horizontal = new QHBoxLayout(fila);
    horizontal->setContentsMargins(0, 0, 0, 0);
    horizontal->setSpacing(4);

    // The header's two tabs: the transfer ("General") and its trip ("Más Datos"). Both pages stay
    // on screen, the chosen one on top, so that the focus can walk from one into the other and
    // bring its tab to the front.
    auto* encabezado = new QWidget(fila);
    auto* columna = new QVBoxLayout(encabezado);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->setSpacing(0);
    SSTab2 = new QTabBar(encabezado);
    SSTab2->setObjectName(QStringLiteral("SSTab2"));
    SSTab2->addTab(QStringLiteral("General"));
    SSTab2->addTab(QStringLiteral("Más Datos"));
    SSTab2->setDrawBase(false);
    columna->addWidget(SSTab2);
    auto* paginas = new QWidget(encabezado);
    paginasSSTab2_ = new QStackedLayout(paginas);
    paginasSSTab2_->setStackingMode(QStackedLayout::StackAll);
    columna->addWidget(paginas, 1);

    FrmEnc = new QGroupBox(paginas);
    FrmEnc->setObjectName(QStringLiteral("FrmEnc"));
    frmReparto = new QGroupBox(QStringLiteral("Reparto"), paginas);
    frmReparto->setObjectName(QStringLiteral("frmReparto"));
    Frame1 = new QGroupBox(QStringLiteral("      Ordenes de Compra"), fila);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    for (QGroupBox* g : {FrmEnc, frmReparto}) g->setAutoFillBackground(true);

    // The fields as the document lays them out, each in its frame.
    for (int16_t i = 0; i < static_cast<int16_t>(campos.size()); ++i) {
        QWidget* marco = FrmEnc;
        if (i >= transferencia::campo::SUCURSAL_REP && i <= transferencia::campo::OBSERVACIONES)
            marco = frmReparto;
        else if (i >= transferencia::campo::LTR && i <= transferencia::campo::SUC)
            marco = Frame1;
        auto* caja = new controles::TextBox(QString(), marco);
        caja->SetDataField(campos[static_cast<size_t>(i)].DataField);
        caja->SetTag(campos[static_cast<size_t>(i)].Tag);
        caja->SetMaxLength(campos[static_cast<size_t>(i)].MaxLength);
        TxtFields.Agrega(i, caja);
    }
    const auto campo = [this](int16_t i, int caracteres) {
        controles::TextBox& c = TxtFields(i);
        c.setFixedWidth(AnchoCampo(c, caracteres));
        return &c;
    };
    using namespace transferencia::campo;

    // ---- the transfer
    CmbLista = new QComboBox(FrmEnc);
    CmbLista->setObjectName(QStringLiteral("CmbLista"));
    CmbLista->setMinimumWidth(220);
    lblProv = Descripcion("lblProv", FrmEnc);
    LblDescDeposito = Descripcion("LblDescDeposito", FrmEnc);
    lblDescDepDestino = Descripcion("lblDescDepDestino", FrmEnc);
    LblAnulado = new QLabel(FrmEnc);
    LblAnulado->setObjectName(QStringLiteral("LblAnulado"));
    QFont anulado = LblAnulado->font();
    anulado.setBold(true);
    LblAnulado->setFont(anulado);
    LblAnulado->setStyleSheet(QStringLiteral("color: red"));
    cmdCargar = new controles::CommandButton(QStringLiteral("      [F9]         &Cargar   "), FrmEnc);
    cmdCargar->setObjectName(QStringLiteral("cmdCargar"));
    cmdCargar->setToolTip(QStringLiteral("Cargar Ordenes de Compras Pendientes"));

    frmSucyLetra = new QGroupBox(FrmEnc);
    frmSucyLetra->setObjectName(QStringLiteral("frmSucyLetra"));
    cboSuc = new QComboBox(frmSucyLetra);
    cboSuc->setObjectName(QStringLiteral("cboSuc"));
    cboLetra = new QComboBox(frmSucyLetra);
    cboLetra->setObjectName(QStringLiteral("cboLetra"));
    auto* sucYLetra = new QHBoxLayout(frmSucyLetra);
    sucYLetra->setContentsMargins(4, 2, 4, 2);
    sucYLetra->addWidget(new QLabel(QStringLiteral("Sucursal:"), frmSucyLetra));
    sucYLetra->addWidget(cboSuc);
    sucYLetra->addWidget(new QLabel(QStringLiteral("Letra......:"), frmSucyLetra));
    sucYLetra->addWidget(cboLetra);

    auto* numero = new QHBoxLayout;
    numero->setSpacing(2);
    numero->addWidget(campo(SUCURSAL, 4));
    numero->addWidget(campo(NUMERO, 8));
    numero->addWidget(campo(LETRA, 1));
    numero->addStretch(1);

    auto* enc = new QGridLayout(FrmEnc);
    enc->setContentsMargins(6, 4, 6, 4);
    enc->setHorizontalSpacing(5);
    enc->setVerticalSpacing(3);
    enc->addWidget(CmbLista, 0, 0, 1, 3);
    enc->addWidget(Etiqueta(QStringLiteral("Comprobante:"), FrmEnc), 0, 3);
    enc->addLayout(numero, 0, 4);
    enc->addWidget(Etiqueta(QStringLiteral("Depósito Origen:"), FrmEnc), 1, 0);
    enc->addWidget(campo(IdDepositoOrigen, 4), 1, 1);
    enc->addWidget(LblDescDeposito, 1, 2);
    enc->addWidget(Etiqueta(QStringLiteral("Fecha:"), FrmEnc), 1, 3);
    enc->addWidget(campo(FECHA, 10), 1, 4, Qt::AlignLeft);
    enc->addWidget(Etiqueta(QStringLiteral("Depósito Destino:"), FrmEnc), 2, 0);
    enc->addWidget(campo(IdDepositoDestino, 4), 2, 1);
    enc->addWidget(lblDescDepDestino, 2, 2);
    enc->addWidget(Etiqueta(QStringLiteral("U. Negocio Destino:"), FrmEnc), 2, 3);
    enc->addWidget(campo(UnegocioDestino, 4), 2, 4, Qt::AlignLeft);
    enc->addWidget(Etiqueta(QStringLiteral("Proveedor:"), FrmEnc), 3, 0);
    enc->addWidget(campo(Cuenta, 9), 3, 1);
    enc->addWidget(lblProv, 3, 2);
    enc->addWidget(LblAnulado, 3, 3, 1, 2);
    enc->addWidget(frmSucyLetra, 4, 0, 1, 3, Qt::AlignLeft);
    enc->addWidget(cmdCargar, 4, 3, 1, 2, Qt::AlignRight);
    enc->setColumnStretch(2, 1);

    // ---- the trip
    LblDescVehiculo = Descripcion("LblDescVehiculo", frmReparto);
    auto* viaje = new QHBoxLayout;
    viaje->setSpacing(2);
    viaje->addWidget(campo(SUCURSAL_REP, 4));
    viaje->addWidget(campo(NUMERO_REP, 8));
    viaje->addWidget(campo(LETRA_REP, 1));
    viaje->addStretch(1);
    auto* rep = new QGridLayout(frmReparto);
    rep->setContentsMargins(6, 4, 6, 4);
    rep->setHorizontalSpacing(5);
    rep->setVerticalSpacing(3);
    rep->addWidget(Etiqueta(QStringLiteral("Viaje:"), frmReparto), 0, 0);
    rep->addLayout(viaje, 0, 1, 1, 2);
    rep->addWidget(Etiqueta(QStringLiteral("Fecha:"), frmReparto), 0, 3);
    rep->addWidget(campo(Fecha_REP, 10), 0, 4, Qt::AlignLeft);
    rep->addWidget(Etiqueta(QStringLiteral("Chofer:"), frmReparto), 1, 0);
    rep->addWidget(campo(CHOFER, 6), 1, 1);
    rep->addWidget(&TxtFields(NOMBRE_CHOFER), 1, 2, 1, 3);
    rep->addWidget(Etiqueta(QStringLiteral("Vehículo:"), frmReparto), 2, 0);
    rep->addWidget(campo(VEHICULO, 10), 2, 1);
    rep->addWidget(LblDescVehiculo, 2, 2, 1, 3);
    rep->addWidget(Etiqueta(QStringLiteral("Precinto:"), frmReparto), 3, 0);
    rep->addWidget(&TxtFields(PRECINTO), 3, 1, 1, 4);
    rep->addWidget(Etiqueta(QStringLiteral("Observaciones:"), frmReparto), 4, 0);
    rep->addWidget(&TxtFields(OBSERVACIONES), 4, 1, 1, 4);
    rep->setColumnStretch(2, 1);

    paginasSSTab2_->addWidget(FrmEnc);
    paginasSSTab2_->addWidget(frmReparto);
    horizontal->addWidget(encabezado, 1);

    // ---- one order typed by hand
    cmdAgregar = new controles::CommandButton(QStringLiteral("Cargar"), Frame1);
    cmdAgregar->setObjectName(QStringLiteral("cmdAgregar"));
    cmdVer = new controles::CommandButton(QStringLiteral("Ver"), Frame1);
    cmdVer->setObjectName(QStringLiteral("cmdVer"));
    auto* orden = new QGridLayout(Frame1);
    orden->setContentsMargins(6, 4, 6, 4);
    orden->setHorizontalSpacing(2);
    orden->setVerticalSpacing(2);
    orden->addWidget(new QLabel(QStringLiteral("Suc."), Frame1), 0, 0);
    orden->addWidget(new QLabel(QStringLiteral("Número"), Frame1), 0, 1);
    orden->addWidget(new QLabel(QStringLiteral("Letra"), Frame1), 0, 2);
    orden->addWidget(campo(SUC, 4), 1, 0);
    orden->addWidget(campo(NRO, 8), 1, 1);
    orden->addWidget(campo(LTR, 1), 1, 2);
    auto* botones = new QHBoxLayout;
    botones->addWidget(cmdAgregar);
    botones->addWidget(cmdVer);
    orden->addLayout(botones, 2, 0, 1, 3);
    horizontal->addWidget(Frame1, 0, Qt::AlignTop);

    ImgHelp = principal::ImagenAyuda(fila);
    horizontal->addWidget(ImgHelp, 0, Qt::AlignTop);
    return fila;
}

QWidget* Frm_Mv_TransfDepxOC::CreaPestanas() {
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // The purchase orders.
    lblTab1 = TituloPestana("lblTab1", this);
    auto [p0, v0] = principal::Pagina(*SSTab1, QStringLiteral("Ordenes de Compra"), lblTab1);
    LvwOC = new QTreeView(p0);
    LvwOC->setObjectName(QStringLiteral("LvwOC"));
    LvwOC->setRootIsDecorated(false);
    LvwOC->setItemsExpandable(false);
    LvwOC->setUniformRowHeights(true);
    LvwOC->setAllColumnsShowFocus(true);
    LvwOC->setAlternatingRowColors(true);
    LvwOC->setSelectionBehavior(QAbstractItemView::SelectRows);
    LvwOC->setSelectionMode(QAbstractItemView::SingleSelection);
    LvwOC->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LvwOC->setModel(&doc_->LvwOC);
    LvwOC->header()->setStretchLastSection(false);
    LvwOC->header()->setSectionsMovable(false);
    LvwOC->header()->setSectionsClickable(true);
    v0->addWidget(LvwOC, 1);
    // The tick-all box sits in the header cell of the tick column.
    chkTodos = principal::MarcaTodas(*LvwOC->header(), QString(), QStringLiteral("Marcar o desmarcar todas"));

    // The two detail grids, each with its cell editor over it.
    lblTab2 = TituloPestana("lblTab2", this);
    txtEdit1 = principal::PaginaDeGrilla(*SSTab1, QStringLiteral("Detalle por Orden de Compra"), lblTab2,
                                         doc_->MSFlexGrid1, "txtEdit1");
    lblTab3 = TituloPestana("lblTab3", this);
    txtEdit2 = principal::PaginaDeGrilla(*SSTab1, QStringLiteral("Detalle Consolidado"), lblTab3,
                                         doc_->MSFlexGrid2, "txtEdit2");

    // The hidden tab keeps the grids the save fills, and their editors.
    auto* oculta = new QWidget(SSTab1);
    auto* vo = new QVBoxLayout(oculta);
    for (controles::FlexGrid* g : {&doc_->MSFlexGridDif, &doc_->MsFlexGridStock}) {
        auto* vista = new controles::FlexGridVista(*g, oculta);
        vista->setObjectName(g->Name() + QStringLiteral("Vista"));
        vo->addWidget(vista);
    }
    txtEditDif = new controles::TextBox(QStringLiteral("txtEditDif"), oculta);
    txtEditStock = new controles::TextBox(QStringLiteral("txtEditStock"), oculta);
    txtEditDif->hide();
    txtEditStock->hide();
    SSTab1->addTab(oculta, QStringLiteral("Tab Oculto"));
    return SSTab1;
}

QWidget* Frm_Mv_TransfDepxOC::CreaPie() {
    auto* pie = new QWidget(this);
    auto* rejilla = new QGridLayout(pie);
    rejilla->setContentsMargins(0, 0, 0, 2);
    const auto boton = [pie](const char* nombre, const char* caption) {
        auto* b = new controles::CommandButton(QString::fromUtf8(caption), pie);
        b->setObjectName(QString::fromLatin1(nombre));
        return b;
    };
    // Each pair shares one place; one button of it shows at a time.
    cmdReporte = boton("cmdReporte", "      [F11]         &Reporte Detallado  ");
    cmdExportar = boton("cmdExportar", "[F11] &Exportar");
    cmdReporteCons = boton("cmdReporteCons", "      [F12]         &Reporte  Consolidado");
    cmdImportar = boton("cmdImportar", "[F12] &Importar ");
    rejilla->addWidget(cmdReporte, 0, 0);
    rejilla->addWidget(cmdExportar, 0, 0);
    rejilla->addWidget(cmdReporteCons, 0, 1);
    rejilla->addWidget(cmdImportar, 0, 1);
    cmdExportar->hide();
    cmdImportar->hide();
    rejilla->setColumnStretch(2, 1);
    return pie;
}

void Frm_Mv_TransfDepxOC::CreaLeyenda(QWidget* centro) {
    const principal::Leyenda l = principal::CreaLeyenda(*centro);
    FrmHelp = l.FrmHelp;
    lblColorArticulos = l.lblColorArticulos;
    lblColorServicios = l.lblColorServicios;
    lblColorOtros = l.lblColorOtros;
    lblColorEditables = l.lblColorEditables;
    lblColorSinDatos = l.lblColorSinDatos;
    lblColorAutoActualizables = l.lblColorAutoActualizables;
}

void Frm_Mv_TransfDepxOC::OrdenDeTabulacion() {
    using namespace transferencia::campo;
    // The header's fields, then the trip's in index order, then the order typed by hand.
    std::vector<QWidget*> orden{CmbLista};
    for (int16_t i :
         {SUCURSAL, NUMERO, LETRA, FECHA, IdDepositoOrigen, IdDepositoDestino, UnegocioDestino, Cuenta})
        orden.push_back(&TxtFields(i));
    for (int16_t i = SUCURSAL_REP; i <= OBSERVACIONES; ++i) orden.push_back(&TxtFields(i));
    for (QWidget* w : std::initializer_list<QWidget*>{cboSuc, cboLetra, cmdCargar, &TxtFields(SUC),
                                                      &TxtFields(NRO), &TxtFields(LTR), cmdAgregar, cmdVer})
        orden.push_back(w);
    for (size_t i = 1; i < orden.size(); ++i) QWidget::setTabOrder(orden[i - 1], orden[i]);
}
