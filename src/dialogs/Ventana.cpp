/*
 * Gathers helpers for the dialogs' windows: a dialog that runs its load step the first time it is
 * shown, and buttons that Enter presses while they hold the focus. It also provides the F5 query
 * button, answered through the window's key preview, and a row that lays buttons out left and
 * right.
 */
#include "dialogs/Ventana.h"

#include "dialogs/Teclado.h"
#include "outside/controls/Teclas.h"
#include "outside/maker/Utilidades.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>

namespace dialogos {

void DialogoConCarga::setVisible(bool visible) {
    // Form_Load and then PreparaFormulario run once, before the first show; hiding and showing
    // again does not repeat them.
    if (visible && !cargado_) {
        cargado_ = true;
        Form_Load();
        Dovrant2::Utilidades::PreparaFormulario(this, 0);
    }
    QDialog::setVisible(visible);
}

namespace {

// Enter on the button that has the focus presses it. The buttons are no dialog's default (Enter in
// a field moves on instead), so Qt would leave Enter to nobody.
class EnterPulsa : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() != QEvent::KeyPress) return false;
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla != Qt::Key_Return && tecla != Qt::Key_Enter) return false;
        // This filter is installed only by Boton, on a button, so the cast holds.
        auto* boton = static_cast<QPushButton*>(objeto);
        if (!boton->isEnabled()) return false;
        boton->click();
        return true;
    }
};

}  // namespace

QPushButton* Boton(QWidget& Ventana, const QString& Texto, const QString& Nombre, const QString& Ayuda) {
    auto* b = new QPushButton(Texto, &Ventana);
    b->setObjectName(Nombre);
    if (!Ayuda.isEmpty()) b->setToolTip(Ayuda);
    // Not auto-default, so Enter pressed in a field never presses it.
    b->setAutoDefault(false);
    b->installEventFilter(new EnterPulsa(b));
    return b;
}

QPushButton* BotonConsultar(QWidget& Ventana, std::function<void()> Consulta) {
    auto* b = new QPushButton(QStringLiteral("[F5] Consultar"), &Ventana);
    b->setObjectName(QStringLiteral("cmdConsultar"));
    // The button never takes the focus from a field. F5 anywhere in the window calls Consulta
    // through the key preview and is swallowed there.
    b->setFocusPolicy(Qt::NoFocus);
    QObject::connect(b, &QPushButton::clicked, &Ventana, Consulta);
    VistaPreviaTeclas(Ventana, [Consulta](int KeyCode, int) {
        if (KeyCode != controles::vbKeyF5) return false;
        Consulta();
        return true;
    });
    return b;
}

QHBoxLayout* FilaDeBotones(std::initializer_list<QWidget*> Izquierda,
                           std::initializer_list<QWidget*> Derecha) {
    auto* fila = new QHBoxLayout;
    for (QWidget* b : Izquierda) fila->addWidget(b);
    // The stretch pushes the right-hand buttons to the row's far end.
    fila->addStretch(1);
    for (QWidget* b : Derecha) fila->addWidget(b);
    return fila;
}

}  // namespace dialogos
