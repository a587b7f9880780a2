#include "core/date_utilities.h"

#include "core/file_names.h"
#include "core/text_utilities.h"
#include "platform/base/clock.h"

#include <QRegularExpression>

namespace tw {
namespace {

/// Fifty years of 365.25 days, rounded up.
constexpr int century_window = 18'263;

QString date_text(QDate date, const QString& delimiter, const QString& year_pattern)
{
    if (!date.isValid())
        return {};
    return QStringList{date.toString("MM"), date.toString("dd"), date.toString(year_pattern)}.join(delimiter);
}

/// A two-digit year is first taken for one of the 2000s, which keeps February 29 of "00".
QDate read_date(const QString& text)
{
    static const QRegularExpression form(R"(^ *(\d{1,2})[-/.](\d{1,2})[-/.](\d{1,4}) *$)");
    const auto match = form.match(text);
    if (!match.hasMatch())
        return {};
    const int year = match.captured(3).toInt() + (match.capturedLength(3) <= 2 ? 2000 : 0);
    return {year, match.captured(1).toInt(), match.captured(2).toInt()};
}

} // namespace

QString dtoc_mm_dd_yy(QDate date, const QString& delimiter)
{
    note_started("dtoc_mm_dd_yy");
    return date_text(date, delimiter, "yy");
}

QString dtoc_mm_dd_yyyy(QDate date, const QString& delimiter)
{
    note_started("dtoc_mm_dd_yyyy");
    return date_text(date, delimiter, "yyyy");
}

QDate mmddyy_to_date(const QString& text)
{
    note_started("mmddyy_to_date");
    const QString digits = trim_right(text);
    if (digits.size() < 6)
        return {};
    const QString parted = fmt("%1/%2/%3", digits.left(2), digits.mid(2, 2), digits.mid(4));
    return digits.size() == 6 ? ctod_yyyy(parted) : read_date(parted);
}

QDate ctod_yyyy(const QString& text)
{
    return adjust_century(read_date(text));
}

QDate adjust_century(QDate date)
{
    if (!date.isValid() || std::abs(today().daysTo(date)) <= century_window)
        return date;
    const int year = date.year() % 100;
    return {year + (year > 50 ? 1900 : 2000), date.month(), date.day()};
}

QString time_to_hh_mm_ss(const QDateTime& time)
{
    note_started("time_to_hh_mm_ss");
    return time.isValid() ? time.time().toString("HH:mm:ss") : "00:00:00";
}

QString extention_to_dtoc_time_sys2015_filename(const QString& extension)
{
    const QDateTime time = now();
    const QString stamp = adj_filename(dtoc_mm_dd_yy(time.date()) + '-' + time_to_hh_mm_ss(time), "-");
    note_started("extention_to_dtoc_time_sys2015_filename");
    return fmt("%1-%2.%3", stamp, random_string(4), extension);
}

QDateTime gmt_to_local_time(const QDateTime& time, std::optional<Decimal> hours)
{
    if (!time.isValid())
        return {};
    static const QDate first_day(1, 1, 1);
    static const QDate last_day(9999, 12, 31);
    const auto out_of_range = [] { return Error(ErrorNumber::overflow, "Date is out of range."); };
    // No offset longer than the whole range can end inside it; refusing those first keeps the product in
    // range.
    if (hours && hours->abs() > Decimal((first_day.daysTo(last_day) + 1) * 24))
        throw out_of_range();
    const qint64 seconds = hours ? (*hours * 3600).to_int64() : now().offsetFromUtc();
    const QDateTime moved = QDateTime(time.date(), time.time(), Qt::UTC).addSecs(seconds);
    if (moved.date() < first_day || moved.date() > last_day)
        throw out_of_range();
    return {moved.date(), moved.time().addMSecs(-moved.time().msec())};
}

} // namespace tw
