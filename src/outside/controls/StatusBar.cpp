#include "outside/controls/StatusBar.h"

#include "outside/platform/RuntimeError.h"

#include <QLabel>

namespace controles {

QString Panel::Text() const {
    return etiqueta_->text();
}
void Panel::SetText(const QString& texto) {
    etiqueta_->setText(texto);
}
QString Panel::ToolTipText() const {
    return etiqueta_->toolTip();
}
void Panel::SetToolTipText(const QString& texto) {
    etiqueta_->setToolTip(texto);
}

StatusBar::StatusBar(QWidget* parent) : QStatusBar(parent) {
    setSizeGripEnabled(true);
}

Panel& StatusBar::AgregaPanel(const QString& clave, const QString& texto, bool ocupaResto) {
    if (!clave.isEmpty() && ExistePanel(clave)) {
        throw plataforma::RuntimeError(errpaneles::ClaveRepetida,
                                       QStringLiteral("Key is not unique in collection"), objectName());
    }
    auto* etiqueta = new QLabel(texto, this);
    etiqueta->setObjectName(clave);
    etiqueta->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    etiqueta->setContentsMargins(4, 0, 4, 0);
    addPermanentWidget(etiqueta, ocupaResto ? 1 : 0);
    paneles_.push_back(Panel(clave, PanelCount() + 1, etiqueta));
    return paneles_.back();
}

bool StatusBar::ExistePanel(const QString& clave) const {
    for (const auto& p : paneles_) {
        if (p.clave_.compare(clave, Qt::CaseInsensitive) == 0) return true;
    }
    return false;
}

Panel& StatusBar::Panels(long indice) {
    if (indice < 1 || indice > PanelCount()) {
        throw plataforma::RuntimeError(errpaneles::IndiceFueraDeRango, QStringLiteral("Index out of bounds"),
                                       objectName());
    }
    return paneles_[static_cast<size_t>(indice - 1)];
}

Panel& StatusBar::Panels(const QString& clave) {
    for (auto& p : paneles_) {
        if (!clave.isEmpty() && p.clave_.compare(clave, Qt::CaseInsensitive) == 0) return p;
    }
    throw plataforma::RuntimeError(errpaneles::ElementoNoEncontrado, QStringLiteral("Element not found"),
                                   objectName());
}

}  // namespace controles
