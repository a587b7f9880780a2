#pragma once

#include "core/completion.h"
#include "platform/table/table.h"
#include "transfer/http_download.h"

// The query service answers with one table as text:
//
//     Tarnwick_view_out, <columns> <rows>
//     for each column:   <name length> <format length> name format
//     for each value:    <length> value
//     <length of all the above> <21> Tarnwick_view_out_end
//     optionally:        plus, <1> <2> <length> code <length> text
//
// Nothing stands between the elements. A <number> is three digits up to 992; a larger one is "99", the
// count of its digits, and the digits.
namespace tw {

/// The reply as a work table on its first row, which erases itself with its last handle. A failure that came
/// after the columns were read still carries the table, with the rows read so far.
Result<Table> tarnwick_query_result_to_view(QByteArrayView reply);

/// Fetches the address and reads its reply.
Result<Table> tarnwick_url_to_view(const QString& url);

/// A whole page, one character for each byte. The text of a failure leaves out the address's query part.
Result<QString> url_to_string(const QString& url, std::chrono::seconds limit = default_download_limit);

} // namespace tw
