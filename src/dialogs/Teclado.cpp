/*
 * Installs an application-wide event filter that hands each key press of one window's widgets to a
 * preview callable before the widget gets it. The callable receives the key translated to a key
 * code and a shift state.
 */
#include "dialogs/Teclado.h"

#include "outside/controls/Teclas.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace dialogos {

namespace {

class FiltroVentana : public QObject {
  public:
    // Parented to the window, the filter is destroyed with it and Qt drops it from the
    // application's filters.
    FiltroVentana(QWidget& ventana, std::function<bool(int, int)> previa)
        : QObject(&ventana), ventana_(&ventana), previa_(std::move(previa)) {}

    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() != QEvent::KeyPress || !objeto->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(objeto);
        // Keys of other windows, and keys once the window is gone, pass on untouched.
        if (!ventana_ || w->window() != ventana_) return false;
        auto* tecla = static_cast<QKeyEvent*>(evento);
        const int codigo = controles::CodigoTecla(*tecla);
        // Keys with no code pass on without reaching the preview.
        if (codigo == 0) return false;
        return previa_(codigo, controles::EstadoShift(tecla->modifiers()));
    }

  private:
    QPointer<QWidget> ventana_;
    std::function<bool(int, int)> previa_;
};

}  // namespace

void VistaPreviaTeclas(QWidget& Ventana, std::function<bool(int KeyCode, int Shift)> Previa) {
    // The application sees a key before the control that has the focus does.
    qApp->installEventFilter(new FiltroVentana(Ventana, std::move(Previa)));
}

}  // namespace dialogos
