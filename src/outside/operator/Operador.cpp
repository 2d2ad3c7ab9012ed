#include "outside/operator/Operador.h"

#include "outside/operator/OperadorQt.h"
#include "outside/platform/Plataforma.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

namespace operador {

std::vector<int> BotonesDeEstilo(int estilo) {
    switch (estilo & 7) {
        case vbOKCancel:
            return {vbOK, vbCancel};
        case vbAbortRetryIgnore:
            return {vbAbort, vbRetry, vbIgnore};
        case vbYesNoCancel:
            return {vbYes, vbNo, vbCancel};
        case vbYesNo:
            return {vbYes, vbNo};
        case vbRetryCancel:
            return {vbRetry, vbCancel};
        default:
            return {vbOK};
    }
}

int RespuestaPorDefecto(int estilo) {
    auto botones = BotonesDeEstilo(estilo);
    size_t i = (estilo & vbDefaultButton3) ? 2 : (estilo & vbDefaultButton2) ? 1 : 0;
    if (i >= botones.size()) i = 0;
    return botones[i];
}

int RespuestaAlCerrar(int estilo) {
    switch (estilo & 7) {
        case vbOKOnly:
            return vbOK;
        case vbOKCancel:
        case vbYesNoCancel:
        case vbRetryCancel:
            return vbCancel;
        default:
            return 0;  // Abort/Retry/Ignore and Yes/No must be answered with a button
    }
}

namespace {
Operador* instalado = nullptr;
}

Operador& Actual() {
    if (instalado) return *instalado;
    static OperadorQt qt;
    return qt;
}

void Instala(Operador* op) {
    instalado = op;
}

int MsgBox(const QString& texto, int estilo, const QString& titulo) {
    return Actual().MsgBox(texto, estilo, titulo.isNull() ? plataforma::TituloAplicacion() : titulo);
}

QString InputBox(const QString& mensaje, const QString& titulo, const QString& defecto) {
    return Actual().InputBox(mensaje, titulo.isNull() ? plataforma::TituloAplicacion() : titulo, defecto);
}

QString InputBoxClave(const QString& mensaje, const QString& titulo) {
    return Actual().InputBoxClave(mensaje, titulo.isNull() ? plataforma::TituloAplicacion() : titulo);
}

int EjecutaModal(QDialog& dialogo) {
    return Actual().EjecutaModal(dialogo);
}

QString EligeArchivo(const QString& titulo, const QString& filtro) {
    return Actual().EligeArchivo(titulo, filtro);
}

QString EligeArchivoEn(const QString& titulo, const QString& filtro, const QString& carpeta) {
    return Actual().EligeArchivoEn(titulo, filtro, carpeta);
}

namespace {

int retenciones = 0;
// How long a dialog shown after held input takes no key or click.
constexpr int kDemoraTrasRetencionMs = 400;

// Eats the operator's input while the pending events run (or, `SoloRetenida`, while input is still
// held).
class Descarte : public QObject {
  public:
    bool SoloRetenida = false;

  protected:
    bool eventFilter(QObject*, QEvent* evento) override {
        if (SoloRetenida && retenciones <= 0) return false;
        return EsEntrada(evento->type());
    }
};

}  // namespace

bool EsEntrada(QEvent::Type Tipo) {
    switch (Tipo) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::InputMethod:
            return true;
        default:
            return false;
    }
}

void RetieneEntrada(bool Retiene) {
    retenciones += Retiene ? 1 : -1;
    if (retenciones < 0) retenciones = 0;
}

bool EntradaRetenida() {
    return retenciones > 0;
}

void DescartaEntradaPendiente() {
    if (qApp == nullptr) return;
    Descarte descarte;
    qApp->installEventFilter(&descarte);
    // Twice: what the platform had read is queued by the first pass and delivered by the second.
    for (int i = 0; i < 2; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    qApp->removeEventFilter(&descarte);
    // Keys typed ahead while the work ended still reach the program a moment after the dialog
    // shows: for a short while it takes none of them either.
    auto* demora = new Descarte;
    demora->SoloRetenida = true;
    qApp->installEventFilter(demora);
    QTimer::singleShot(kDemoraTrasRetencionMs, qApp, [demora] {
        qApp->removeEventFilter(demora);
        delete demora;
    });
}

QString EligeArchivoGuardar(const QString& titulo, const QString& filtro, const QString& nombre) {
    return Actual().EligeArchivoGuardar(titulo, filtro, nombre);
}

}  // namespace operador
