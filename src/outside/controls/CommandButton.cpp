#include "outside/controls/CommandButton.h"

#include <QFontMetrics>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace controles {

namespace {
constexpr int kMargen = 6;
constexpr int kFlags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
}  // namespace

CommandButton::CommandButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

QSize CommandButton::sizeHint() const {
    // As wide as its longest word, with the words that fit on a line together.
    const QFontMetrics fm(font());
    int ancho = 0;
    for (const QString& palabra : Palabras().split(QLatin1Char(' '), Qt::SkipEmptyParts))
        ancho = std::max(ancho, fm.horizontalAdvance(QString(palabra).remove(QLatin1Char('&'))));
    ancho = std::max(ancho + 4 * kMargen, 72);
    const QRect texto = fm.boundingRect(QRect(0, 0, ancho - 2 * kMargen, 1000), kFlags, Palabras());
    return {ancho, std::max(texto.height() + 2 * kMargen, fm.height() + 2 * kMargen)};
}

void CommandButton::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton op;
    initStyleOption(&op);
    op.text.clear();
    op.icon = QIcon();
    p.drawControl(QStyle::CE_PushButton, op);
    const QRect area = rect().adjusted(kMargen, kMargen / 2, -kMargen, -kMargen / 2);
    style()->drawItemText(&p, area, kFlags, palette(), isEnabled(), Palabras(), QPalette::ButtonText);
}

}  // namespace controles
