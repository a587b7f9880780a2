/*
 * Turns values into bytes that compare from left to right as the values themselves rank.
 * append_key picks the form by column type and adds no mark of the kind, while append_ordered puts
 * the kind first and ends itself. Both extend the string they are given and rest on the same
 * helpers, which write the high byte first.
 */
#include "platform/table/key_bytes.h"

#include "platform/base/code_page.h"
#include "platform/base/text.h"
#include "platform/table/field_codec.h"

#include <bit>

namespace tw {
namespace {

/// Every key of an order takes the room of its longest, so a long memo counts by its beginning.
constexpr int longest_ordered_text = 254;

template <typename Bits>
void append_big_endian(std::string& key, Bits bits)
{
    for (int shift = 8 * (sizeof bits - 1); shift >= 0; shift -= 8)
        key += static_cast<char>(bits >> shift);
}

// Flipping the top bit puts negatives below zero: as qint32, -1 becomes 7F FF FF FF, 0 becomes 80
// 00 00 00 and 1 becomes 80 00 00 01.
template <typename Whole>
void append_signed(std::string& key, Whole whole)
{
    const size_t start = key.size();
    append_big_endian(key, whole);
    key[start] ^= '\x80';
}

// A negative number has all its bits turned over, so that a larger magnitude sorts lower; any
// other only gets the sign bit set. Minus zero is not below zero and so shares the key of zero.
void append_double(std::string& key, double number)
{
    constexpr quint64 sign = quint64{1} << 63;
    const auto bits = std::bit_cast<quint64>(number);
    append_big_endian(key, number < 0 ? ~bits : bits | sign);
}

// Surplus decimals are refused before anything is added, as with 2.5 for an integer. A number too
// large for Whole shows only once its bytes are in the key, so after false the key may have grown.
template <typename Whole>
bool append_scaled(std::string& key, const Decimal& number, int decimals)
{
    if (number.decimals() != decimals && !(number.fits(30, decimals) && number.rounded(decimals) == number))
        return false;
    const Decimal::Units units = number.rounded(decimals).units();
    append_signed(key, static_cast<Whole>(units));
    return static_cast<Whole>(units) == units;
}

qint64 julian_day(const Value& value)
{
    return value.date().isValid() ? value.date().toJulianDay() : 0;
}

int milliseconds_into_day(const Value& value)
{
    return value.kind() == Value::Kind::time ? value.time().time().msecsSinceStartOfDay() / 1000 * 1000 : 0;
}

} // namespace

bool append_key(std::string& key, ColumnType type, const Value& value)
{
    switch (type) {
    case ColumnType::integer: return append_scaled<qint32>(key, value.number(), 0);
    case ColumnType::currency: return append_scaled<qint64>(key, value.number(), 4);
    case ColumnType::number:
    case ColumnType::binary_float: append_double(key, value.number().simplified().to_double()); break;
    case ColumnType::date: append_double(key, static_cast<double>(julian_day(value))); break;
    case ColumnType::time:
        // The 1.0 keeps the fraction in the division: six in the morning adds 0.25 to the day.
        append_double(key, julian_day(value) + 1.0 * milliseconds_into_day(value) / milliseconds_a_day);
        break;
    case ColumnType::flag: key += value.flag() ? 'T' : 'F'; break;
    case ColumnType::text:
    case ColumnType::memo: {
        const QString text = value.text();
        const QByteArray bytes = to_code_page(text);
        key.append(bytes.constData(), bytes.size());
        break;
    }
    }
    return true;
}

void append_ordered(std::string& key, const Value& value)
{
    using Kind = Value::Kind;
    if (value.kind() == Kind::text) {
        append_ordered_prefix(key, trim_right(value.text()));
        key += '\0';
        return;
    }
    // A time is marked as a date, so that both rank on one scale and a plain date equals its
    // midnight.
    key += static_cast<char>(value.kind() == Kind::time ? Kind::date : value.kind());
    if (value.kind() == Kind::flag) {
        key += value.flag() ? 'T' : 'F';
    } else if (value.kind() == Kind::number) {
        // Whole part and fraction carry the same sign, so -1.5 is written as -1 and -0.5 and sorts
        // before -1, which has a fraction of 0.
        const Decimal whole = value.number().truncated();
        append_signed(key, whole.units());
        append_signed(
            key, static_cast<qint64>((value.number() - whole).rounded(Decimal::max_decimals).units()));
    } else if (!value.is_null()) {
        append_signed(key, julian_day(value) * milliseconds_a_day + milliseconds_into_day(value));
    }
}

void append_ordered_prefix(std::string& key, const QString& prefix)
{
    key += static_cast<char>(Value::Kind::text);
    // The two lowest bytes are written as two each, which leaves zero to end the text.
    for (const char byte : to_code_page(QStringView(prefix).left(longest_ordered_text))) {
        if (byte == 0 || byte == 1)
            key += {'\1', static_cast<char>(byte + 1)};
        else
            key += byte;
    }
}

} // namespace tw
