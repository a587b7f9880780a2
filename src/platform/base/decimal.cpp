/*
 * Does exact decimal arithmetic on a 128-bit count of units and a number of decimals. Operands are
 * brought to the decimals needed with units_at(), product() and rounded_quotient(), and the result
 * passes through scaled(), which enforces the limits by throwing. Text is read by read_number(),
 * which gives an empty result instead.
 */
#include "platform/base/decimal.h"

#include "platform/base/error.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

namespace tw {
namespace {

using Units = Decimal::Units;

// Holds 10^0 to 10^38, the highest power of ten that fits a signed 128-bit integer.
constexpr auto powers_of_ten = [] {
    std::array<Units, 39> powers{1};
    for (size_t n = 1; n < powers.size(); ++n)
        powers[n] = powers[n - 1] * 10;
    return powers;
}();
constexpr Units units_limit = powers_of_ten[30];

[[noreturn]] void overflow()
{
    throw Error(ErrorNumber::overflow, "Numeric overflow.");
}

Units magnitude(Units units)
{
    return units < 0 ? -units : units;
}

Units product(Units a, Units b)
{
    Units result;
    // The bound of 10^37 is tighter than the type needs. It leaves room to add two such products,
    // or to double a remainder in rounded_quotient(), without wrapping.
    if (__builtin_mul_overflow(a, b, &result) || result >= powers_of_ten[37] || result <= -powers_of_ten[37])
        overflow();
    return result;
}

Units rounded_quotient(Units dividend, Units divisor)
{
    const Units quotient = dividend / divisor;
    // Division cuts toward zero, so a remainder of half the divisor or more moves the quotient one
    // step outward: 25 / 10 gives 3. The sign comes from the operands because the quotient may be
    // 0, as in -5 / 10, which gives -1.
    if (magnitude(dividend % divisor) * 2 < magnitude(divisor))
        return quotient;
    return quotient + ((dividend < 0) == (divisor < 0) ? 1 : -1);
}

Units units_at(const Decimal& number, int decimals)
{
    // Taking 12.5 to three decimals multiplies 125 by 100; taking 2.675 to two divides 2675 by 10
    // and rounds to 268.
    const int more = decimals - number.decimals();
    return more >= 0 ? product(number.units(), powers_of_ten[more])
                     : rounded_quotient(number.units(), powers_of_ten[-more]);
}

/// Reads a number from the front of [at, end) and moves `at` past it. Surplus decimals are dropped.
template <typename Char>
std::optional<Decimal> read_number(const Char*& at, const Char* end)
{
    while (at != end && *at == ' ')
        ++at;
    const bool negative = at != end && *at == '-';
    if (at != end && (*at == '-' || *at == '+'))
        ++at;

    Units units = 0;
    int decimals = 0;
    bool has_digit = false;
    bool has_point = false;
    for (; at != end; ++at) {
        if (*at == '.' && !has_point) {
            has_point = true;
            continue;
        }
        if (*at < '0' || *at > '9')
            break;
        has_digit = true;
        const Units longer = units * 10 + (*at - '0');
        // Digits that no longer fit are skipped after the point, but before it they would change
        // the size of the number, so the read fails. has_point adds 0 or 1: "1.23" ends as 123
        // units with 2 decimals.
        if (longer < units_limit && decimals < Decimal::max_decimals) {
            units = longer;
            decimals += has_point;
        } else if (!has_point) {
            return std::nullopt;
        }
    }
    if (!has_digit)
        return std::nullopt;
    return Decimal::scaled(negative ? -units : units, decimals);
}

template <typename Char>
std::optional<Decimal> read_whole_text(const Char* at, qsizetype size)
{
    const Char* end = at + size;
    const auto number = read_number(at, end);
    // read_number() has moved `at`, so this checks just the tail: "12 " is a number, "12 3" is
    // not.
    return std::all_of(at, end, [](Char c) { return c == ' '; }) ? number : std::nullopt;
}

} // namespace

Decimal Decimal::scaled(Units units, int decimals)
{
    if (units >= units_limit || units <= -units_limit || decimals < 0 || decimals > max_decimals)
        overflow();
    Decimal number;
    number.units_ = units;
    number.decimals_ = decimals;
    return number;
}

std::optional<Decimal> Decimal::from_double(double value, int decimals)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // The shortest text that names the double, so that 2.675 rounds as it reads.
    const auto number = parse(QString::number(value, 'f', -128));
    // Asked first because rounded() would throw on a value too wide for 30 digits, where the
    // caller is promised an empty result.
    if (!number || !number->fits(30, decimals))
        return std::nullopt;
    return number->rounded(decimals);
}

std::optional<Decimal> Decimal::parse(QStringView text)
{
    return read_whole_text(text.utf16(), text.size());
}

std::optional<Decimal> Decimal::parse(QByteArrayView text)
{
    return read_whole_text(text.data(), text.size());
}

Decimal Decimal::leading(QStringView text)
{
    const char16_t* at = text.utf16();
    return read_number(at, at + text.size()).value_or(0);
}

Decimal Decimal::rounded(int decimals) const
{
    if (decimals == decimals_)
        return *this;
    // A request outside 0 to 18 is brought to the nearer end, so rounded(-2) gives a whole number.
    decimals = std::clamp(decimals, 0, max_decimals);
    return scaled(units_at(*this, decimals), decimals);
}

Decimal Decimal::simplified() const
{
    Decimal number = *this;
    // 12.500 goes from 12500 units with 3 decimals to 125 with 1; zero ends with no decimals.
    for (; number.decimals_ > 0 && number.units_ % 10 == 0; --number.decimals_)
        number.units_ /= 10;
    return number;
}

