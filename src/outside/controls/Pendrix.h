#pragma once
// The command toolbar of the main forms. Each button reports its command word through Click;
// the seven states enable or disable the buttons they govern:
//
//   state      button(s)            key handed to ProcesaTecla
//   Estado07   "CERRAR"             -
//   Estado0A   "NUEVO"              F2
//   Estado0B   "GRABAR"             F5
//   Estado0C   "CANCELAR"           F6
//   Estado0F   "PLANILLA","REPORTE" - , F7
//   Estado10   "BORRAR"             F8
//   Estado11   -                    -
//   -          "CONSULTAR"          F3
//
// "CONSULTAR" (the lookup of the field being edited) is always available: the forms turn Estado11
// off exactly while their header fields are being edited, when the lookup is wanted most. Estado11
// is kept and read back, and governs no button. Every state starts True.
//
// ProcesaTecla presses the button of its key when that button is enabled and then sets the key
// code to 0; any other key is left as it came. F4 and F10 stay free (Alt+F4 closes the window,
// F10 opens menus), F9, F11 and F12 belong to the forms.
// StyleBar 0 gives raised buttons; any other value flat buttons that rise under the mouse.
#include <QString>
#include <QToolBar>
#include <array>
#include <cstdint>

namespace Pendrix2021 {

class Pendrix : public QToolBar {
    Q_OBJECT

  public:
    explicit Pendrix(QWidget* parent = nullptr);

    bool Estado07() const { return Estado(0); }
    void SetEstado07(bool v) { FijaEstado(0, v); }
    bool Estado0A() const { return Estado(1); }
    void SetEstado0A(bool v) { FijaEstado(1, v); }
    bool Estado0B() const { return Estado(2); }
    void SetEstado0B(bool v) { FijaEstado(2, v); }
    bool Estado0C() const { return Estado(3); }
    void SetEstado0C(bool v) { FijaEstado(3, v); }
    bool Estado0F() const { return Estado(4); }
    void SetEstado0F(bool v) { FijaEstado(4, v); }
    bool Estado10() const { return Estado(5); }
    void SetEstado10(bool v) { FijaEstado(5, v); }
    bool Estado11() const { return Estado(6); }
    void SetEstado11(bool v) { FijaEstado(6, v); }

    void ProcesaTecla(std::int16_t& KeyCode);

    // In twips.
    long Width() const;
    void SetWidth(long twips);
    long Height() const;

    double StyleBar() const { return estilo_; }
    void SetStyleBar(double estilo);

    // The button of a command word, or nullptr.
    QAction* Boton(const QString& comando) const;

  signals:
    void Click(const QString& comando);

  private:
    bool Estado(int i) const { return estados_[static_cast<size_t>(i)]; }
    void FijaEstado(int i, bool v);

    std::array<bool, 7> estados_{true, true, true, true, true, true, true};
    double estilo_ = 1;
};

}  // namespace Pendrix2021
