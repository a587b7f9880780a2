/*
 * Computes the results of the operators. The parser finds an entry by its symbol in the table for
 * the current binding level and stores the compute pointer in a node, to be called later with the
 * operand values. Most functions choose their case by the kind of an operand, usually the left
 * one, and then read the other through the accessor for the kind they expect. Comparisons share
 * compare, and arithmetic on dates and times goes through moved.
 */
#include "platform/expression/operators.h"

#include "platform/base/error.h"

namespace tw {
namespace {

using Operands = std::span<const Value>;
using Kind = Value::Kind;

// Limits the result of a single joining, counted in QString's 16-bit units.
constexpr qsizetype max_text_size = 1'000'000;
// The fewest decimals to which a division is worked out before trailing zeros are dropped.
constexpr int quotient_decimals = 8;

bool is_date_or_time(const Value& value)
{
    return value.kind() == Kind::date || value.kind() == Kind::time;
}

/// The shorter text counts as padded with blanks, as it would be in a column.
std::strong_ordering compare_padded(const QString& a, const QString& b)
{
    // Both sides are brought to the longer length, so "ab" equals "ab  ". The comparison itself is
    // case-sensitive.
    const qsizetype size = std::max(a.size(), b.size());
    return a.leftJustified(size).compare(b.leftJustified(size)) <=> 0;
}

/// Counts seconds on the wall clock, on which every day is equally long; the empty time comes first.
qint64 wall_seconds(const Value& value)
{
    // Real dates from the year 1 onwards have large positive Julian days, so 0 sorts before them.
    if (value.is_empty())
        return 0;
    // A date counts as its midnight and so equals a time of 00:00:00 on that day. The integer
    // division drops milliseconds, which makes 10:00:00.900 equal to 10:00:00.
    const int of_day = value.kind() == Kind::time ? value.time().time().msecsSinceStartOfDay() / 1000 : 0;
    return value.date().toJulianDay() * 86'400 + of_day;
}

// Dates and times may be mixed with each other. Otherwise the left operand decides how both are
// read, with numbers as the last case.
std::strong_ordering compare(Operands operands)
{
    const Value& a = operands[0];
    const Value& b = operands[1];
    if (is_date_or_time(a) && is_date_or_time(b))
        return wall_seconds(a) <=> wall_seconds(b);
    if (a.kind() == Kind::text)
        return compare_padded(a.text(), b.text());
    if (a.kind() == Kind::flag)
        return a.flag() <=> b.flag();
    return a.number() <=> b.number();
}

// Only texts differ from "=" here: they are not padded, so "ab" == "ab " is false while "ab" = "ab
// " is true.
Value identical(Operands operands)
{
    if (operands[0].kind() == Kind::text)
        return operands[0].text() == operands[1].text();
    return compare(operands) == 0;
}

Value different(Operands operands)
{
    return compare(operands) != 0;
}

/// A date moves by days and a time by seconds, as far as the years 1 to 9999 reach; an empty one stays empty.
Value moved(const Value& start, const Decimal& distance)
{
    if (start.is_empty())
        return start;
    static const QDate first_day(1, 1, 1);
    static const QDate last_day(9999, 12, 31);
    const bool by_days = start.kind() == Kind::date;
    // No step longer than the whole range can end inside it; refusing those first keeps the sum in range.
    const qint64 whole_range = (first_day.daysTo(last_day) + 1) * (by_days ? 1 : 86'400);
    // The limit is 3,652,059 for days and 86,400 times that for seconds. It is tested on the
    // Decimal, before the conversion to a 64-bit integer.
    if (distance.abs() > Decimal(whole_range))
        throw Error(ErrorNumber::overflow, "Date is out of range.");
    const qint64 step = distance.to_int64();
    const Value end = by_days ? Value(start.date().addDays(step)) : Value(start.time().addSecs(step));
    // Still needed after the first test: one day added to 31 December 9999 is a short step that
    // ends outside.
    if (!end.date().isValid() || end.date() < first_day || end.date() > last_day)
        throw Error(ErrorNumber::overflow, "Date is out of range.");
    return end;
}

Value joined(const QString& a, const QString& b)
{
    // Tested before the longer text is built, so an oversized result is never allocated.
    if (a.size() + b.size() > max_text_size)
        throw Error(ErrorNumber::overflow, "Text is too long.");
    return QString(a + b);
}

Value add(Operands operands)
{
    const Value& a = operands[0];
    const Value& b = operands[1];
    if (a.kind() == Kind::text)
        return joined(a.text(), b.text());
    if (is_date_or_time(a))
        return moved(a, b.number());
    // Addition works either way round: 5 + date gives the same as date + 5.
    if (is_date_or_time(b))
        return moved(b, a.number());
    return a.number() + b.number();
}

Value subtract(Operands operands)
{
    const Value& a = operands[0];
    const Value& b = operands[1];
    if (!is_date_or_time(a))
        return a.number() - b.number();
    if (!is_date_or_time(b))
        return moved(a, -b.number());
    // Two dates differ by days, 10 March less 7 March being 3. When a time is involved the
    // difference is in seconds.
    if (a.kind() == Kind::date && b.kind() == Kind::date)
        return b.date().daysTo(a.date());
    return b.time().secsTo(a.time());
}

/// Has the dividend's decimals, and more where it needs them.
Value divide(Operands operands)
{
    const Decimal dividend = operands[0].number();
    // 1 / 3 is worked out to 8 places. 6.00 / 2 is simplified to 3 and then brought back to the
    // dividend's two decimals, 3.00.
    const int decimals = std::max(dividend.decimals(), quotient_decimals);
    const Decimal quotient = dividend.divided_by(operands[1].number(), decimals).simplified();
    return quotient.rounded(std::max(quotient.decimals(), dividend.decimals()));
}

} // namespace

// Stands outside the tables because the parser accepts several spellings of it.
Value logical_not(Operands operands)
{
    return !operands[0].flag();
}

// The order is free: symbols are compared with whole tokens, so "<" cannot match the front of
// "<=". For "$" the left text is sought inside the right one.
const std::vector<Operator> comparing_operators{
    {"=", [](Operands operands) -> Value { return compare(operands) == 0; }},
    {"==", identical},
    {"<>", different},
    {"!=", different},
    {"#", different},
    {"<", [](Operands operands) -> Value { return compare(operands) < 0; }},
    {"<=", [](Operands operands) -> Value { return compare(operands) <= 0; }},
    {">", [](Operands operands) -> Value { return compare(operands) > 0; }},
    {">=", [](Operands operands) -> Value { return compare(operands) >= 0; }},
    {"$", [](Operands operands) -> Value { return operands[1].text().contains(operands[0].text()); }},
};

const std::vector<Operator> adding_operators{{"+", add}, {"-", subtract}};

const std::vector<Operator> multiplying_operators{
    {"*", [](Operands operands) -> Value { return operands[0].number() * operands[1].number(); }},
    {"/", divide},
};

// The plus changes nothing but still reads its operand as a number.
const std::vector<Operator> sign_operators{
    {"+", [](Operands operands) -> Value { return operands[0].number(); }},
    {"-", [](Operands operands) -> Value { return -operands[0].number(); }},
};

} // namespace tw
