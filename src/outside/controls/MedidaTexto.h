#pragma once
// What the program measures texts with when it sizes grid columns: a form's TextWidth, in twips,
// in the form's font. The forms pass themselves; a form is measured through MedidaDeFormulario.
#include <QString>

class QWidget;

namespace controles {

class MedidorTexto {
  public:
    virtual ~MedidorTexto() = default;
    // The width of the text in twips.
    virtual long TextWidth(const QString& texto) const = 0;
};

// A form's (or any widget's) measure: its font, converted from pixels to twips.
class MedidaDeFormulario final : public MedidorTexto {
  public:
    explicit MedidaDeFormulario(const QWidget& formulario) : formulario_(formulario) {}
    long TextWidth(const QString& texto) const override;

  private:
    const QWidget& formulario_;
};

}  // namespace controles
