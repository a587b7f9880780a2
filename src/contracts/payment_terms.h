#pragma once

#include "core/completion.h"
#include "platform/table/table.h"

namespace tw {

struct Terms {
    QString description;
    Decimal discount_percent;
    int discount_days = 0;
    int net_days = 0;
};

/// Gives the new row's id.
Result<int> add_k06(const Terms& terms);
/// Adds the eight standard terms, unless there are any terms already.
Completion add_std_terms();
/// A view of all terms; the standard ones are added first when there are none.
Table all_terms();
/// Checks the terms, and stores them in the view's current row.
Completion save_terms(Table view, const Terms& terms);

/// In cents. A view of terms that is past its end gives none.
Decimal discount_on(const Decimal& total, const Fields& terms);

} // namespace tw
