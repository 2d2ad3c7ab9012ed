/*
 * Text conversions shared by the forms: yes/no words, the current date and time, money amounts,
 * hour and minute texts, and lookups in string lists and gAcumulados. FmtMoneda works on the raw
 * fixed-point value of ado::Currency, which holds four decimals. Index helpers raise RuntimeError
 * 9 for bad input.
 */
#include "session/Formatos.h"

#include "outside/maker/Utilidades.h"
#include "outside/platform/Plataforma.h"
#include "outside/platform/RuntimeError.h"
#include "outside/platform/Textos.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"

#include <QLocale>
#include <QTime>
#include <algorithm>
#include <cmath>

namespace {

using textos::Iguales;

[[noreturn]] void FueraDeIntervalo() {
    throw plataforma::RuntimeError(9, "Subíndice fuera del intervalo", "ModGlobal");
}

// The currency digits of the user's locale, as its own currency text shows them.
int DigitosMonedaLocales() {
    // The currency text of 0 with a blank symbol is searched for the last decimal point, and the
    // digits after it are counted; for example, "0.00" gives 2. A text without a point gives 0.
    const QLocale loc;
    const QString texto = loc.toCurrencyString(0.0, QStringLiteral(" "));
    const qsizetype p = texto.lastIndexOf(loc.decimalPoint());
    if (p < 0) return 0;
    int n = 0;
    for (qsizetype i = p + loc.decimalPoint().size(); i < texto.size() && texto[i].isDigit(); ++i) ++n;
    return n;
}

QString AgrupaMiles(const QString& digitos, const QString& separador) {
    QString r;
    const qsizetype n = digitos.size();
    for (qsizetype i = 0; i < n; ++i) {
        // A separator goes before each position whose remaining digit count is a multiple of 3:
        // "1234567" gives "1,234,567".
        if (i > 0 && (n - i) % 3 == 0) r += separador;
        r += digitos[i];
    }
    return r;
}

int64_t Potencia10(int n) {
    int64_t p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

// A time text's minutes: the leading number of the hours times 60, plus that of the minutes after ":".
double ParseaHora(const QString& texto) {
    // For example, "7:45" gives 7*60+45 = 465, and "2" gives 120.
    const qsizetype p = texto.indexOf(':');
    if (p < 0) return ado::NumeroInicial(texto) * 60;
    return ado::NumeroInicial(texto.left(p)) * 60 + ado::NumeroInicial(texto.mid(p + 1));
}

QDateTime FechaUHora(const QString& texto) {
    // A full date is tried first, then four time patterns on the trimmed text. A bare time gets
    // the day 1899-12-30, since only its time is used. If nothing parses, the result is an invalid
    // QDateTime.
    QDateTime f = ado::FechaDesdeTexto(texto);
    if (f.isValid()) return f;
    for (const char* formato : {"H:mm", "H:mm:ss", "H:m", "H:m:s"}) {
        const QTime t = QTime::fromString(texto.trimmed(), formato);
        if (t.isValid()) return QDateTime(QDate(1899, 12, 30), t);
    }
    return QDateTime();
}

QString DosCifras(int64_t n) {
    return QString("%1").arg(n, 2, 10, QChar('0'));
}

}  // namespace

bool ConvierteBooleano(const QString& Texto, const ado::Variant& PorDefectoVerdadero) {
    const QString t = Texto.toUpper();
    // With a true default, only the listed false words give false, so "" or "maybe" give true.
    // Otherwise only the true words give true. The comparison is upper-cased ("si" counts as
    // true), and a Null default counts as false.
    if (!PorDefectoVerdadero.IsNull() && PorDefectoVerdadero.ToBool())
        return !(t == "FALSE" || t == "FALSO" || t == "0" || t == "NO" || t == "N");
    return t == "TRUE" || t == "VERDADERO" || t == "1" || t == "SI" || t == "S";
}

QString FmtFechaHora() {
    return plataforma::Ahora().toString("dd/MM/yy HH:mm");
}

QString FmtFecha() {
    return plataforma::Ahora().toString("dd/MM/yy");
}

QString FmtHora() {
    return plataforma::Ahora().toString("HH:mm");
}

QString FmtMoneda(const QString& Importe, const ado::Variant& Decimales, bool Miles) {
    const int64_t pedido = Decimales.ToInt64();
    // Decimales: -3 returns the text untouched, -1 takes gCantidadDecimales rounded, and 0 takes
    // the locale's currency digits. -2 means none. Because these checks run in order, a -1 that
    // resolves to 0 also ends with the locale's digits.
    if (pedido == -3) return Importe;
    int64_t n =
        pedido == -1 ? static_cast<int64_t>(std::nearbyint(ado::NumeroInicial(gCantidadDecimales))) : pedido;
    if (n == 0) n = DigitosMonedaLocales();
    if (n == -2) n = 0;
    // No other count below zero means anything; more than the money type holds only adds zeros.
    n = std::clamp<int64_t>(n, 0, 15);

    const ado::Currency importe = Dovrant2::Utilidades::TextoAMoneda(Importe);
    const int64_t crudo = importe.Raw();
    QString entero;
    QString fraccion;
    bool negativo = false;
    if (n < 4) {
        // For example, raw 123456 (12.3456) with n=2 is divided by 100 with ties to even, giving
        // 1235. That prints as "12" and "35". The sign is taken after rounding, so raw -40 at n=2
        // rounds to 0 and shows no minus.
        const int64_t q = ado::DivideRedondeoPar(crudo, Potencia10(4 - static_cast<int>(n)));
        negativo = q < 0;
        const int64_t a = q < 0 ? -q : q;
        entero = QString::number(a / Potencia10(static_cast<int>(n)));
        if (n > 0) fraccion = QString::number(a % Potencia10(static_cast<int>(n))).rightJustified(n, '0');
    } else {
        negativo = crudo < 0;
        const int64_t a = crudo < 0 ? -crudo : crudo;
        entero = QString::number(a / ado::Currency::kEscala);
        // With n of 4 or more, all four stored digits are kept and zeros are added: n=6 with raw
        // 123456 gives "12" and "345600".
        fraccion = QString::number(a % ado::Currency::kEscala).rightJustified(4, '0') + QString(n - 4, '0');
    }
    const QLocale loc;
    QString texto = Miles ? AgrupaMiles(entero, loc.groupSeparator()) : entero;
    if (n > 0) texto += loc.decimalPoint() + fraccion;
    return negativo ? loc.negativeSign() + texto : texto;
}

double HoraAMinutos(const QString& Texto, const QString& HorasTexto, const QString& MinutosTexto,
                    bool SoloTexto) {
    // SoloTexto reads only the leading numbers: "8:30" gives 510.
    if (SoloTexto) return ParseaHora(Texto);
    const QDateTime f = FechaUHora(Texto);
    if (f.isValid()) return f.time().hour() * 60 + f.time().minute();
    // An empty text falls back to the separate hour and minute texts: "1" and "30" give 90. When
    // neither is above zero, the result is 0.
    if (Texto.trimmed().isEmpty()) {
        const double horas = ado::NumeroInicial(HorasTexto);
        const double minutos = ado::NumeroInicial(MinutosTexto);
        if (!(horas > 0) && !(minutos > 0)) return 0;
        return horas * 60 + minutos;
    }
    return ParseaHora(Texto);
}

QString MinutosAHora(const ado::Variant& Minutos, int32_t& Horas, int32_t& Mins, bool ForzarDosPuntos) {
    QString separador = ":";
    if (!ForzarDosPuntos) {
        QString aux;
        // A key that reads blank, or trims to empty, keeps ":".
        separador = Cfg("SeparadorHora", aux).trimmed();
        if (separador.isEmpty()) separador = ":";
    }
    // "." means decimal hours: 90 gives "1.50", 30 gives ".50" and -30 gives "-.50". This branch
    // leaves Horas and Mins unset.
    if (separador == ".") {
        const double horas = Minutos.ToDouble() / 60;
        QString texto = QString::number(std::fabs(horas), 'f', 2);
        if (texto.startsWith("0.")) texto.remove(0, 1);  // the format shows no zero before the point
        texto = Dovrant2::Utilidades::ReemplazaTexto(texto, ",", ".");
        return horas < 0 && texto != ".00" ? "-" + texto : texto;
    }
    // For example, -125 gives Horas -2 and Mins -5, since the C++ remainder keeps the sign. The
    // text is "-02:05".
    const int64_t total = Minutos.ToInt64();  // whole minutes, ties to the even one
    const int64_t a = total < 0 ? -total : total;
    Horas = static_cast<int32_t>(total / 60);
    Mins = static_cast<int32_t>(total % 60);
    return (total < 0 ? "-" : "") + DosCifras(a / 60) + separador + DosCifras(a % 60);
}

int32_t IndiceAcumulado(const QString& Clave) {
    // An empty list raises error 9. Otherwise the first Campo that matches the trimmed key wins,
    // once the characters 255 and 0 are removed and it is trimmed; with no match the result is -1.
    if (gAcumulados.empty()) FueraDeIntervalo();
    const QString buscada = Clave.trimmed();
    for (size_t i = 0; i < gAcumulados.size(); ++i) {
        const QString campo = Dovrant2::Utilidades::QuitaCaracteres(gAcumulados[i].Campo, QString(QChar(255)),
                                                                    QString(QChar(0)))
                                  .trimmed();
        if (Iguales(campo, buscada)) return static_cast<int32_t>(i);
    }
    return -1;
}

QString LimpiaTexto(const ado::Variant& Texto) {
    return Dovrant2::Utilidades::QuitaCaracteres(Texto.ToText(), QString(QChar(0)), QString(QChar(255)),
                                                 QString(QChar(10)))
        .trimmed();
}

int16_t IndiceEnArray(const std::vector<QString>& Lista, const QString& Texto, int16_t Desde) {
    // A negative Desde or a list longer than 32768 raises error 9, so every index returned fits in
    // int16_t. A Desde past the end gives -1.
    if (Desde < 0 || Lista.size() > 32768) FueraDeIntervalo();
    for (size_t i = static_cast<size_t>(Desde); i < Lista.size(); ++i)
        if (Iguales(Lista[i], Texto)) return static_cast<int16_t>(i);
    return -1;
}

void SeparaTexto(QString& Texto, const QString& Separador, std::vector<QString>& Partes) {
    // Texto is consumed, and Partes always ends with an empty element. "a,b" gives ["a","b",""],
    // while both "a" and "a," give ["a",""], and "" gives [""]. The separator is matched without
    // case, and an empty separator keeps the whole text as one part.
    Partes.assign(1, QString());
    while (!Texto.isEmpty()) {
        const qsizetype p = Separador.isEmpty() ? -1 : Texto.indexOf(Separador, 0, Qt::CaseInsensitive);
        if (p < 0) {
            Partes.back() = Texto;
            Texto.clear();
        } else {
            Partes.back() = Texto.left(p);
            Texto = Texto.mid(p + Separador.size());
        }
        Partes.emplace_back();
    }
}
