#include "outside/ado/Variant.h"

#include "outside/platform/RuntimeError.h"

#include <QRegularExpression>
#include <cmath>

namespace ado {

namespace {
[[noreturn]] void Desborde() {
    throw plataforma::RuntimeError(6, "Desbordamiento");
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
    // Leading zeros do not count; more whole digits than the largest amount has cannot fit.
    QString entero = m.captured(2);
    while (entero.startsWith('0')) entero.remove(0, 1);
    const QString dec = m.captured(3);
    if (entero.size() > 15) Desborde();
    __int128 num = 0;
    for (QChar c : entero) num = num * 10 + c.digitValue();
    __int128 den = 1;
    for (QChar c : dec) {
        num = num * 10 + c.digitValue();
        den *= 10;
        if (den > (__int128)1000000000000000000LL) break;  // beyond any meaningful precision
    }
    if (m.captured(1) == "-") num = -num;
    return FromRaw(DivideRedondeoPar(num * kEscala, den));
}

QString Currency::ToString() const {
    // Unsigned, so that the most negative amount has a magnitude too.
    const uint64_t a = raw_ < 0 ? 0 - static_cast<uint64_t>(raw_) : static_cast<uint64_t>(raw_);
    QString s = QString::number(a / kEscala);
    const uint64_t frac = a % kEscala;
    if (frac != 0) {
        QString f = QString::number(frac).rightJustified(4, '0');
        while (f.endsWith('0')) f.chop(1);
        s += "." + f;
    }
    return raw_ < 0 ? "-" + s : s;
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
    static const QRegularExpression re(R"(^\s*([+-]?(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?))");
    auto m = re.match(texto);
    if (!m.hasMatch()) return 0;
    return m.captured(1).toDouble();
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
            if (t_.time() == QTime(0, 0)) return t_.toString("dd/MM/yyyy");
            return t_.toString("dd/MM/yyyy HH:mm:ss");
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
            static const QRegularExpression re(R"(^\s*([+-]?(?:\d+\.?\d*|\.\d+))([eE][+-]?\d+)?)");
            auto m = re.match(s_);
            if (!m.hasMatch()) return Currency();
            if (!m.captured(2).isEmpty()) return Currency::FromDouble(NumeroInicial(s_));
            return Currency::FromText(m.captured(1)).value_or(Currency());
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
    if (tipo_ == Tipo::Date) return t_;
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
            return t_ == o.t_;
        default:
            return i_ == o.i_;
    }
}

}  // namespace ado
