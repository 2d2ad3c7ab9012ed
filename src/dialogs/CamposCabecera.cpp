#include "dialogs/CamposCabecera.h"

#include "components/Dll_Texto.h"
#include "components/Lib_ClsCons3.h"
#include "outside/controls/ColorFondo.h"
#include "outside/controls/Teclas.h"
#include "outside/maker/Utilidades.h"
#include "outside/operator/Operador.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMouseEvent>
#include <algorithm>

namespace campos {

using controles::TextBox;

namespace {
// The box whose check on leaving is running. A message it shows takes the focus to its own window
// and the window gets it back afterwards, so by the time the check is answered the focus history no
// longer tells that the box was being left.
QPointer<QWidget> cajaSaliente;
}  // namespace

CamposCabecera::CamposCabecera(controles::MatrizControles<TextBox>& TxtFields, Miembro Opciones,
                               std::function<void(TextBox&)> CampoValida, std::function<bool()> HuboError,
                               std::function<void()> cmdConsultar)
    : TxtFields(TxtFields),
      opciones_(std::move(Opciones)),
      CampoValida_(std::move(CampoValida)),
      HuboError_(std::move(HuboError)),
      cmdConsultar_(std::move(cmdConsultar)) {}

void CamposCabecera::Conecta() {
    // Focus that moves while the window is inactive (the progress board or a message over it) reaches
    // the boxes as no event: the box it left is told when the window has the focus again.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* ahora) { Despinta(ahora); });
    for (auto [indice, caja] : TxtFields.Elementos()) {
        const int16_t i = indice;
        caja->installEventFilter(this);
        connect(caja, &TextBox::KeyDown, this,
                [this, i](int& KeyCode, int Shift) { TxtFields_KeyDown(i, KeyCode, Shift); });
        connect(caja, &TextBox::KeyPress, this,
                [this, i](int& KeyAscii) { TxtFields_KeyPress(i, KeyAscii); });
    }
}

bool CamposCabecera::eventFilter(QObject* objeto, QEvent* evento) {
    auto* caja = qobject_cast<TextBox*>(objeto);
    const std::optional<int16_t> indice = caja ? caja->Index() : std::nullopt;
    if (!indice) return false;
    switch (evento->type()) {
        case QEvent::FocusIn:
            // Focus that comes back to the active field with the window's activation is no entering
            // of it; a field the focus moved to while the window was inactive (the next one after a
            // lookup's choice, the window's first) is entered when the window is activated.
            if (static_cast<QFocusEvent*>(evento)->reason() != Qt::ActiveWindowFocusReason ||
                TextoActivo != caja)
                TxtFields_GotFocus(*indice);
            break;
        case QEvent::FocusOut: {
            const Qt::FocusReason r = static_cast<QFocusEvent*>(evento)->reason();
            if (r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason) break;
            {
                const QPointer<QWidget> antes = cajaSaliente;
                cajaSaliente = caja;
                TxtFields_Validate(*indice);
                cajaSaliente = antes;
            }
            TxtFields_LostFocus(*indice);
            break;
        }
        case QEvent::MouseButtonPress: {
            const auto* m = static_cast<QMouseEvent*>(evento);
            TxtFields_MouseDown(*indice, m->button() == Qt::RightButton ? 2 : 1);
            // The lookup takes the right click's place; no context menu.
            if (m->button() == Qt::RightButton && opciones_.ConsultaConBotonDerecho) return true;
            break;
        }
        case QEvent::ContextMenu:
            return opciones_.ConsultaConBotonDerecho;
        default:
            break;
    }
    return false;
}

void CamposCabecera::PoneColor(TextBox& Caja, long Color) {
    controles::PoneColorFondo(Caja, Color);
}

void CamposCabecera::Despinta(const QWidget* Ahora) {
    if (!pintada_ || !Ahora || Ahora == pintada_ || Ahora->window() != pintada_->window()) return;
    PoneColor(*pintada_, kColorSinFoco);
    pintada_ = nullptr;
}

bool CamposCabecera::Pendiente(int16_t Index) const {
    return std::find(pendientes_.begin(), pendientes_.end(), Index) != pendientes_.end();
}

void CamposCabecera::TxtFields_GotFocus(int16_t Index) {
    TextBox& caja = TxtFields(Index);
    if (opciones_.ConPendiente && !Pendiente(Index)) pendientes_.push_back(Index);
    TextoActivo = &caja;
    // A box the focus left unseen loses its colour before this one takes it.
    Despinta(&caja);
    PoneColor(caja, kColorConFoco);
    pintada_ = &caja;
    if (opciones_.SeleccionaAlEnfocar) {
        caja.SetSelStart(0);
        caja.SetSelLength(caja.Text().size());
    }
    if (opciones_.AlEntrar) opciones_.AlEntrar(Index);
}

void CamposCabecera::TxtFields_KeyDown(int16_t Index, int& KeyCode, int) {
    // Delete in a date box empties its places and keeps the bars where they are.
    if (KeyCode == controles::vbKeyDelete && opciones_.FiltraTecla && gTexto->ClsSuprime(TxtFields(Index))) {
        KeyCode = 0;
        return;
    }
    if (!gTexto->ClsValidar(KeyCode)) return;
    const int tecla = KeyCode;
    // The key is the check's: the box itself does nothing with it.
    KeyCode = 0;
    TextBox& caja = TxtFields(Index);
    Comprueba(caja);
    pendientes_.erase(std::remove(pendientes_.begin(), pendientes_.end(), Index), pendientes_.end());
    if (!HuboError_()) gTexto->ClsKeyDown(tecla, &caja);
}

void CamposCabecera::TxtFields_KeyPress(int16_t Index, int& KeyAscii) {
    if (opciones_.FiltraTecla) opciones_.FiltraTecla(TxtFields(Index), KeyAscii);
    if (KeyAscii == controles::vbKeyReturn) KeyAscii = 0;
}

void CamposCabecera::TxtFields_LostFocus(int16_t Index) {
    TextBox& caja = TxtFields(Index);
    PoneColor(caja, kColorSinFoco);
    if (pintada_ == &caja) pintada_ = nullptr;
    if (opciones_.AlSalir) opciones_.AlSalir(Index);
}

void CamposCabecera::TxtFields_MouseDown(int16_t Index, int Button) {
    if (!opciones_.ConsultaConBotonDerecho) return;
    TextoActivo = &TxtFields(Index);
    if (Button == 2 && cmdConsultar_) cmdConsultar_();
}

void CamposCabecera::TxtFields_Validate(int16_t Index) {
    if (!opciones_.ConPendiente || !Pendiente(Index)) return;
    if (opciones_.SinValidar && opciones_.SinValidar(Index)) return;
    // The focus given back to a field whose check failed is no leaving of this one by the
    // operator: its check would replace the failure with its own result, and show a second message.
    if (comprobando_ > 0) return;
    pendientes_.erase(std::remove(pendientes_.begin(), pendientes_.end(), Index), pendientes_.end());
    Comprueba(TxtFields(Index));
}

void CamposCabecera::CompruebaCampo(int16_t Index) {
    if (!TxtFields.Existe(Index)) return;
    pendientes_.erase(std::remove(pendientes_.begin(), pendientes_.end(), Index), pendientes_.end());
    Comprueba(TxtFields(Index));
}

std::optional<int16_t> CamposCabecera::Enfocado() const {
    auto* caja = qobject_cast<TextBox*>(QApplication::focusWidget());
    const std::optional<int16_t> indice = caja ? caja->Index() : std::nullopt;
    if (!indice || !TxtFields.Existe(*indice) || &TxtFields(*indice) != caja) return std::nullopt;
    return indice;
}

void CamposCabecera::DaFoco(int16_t Index) {
    ++comprobando_;
    struct Fin {
        int& n;
        ~Fin() { --n; }
    } fin{comprobando_};
    TxtFields(Index).setFocus();
}

void CamposCabecera::Comprueba(TextBox& Caja) {
    ++comprobando_;
    struct Fin {
        int& n;
        ~Fin() { --n; }
    } fin{comprobando_};
    CampoValida_(Caja);
}

bool CamposCabecera::Datosvalidos(const std::function<bool(const TextBox&)>& Omite) {
    for (auto [indice, caja] : TxtFields.Elementos()) {
        if (Omite && Omite(*caja)) continue;
        Comprueba(*caja);
        if (HuboError_()) return false;
    }
    return true;
}

void CamposCabecera::ConsultaCampo(const std::vector<Consulta>& Consultas) {
    if (!TextoActivo) return;
    const Consulta* c = BuscaConsulta(Consultas, TextoActivo->Tag());
    if (!c) return;
    const QString valor = ConsultaTabla(c->Tabla, c->Devuelto);
    // A cancelled list leaves the field as it was.
    if (valor.isEmpty()) return;
    TextoActivo->SetText(valor);
    if (const auto i = TextoActivo->Index();
        i && TextoActivo->Name().compare(QLatin1String("txtfields"), Qt::CaseInsensitive) == 0) {
        int tecla = controles::vbKeyReturn;
        TxtFields_KeyDown(*i, tecla, 0);
    }
}

const Consulta* BuscaConsulta(const std::vector<Consulta>& Consultas, const QString& Clave) {
    if (Clave.trimmed().isEmpty()) return nullptr;
    for (const Consulta& c : Consultas)
        if (c.Clave.compare(Clave.trimmed(), Qt::CaseInsensitive) == 0) return &c;
    return nullptr;
}

FocoSaliente::FocoSaliente() : ultimo_(QApplication::focusWidget()) {
    // The change is announced once the new widget has its focus: until then the old one is the last.
    conexion_ = QObject::connect(qApp, &QApplication::focusChanged,
                                 [this](QWidget*, QWidget* ahora) { ultimo_ = ahora; });
}

FocoSaliente::~FocoSaliente() {
    QObject::disconnect(conexion_);
}

bool FocoSaliente::Dejando(const QWidget& Caja) const {
    if (cajaSaliente == &Caja) return true;
    return ultimo_ == &Caja && QApplication::focusWidget() != &Caja;
}

void AvisaFallaCampo(const QString& Mensaje) {
    operador::MsgBox(Mensaje, operador::vbOKOnly | operador::vbCritical,
                     QStringLiteral("Aviso al operador..."));
}

PasosConManejo PasosCampoValida() {
    return PasosConManejo([](const plataforma::ErrObj& e) {
        return Dovrant2::Utilidades::TrataError(e, std::nullopt, QStringLiteral("CAMPO_VALIDA"));
    });
}

QString ConsultaTabla(const QString& Tabla, const QString& Devuelto) {
    gConsultas->CampoDevuelto = Devuelto;
    gConsultas->ConsultaSearch(Tabla);
    return gConsultas->ValorDevuelto.ToText().trimmed();
}

}  // namespace campos
