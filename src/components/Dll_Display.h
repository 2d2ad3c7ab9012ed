#pragma once
// The progress board that long loops show while they work. Protocol: CartelInicio once; in the
// loop CartelMostrar with the texts of the current step (when it reports Cancelado, CartelCerrar
// and leave the loop); CartelCerrar when the loop ends and on the caller's error path.
// CartelMostrar lets pending window events run once, which is what keeps the animation moving and
// the Cancel button answering.
#include "components/CartelEspaciado.h"
#include "components/Lbf_CtrlDisplay.h"
#include "outside/ado/Variant.h"
#include "outside/platform/AutoInstancia.h"

#include <QPointer>
#include <QString>
#include <cstdint>
#include <optional>

class Dll_Display {
  public:
    Dll_Display() = default;
    Dll_Display(const Dll_Display&) = delete;
    Dll_Display& operator=(const Dll_Display&) = delete;
    ~Dll_Display();

    // Shows the board modeless with the title; PermiteCancelar non-zero shows the Cancel button.
    // A new start forgets a Cancel pressed before it.
    void CartelInicio(const QString& Titulo, int16_t PermiteCancelar);
    // Writes the given lines (a Null as an empty line; a line left out keeps its text), repaints,
    // tells whether Cancel was pressed and lets pending window events run once.
    void CartelMostrar(bool& Cancelado, const std::optional<ado::Variant>& L1 = std::nullopt,
                       const std::optional<ado::Variant>& l2 = std::nullopt,
                       const std::optional<ado::Variant>& l3 = std::nullopt);
    // Hides and releases the window; harmless when there is none.
    void CartelCerrar();
    // True keeps the board above every other window; false gives it back its normal place. Its
    // position and size do not change.
    void Siempre_Visible(bool vNewValue);

    // The window while it exists.
    Lbf_CtrlDisplay* Ventana() const { return ventana_; }

  private:
    Lbf_CtrlDisplay& Formulario();
    static QString TextoSinNulo(const ado::Variant& Valor);

    QPointer<Lbf_CtrlDisplay> ventana_;
};

// The session's progress board, created on first use and released at session end.
extern plataforma::AutoInstancia<Dll_Display> gDisplay;
