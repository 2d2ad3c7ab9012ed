// The voucher picker's window: its controls, their events, the modal run and its registration.
#include "dialogs/FrmConsComprobantes.h"

#include "dialogs/Ventana.h"
#include "outside/operator/Operador.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The picture of a row image: a coloured square with the tag's short mark.
QIcon Icono(const QColor& fondo, const QString& marca) {
    // The area around the rounded square is transparent, so only the square shows in the list.
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter pintor(&p);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(fondo.darker(140));
    pintor.setBrush(fondo);
    pintor.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    QFont letra = pintor.font();
    // The text size shrinks with the mark's length: one character 11 px ("X"), two 8 px ("PR"),
    // three 6 px ("OCG").
    letra.setPixelSize(marca.size() > 2 ? 6 : marca.size() > 1 ? 8 : 11);
    letra.setBold(true);
    pintor.setFont(letra);
    pintor.setPen(Qt::white);
    pintor.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, marca);
    return QIcon(p);
}

}  // namespace

// Indices are 1-based in the order of adding.
void ListaImagenes::Agrega(const QIcon& Imagen, const QString& Tag) {
    imagenes_.emplace_back(Imagen, Tag);
}

// An index outside 1..Count, such as 0 or 12 with eleven images, gives an empty tag.
QString ListaImagenes::Tag(int Indice) const {
    return Indice >= 1 && Indice <= Count() ? imagenes_[static_cast<size_t>(Indice - 1)].second : QString();
}

// The same range rule applies: outside it, a null icon is returned.
QIcon ListaImagenes::Imagen(int Indice) const {
    return Indice >= 1 && Indice <= Count() ? imagenes_[static_cast<size_t>(Indice - 1)].first : QIcon();
}

FrmConsComprobantes::FrmConsComprobantes(QWidget* parent) : QDialog(parent) {
    ArmaImagenes();
    ArmaVentana();
}

FrmConsComprobantes::~FrmConsComprobantes() = default;

// The table order fixes the 1-based indices: PR is 1, Generico 8 and OCG 11. The tag is the text
// that ObtieneIndiceImagen matches, and the mark is what is drawn on the square.
void FrmConsComprobantes::ArmaImagenes() {
    const struct {
        const char* tag;
        QColor color;
        const char* marca;
    } imagenes[] = {
        {"PR", QColor(0, 102, 204), "PR"},      {"Anulado", QColor(200, 30, 30), "X"},
        {"Aprobado", QColor(20, 140, 60), "✓"}, {"FC", QColor(0, 120, 140), "FC"},
        {"NC", QColor(150, 90, 0), "NC"},       {"ND", QColor(120, 60, 150), "ND"},
        {"OT", QColor(90, 90, 30), "OT"},       {"Generico", QColor(110, 110, 110), "•"},
        {"T3", QColor(60, 60, 160), "T3"},      {"OC", QColor(30, 110, 180), "OC"},
        {"OCG", QColor(200, 140, 0), "OCG"},
    };
    for (const auto& i : imagenes)
        ImageList1.Agrega(Icono(i.color, QString::fromUtf8(i.marca)), QLatin1String(i.tag));
}

