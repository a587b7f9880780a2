/*
 * Holds the table of built-in functions and the code behind them. The parser looks a name up with
 * find_function, checks the argument count against the entry's bounds and keeps the entry's
 * compute pointer in the node. The functions therefore index their arguments without testing the
 * count again, unless the bounds alone cannot express the rule. Entries with no compute pointer
 * fix just the name and the count, and their calls stay with the scope.
 */
#include "platform/expression/functions.h"

#include "platform/base/clock.h"
#include "platform/base/code_page.h"
#include "platform/base/dates.h"
#include "platform/base/error.h"
#include "platform/base/text.h"

namespace tw {
namespace {

using Arguments = std::span<const Value>;

/// An index tag is evaluated for every row, so a number in it must not be able to ask for a huge text.
constexpr int max_width = 4096;

// Both ends are allowed. A number outside them throws instead of being clamped, unlike in
// count_of.
int within(const Value& argument, int least, int most)
{
    const int number = argument.integer();
    if (number < least || number > most)
        throw Error(ErrorNumber::bad_argument, fmt("Argument %1 is out of range.", number));
    return number;
}

int width_of(const Value& argument)
{
    return within(argument, 0, max_width);
}

// A negative count becomes 0, so left("abc", -1) gives an empty text and not an error.
int count_of(const Value& argument)
{
    return std::max(argument.number().clamped_int(), 0);
}

// Without further arguments the number gets a field of 10 with no decimals.
Value str(Arguments arguments)
{
    return arguments[0].number().in_field(arguments.size() > 1 ? width_of(arguments[1]) : 10,
        arguments.size() > 2 ? count_of(arguments[2]) : 0);
}

Value substr(Arguments arguments)
{
    const int start = count_of(arguments[1]);
    const QString text = arguments[0].text();
    // Positions count from 1 while mid counts from 0: substr("abcdef", 3, 2) becomes mid(2, 2) and
    // gives "cd". A start of 0 or less gives an empty text, and a length of -1 tells mid to take
    // the rest.
    return start == 0 ? QString() : text.mid(start - 1, arguments.size() > 2 ? count_of(arguments[2]) : -1);
}

/// PADL and PADR take a number as well as a text.
template <QString (QString::*justified)(qsizetype, QChar, bool) const>
Value padded(Arguments arguments)
{
    const Value& value = arguments[0];
    const QString text = value.kind() == Value::Kind::number ? value.number().to_string() : value.text();
    const QString fill = arguments.size() > 2 ? arguments[2].text() : QString();
    // The final true cuts a text that is too long, and both directions keep its front: width 4
    // turns "abcdef" into "abcd". Of the fill only the first character counts, and an empty fill
    // means a blank.
    return (text.*justified)(width_of(arguments[1]), fill.isEmpty() ? ' ' : fill.front(), true);
}

Value chr(Arguments arguments)
{
    return from_code_page(QByteArray(1, static_cast<char>(within(arguments[0], 0, 255))));
}

Value dtos(Arguments arguments)
{
    const QDate date = arguments[0].date();
    // 7 March 2024 becomes 20240307. Zeros on the left keep early years at eight digits, so the
    // order of the texts is the order of the dates.
    const int digits = date.year() * 10'000 + date.month() * 100 + date.day();
    return date.isValid() ? QString::number(digits).rightJustified(8, '0') : QString(8, ' ');
}

// A second argument asks DTOC and TTOC for the form that sorts.

Value dtoc(Arguments arguments)
{
    return arguments.size() > 1 ? dtos(arguments) : short_date(arguments[0].date());
}

Value ttoc(Arguments arguments)
{
    const QDateTime time = arguments[0].time();
    // The largest unit comes first, so the texts sort by time. An invalid time formats as an empty
    // text, hence the padding to the full 14 places.
    return arguments.size() > 1 ? pad_right(time.toString("yyyyMMddHHmmss"), 14) : short_date_time(time);
}

Value date(Arguments arguments)
{
    if (arguments.empty())
        return today();
    // The table can only say 0 to 3 arguments, so one or two pass the parser and are refused here.
    check_argument_count("date", arguments.size(), 3, 3);
    // Each part is checked by itself. 30 February passes these bounds and gives an invalid QDate,
    // not an error.
    return QDate(within(arguments[0], 0, 9999), within(arguments[1], 0, 12), within(arguments[2], 0, 31));
}

Value round(Arguments arguments)
{
    return arguments[0].number().rounded(within(arguments[1], 0, Decimal::max_decimals));
}

// Order matters where one name begins another, because the search stops at the first match: "date"
// has to stand before "datetime", or date() would find the wrong entry. The closing true lets a
// function see a null argument, without which isnull and nvl could not do their work.
const Function functions[] = {
    {"str", 1, 3, str},
    {"val", 1, 1, [](Arguments a) -> Value { return Decimal::leading(a[0].text()); }},
    {"abs", 1, 1, [](Arguments a) -> Value { return a[0].number().abs(); }},
    {"int", 1, 1, [](Arguments a) -> Value { return a[0].number().truncated(); }},
    {"round", 2, 2, round},

    {"upper", 1, 1, [](Arguments a) -> Value { return upper(a[0].text()); }},
    {"lower", 1, 1, [](Arguments a) -> Value { return lower(a[0].text()); }},
    {"left", 2, 2, [](Arguments a) -> Value { return a[0].text().left(count_of(a[1])); }},
    {"right", 2, 2, [](Arguments a) -> Value { return a[0].text().right(count_of(a[1])); }},
    {"substr", 2, 3, substr},
    {"alltrim", 1, 1, [](Arguments a) -> Value { return trim(a[0].text()); }},
    {"ltrim", 1, 1, [](Arguments a) -> Value { return trim_left(a[0].text()); }},
    {"rtrim", 1, 1, [](Arguments a) -> Value { return trim_right(a[0].text()); }},
    {"trim", 1, 1, [](Arguments a) -> Value { return trim_right(a[0].text()); }},
    {"padl", 2, 3, padded<&QString::rightJustified>},
    {"padr", 2, 3, padded<&QString::leftJustified>},
    {"space", 1, 1, [](Arguments a) -> Value { return QString(width_of(a[0]), ' '); }},
    {"chr", 1, 1, chr},
    {"len", 1, 1, [](Arguments a) -> Value { return a[0].text().size(); }},

    {"date", 0, 3, date},
    {"datetime", 0, 0, [](Arguments) -> Value { return now(); }},
    {"dtos", 1, 1, dtos},
    {"dtoc", 1, 2, dtoc},
    {"ttoc", 1, 2, ttoc},
    {"ttod", 1, 1, [](Arguments a) -> Value { return a[0].date(); }},
    {"year", 1, 1, [](Arguments a) -> Value { return a[0].date().year(); }},
    {"month", 1, 1, [](Arguments a) -> Value { return a[0].date().month(); }},
    {"day", 1, 1, [](Arguments a) -> Value { return a[0].date().day(); }},

    {"empty", 1, 1, [](Arguments a) -> Value { return a[0].is_empty(); }, true},
    {"isnull", 1, 1, [](Arguments a) -> Value { return a[0].is_null(); }, true},
    {"nvl", 2, 2, [](Arguments a) -> Value { return a[0].is_null() ? a[1] : a[0]; }, true},

    {"deleted", 0, 1, nullptr},
    {"recno", 0, 1, nullptr},
};

} // namespace

// "subs" finds substr, but "dat" finds nothing, since names under four letters must match in full.
// The result points into the static table, so it stays valid and is not to be freed.
const Function* find_function(const QString& name)
{
    const auto found = std::ranges::find_if(functions, [&](const Function& function) {
        return name.size() >= 4 ? function.name.startsWith(name) : function.name == name;
    });
    return found == std::end(functions) ? nullptr : found;
}

// Both bounds are included.
void check_argument_count(const QString& name, size_t count, size_t least, size_t most)
{
    if (count < least || count > most) {
        throw Error(ErrorNumber::bad_argument,
            fmt("Too %1 arguments for '%2'.", count < least ? "few" : "many", name));
    }
}

} // namespace tw
