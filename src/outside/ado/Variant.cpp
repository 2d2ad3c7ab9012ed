#include "outside/ado/Variant.h"

#include "outside/platform/RuntimeError.h"

#include <QRegularExpression>
#include <cmath>
#include <optional>

namespace ado {

namespace {
[[noreturn]] void Desborde() {
    throw plataforma::RuntimeError(6, "Desbordamiento");
}

bool Blanco(QChar c) {
    const char16_t u = c.unicode();
    return u == u' ' || (u >= u'\t' && u <= u'\r');
}

bool Digito(QChar c) {
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// The number a text begins with, as the program reads it: blanks, a sign, digits with an optional
// point (or a point and digits), an optional exponent. Texts of numbers are read on every grid
// cell a save touches, so this is a plain scan rather than a pattern.
struct Prefijo {
    qsizetype inicio = 0;      // the sign or first digit
    qsizetype finMantisa = 0;  // where the exponent begins
    qsizetype fin = 0;         // after the exponent
};

std::optional<Prefijo> LeePrefijo(QStringView t) {
    const qsizetype n = t.size();
    qsizetype i = 0;
    while (i < n && Blanco(t[i])) ++i;
    Prefijo p;
    p.inicio = i;
    if (i < n && (t[i] == u'+' || t[i] == u'-')) ++i;
    const qsizetype digitos = i;
    while (i < n && Digito(t[i])) ++i;
    if (i > digitos) {
        if (i < n && t[i] == u'.')
            for (++i; i < n && Digito(t[i]);) ++i;
    } else if (i + 1 < n && t[i] == u'.' && Digito(t[i + 1])) {
        for (++i; i < n && Digito(t[i]);) ++i;
    } else {
        return std::nullopt;
    }
    p.finMantisa = p.fin = i;
    if (i < n && (t[i] == u'e' || t[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < n && (t[j] == u'+' || t[j] == u'-')) ++j;
        if (j < n && Digito(t[j])) {
            while (j < n && Digito(t[j])) ++j;
            p.fin = j;
        }
    }
    return p;
}

// Money from a sign and the digits before and after the point: decimals taken exactly, rounded
// half to even at the fourth.
Currency DesdeDigitos(bool negativo, QStringView entero, QStringView dec) {
    // Leading zeros do not count; more whole digits than the largest amount has cannot fit.
    while (entero.startsWith(u'0')) entero = entero.mid(1);
    if (entero.size() > 15) Desborde();
    __int128 num = 0;
    for (QChar c : entero) num = num * 10 + c.digitValue();
    __int128 den = 1;
    for (QChar c : dec) {
        num = num * 10 + c.digitValue();
        den *= 10;
        if (den > (__int128)1000000000000000000LL) break;  // beyond any meaningful precision
    }
    if (negativo) num = -num;
    return Currency::FromRaw(DivideRedondeoPar(num * Currency::kEscala, den));
}
}  // namespace

int64_t DivideRedondeoPar(__int128 num, __int128 den) {
    if (den == 0) throw plataforma::RuntimeError(11, "División por cero");
    if (den < 0) {
        num = -num;
        den = -den;
    }
    __int128 q = num / den;
    __int128 r = num % den;
    if (r != 0) {
        __int128 dos = 2 * (r < 0 ? -r : r);
        bool neg = num < 0;
        if (dos > den || (dos == den && (q % 2 != 0))) q += neg ? -1 : 1;
    }
    // Beyond the fixed-point range the value cannot be held: an overflow, never a wrapped amount.
    if (q > INT64_MAX || q < INT64_MIN) Desborde();
    return static_cast<int64_t>(q);
}

Currency Currency::FromDouble(double v) {
    // nearbyint rounds half to even in the default rounding mode.
    double x = std::nearbyint(v * kEscala);
    if (!(x > -9.2233720368547758e18 && x < 9.2233720368547758e18)) Desborde();
    return FromRaw(static_cast<int64_t>(x));
}

std::optional<Currency> Currency::FromText(const QString& text) {
    static const QRegularExpression re(R"(^\s*([+-]?)(\d*)(?:\.(\d*))?\s*$)");
    auto m = re.match(text);
    if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty())) return std::nullopt;
    return DesdeDigitos(m.captured(1) == "-", m.capturedView(2), m.capturedView(3));
}

QString Currency::ToString() const {
    // Digits written backwards into a small buffer, one string made at the end: a save writes
    // several amounts for every row it posts.
    // Unsigned, so that the most negative amount has a magnitude too.
    const uint64_t a = raw_ < 0 ? 0 - static_cast<uint64_t>(raw_) : static_cast<uint64_t>(raw_);
    char buffer[32];
    char* const fin = buffer + sizeof buffer;
    char* p = fin;
    uint64_t frac = a % kEscala;
    if (frac != 0) {
        int digitos = 4;
        for (; frac % 10 == 0; frac /= 10) --digitos;  // no trailing zeros
        for (; digitos > 0; --digitos, frac /= 10) *--p = static_cast<char>('0' + frac % 10);
        *--p = '.';
    }
    uint64_t entero = a / kEscala;
    do {
        *--p = static_cast<char>('0' + entero % 10);
        entero /= 10;
    } while (entero != 0);
    if (raw_ < 0) *--p = '-';
    return QString::fromLatin1(p, fin - p);
}

Currency Currency::FromEntero(int64_t n) {
    int64_t raw = 0;
    if (__builtin_mul_overflow(n, kEscala, &raw)) Desborde();
    return FromRaw(raw);
}

Currency Currency::operator+(Currency o) const {
    int64_t raw = 0;
    if (__builtin_add_overflow(raw_, o.raw_, &raw)) Desborde();
    return FromRaw(raw);
}

Currency Currency::operator-(Currency o) const {
    int64_t raw = 0;
    if (__builtin_sub_overflow(raw_, o.raw_, &raw)) Desborde();
    return FromRaw(raw);
}

Currency Currency::operator-() const {
    return Currency() - *this;
}

Currency Currency::operator*(Currency o) const {
    return FromRaw(DivideRedondeoPar((__int128)raw_ * o.raw_, kEscala));
}

Currency Currency::operator/(Currency o) const {
    return FromRaw(DivideRedondeoPar((__int128)raw_ * kEscala, o.raw_));
}

double NumeroInicial(const QString& texto) {
    const std::optional<Prefijo> p = LeePrefijo(texto);
    if (!p) return 0;
    return QStringView(texto).mid(p->inicio, p->fin - p->inicio).toDouble();
}

QDateTime FechaDesdeTexto(const QString& texto) {
    static const QRegularExpression dmy(
        R"(^\s*(\d{1,2})/(\d{1,2})/(\d{2}|\d{4})(?:\s+(\d{1,2}):(\d{2})(?::(\d{2}))?)?\s*$)");
    static const QRegularExpression iso(
        R"(^\s*(\d{4})-(\d{2})-(\d{2})(?:[ T](\d{2}):(\d{2})(?::(\d{2})(?:\.\d+)?)?)?\s*$)");
    int d = 0, mo = 0, y = 0, h = 0, mi = 0, se = 0;
    auto m = dmy.match(texto);
    if (m.hasMatch()) {
        d = m.captured(1).toInt();
        mo = m.captured(2).toInt();
        y = m.captured(3).toInt();
        if (m.captured(3).size() == 2) y += (y < 50) ? 2000 : 1900;
    } else {
        m = iso.match(texto);
        if (!m.hasMatch()) return QDateTime();
        y = m.captured(1).toInt();
        mo = m.captured(2).toInt();
        d = m.captured(3).toInt();
    }
    if (!m.captured(4).isEmpty()) {
        h = m.captured(4).toInt();
        mi = m.captured(5).toInt();
        se = m.captured(6).isEmpty() ? 0 : m.captured(6).toInt();
    }
    QDate fecha(y, mo, d);
    QTime hora(h, mi, se);
    if (!fecha.isValid() || !hora.isValid()) return QDateTime();
    return QDateTime(fecha, hora);
}

QString Variant::ToText() const {
    switch (tipo_) {
        case Tipo::Empty:
        case Tipo::Null:
            return QString();
        case Tipo::Boolean:
            return i_ ? QStringLiteral("True") : QStringLiteral("False");
        case Tipo::Integer:
            return QString::number(i_);
        case Tipo::Double: {
            if (std::isfinite(d_) && d_ == std::trunc(d_) && std::fabs(d_) < 1e15)
                return QString::number(static_cast<int64_t>(d_));
            return QString::number(d_, 'g', 15);
        }
        case Tipo::Currency:
            return Currency::FromRaw(i_).ToString();
        case Tipo::Text:
            return s_;
        case Tipo::Date:
            if (t_->time() == QTime(0, 0)) return t_->toString("dd/MM/yyyy");
            return t_->toString("dd/MM/yyyy HH:mm:ss");
    }
    return QString();
}

double Variant::ToDouble() const {
    switch (tipo_) {
        case Tipo::Boolean:
        case Tipo::Integer:
            return static_cast<double>(i_);
        case Tipo::Double:
            return d_;
        case Tipo::Currency:
            return Currency::FromRaw(i_).ToDouble();
        case Tipo::Text:
            return NumeroInicial(s_);
        default:
            return 0;
    }
}

int64_t Variant::ToInt64() const {
    switch (tipo_) {
        case Tipo::Boolean:
        case Tipo::Integer:
            return i_;
        case Tipo::Currency:
            return DivideRedondeoPar(i_, Currency::kEscala);
        default:
            return static_cast<int64_t>(std::nearbyint(ToDouble()));
    }
}

Currency Variant::ToCurrency() const {
    switch (tipo_) {
        case Tipo::Boolean:
        case Tipo::Integer:
            return Currency::FromEntero(i_);
        case Tipo::Currency:
            return Currency::FromRaw(i_);
        case Tipo::Text: {
            // The same leading number ToDouble reads; decimal digits are taken exactly, and a
            // number with an exponent ("1e-05", as a small double is written) by its value.
            const std::optional<Prefijo> p = LeePrefijo(s_);
            if (!p) return Currency();
            if (p->fin > p->finMantisa) return Currency::FromDouble(NumeroInicial(s_));
            QStringView mantisa = QStringView(s_).mid(p->inicio, p->finMantisa - p->inicio);
            const bool negativo = mantisa.startsWith(u'-');
            if (negativo || mantisa.startsWith(u'+')) mantisa = mantisa.mid(1);
            const qsizetype punto = mantisa.indexOf(u'.');
            return punto < 0 ? DesdeDigitos(negativo, mantisa, {})
                             : DesdeDigitos(negativo, mantisa.left(punto), mantisa.mid(punto + 1));
        }
        default:
            return Currency::FromDouble(ToDouble());
    }
}

bool Variant::ToBool() const {
    if (tipo_ == Tipo::Text) {
        QString t = s_.trimmed().toLower();
        if (t == "true" || t == "verdadero") return true;
        return NumeroInicial(t) != 0;
    }
    return ToDouble() != 0;
}

QDateTime Variant::ToDate() const {
    if (tipo_ == Tipo::Date) return *t_;
    if (tipo_ == Tipo::Text) return FechaDesdeTexto(s_);
    return QDateTime();
}

bool Variant::operator==(const Variant& o) const {
    if (tipo_ != o.tipo_) {
        if (IsNumber() && o.IsNumber()) return ToDouble() == o.ToDouble();
        return false;
    }
    switch (tipo_) {
        case Tipo::Empty:
        case Tipo::Null:
            return true;
        case Tipo::Double:
            return d_ == o.d_;
        case Tipo::Text:
            return s_ == o.s_;
        case Tipo::Date:
            return *t_ == *o.t_;
        default:
            return i_ == o.i_;
    }
}

}  // namespace ado
