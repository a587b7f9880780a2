/*
 * Writes and reads dates in one of three orders, which date_pattern() derives from the locale's
 * short format. Writing and parsing share that pattern, so text from short_date() reads back under
 * the same locale.
 */
#include "platform/base/dates.h"

#include "platform/base/clock.h"

#include <QLocale>
#include <QRegularExpression>

namespace tw {
namespace {

QString date_pattern()
{
    const QLocale locale;
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    if (locale.language() == QLocale::C || format.startsWith('M'))
        return "MM/dd/yyyy";
    const QChar separator = format.contains('.') ? '.' : format.contains('-') ? '-' : '/';
    return QString(format.startsWith('y') ? "yyyy/MM/dd" : "dd/MM/yyyy").replace('/', separator);
}

int full_year(const QString& digits)
{
    if (digits.size() > 2)
        return digits.toInt();
    // The window runs from 49 years back to 50 ahead. In 2025 earliest is 1976, so "76" gives
    // 1976, "30" gives 1976 + 54 = 2030 and "75" gives 2075.
    const int earliest = today().year() - 49;
    return earliest + (digits.toInt() - earliest % 100 + 100) % 100;
}

QTime parse_time(const QString& text)
{
    static const QRegularExpression form(
        R"(^(\d{1,2})(?::(\d{1,2})(?::(\d{1,2})(?:\.\d+)?)?)? *(?:([AP])M?)?$)");
    const auto match = form.match(text.toUpper());
    if (!match.hasMatch())
        return {};
    int hour = match.captured(1).toInt();
    // 12 AM becomes 0, 12 PM stays 12 and 2 PM becomes 14. An hour above 12 is already on the
    // 24-hour clock, so its mark is ignored.
    if (match.capturedLength(4) > 0 && hour <= 12)
        hour = hour % 12 + (match.captured(4) == "P" ? 12 : 0);
    return {hour, match.captured(2).toInt(), match.captured(3).toInt()};
}

} // namespace

QString short_date(QDate date)
{
    return date.toString(date_pattern());
}

QString short_date_time(const QDateTime& time)
{
    // The C locale keeps the AM and PM marks the same whatever the user's locale.
    return QLocale::c().toString(time, date_pattern() + " hh:mm:ss AP");
}

QDate parse_short_date(const QString& text)
{
    static const QRegularExpression form(R"(^ *(\d{1,4})[-/.](\d{1,2})[-/.](\d{1,4}) *$)");
    const auto match = form.match(text);
    if (!match.hasMatch())
        return {};
    const QString first = match.captured(1);
    const int second = match.captured(2).toInt();
    const QString third = match.captured(3);
    const QString pattern = date_pattern();
    // Four digits in front can only be a year, so "2024-03-05" is 5 March 2024 even where the
    // locale begins with the month.
    if (pattern.startsWith('y') || first.size() == 4)
        return {full_year(first), second, third.toInt()};
    if (pattern.startsWith('d'))
        return {full_year(third), second, first.toInt()};
    return {full_year(third), first.toInt(), second};
}

QDateTime parse_short_date_time(const QString& text)
{
    const QString words = text.simplified();
    const QDate date = parse_short_date(words.section(' ', 0, 0));
    // A missing time means midnight, but an unreadable one makes the whole result empty.
    const QTime time = words.contains(' ') ? parse_time(words.section(' ', 1)) : QTime(0, 0);
    return date.isValid() && time.isValid() ? QDateTime(date, time) : QDateTime();
}

} // namespace tw
