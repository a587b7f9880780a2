#pragma once

#include "core/completion.h"
#include "platform/table/table.h"

// Snapshots of the quote store for the screens, and how a stored quote reads there.
namespace tw {

/// A cursor with the lines of one quote file, in the order in which they were stored, on the first.
Table getqtb_v(int idnqta, const QString& alias = {});

/// The work table `qtb_all`, in place of any earlier one: every line that belongs to a quote file, with that
/// file's columns and the history's tags, in NIIN order.
Table allqtb_v();

/// The price with as many of its four decimals as it needs, and at least two or the minimum of 3 or 4.
QString unitcost(const Decimal& price, int minimum_decimals = 2);

/// Whether the line offers nothing: a "No Quote", or a bid with exception that names no price.
bool is_no_quote(const Fields& line);
/// The line's bid type in words; "Not quoted" when there is no line.
QString quote_status_text(const std::optional<Row>& line);

} // namespace tw
