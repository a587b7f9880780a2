#pragma once

#include <QString>

#include <compare>
#include <concepts>
#include <optional>

namespace tw {

/// An exact decimal number: an integer of up to 30 digits, and how many of them are decimals.
/// Rounding takes halves away from zero. A result that does not fit throws; nothing wraps round.
class Decimal {
public:
    __extension__ using Units = __int128;
    static constexpr int max_decimals = 18;

    constexpr Decimal() = default;
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    constexpr Decimal(T whole) : units_(whole)
    {
    }

    /// `scaled(1250, 2)` is 12.50.
    static Decimal scaled(Units units, int decimals);
    /// For numbers that arrive in binary; nothing when the value is not finite or too large.
    static std::optional<Decimal> from_double(double value, int decimals);

    /// The text as a number, when it is wholly one: blanks, a sign, digits with at most one point, blanks.
    static std::optional<Decimal> parse(QStringView text);
    static std::optional<Decimal> parse(QByteArrayView text);
    /// The number that the text begins with after any blanks; 0 when there is none, or it is too large.
    static Decimal leading(QStringView text);

    Units units() const { return units_; }
    int decimals() const { return decimals_; }
    bool is_zero() const { return units_ == 0; }

    /// With exactly that many decimals.
    Decimal rounded(int decimals) const;
    /// Without the zeros that end the decimals.
    Decimal simplified() const;
    Decimal truncated() const;
    Decimal abs() const { return units_ < 0 ? -*this : *this; }
    Decimal divided_by(const Decimal& divisor, int decimals) const;

    /// The whole part; throws when it does not fit.
    int to_int() const;
    qint64 to_int64() const;
    /// The whole part, held within the range of an int: for settings and other outside text.
    int clamped_int() const;
    /// For geometry and binary file formats, never for reckoning with money.
    double to_double() const;

    /// "-12.50": all its decimals, no blanks, no commas.
    QString to_string() const;
    QString to_string(int decimals) const { return rounded(decimals).to_string(); }
    /// "1,234.50"
    QString with_commas(int decimals) const;
    /// Right-aligned in `width` places. Decimals give way to the whole part; if that is too wide, asterisks.
    QString in_field(int width, int decimals = 0) const;
    /// Whether a column N(width, decimals) holds it with all of those decimals.
    bool fits(int width, int decimals) const;

    Decimal operator-() const { return scaled(-units_, decimals_); }
    Decimal& operator+=(const Decimal& other) { return *this = *this + other; }
    Decimal& operator-=(const Decimal& other) { return *this = *this - other; }
    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b) { return a + -b; }
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);
    friend bool operator==(const Decimal& a, const Decimal& b) { return (a <=> b) == 0; }

private:
    Units units_ = 0;
    int decimals_ = 0;
};

/// `12.50_dec`
Decimal operator""_dec(const char* digits);

} // namespace tw
