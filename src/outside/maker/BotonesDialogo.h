#pragma once
// The row of "&Aceptar" (the default button, accepts) and "&Cancelar" (rejects) at the foot of the
// library's dialogs, pushed to the right.
#include <QHBoxLayout>

class QDialog;
class QPushButton;

namespace Dovrant2 {

QHBoxLayout* FilaAceptarCancelar(QDialog& dialogo, QPushButton*& aceptar, QPushButton*& cancelar);

}  // namespace Dovrant2
