#pragma once

#include "forms/form.h"

// The controls that both wizards show alike, bound to a quote's answers.
namespace tw {

Options fob_options(Values& answers);
Item inspection_group(Values& answers);
Item variance_group(Values& answers);
Options packaging_options(bool& overrides_packaging);
/// The company's address, and beside it how to reach it.
Item company_groups(Values& answers);
Item facility_groups(Values& answers);

/// What the company page says on the status line.
Completion company_page_hint(bool is_first_quote);
/// What the save page says there.
Completion save_page_hint(bool quote_changed, const QString& save_caption);

} // namespace tw
