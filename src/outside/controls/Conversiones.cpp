#include "outside/controls/Conversiones.h"

#include "outside/platform/DecimalCorto.h"

#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <cmath>

namespace controles {

double TwipsPorPixel() {
    const QScreen* pantalla = QGuiApplication::primaryScreen();
    const double ppp = pantalla ? pantalla->logicalDotsPerInchX() : 96.0;
    return ppp > 0 ? 1440.0 / ppp : 15.0;
}

int TwipsAPixeles(long twips) {
    return static_cast<int>(std::lround(static_cast<double>(twips) / TwipsPorPixel()));
}

long PixelesATwips(int pixeles) {
    return std::lround(static_cast<double>(pixeles) * TwipsPorPixel());
}

std::optional<QColor> ColorQt(long colorWindows) {
    if (colorWindows <= 0 || colorWindows > 0xFFFFFF) return std::nullopt;
    return QColor(static_cast<int>(colorWindows & 0xFF), static_cast<int>((colorWindows >> 8) & 0xFF),
                  static_cast<int>((colorWindows >> 16) & 0xFF));
}

long ColorWindows(const QColor& color) {
    return static_cast<long>(color.red()) | (static_cast<long>(color.green()) << 8) |
           (static_cast<long>(color.blue()) << 16);
}

std::optional<double> NumeroDeTexto(const QString& texto) {
    const QString t = texto.trimmed();
    if (t.isEmpty()) return std::nullopt;
    // Digits with a point read the same in every locale: the point is either the locale's decimal
    // separator or refused (as a group separator, or unknown) and read by the C locale.
    const bool negativo = t.startsWith(u'-');
    if (auto v = plataforma::DecimalCorto(QStringView(t).mid(negativo ? 1 : 0))) return negativo ? -*v : *v;
    QLocale local;
    local.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    double v = local.toDouble(t, &ok);
    if (!ok) v = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

QString TextoDeNumero(double numero) {
    QLocale local;
    local.setNumberOptions(QLocale::OmitGroupSeparator);
    return local.toString(numero, 'g', 15);
}

}  // namespace controles
