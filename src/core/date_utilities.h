#pragma once

#include "platform/base/decimal.h"

#include <QDateTime>

#include <optional>

// Dates as month, day and year, whatever the locale. The empty date is the empty text, and a text that is no
// date is the empty date.
namespace tw {

QString dtoc_mm_dd_yy(QDate date, const QString& delimiter = "/");
QString dtoc_mm_dd_yyyy(QDate date, const QString& delimiter = "/");

/// From mmddyy or mmddyyyy.
QDate mmddyy_to_date(const QString& text);
/// From mm/dd/yy, with the century that `adjust_century` gives it.
QDate ctod_yyyy(const QString& text);
/// A date more than fifty years from today moves to the years 1951 to 2050.
QDate adjust_century(QDate date);

/// On the 24-hour clock.
QString time_to_hh_mm_ss(const QDateTime& time);
/// A file name such as "06-08-13-14-05-09-K3ZQ.txt".
QString extention_to_dtoc_time_sys2015_filename(const QString& extension);

/// Reads the day and time as UTC, and moves them by that many hours, or else by the offset that the local
/// zone has now.
QDateTime gmt_to_local_time(const QDateTime& time, std::optional<Decimal> hours = {});

} // namespace tw
