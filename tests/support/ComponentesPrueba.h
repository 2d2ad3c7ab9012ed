#pragma once
// The components' tests' ground: the session ground with a fresh main database open on gDB, and a
// form of text boxes in a control array with gaps where a test asks for them.
#include "SesionPrueba.h"
#include "outside/controls/MatrizControles.h"
#include "outside/controls/TextBox.h"

#include <QVBoxLayout>
#include <QWidget>
#include <initializer_list>
#include <utility>

namespace prueba {

class ComponentesPrueba : public SesionPrueba {
  protected:
    void SetUp() override {
        SesionPrueba::SetUp();
        CreaBase();
        AbreBase();
    }

    // Adds to the form's array TxtFields one box per (index, data-field name).
    void AgregaCajas(std::initializer_list<std::pair<int16_t, const char*>> cajas) {
        if (!formulario.layout()) new QVBoxLayout(&formulario);
        for (const auto& [indice, campo] : cajas) {
            auto* caja = new controles::TextBox(QString(), &formulario);
            caja->SetDataField(campo);
            formulario.layout()->addWidget(caja);
            TxtFields.Agrega(indice, caja);
        }
    }
    controles::TextBox& Caja(int16_t indice) { return TxtFields(indice); }

    QWidget formulario;
    controles::MatrizControles<controles::TextBox> TxtFields{"TxtFields"};
};

}  // namespace prueba
