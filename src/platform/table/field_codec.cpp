/*
 * Converts between a Value and the bytes of its field, choosing the conversion by the column's
 * type. Decoding is lenient: a number that cannot be read becomes zero, and a bad date or time an
 * empty one. Encoding is strict about range and returns false when a number, date or time does not
 * fit, though by then the target may already be overwritten; text is cut instead. Numbers pass
 * through Decimal in both directions, so that columns keep their decimal digits.
 */
#include "platform/table/field_codec.h"

#include "platform/base/code_page.h"

#include <QLocale>
#include <QtEndian>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace tw {
namespace {

// Fields are padded with spaces, so spaces at the end of a value cannot be told from padding and
// are lost.
QString decode_text(QByteArrayView bytes)
{
    while (bytes.endsWith(' '))
        bytes.chop(1);
    return from_code_page(bytes);
}

void encode_text(const QString& text, char* bytes, int width)
{
    // Each character takes one byte, and text longer than the column is cut without an error.
    const int size = static_cast<int>(std::min<qsizetype>(text.size(), width));
    const QChar* characters = text.constData();
    // Plain ASCII is the same in the code page, and goes eight at a time, which the compiler does in one
    // step.
    int at = 0;
    for (std::array<char16_t, 8> codes; at + 8 <= size; at += 8) {
        std::memcpy(codes.data(), characters + at, sizeof codes);
        // The mask tests each 16-bit unit for a value of 0x80 or more, whatever the byte order.
        // One such character sends all that is left through the slower loop: with one at place 10
        // of 20, the first 8 go as a block and the other 12 singly.
        const auto [low, high] = std::bit_cast<std::array<quint64, 2>>(codes);
        if ((low | high) & 0xFF80'FF80'FF80'FF80)
            break;
        for (int n = 0; n < 8; ++n)
            bytes[at + n] = static_cast<char>(codes[n]);
    }
    for (; at < size; ++at)
        bytes[at] =
            characters[at].unicode() < 0x80 ? characters[at].toLatin1() : to_code_page(characters[at]);
    std::memset(bytes + size, ' ', width - size);
}

/// With at least the column's decimals, and any further ones that another writer stored.
Decimal shown(const std::optional<Decimal>& stored, int decimals)
{
    // In a column of two decimals, 1.5 becomes 1.50 while 1.234 keeps its third decimal. A number
    // too large to take the added decimals stays as it is, and a missing one counts as zero.
    const Decimal number = stored.value_or(0);
    return number.decimals() < decimals && number.fits(30, decimals) ? number.rounded(decimals) : number;
}

std::optional<Decimal> exact(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // The shortest digits that give back the same double are used, so that a stored 0.1 reads as
    // 0.1 and not as its long binary expansion.
    return Decimal::parse(QString::number(value, 'f', QLocale::FloatingPointShortest));
}

std::optional<Decimal> decode_number(QByteArrayView bytes)
{
    if (const auto number = Decimal::parse(bytes))
        return number;
    const QByteArray text = bytes.toByteArray().replace('\0', ' ').trimmed();
    return text.isEmpty() ? std::nullopt : exact(text.toDouble());
}

/// The number in units of its last decimal, if a `Whole` holds that.
template <typename Whole>
std::optional<Whole> units_of(const Decimal& number, int decimals)
{
    // Adding decimals could go past what a Decimal holds, so that is checked before rounding. With
    // two decimals, 1.5 gives 150 units.
    if (number.decimals() < decimals && !number.fits(30, decimals))
        return std::nullopt;
    // The range is checked after rounding, since rounding can carry a number over the limit.
    const Decimal::Units units = number.rounded(decimals).units();
    if (units < std::numeric_limits<Whole>::min() || units > std::numeric_limits<Whole>::max())
        return std::nullopt;
    return static_cast<Whole>(units);
}

template <typename Whole>
bool encode_binary(const Decimal& number, int decimals, char* bytes)
{
    const auto units = units_of<Whole>(number, decimals);
    // A number out of range leaves zero in the field, and only the result tells the caller.
    qToLittleEndian(units.value_or(0), bytes);
    return units.has_value();
}

bool encode_number(const Decimal& number, int width, int decimals, char* bytes)
{
    // Numbers whose units fit in 64 bits are written digit by digit below; wider ones take the
    // slower way through Decimal's own formatting.
    const auto units = units_of<qint64>(number, decimals);
    if (!units) {
        if (!number.fits(width, decimals))
            return false;
        std::memcpy(bytes, number.in_field(width, decimals).toLatin1().constData(), width);
        return true;
    }

    std::array<char, 24> text;
    char* const end = text.data() + text.size();
    char* at = end;
    // Negating as unsigned gives the right magnitude even for the smallest qint64, whose negation
    // would overflow.
    quint64 rest = *units < 0 ? 0 - static_cast<quint64>(*units) : *units;
    // Digits are made from the last to the first. 1.5 with two decimals is 150 units: 0 and 5 come
    // first, then the point, then 1, which in a width of 6 gives two spaces and 1.50.
    for (int place = 0; place < decimals; ++place, rest /= 10)
        *--at = static_cast<char>('0' + rest % 10);
    if (decimals > 0)
        *--at = '.';
    // The zero before the point gives way in a narrow column.
    if (rest == 0 && (decimals == 0 || end - at + (*units < 0) < width))
        *--at = '0';
    // The zero before the point was written only if it left room for a sign: -0.5 with one decimal
    // becomes -.5 in a width of 3, and -0.5 in a width of 4.
    for (; rest != 0; rest /= 10)
        *--at = static_cast<char>('0' + rest % 10);
    if (*units < 0)
        *--at = '-';
    if (end - at > width)
        return false;
    std::copy(at, end, std::fill_n(bytes, width - (end - at), ' '));
    return true;
}

bool is_storable(QDate date)
{
    return date >= QDate(1, 1, 1) && date <= QDate(9999, 12, 31);
}

QDate decode_date(const char* bytes)
{
    int digits = 0;
    // All eight bytes must be digits, so a blank field ends the parse early and gives an invalid
    // date. 20240229 splits into 2024, 2 and 29.
    if (std::from_chars(bytes, bytes + 8, digits).ptr != bytes + 8)
        return {};
    return {digits / 10000, digits / 100 % 100, digits % 100};
}

bool encode_date(QDate date, char* bytes)
{
    if (!date.isValid()) {
        std::memset(bytes, ' ', 8);
        return true;
    }
    int year, month, day;
    date.getDate(&year, &month, &day);
    if (year < 1 || year > 9999)
        return false;
    // Filling from the right gives leading zeros to short years, months and days.
    for (int at = 7, digits = year * 10000 + month * 100 + day; at >= 0; --at, digits /= 10)
        bytes[at] = static_cast<char>('0' + digits % 10);
    return true;
}

QDateTime local_time(qint64 seconds)
{
    constexpr int seconds_a_day = milliseconds_a_day / 1000;
    // The seconds count from Julian day 0 in local time. A day out of range gives a null time,
    // which decode_time tells apart from one that is merely invalid.
    const QDate date = QDate::fromJulianDay(seconds / seconds_a_day);
    if (!is_storable(date))
        return {};
    return {date, QTime::fromMSecsSinceStartOfDay(static_cast<int>(seconds % seconds_a_day) * 1000)};
}

QDateTime decode_time(const char* bytes)
{
    // Other writers' times are often a millisecond short.
    const qint64 milliseconds = qint64{qFromLittleEndian<quint32>(bytes)} * milliseconds_a_day
        + qFromLittleEndian<quint32>(bytes + 4);
    // Rounding comes before the split into day and time, so 86,399,999 milliseconds become
    // midnight of the next day.
    const qint64 seconds = (milliseconds + 500) / 1000;
    const QDateTime time = local_time(seconds);
    // A time that the clocks skipped here, going over to summer time, is read as the hour after.
    return time.isValid() || time.isNull() ? time : local_time(seconds + 3600);
}

bool encode_time(const Value& value, char* bytes)
{
    // Eight zero bytes stand for no time: they read back as Julian day 0, which is_storable
    // refuses.
    std::memset(bytes, 0, 8);
    if (!value.date().isValid())
        return true;
    const QDateTime given = value.time();
    const QDateTime time = given.timeSpec() == Qt::LocalTime ? given : given.toLocalTime();
    qToLittleEndian(static_cast<quint32>(time.date().toJulianDay()), bytes);
    // Parts of a second are cut off, not rounded: 12:00:00.900 is stored as 12:00:00.
    qToLittleEndian(time.time().msecsSinceStartOfDay() / 1000 * 1000, bytes + 4);
    return is_storable(time.date());
}

} // namespace

Value::Kind kind_of(ColumnType type)
{
    switch (type) {
    case ColumnType::text:
    case ColumnType::memo: return Value::Kind::text;
    case ColumnType::date: return Value::Kind::date;
    case ColumnType::time: return Value::Kind::time;
    case ColumnType::flag: return Value::Kind::flag;
    default: return Value::Kind::number;
    }
}

bool is_of_kind(ColumnType type, const Value& value)
{
    if (type == ColumnType::date || type == ColumnType::time)
        return value.kind() == Value::Kind::date || value.kind() == Value::Kind::time;
    return value.kind() == kind_of(type);
}

Value decode_field(const Column& column, const char* bytes)
{
    switch (column.type) {
    case ColumnType::text: return decode_text({bytes, column.width});
    case ColumnType::number: return shown(decode_number({bytes, column.width}), column.decimals);
    case ColumnType::integer: return qFromLittleEndian<qint32>(bytes);
    case ColumnType::currency: return Decimal::scaled(qFromLittleEndian<qint64>(bytes), 4);
    case ColumnType::binary_float: return shown(exact(qFromLittleEndian<double>(bytes)), column.decimals);
    case ColumnType::date: return decode_date(bytes);
    case ColumnType::time: return decode_time(bytes);
    case ColumnType::flag: return *bytes == 'T' || *bytes == 't' || *bytes == 'Y' || *bytes == 'y';
    case ColumnType::memo: break;
    }
    return {};
}

bool encode_field(const Column& column, const Value& value, char* bytes)
{
    switch (column.type) {
    case ColumnType::number: return encode_number(value.number(), column.width, column.decimals, bytes);
    case ColumnType::integer: return encode_binary<qint32>(value.number(), 0, bytes);
    case ColumnType::currency: return encode_binary<qint64>(value.number(), 4, bytes);
    case ColumnType::date: return encode_date(value.date(), bytes);
    case ColumnType::time: return encode_time(value, bytes);
    case ColumnType::text: encode_text(value.text(), bytes, column.width); break;
    // The double is parsed from the decimal text, which gives the one nearest to the number.
    case ColumnType::binary_float: qToLittleEndian(value.number().to_string().toDouble(), bytes); break;
    case ColumnType::flag: *bytes = value.flag() ? 'T' : 'F'; break;
    case ColumnType::memo: break;
    }
    return true;
}

} // namespace tw
