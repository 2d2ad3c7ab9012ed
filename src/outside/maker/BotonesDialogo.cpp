#include "outside/maker/BotonesDialogo.h"

#include <QDialog>
#include <QPushButton>

namespace Dovrant2 {

QHBoxLayout* FilaAceptarCancelar(QDialog& dialogo, QPushButton*& aceptar, QPushButton*& cancelar) {
    auto* fila = new QHBoxLayout;
    fila->addStretch(1);
    aceptar = new QPushButton(QStringLiteral("&Aceptar"), &dialogo);
    aceptar->setObjectName(QStringLiteral("cmdAceptar"));
    aceptar->setDefault(true);
    cancelar = new QPushButton(QStringLiteral("&Cancelar"), &dialogo);
    cancelar->setObjectName(QStringLiteral("cmdCancelar"));
    fila->addWidget(aceptar);
    fila->addWidget(cancelar);
    QObject::connect(aceptar, &QPushButton::clicked, &dialogo, &QDialog::accept);
    QObject::connect(cancelar, &QPushButton::clicked, &dialogo, &QDialog::reject);
    return fila;
}

}  // namespace Dovrant2