void FrmConsComprobantes::ArmaVentana() {
    setObjectName(QStringLiteral("FrmConsComprobantes"));
    setWindowTitle(QStringLiteral("Consulta de Comprobantes"));
    setModal(true);
    resize(760, 420);

    // The prompts are the boxes' real text, not placeholders. ClausulaBusqueda treats them as no
    // search, and focusing a box selects its text so that typing replaces it.
    TxtNombre = new QLineEdit(QStringLiteral("Buscar por nombre..."), this);
    TxtNombre->setObjectName(QStringLiteral("TxtNombre"));
    TxtNombre->setToolTip(QStringLiteral("Ingrese parte del nombre buscado"));
    TxtNumero = new QLineEdit(QStringLiteral("Buscar por Numero..."), this);
    TxtNumero->setObjectName(QStringLiteral("TxtNumero"));
    TxtNumero->setToolTip(QStringLiteral("Ingrese parte del numero buscado"));
    CmdBuscar = dialogos::Boton(*this, QStringLiteral("&Buscar"), QStringLiteral("CmdBuscar"));

    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setRootIsDecorated(false);
    ListView1->setUniformRowHeights(true);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    // No row text is ever changed by typing.
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setAllColumnsShowFocus(true);
    ListView1->setIconSize(QSize(16, 16));
    // Header clicks reach ListView1_ColumnClick, which does the sorting. The header's own
    // indicator stays hidden.
    ListView1->header()->setSectionsClickable(true);
    ListView1->header()->setSortIndicatorShown(false);
    ListView1->header()->setStretchLastSection(false);

    // No button is the window's default: Enter belongs to the boxes and the list.
    CmdAceptar = dialogos::Boton(*this, QStringLiteral("&Aceptar"), QStringLiteral("CmdAceptar"));
    CmdCancelar = dialogos::Boton(*this, QStringLiteral("&Cancelar"), QStringLiteral("CmdCancelar"));

    auto* arriba = new QHBoxLayout;
    // The name box gets three parts of the width to the number box's two, and the list takes all
    // spare height.
    arriba->addWidget(TxtNombre, 3);
    arriba->addWidget(TxtNumero, 2);
    arriba->addWidget(CmdBuscar);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(arriba);
    todo->addWidget(ListView1, 1);
    todo->addLayout(dialogos::FilaDeBotones({}, {CmdAceptar, CmdCancelar}));

    // Tab runs from Aceptar to Cancelar, the name box, the number box and Buscar. Focus starts on
    // Aceptar.
    setTabOrder(CmdAceptar, CmdCancelar);
    setTabOrder(CmdCancelar, TxtNombre);
    setTabOrder(TxtNombre, TxtNumero);
    setTabOrder(TxtNumero, CmdBuscar);
    CmdAceptar->setFocus();

    connect(CmdBuscar, &QPushButton::clicked, this, &FrmConsComprobantes::CmdBuscar_Click);
    connect(CmdAceptar, &QPushButton::clicked, this, &FrmConsComprobantes::CmdAceptar_Click);
    connect(CmdCancelar, &QPushButton::clicked, this, &FrmConsComprobantes::CmdCancelar_Click);
    connect(ListView1->header(), &QHeaderView::sectionClicked, this,
            &FrmConsComprobantes::ListView1_ColumnClick);
    // The viewport is filtered as well because mouse clicks on a tree widget's rows arrive at its
    // viewport, not at the widget itself.
    for (QObject* o : {static_cast<QObject*>(TxtNombre), static_cast<QObject*>(TxtNumero),
                       static_cast<QObject*>(ListView1), static_cast<QObject*>(ListView1->viewport())})
        o->installEventFilter(this);
}

// The list is filled before the modal run starts, so the window opens showing the first search's
// rows.
void FrmConsComprobantes::MuestraModal() {
    Form_Load();
    operador::EjecutaModal(*this);
}

void FrmConsComprobantes::Form_Load() {
    ConsultaCptes();
}

void FrmConsComprobantes::CmdBuscar_Click() {
    ConsultaCptes();
}

void FrmConsComprobantes::CmdCancelar_Click() {
    reject();
}

// descargada_ tells a ConsultaCptes run that is still serving events to stop adding rows to the
// list cleared here.
void FrmConsComprobantes::done(int r) {
    descargada_ = true;
    ListView1->clear();
    QDialog::done(r);
}

bool FrmConsComprobantes::eventFilter(QObject* objeto, QEvent* evento) {
    const auto esEnter = [](QEvent* e) {
        if (e->type() != QEvent::KeyPress) return false;
        const int tecla = static_cast<QKeyEvent*>(e)->key();
        return tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
    };
    if (objeto == TxtNombre || objeto == TxtNumero) {
        auto* caja = static_cast<QLineEdit*>(objeto);
        if (evento->type() == QEvent::FocusIn) {
            // The box's own handling first, then the selection from the first character.
            static_cast<QObject*>(caja)->event(evento);
            caja->setSelection(0, static_cast<int>(caja->text().trimmed().size()));
            // Returning true keeps the box from handling the focus event a second time.
            return true;
        }
        // Enter moves focus without searching: from the name box to the number box, and from the
        // number box to Buscar, which still needs its own press.
        if (esEnter(evento)) {
            (caja == TxtNombre ? static_cast<QWidget*>(TxtNumero) : CmdBuscar)->setFocus();
            return true;
        }
    } else if (objeto == ListView1 && esEnter(evento)) {
        CmdAceptar_Click();
        return true;
    } else if (objeto == ListView1->viewport() && evento->type() == QEvent::MouseButtonDblClick) {
        // Anywhere in the list, a row or not: the selected row is taken.
        CmdAceptar_Click();
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

// Each call of the registered factory builds a new picker.
void RegistraFrmConsComprobantes() {
    formularios::RegistraConsComprobantes([] { return std::make_unique<FrmConsComprobantes>(); });
}
