#pragma once
// What the lookup windows share: the contract the lookup service fills and reads (the list and
// the tree window speak the same one), and the pieces their forms are built of.
#include "components/Coleccion.h"
#include "outside/ado/Variant.h"

#include <QString>

class QBoxLayout;
class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;

// The public variables of a lookup window, as the lookup service sets and reads them.
struct ContratoConsulta {
    QString SQL;
    QString CampoDevuelto;
    Coleccion CmpsDevueltos;
    bool CheckBoxes = false;
    QString gConnString;
    ado::Variant ValorDevuelto;
    QString FiltroInicial;
    QString CampoBusqueda;
    bool OrdenarPorLwv = false;
    Coleccion Valores;
    Coleccion Cantidades;
    bool UsaCantidades = false;

    // Cancelar's answer: no value, and nothing in the collections.
    void AnulaRespuesta() {
        ValorDevuelto = QString();
        CmpsDevueltos.reset();
        Valores.reset();
    }
};

namespace consultas {

// A button that Enter does not press unless it has the focus (the windows route Enter themselves).
QPushButton* Boton(const QString& Texto, const QString& Nombre, QWidget* Padre);

// The bottom row: Aceptar at the left, Cancelar, and "Nueva Busqueda" at the right when asked for.
struct Botones {
    QPushButton* Aceptar = nullptr;
    QPushButton* Cancelar = nullptr;
    QPushButton* Nueva = nullptr;
};
Botones FilaDeBotones(QBoxLayout* Fila, QWidget* Padre, bool ConNueva);

// A search box over a column (or over the tree): typed into, never growing a list of its own.
QComboBox* CajaDeBusqueda(const QString& Nombre, QWidget* Padre);

// The search row of the data-bound windows: the text and its "&Buscar" button.
void FilaDeBusqueda(QBoxLayout* Raiz, QWidget* Padre, QLineEdit*& Texto, QPushButton*& Buscar);

}  // namespace consultas
