#include "dialogs/Teclado.h"

#include "outside/controls/Teclas.h"
#include "outside/platform/Cp1252.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

namespace dialogos {

namespace {

class FiltroControl : public QObject {
  public:
    FiltroControl(QWidget& control, ManejaKeyDown keyDown, ManejaKeyPress keyPress)
        : QObject(&control), keyDown_(std::move(keyDown)), keyPress_(std::move(keyPress)) {}

    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() != QEvent::KeyPress) return false;
        auto* tecla = static_cast<QKeyEvent*>(evento);
        QPointer<QObject> vivo(objeto);
        int codigo = controles::CodigoTecla(*tecla);
        if (codigo != 0 && keyDown_) {
            keyDown_(codigo, controles::EstadoShift(tecla->modifiers()));
            if (!vivo) return true;
            if (codigo == 0) return true;
        }
        const int original = controles::CodigoAscii(*tecla);
        if (original == 0 || !keyPress_) return false;
        int ascii = original;
        keyPress_(ascii);
        if (!vivo) return true;
        if (ascii == 0) return true;
        if (ascii == original) return false;
        // The handler typed another character in place of the key.
        if (auto* caja = qobject_cast<QLineEdit*>(objeto)) {
            if (ascii == 8)
                caja->backspace();
            else if (ascii >= 32)
                caja->insert(plataforma::DesdeCp1252(QByteArray(1, static_cast<char>(ascii))));
        }
        return true;
    }

  private:
    ManejaKeyDown keyDown_;
    ManejaKeyPress keyPress_;
};

class FiltroVentana : public QObject {
  public:
    FiltroVentana(QWidget& ventana, std::function<bool(int, int)> previa)
        : QObject(&ventana), ventana_(&ventana), previa_(std::move(previa)) {}

    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() != QEvent::KeyPress || !objeto->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(objeto);
        if (!ventana_ || w->window() != ventana_) return false;
        auto* tecla = static_cast<QKeyEvent*>(evento);
        const int codigo = controles::CodigoTecla(*tecla);
        if (codigo == 0) return false;
        return previa_(codigo, controles::EstadoShift(tecla->modifiers()));
    }

  private:
    QPointer<QWidget> ventana_;
    std::function<bool(int, int)> previa_;
};

}  // namespace

void EscuchaTeclas(QWidget& Control, ManejaKeyDown KeyDown, ManejaKeyPress KeyPress) {
    Control.installEventFilter(new FiltroControl(Control, std::move(KeyDown), std::move(KeyPress)));
}

void VistaPreviaTeclas(QWidget& Ventana, std::function<bool(int KeyCode, int Shift)> Previa) {
    // The application sees a key before the control that has the focus does.
    qApp->installEventFilter(new FiltroVentana(Ventana, std::move(Previa)));
}

}  // namespace dialogos
