/*
 * Builds the widgets the lookup forms share: buttons Enter does not press by default, the bottom
 * button row, the editable search combo and the search text row.
 */
#include "components/VentanasConsulta.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace consultas {

QPushButton* Boton(const QString& Texto, const QString& Nombre, QWidget* Padre) {
    auto* b = new QPushButton(Texto, Padre);
    b->setObjectName(Nombre);
    // Without auto-default, the button does not become the dialog's default on gaining focus.
    b->setAutoDefault(false);
    return b;
}

Botones FilaDeBotones(QBoxLayout* Fila, QWidget* Padre, bool ConNueva) {
    Botones b;
    b.Aceptar = Boton(QStringLiteral("&Aceptar"), QStringLiteral("CmdAceptar"), Padre);
    b.Cancelar = Boton(QStringLiteral("&Cancelar"), QStringLiteral("CmdCancelar"), Padre);
    Fila->addWidget(b.Aceptar);
    // The stretches push Aceptar to the left and Cancelar, or Nueva after another stretch, to the
    // right.
    Fila->addStretch(1);
    Fila->addWidget(b.Cancelar);
    if (ConNueva) {
        b.Nueva = Boton(QStringLiteral("&Nueva Busqueda"), QStringLiteral("CmdNueva"), Padre);
        Fila->addStretch(1);
        Fila->addWidget(b.Nueva);
    }
    return b;
}

QComboBox* CajaDeBusqueda(const QString& Nombre, QWidget* Padre) {
    auto* combo = new QComboBox(Padre);
    combo->setObjectName(Nombre);
    combo->setEditable(true);
    // NoInsert keeps Enter from adding the typed text as a new item.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setToolTip(QStringLiteral("F5 realiza nueva busqueda"));
    return combo;
}

void FilaDeBusqueda(QBoxLayout* Raiz, QWidget* Padre, QLineEdit*& Texto, QPushButton*& Buscar) {
    auto* fila = new QHBoxLayout;
    Texto = new QLineEdit(Padre);
    Texto->setObjectName(QStringLiteral("TxtBuscar"));
    Buscar = Boton(QStringLiteral("&Buscar"), QStringLiteral("CmdBuscar"), Padre);
    // Stretch factor 1 gives the text field the spare width; addLayout hands the new row to Raiz.
    fila->addWidget(Texto, 1);
    fila->addWidget(Buscar);
    Raiz->addLayout(fila);
}

}  // namespace consultas
