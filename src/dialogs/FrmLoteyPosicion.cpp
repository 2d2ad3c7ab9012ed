// The position and lot picker's window: its controls, their events, the modal run and its
// registration.
#include "dialogs/FrmLoteyPosicion.h"

#include "dialogs/EditorCelda.h"
#include "dialogs/Ventana.h"
#include "outside/controls/FlexGridVista.h"
#include "outside/controls/TextBox.h"
#include "outside/operator/Operador.h"
#include "vouchers/ClsCmnCptes.h"

#include <QAction>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The toolbar's pictures: fill down, blank down, propose.
QIcon IconoBoton(int indice) {
    // Draws a 16 by 16 picture on a transparent background, so only the shapes show on the
    // toolbar.
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter pintor(&p);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(QPen(QColor(40, 40, 40), 1));
    switch (indice) {
        // Fill down: a dark top cell above two light cells.
        case 1:
            pintor.setBrush(QColor(70, 130, 200));
            pintor.drawRect(2, 1, 11, 4);
            pintor.setBrush(QColor(160, 200, 240));
            pintor.drawRect(2, 6, 11, 4);
            pintor.drawRect(2, 11, 11, 4);
            break;
        // Blank down: a dark top cell above two white cells, with a red stroke across them.
        case 2:
            pintor.setBrush(QColor(70, 130, 200));
            pintor.drawRect(2, 1, 11, 4);
            pintor.setBrush(Qt::white);
            pintor.drawRect(2, 6, 11, 4);
            pintor.drawRect(2, 11, 11, 4);
            pintor.setPen(QPen(QColor(200, 30, 30), 2));
            pintor.drawLine(4, 7, 11, 14);
            break;
        // Any other index, 3 in this dialog, draws a star.
        default: {
            pintor.setBrush(QColor(240, 190, 20));
            const QPointF estrella[] = {{8, 1},    {10, 6},   {15, 6},  {11, 9.5}, {12.5, 15},
                                        {8, 11.5}, {3.5, 15}, {5, 9.5}, {1, 6},    {6, 6}};
            pintor.drawPolygon(estrella, 10);
            break;
        }
    }
    return QIcon(p);
}

}  // namespace

FrmLoteyPosicion::FrmLoteyPosicion(QWidget* parent) : QDialog(parent) {
    ArmaVentana();
}

FrmLoteyPosicion::~FrmLoteyPosicion() = default;

// Builds the widgets and the layout, and connects the events. Runs once, from the constructor.
void FrmLoteyPosicion::ArmaVentana() {
    setObjectName(QStringLiteral("FrmLoteyPosicion"));
    setWindowTitle(QStringLiteral("Posiciones"));
    setModal(true);
    resize(620, 380);

    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setIconSize(QSize(16, 16));
    const char* ayudas[] = {"Llenar las demas celdas con el valor de las seleccionadas",
                            "Blanquear las Celdas a partir de la celda seleccionada",
                            "Proponer Automaticamente"};
    // Each action passes its 1-based index to Toolbar1_ButtonClick, and that index also picks its
    // tooltip from ayudas.
    for (int i = 1; i <= 3; ++i) {
        QAction* boton = Toolbar1->addAction(IconoBoton(i), QString());
        boton->setToolTip(QString::fromUtf8(ayudas[i - 1]));
        connect(boton, &QAction::triggered, this, [this, i] { Toolbar1_ButtonClick(i); });
    }

    lblArticulo = new QLabel(QStringLiteral("Artículo-Descripción"), this);
    lblArticulo->setObjectName(QStringLiteral("lblArticulo"));

    // Every column holds data; row 0 holds the headers.
    MSFlexGrid1.SetFixedCols(0);
    // The view shows MSFlexGrid1, which is a member of the dialog; the view never owns it.
    VistaGrilla = new controles::FlexGridVista(MSFlexGrid1, this);
    VistaGrilla->setObjectName(QStringLiteral("MSFlexGrid1"));

    txtEdit = new controles::TextBox(QStringLiteral("txtEdit"), this);
    // The editor stays hidden until MsflexGridEdt opens it over a quantity cell.
    txtEdit->hide();

    // Enter belongs to the grid and its editor; Esc presses Cancelar, as the dialog's cancel button.
    CmdAceptar = dialogos::Boton(*this, QStringLiteral("&Aceptar"), QStringLiteral("CmdAceptar"));
    CmdCancelar = dialogos::Boton(*this, QStringLiteral("&Cancelar"), QStringLiteral("CmdCancelar"));

    auto* todo = new QVBoxLayout(this);
    todo->addWidget(Toolbar1);
    todo->addWidget(lblArticulo);
    todo->addWidget(VistaGrilla, 1);
    // The empty first list leaves the left side of the button row without buttons.
    todo->addLayout(dialogos::FilaDeBotones({}, {CmdAceptar, CmdCancelar}));

    connect(CmdAceptar, &QPushButton::clicked, this, &FrmLoteyPosicion::CmdAceptar_Click);
    connect(CmdCancelar, &QPushButton::clicked, this, &FrmLoteyPosicion::CmdCancelar_Click);
    connect(&MSFlexGrid1, &controles::FlexGrid::KeyPress, this, &FrmLoteyPosicion::MSFlexGrid1_KeyPress);
    // On focus and on leaving a cell, any open editor is written back to the grid first, so a
    // typed value is kept before the grid moves.
    connect(&MSFlexGrid1, &controles::FlexGrid::GotFocus, this, &FrmLoteyPosicion::MSFlexGrid1_GotFocus);
    connect(&MSFlexGrid1, &controles::FlexGrid::LeaveCell, this, &FrmLoteyPosicion::MSFlexGrid1_LeaveCell);
    connect(txtEdit, &controles::TextBox::KeyDown, this, &FrmLoteyPosicion::txtEdit_KeyDown);
    connect(txtEdit, &controles::TextBox::KeyPress, this, &FrmLoteyPosicion::txtEdit_KeyPress);
}

// Returns the action at a 1-based index, or null for an index out of range. For example, index 3
// is the propose button.
QAction* FrmLoteyPosicion::BotonToolbar(int Index) const {
    const QList<QAction*> botones = Toolbar1->actions();
    return Index >= 1 && Index <= botones.size() ? botones[Index - 1] : nullptr;
}

void FrmLoteyPosicion::MuestraModal() {
    operador::EjecutaModal(*this);
}

void FrmLoteyPosicion::PoneArticulo(const QString& Caption) {
    lblArticulo->setText(Caption);
}

void FrmLoteyPosicion::CmdCancelar_Click() {
    // The results stay as they were: empty in a fresh dialog.
    reject();
}

void FrmLoteyPosicion::MSFlexGrid1_KeyPress(int& KeyAscii) {
    MsflexGridEdt(MSFlexGrid1, *txtEdit, KeyAscii);
}

void FrmLoteyPosicion::MSFlexGrid1_GotFocus() {
    CierraEditor();
}

void FrmLoteyPosicion::MSFlexGrid1_LeaveCell() {
    CierraEditor();
}

void FrmLoteyPosicion::CierraEditor() {
    dialogos::VuelcaEditor(MSFlexGrid1, *txtEdit);
}

// Registers a factory that builds a fresh picker each time one is asked for, so no state carries
// over between openings.
void RegistraFrmLoteyPosicion() {
    formularios::RegistraLoteyPosicion([] { return std::make_unique<FrmLoteyPosicion>(); });
}
