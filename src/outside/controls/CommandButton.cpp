#include "outside/controls/CommandButton.h"

#include <QFontMetrics>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace controles {

namespace {
constexpr int kMargen = 6;
constexpr int kFlags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;

int AnchoDe(const QFontMetrics& fm, const QString& texto) {
    return fm.horizontalAdvance(QString(texto).remove(QLatin1Char('&')));
}
}  // namespace

CommandButton::CommandButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

QStringList CommandButton::Lineas() const {
    static const QRegularExpression corte(QStringLiteral("\\s{3,}"));
    QStringList lineas;
    for (const QString& parte : text().split(corte, Qt::SkipEmptyParts))
        if (!parte.simplified().isEmpty()) lineas << parte.simplified();
    return lineas;
}

QString CommandButton::TextoEn(int Ancho) const {
    const QFontMetrics fm(font());
    if (AnchoDe(fm, Palabras()) <= Ancho) return Palabras();
    return Lineas().join(QLatin1Char('\n'));
}

QSize CommandButton::sizeHint() const {
    // As wide as its widest designed line.
    const QFontMetrics fm(font());
    int ancho = 0;
    for (const QString& linea : Lineas()) ancho = std::max(ancho, AnchoDe(fm, linea));
    ancho = std::max(ancho + 4 * kMargen, 72);
    const QRect texto =
        fm.boundingRect(QRect(0, 0, ancho - 2 * kMargen, 1000), kFlags, TextoEn(ancho - 2 * kMargen));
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
    style()->drawItemText(&p, area, kFlags, palette(), isEnabled(), TextoEn(area.width()),
                          QPalette::ButtonText);
}

}  // namespace controles
