#pragma once

#include "platform/table/row.h"

namespace tw {

/// The quote-line values with which a quote begins: those of the earlier line when there is one, otherwise
/// the default line's, or fixed ones, with the item's own data and nothing priced.
Values quote_start_values(const std::optional<Row>& earlier_line, const Fields& item);

} // namespace tw
