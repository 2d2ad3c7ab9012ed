#include "outside/controls/Pendrix.h"

#include "outside/controls/Conversiones.h"
#include "outside/controls/Teclas.h"

#include <QAction>
#include <QStyle>
#include <QToolButton>

namespace Pendrix2021 {

namespace {

struct BotonPendrix {
    const char* comando;
    const char* rotulo;
    QStyle::StandardPixmap icono;
    int tecla;   // 0: none
    int estado;  // index of the governing state; -1: always enabled
};

// In the order they are shown.
constexpr BotonPendrix Botones[] = {
    {"NUEVO", "Nuevo", QStyle::SP_FileIcon, controles::vbKeyF2, 1},
    {"GRABAR", "Grabar", QStyle::SP_DialogSaveButton, controles::vbKeyF5, 2},
    {"CANCELAR", "Cancelar", QStyle::SP_DialogCancelButton, controles::vbKeyF6, 3},
    {"BORRAR", "Borrar", QStyle::SP_TrashIcon, controles::vbKeyF8, 5},
    {"CONSULTAR", "Consultar", QStyle::SP_FileDialogContentsView, controles::vbKeyF3, -1},
    {"PLANILLA", "Planilla", QStyle::SP_FileDialogDetailedView, 0, 4},
    {"REPORTE", "Reporte", QStyle::SP_FileDialogInfoView, controles::vbKeyF7, 4},
    {"CERRAR", "Cerrar", QStyle::SP_DialogCloseButton, 0, 0},
};

}  // namespace

Pendrix::Pendrix(QWidget* parent) : QToolBar(parent) {
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    for (const auto& b : Botones) {
        const QString comando = QString::fromLatin1(b.comando);
        QAction* accion = addAction(style()->standardIcon(b.icono), QString::fromUtf8(b.rotulo));
        accion->setObjectName(comando);
        accion->setData(comando);
        accion->setToolTip(
            b.tecla != 0
                ? QStringLiteral("%1 (F%2)").arg(accion->text()).arg(b.tecla - controles::vbKeyF1 + 1)
                : accion->text());
        connect(accion, &QAction::triggered, this, [this, comando] { emit Click(comando); });
    }
    SetStyleBar(estilo_);
}

QAction* Pendrix::Boton(const QString& comando) const {
    return findChild<QAction*>(comando.toUpper(), Qt::FindDirectChildrenOnly);
}

void Pendrix::FijaEstado(int i, bool v) {
    estados_[static_cast<size_t>(i)] = v;
    for (const auto& b : Botones) {
        if (b.estado == i) Boton(QString::fromLatin1(b.comando))->setEnabled(v);
    }
}

void Pendrix::ProcesaTecla(std::int16_t& KeyCode) {
    for (const auto& b : Botones) {
        if (b.tecla == 0 || b.tecla != KeyCode) continue;
        QAction* accion = Boton(QString::fromLatin1(b.comando));
        if (!accion->isEnabled()) return;
        KeyCode = 0;
        accion->trigger();
        return;
    }
}

long Pendrix::Width() const {
    const bool medido = isVisible() || testAttribute(Qt::WA_Resized);
    return controles::PixelesATwips(medido ? width() : sizeHint().width());
}

void Pendrix::SetWidth(long twips) {
    const int alto = isVisible() || testAttribute(Qt::WA_Resized) ? height() : sizeHint().height();
    resize(std::max(0, controles::TwipsAPixeles(twips)), alto);
}

long Pendrix::Height() const {
    const bool medido = isVisible() || testAttribute(Qt::WA_Resized);
    return controles::PixelesATwips(medido ? height() : sizeHint().height());
}

void Pendrix::SetStyleBar(double estilo) {
    estilo_ = estilo;
    for (QAction* accion : actions()) {
        if (auto* boton = qobject_cast<QToolButton*>(widgetForAction(accion)))
            boton->setAutoRaise(estilo != 0);
    }
}

}  // namespace Pendrix2021
