#pragma once
// What the dialogs' windows share in their set-up: the load that runs the first time a dialog is
// shown, the buttons that Enter in a field must not press, and the lookup button with its F5.
#include <QDialog>
#include <QString>
#include <functional>
#include <initializer_list>

class QHBoxLayout;
class QPushButton;

namespace dialogos {

// A dialog whose load runs once, when it is first shown (its opener has set its public variables
// by then), and which then comes up centred over its opener.
class DialogoConCarga : public QDialog {
    Q_OBJECT

  public:
    using QDialog::QDialog;
    void setVisible(bool visible) override;

  protected:
    virtual void Form_Load() = 0;

  private:
    bool cargado_ = false;
};

// A button of the window, named, that Enter in a field or a grid never presses; Enter on the
// button itself, once it has the focus, does.
QPushButton* Boton(QWidget& Ventana, const QString& Texto, const QString& Nombre, const QString& Ayuda = {});

// The button "[F5] Consultar" (it takes no focus, so the field being edited stays the active one);
// it and F5 anywhere in the window run `Consulta`.
QPushButton* BotonConsultar(QWidget& Ventana, std::function<void()> Consulta);

// The window's row of buttons: `Izquierda` at its left, `Derecha` at its right.
QHBoxLayout* FilaDeBotones(std::initializer_list<QWidget*> Izquierda,
                           std::initializer_list<QWidget*> Derecha);

}  // namespace dialogos
