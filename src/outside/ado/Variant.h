#pragma once
// The value a field, a parameter or a cell holds: Empty, Null, or a typed value. Money is a
// fixed-point Currency with four decimals.
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <optional>

namespace ado {

class Currency {
  public:
    static constexpr int64_t kEscala = 10000;
    constexpr Currency() = default;
    static constexpr Currency FromRaw(int64_t raw) {
        Currency c;
        c.raw_ = raw;
        return c;
    }
    // Rounded to four decimals, half to even.
    static Currency FromDouble(double v);
    // A decimal text ("-12.34567"): exact, rounded half to even at the fourth decimal.
    static std::optional<Currency> FromText(const QString& text);

    int64_t Raw() const { return raw_; }
    double ToDouble() const { return static_cast<double>(raw_) / kEscala; }
    // Plain decimal text with "." and no trailing zeros ("12.5", "-3", "0.0001").
    QString ToString() const;

    // Whole units; beyond the range of money, error 6.
    static Currency FromEntero(int64_t n);

    // Every operation raises error 6 (overflow) beyond the range of money: an amount never wraps.
    Currency operator+(Currency o) const;
    Currency operator-(Currency o) const;
    Currency operator-() const;
    Currency operator*(Currency o) const;  // rounded half to even
    Currency operator/(Currency o) const;  // rounded half to even; division by zero throws
    Currency& operator+=(Currency o) { return *this = *this + o; }
    Currency& operator-=(Currency o) { return *this = *this - o; }
    auto operator<=>(const Currency&) const = default;

  private:
    int64_t raw_ = 0;
};

// Integer division of a 128-bit value, rounded half to even.
int64_t DivideRedondeoPar(__int128 numerador, __int128 denominador);

class Variant {
  public:
    enum class Tipo { Empty, Null, Boolean, Integer, Double, Currency, Text, Date };

    Variant() = default;
    static Variant Null() {
        Variant v;
        v.tipo_ = Tipo::Null;
        return v;
    }
    Variant(bool b) : tipo_(Tipo::Boolean), i_(b ? 1 : 0) {}
    Variant(int i) : tipo_(Tipo::Integer), i_(i) {}
    Variant(long i) : tipo_(Tipo::Integer), i_(i) {}
    Variant(long long i) : tipo_(Tipo::Integer), i_(i) {}
    Variant(double d) : tipo_(Tipo::Double), d_(d) {}
    Variant(Currency c) : tipo_(Tipo::Currency), i_(c.Raw()) {}
    Variant(const QString& s) : tipo_(Tipo::Text), s_(s) {}
    Variant(const char* s) : tipo_(Tipo::Text), s_(QString::fromUtf8(s)) {}
    Variant(const QDateTime& d) : tipo_(Tipo::Date), t_(d) {}
    Variant(const QDate& d) : tipo_(Tipo::Date), t_(d.startOfDay()) {}

    Tipo tipo() const { return tipo_; }
    bool IsEmpty() const { return tipo_ == Tipo::Empty; }
    bool IsNull() const { return tipo_ == Tipo::Null; }
    bool IsNumber() const {
        return tipo_ == Tipo::Integer || tipo_ == Tipo::Double || tipo_ == Tipo::Currency ||
               tipo_ == Tipo::Boolean;
    }

    // Text form: Null and Empty give "", numbers use "." and no exponent for ordinary sizes,
    // dates "dd/mm/yyyy" (with " hh:mm:ss" when they have a time), booleans "True"/"False".
    QString ToText() const;
    // Numeric forms; a text gives the number it begins with (0 when none), Null and Empty 0.
    double ToDouble() const;
    int64_t ToInt64() const;
    Currency ToCurrency() const;
    bool ToBool() const;
    // A date value, or a text in "dd/mm/yy[yy][ hh:mm[:ss]]" or ISO form; invalid otherwise.
    QDateTime ToDate() const;

    bool operator==(const Variant& o) const;
    bool operator!=(const Variant& o) const { return !(*this == o); }

  private:
    Tipo tipo_ = Tipo::Empty;
    int64_t i_ = 0;
    double d_ = 0;
    QString s_;
    // Only a date holds one: most values are made, copied and dropped by the thousand (every
    // field of every row read), and an empty optional costs nothing to make or drop.
    std::optional<QDateTime> t_;
};

// The leading-number reading of a text: the number it begins with ("12abc" gives 12, " 3.5" 3.5,
// "abc" 0), "." as decimal point, as the program reads numbers out of texts.
double NumeroInicial(const QString& texto);
// Dates as the program writes them ("dd/mm/yy", "dd/mm/yyyy", optional " hh:mm[:ss]"; two-digit
// years 00-49 are 20xx) or as ISO text; an invalid date otherwise.
QDateTime FechaDesdeTexto(const QString& texto);

}  // namespace ado
