#pragma once
// Whether a button's caption reads whole on screen: each of its lines as the form designed them
// (the caption's parts between long runs of blanks, "[F11]" over "Reporte Detallado") fits the
// button's width on one line, and the button is tall enough for them all.
#include <QFontMetrics>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringList>

namespace prueba {

// What does not read: the lines that do not fit, and the height that cuts them; empty when all do.
inline QStringList CaptionCortado(const QPushButton& Boton) {
    // Room for the frame and a little air on each side.
    constexpr int kBorde = 6;
    const QFontMetrics fm(Boton.font());
    QStringList lineas;
    for (const QString& parte :
         Boton.text().split(QRegularExpression(QStringLiteral("\\s{3,}")), Qt::SkipEmptyParts))
        if (!parte.simplified().isEmpty()) lineas << parte.simplified().remove(QLatin1Char('&'));
    QStringList cortes;
    for (const QString& l : lineas)
        if (fm.horizontalAdvance(l) > Boton.width() - 2 * kBorde)
            cortes << QStringLiteral("\"%1\" en %2 px").arg(l).arg(Boton.width());
    if (Boton.height() < static_cast<int>(lineas.size()) * fm.height())
        cortes << QStringLiteral("%1 líneas en %2 px de alto").arg(lineas.size()).arg(Boton.height());
    return cortes;
}

}  // namespace prueba