Decimal Decimal::truncated() const
{
    // Cuts toward zero: -12.75 gives -12, where rounded(0) gives -13.
    return decimals_ == 0 ? *this : scaled(units_ / powers_of_ten[decimals_], 0);
}

Decimal Decimal::divided_by(const Decimal& divisor, int decimals) const
{
    if (divisor.is_zero())
        throw Error(ErrorNumber::division_by_zero, "Division by zero.");
    decimals = std::clamp(decimals, 0, max_decimals);
    // Dividing the units alone leaves decimals_ - divisor.decimals_ decimals, and shift is what is
    // lacking. For 10 / 4 to two decimals it is 2, so 1000 / 4 = 250 gives 2.50. A negative shift
    // widens the divisor instead, so that rounding happens once.
    const int shift = decimals + divisor.decimals_ - decimals_;
    return scaled(rounded_quotient(product(units_, powers_of_ten[std::max(shift, 0)]),
                      product(divisor.units_, powers_of_ten[std::max(-shift, 0)])),
        decimals);
}

int Decimal::to_int() const
{
    const qint64 whole = to_int64();
    if (whole < INT_MIN || whole > INT_MAX)
        overflow();
    return static_cast<int>(whole);
}

qint64 Decimal::to_int64() const
{
    // The fraction goes before the range check, so 2147483647.9 still passes to_int().
    const Units whole = truncated().units_;
    if (whole < LLONG_MIN || whole > LLONG_MAX)
        overflow();
    return static_cast<qint64>(whole);
}

int Decimal::clamped_int() const
{
    return static_cast<int>(std::clamp<Units>(truncated().units_, INT_MIN, INT_MAX));
}

double Decimal::to_double() const
{
    return static_cast<double>(units_) / static_cast<double>(powers_of_ten[decimals_]);
}

QString Decimal::to_string() const
{
    std::array<char, 40> text;
    auto at = text.end();
    Units rest = magnitude(units_);
    // Digits are written backwards from the end of the buffer. Running on while place <= decimals_
    // supplies the zeros in front: 5 units with 2 decimals give "0.05". At most 30 digits, a point
    // and a sign are needed.
    for (int place = 0; rest != 0 || place <= decimals_; ++place, rest /= 10) {
        if (place == decimals_ && place > 0)
            *--at = '.';
        *--at = static_cast<char>('0' + rest % 10);
    }
    if (units_ < 0)
        *--at = '-';
    return QString::fromLatin1(at, text.end() - at);
}

QString Decimal::with_commas(int decimals) const
{
    QString text = to_string(decimals);
    const qsizetype first_digit = text.startsWith('-') ? 1 : 0;
    const qsizetype whole_end = text.contains('.') ? text.indexOf('.') : text.size();
    // Works leftwards so that an insertion does not shift the places still to come. Stopping at
    // first_digit keeps "-123" from becoming "-,123".
    for (qsizetype at = whole_end - 3; at > first_digit; at -= 3)
        text.insert(at, ',');
    return text;
}

QString Decimal::in_field(int width, int decimals) const
{
    // 1234.56 in 6 places does not fit with two decimals, but fits with one and gives "1234.6".
    for (decimals = std::clamp(decimals, 0, max_decimals); decimals >= 0; --decimals) {
        if (fits(width, decimals))
            return to_string(decimals).rightJustified(width);
    }
    return QString(width, '*');
}

bool Decimal::fits(int width, int decimals) const
{
    decimals = std::clamp(decimals, 0, max_decimals);
    // Rounding can add a digit, so it comes before the test: 9.96 in N(3,1) becomes 10.0, which
    // needs two whole places where there is one. A minus sign uses up a place as well.
    const Decimal shown = decimals < decimals_ ? rounded(decimals) : *this;
    const int whole_places =
        std::min(width - (decimals > 0 ? decimals + 1 : 0) - (shown.units_ < 0), 30 - decimals);
    return whole_places > 0 && magnitude(shown.truncated().units_) < powers_of_ten[whole_places];
}

Decimal operator+(const Decimal& a, const Decimal& b)
{
    const int decimals = std::max(a.decimals_, b.decimals_);
    return Decimal::scaled(units_at(a, decimals) + units_at(b, decimals), decimals);
}

Decimal operator*(const Decimal& a, const Decimal& b)
{
    const int decimals = a.decimals_ + b.decimals_;
    // Two factors with 10 decimals each make 20; the product is divided by 10^2 to keep 18.
    const int kept = std::min(decimals, Decimal::max_decimals);
    return Decimal::scaled(
        rounded_quotient(product(a.units_, b.units_), powers_of_ten[decimals - kept]), kept);
}

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b)
{
    if (a.decimals_ == b.decimals_)
        return a.units_ <=> b.units_;
    // Whole parts and fractions apart, so that comparing never overflows.
    const auto split = [](const Decimal& number) {
        // 1.5 and 1.50 both split into 1 and 5 * 10^17, so they compare equal. The remainder keeps
        // the sign of the number, which puts -1.5 below -1.2.
        const Units one = powers_of_ten[number.decimals_];
        return std::pair(number.units_ / one,
            number.units_ % one * powers_of_ten[Decimal::max_decimals - number.decimals_]);
    };
    return split(a) <=> split(b);
}

Decimal operator""_dec(const char* digits)
{
    // The compiler passes the literal as spelled, with any digit separators. A spelling that
    // parse() cannot read, such as 1e5, makes value() throw std::bad_optional_access.
    return Decimal::parse(QString::fromLatin1(digits).remove('\'')).value();
}

} // namespace tw
