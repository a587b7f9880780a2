/*
 * Splits text into plain pieces and expressions in braces, and later fills it with values. parse()
 * goes from brace to brace, parse_field() takes a decimals format off the end of a field, and
 * fill() puts the plain pieces and the shown values together again. parse() heeds quotes only
 * inside a field, where a brace in a string must not close it.
 */
#include "platform/report/field_text.h"

#include "platform/base/dates.h"
#include "platform/base/error.h"
#include "platform/base/text.h"

#include <QRegularExpression>

namespace tw::report {
namespace {

qsizetype field_end(const QString& text, qsizetype start)
{
    const qsizetype end = find_unquoted(text, '}', start);
    if (end < 0)
        throw Error(ErrorNumber::syntax, "A field lacks its closing brace.");
    return end;
}

QString without_trailing_space(QString text)
{
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

} // namespace

qsizetype find_unquoted(const QString& text, QChar mark, qsizetype from)
{
    for (qsizetype at = from; at < text.size(); ++at) {
        if (text[at] == mark)
            return at;
        // A quote jumps to its partner. In {a + "}"} the quote at 5 jumps to 7, so the brace found
        // is the one at 8. Without a partner the mark counts as not found, even if it stands
        // further on.
        if (text[at] == '"' || text[at] == '\'')
            at = text.indexOf(text[at], at + 1);
        if (at < 0)
            break;
    }
    return -1;
}

QStringList split_outside_fields(const QString& text, const QString& separator)
{
    QStringList pieces;
    qsizetype start = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at] == '{') {
            at = field_end(text, at);
        } else if (QStringView(text).sliced(at).startsWith(separator)) {
            pieces << text.sliced(start, at - start).trimmed();
            start = at + separator.size();
            // The loop's own step brings this back to start, so two separators side by side give
            // an empty piece. The separator must not be empty.
            at = start - 1;
        }
    }
    return pieces << text.sliced(start).trimmed();
}

FieldText FieldText::parse(const QString& text)
{
    FieldText parsed;
    qsizetype done = 0;
    for (qsizetype start = text.indexOf('{'); start >= 0; start = text.indexOf('{', done)) {
        const qsizetype end = field_end(text, start);
        parsed.fields_.push_back(
            parse_field(text.sliced(done, start - done), text.sliced(start + 1, end - start - 1)));
        done = end + 1;
    }
    parsed.text_after_ = text.sliced(done);
    return parsed;
}

FieldText::Field FieldText::parse_field(QString text_before, const QString& source)
{
    // "price:2" gives exactly 2 decimals and "price:1-3" gives 1 to 3. "price:2-1" gives exactly
    // 2, because the upper bound is raised to the lower one.
    static const QRegularExpression ending(R"(:(\d)(?:-(\d))?$)");
    const auto format = ending.match(source);
    if (!format.hasMatch())
        return {std::move(text_before), Expression::parse(source), std::nullopt};
    const int least = format.captured(1).toInt();
    return {std::move(text_before), Expression::parse(source.left(format.capturedStart())),
        Decimals{least, std::max(least, format.captured(2).toInt())}};
}

QString FieldText::shown(const Value& value, std::optional<Decimals> decimals)
{
    switch (value.kind()) {
    case Value::Kind::null: return {};
    case Value::Kind::flag: return value.flag() ? "Yes" : "No";
    case Value::Kind::text: return without_trailing_space(value.text());
    case Value::Kind::date: return short_date(value.date());
    case Value::Kind::time: return short_date_time(value.time());
    case Value::Kind::number: break;
    }
    if (!decimals)
        return value.number().to_string();
    // With the format 1-3, a number that still has 2 decimals after this shows 2, and one that has
    // none shows 1.
    const Decimal number = value.number().rounded(decimals->most).simplified();
    return number.with_commas(std::max(decimals->least, number.decimals()));
}

FieldText::Filled FieldText::fill(const Scope& scope) const
{
    Filled filled{.lacks_values = has_fields()};
    for (const Field& field : fields_) {
        const QString value = shown(field.expression.evaluate(scope), field.decimals);
        filled.text += field.text_before + value;
        // Null and text of mere spaces both come out empty and count as blank; a zero or a "No"
        // does not.
        filled.lacks_values = filled.lacks_values && value.isEmpty();
    }
    filled.text += text_after_;
    return filled;
}

} // namespace tw::report
