#include "components/Lbf_CtrlDisplay.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

namespace {

// Sizes of the window as it was designed, in pixels at 96 dpi (15 twips to a pixel).
constexpr int kAncho = 7845 / 15;
constexpr int kAlto = 2970 / 15;
constexpr int kAltoLinea = 255 / 15;
constexpr int kAnchoBoton = 1695 / 15;
constexpr int kAltoBoton = 375 / 15;
constexpr int kLadoImagen = 32;
constexpr int kCuadros = 12;
constexpr int kIntervaloMs = 100;
// Opacity of the translucent window, of 255.
constexpr int kOpacidad = 200;

// Frame `n` (0 to 11) of the animation: twelve spokes in a ring, the n-th bright and the ones
// before it fading, so that the frames in a loop turn clockwise.
QPixmap Cuadro(int n) {
    QPixmap imagen(kLadoImagen, kLadoImagen);
    imagen.fill(Qt::transparent);
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(kLadoImagen / 2.0, kLadoImagen / 2.0);
    for (int i = 0; i < kCuadros; ++i) {
        const int atras = (n - i + kCuadros) % kCuadros;
        QColor color(0, 70, 160);
        color.setAlpha(std::max(40, 255 - atras * 30));
        p.save();
        p.rotate(i * 360.0 / kCuadros);
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawRoundedRect(QRectF(-2, -15, 4, 8), 2, 2);
        p.restore();
    }
    return imagen;
}

}  // namespace

Lbf_CtrlDisplay::Lbf_CtrlDisplay(QWidget* propietario) : QWidget(propietario, Qt::Dialog) {
    setObjectName("Lbf_CtrlDisplay");
    setWindowTitle("Procesando Datos");
    setFixedSize(kAncho, kAlto);

    auto* disposicion = new QVBoxLayout(this);
    disposicion->setContentsMargins(0, 240 / 15, 0, 8);
    disposicion->setSpacing(0);
    QFont letra = font();
    letra.setPointSize(12);
    letra.setBold(true);
    for (int16_t i = 0; i < 3; ++i) {
        auto* linea = new QLabel(this);
        linea->setAlignment(Qt::AlignCenter);
        linea->setFont(letra);
        linea->setMinimumHeight(kAltoLinea);
        LblCtrol.Agrega(i, linea);
        disposicion->addWidget(linea);
        disposicion->addSpacing((600 - 240 - 255) / 15);
    }
    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setFixedSize(kLadoImagen, kLadoImagen);
    disposicion->addWidget(Image1, 0, Qt::AlignHCenter);
    disposicion->addStretch(1);
    CmdDisplayCancelar = new QPushButton(this);
    CmdDisplayCancelar->setObjectName("CmdDisplayCancelar");
    CmdDisplayCancelar->setFixedSize(kAnchoBoton, kAltoBoton);
    disposicion->addWidget(CmdDisplayCancelar, 0, Qt::AlignHCenter);
    connect(CmdDisplayCancelar, &QPushButton::clicked, this,
            [this] { CmdDisplayCancelar->setText(QStringLiteral("Abortado")); });

    for (int i = 0; i < kCuadros; ++i) ImageList1.push_back(Cuadro(i));
    Timer1 = new QTimer(this);
    Timer1->setInterval(kIntervaloMs);
    connect(Timer1, &QTimer::timeout, this, &Lbf_CtrlDisplay::Timer1_Timer);
    Timer1->start();

    // The window as it loads: centred on the screen, Cancel still possible, the first picture, and
    // translucent.
    if (QScreen* pantalla = QGuiApplication::primaryScreen()) {
        const QRect r = pantalla->geometry();
        move(r.left() + (r.width() - width()) / 2, r.top() + (r.height() - height()) / 2);
    }
    CmdDisplayCancelar->setText(QStringLiteral("&Cancelar"));
    MuestraImagen(1);
    setWindowOpacity(kOpacidad / 255.0);
}

void Lbf_CtrlDisplay::Timer1_Timer() {
    ++contador_;
    MuestraImagen(contador_);
    if (contador_ == kCuadros) contador_ = 0;
}

void Lbf_CtrlDisplay::MuestraImagen(int numero) {
    if (numero < 1 || numero > static_cast<int>(ImageList1.size())) return;
    imagen_ = numero;
    Image1->setPixmap(ImageList1[static_cast<size_t>(numero - 1)]);
}
