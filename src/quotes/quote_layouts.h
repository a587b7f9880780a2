#pragma once

#include "platform/table/layout.h"

namespace tw {

/// `qta`: a quote file, the batch of quotes that goes to the maker in one upload.
const Layout& qta_layout();

/// `qtb`: a quote line. The maker reads these hundred columns by position, so they never change.
const Layout& qtb_layout();

/// `qb2`: the working columns that turn a quote line into the work row of quote entry and the wizard.
const Layout& qb2_columns();

/// `bcy`: the work row's columns for what a stored line keeps in its extension text.
const Layout& bcy_columns();

/// The values of `bidtyp_qtb`.
enum class BidType { without_exception = 1, alternate = 2, with_exception = 3, no_quote = 4 };

} // namespace tw
