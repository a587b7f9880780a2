#pragma once

#include "core/completion.h"
#include "platform/table/table.h"

// The library's lists, each fetched from the query service into a work table, with a tag for every column
// that is shown, and on the first row of its opening order. A reply that lacks what its list needs is a
// failure. The service's table codes are j01 for an item of supply, j02 an organization, j03 a part number,
// j04 a past purchase, j07 a solicitation and j08 one of its lines.
namespace tw {

Result<Table> fetch_parts(const QString& request);
Result<Table> fetch_history(const QString& request);
Result<Table> fetch_organizations(const QString& request);
/// As a request table of that account, with the company's CAGE.
Result<Table> fetch_solicitations(const QString& request, const QString& login);

} // namespace tw
