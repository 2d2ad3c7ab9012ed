#include "components/Dll_Display.h"

#include "session/ModGlobal.h"

#include <QApplication>
#include <QPushButton>

plataforma::AutoInstancia<Dll_Display> gDisplay;

namespace {
// Session end releases the board with the other session objects.
const bool registrado = (RegistraLiberacionSesion([] { gDisplay.Libera(); }), true);

const QString kAbortado = QStringLiteral("Abortado");
}  // namespace

Dll_Display::~Dll_Display() {
    // Without an application its widgets are gone already.
    if (QCoreApplication::instance()) CartelCerrar();
}

Lbf_CtrlDisplay& Dll_Display::Formulario() {
    // Opened over the window the operator works in, it stays above it.
    if (!ventana_) ventana_ = new Lbf_CtrlDisplay(QApplication::activeWindow());
    return *ventana_;
}

void Dll_Display::CartelInicio(const QString& Titulo, int16_t PermiteCancelar) {
    Lbf_CtrlDisplay& v = Formulario();
    v.setWindowTitle(Titulo);
    v.CmdDisplayCancelar->setText(QStringLiteral("&Cancelar"));
    v.CmdDisplayCancelar->setVisible(PermiteCancelar != 0);
    v.show();
}

void Dll_Display::CartelMostrar(bool& Cancelado, const std::optional<ado::Variant>& L1,
                                const std::optional<ado::Variant>& l2,
                                const std::optional<ado::Variant>& l3) {
    Lbf_CtrlDisplay& v = Formulario();
    const std::optional<ado::Variant>* lineas[] = {&L1, &l2, &l3};
    for (int16_t i = 0; i < 3; ++i)
        if (*lineas[i]) v.LblCtrol(i).setText(TextoSinNulo(**lineas[i]));
    v.repaint();
    Cancelado = v.CmdDisplayCancelar->text() == kAbortado;
    QApplication::processEvents();
}

void Dll_Display::CartelCerrar() {
    if (!ventana_) return;
    ventana_->hide();
    delete ventana_.data();
}

void Dll_Display::Siempre_Visible(bool vNewValue) {
    Lbf_CtrlDisplay& v = Formulario();
    const bool visible = v.isVisible();
    const QRect lugar = v.geometry();
    v.setWindowFlag(Qt::WindowStaysOnTopHint, vNewValue);
    // Changing a window's flags hides it; it comes back where it was.
    v.setGeometry(lugar);
    if (visible) v.show();
}

QString Dll_Display::TextoSinNulo(const ado::Variant& Valor) {
    return Valor.IsNull() ? QString() : Valor.ToText();
}
