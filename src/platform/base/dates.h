#pragma once

#include <QDateTime>

// Dates as the user reads and types them: in the order of the locale's short date, month/day/year under "C",
// always with a four-digit year. The empty date is the empty text, and unreadable text is the empty date.
namespace tw {

QString short_date(QDate date);
/// The short date, a blank, and the time as "02:05:09 PM".
QString short_date_time(const QDateTime& time);

/// A two-digit year lies within fifty years of today.
QDate parse_short_date(const QString& text);
/// The time may be left out, lack its seconds, or be on the 24-hour clock.
QDateTime parse_short_date_time(const QString& text);

} // namespace tw
