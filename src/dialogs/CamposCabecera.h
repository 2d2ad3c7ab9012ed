#pragma once
// The header fields of the main windows and of the differences dialog: a control array of text
// boxes, each known by its data field, treated alike in every window. A field that gets the focus
// turns cyan and becomes the active text; Enter (and the arrows) checks it and, when it passes,
// moves to the next field; leaving it checks it unless Enter already did; a right click or the
// window's lookup opens the list its tag names. What each window checks is its own CampoValida.
#include "outside/controls/MatrizControles.h"
#include "outside/controls/TextBox.h"
#include "session/ManejoErrores.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace campos {

// Back colours of a field (Windows colour values): with the focus and without it.
constexpr long kColorConFoco = 16776960;
constexpr long kColorSinFoco = 16777215;

// Which handlers a window has; the main windows have them all, the differences dialog colours,
// checks by Enter and on leaving, and looks up by its button only.
struct Miembro {
    bool ConPendiente = true;         // the check-pending flag and the check on leaving
    bool SeleccionaAlEnfocar = true;  // the whole text selected on entering
    bool ConsultaConBotonDerecho = true;
    // The typing filter of the field (the text-field helper's masks); none when empty.
    std::function<void(controles::TextBox&, int&)> FiltraTecla;
    // True when the check on leaving the field of this index is skipped (a stored voucher shown
    // read-only, a field left empty for a control that needs none of it yet).
    std::function<bool(int16_t)> SinValidar;
    // What the window adds to entering a field (after its colour and selection) and to leaving it
    // (after its check and colour); nothing when empty.
    std::function<void(int16_t)> AlEntrar;
    std::function<void(int16_t)> AlSalir;
};

// A lookup the window offers: the key it answers to (a field's tag, or the editor's data field),
// the table it lists and the column it returns.
struct Consulta {
    QString Clave;
    QString Tabla;
    QString Devuelto;
};

class CamposCabecera : public QObject {
    Q_OBJECT

  public:
    // `CampoValida` checks one field and sets the window's HuboError, read through `HuboError`;
    // `cmdConsultar` is the window's lookup, run by a right click.
    CamposCabecera(controles::MatrizControles<controles::TextBox>& TxtFields, Miembro Opciones,
                   std::function<void(controles::TextBox&)> CampoValida, std::function<bool()> HuboError,
                   std::function<void()> cmdConsultar = {});

    // Hooks the handlers to every element of the array (call once the array is filled).
    void Conecta();

    // The text being edited; the lookup works on it. Null until a field had the focus.
    controles::TextBox* TextoActivo = nullptr;

    // The handlers, also run from code (the lookup runs the Enter handling of its field).
    void TxtFields_GotFocus(int16_t Index);
    void TxtFields_KeyDown(int16_t Index, int& KeyCode, int Shift);
    void TxtFields_KeyPress(int16_t Index, int& KeyAscii);
    void TxtFields_LostFocus(int16_t Index);
    void TxtFields_MouseDown(int16_t Index, int Button);
    void TxtFields_Validate(int16_t Index);

    // Checks every field from the lowest index, stopping at the first that fails; a field `Omite`
    // names is passed over. A failed check gives its field the focus without running the check of
    // the field the focus leaves.
    bool Datosvalidos(const std::function<bool(const controles::TextBox&)>& Omite = {});
    // Whether the field still waits for its check (entered and not yet checked by Enter).
    bool Pendiente(int16_t Index) const;
    // The field is checked now as Enter checks it, the focus left where it is (a refusal takes it
    // to the field); it no longer waits for its check on leaving, which would run it again.
    void CompruebaCampo(int16_t Index);
    // The index of the array's box that has the focus, if one has it.
    std::optional<int16_t> Enfocado() const;
    // No field waits for its check: the window emptied them for a new voucher, and the focus
    // leaving one of them is no leaving of what the operator typed.
    void OlvidaPendientes() { pendientes_.clear(); }
    // The focus given back to a field by a check that refused it (or moved there by code): the
    // field it leaves is not checked on the way, so the refusal stands.
    void DaFoco(int16_t Index);

    // The window's lookup on the active field: the list its tag names; the trimmed value chosen
    // replaces the field's text and the field's Enter handling checks it. An empty tag, a tag
    // without a lookup or a cancelled list leave the field as it was.
    void ConsultaCampo(const std::vector<Consulta>& Consultas);

    // The box's back colour, with black text (see PoneColorFondo).
    static void PoneColor(controles::TextBox& Caja, long Color);

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    // The window's check of one field; a check that moves the focus runs no check of the field left.
    void Comprueba(controles::TextBox& Caja);
    // The box that wears the focus colour loses it once the focus is elsewhere in its window.
    void Despinta(const QWidget* Ahora);

    controles::MatrizControles<controles::TextBox>& TxtFields;
    Miembro opciones_;
    std::function<void(controles::TextBox&)> CampoValida_;
    std::function<bool()> HuboError_;
    std::function<void()> cmdConsultar_;
    std::vector<int16_t> pendientes_;
    int comprobando_ = 0;                   // checks running
    QPointer<controles::TextBox> pintada_;  // the box wearing the focus colour
};

// Follows the focus of the application, so that a field check can tell that its box is being
// left: the focus has already gone elsewhere but the change is not over yet. A refused box that is
// being left lets the focus go; one checked from code gets it back.
class FocoSaliente {
  public:
    FocoSaliente();
    ~FocoSaliente();
    FocoSaliente(const FocoSaliente&) = delete;
    FocoSaliente& operator=(const FocoSaliente&) = delete;

    bool Dejando(const QWidget& Caja) const;

  private:
    QPointer<QWidget> ultimo_;
    QMetaObject::Connection conexion_;
};

// The message of a failed check: critical icon, title "Aviso al operador...".
void AvisaFallaCampo(const QString& Mensaje);
// The steps of a window's CampoValida: a run-time error goes to the library's error dialog under
// "CAMPO_VALIDA" (4 retries the step, 5 goes on with the next, anything else leaves).
PasosConManejo PasosCampoValida();

// The list lookup of a table: the trimmed value of `Devuelto` of the row the operator picks, or an
// empty text when the operator cancels.
QString ConsultaTabla(const QString& Tabla, const QString& Devuelto);

// The lookup of this key (compared without regard to case), or null.
const Consulta* BuscaConsulta(const std::vector<Consulta>& Consultas, const QString& Clave);

}  // namespace campos
