#pragma once

#include "wizards/quote_draft.h"

// The quote type, the product offered and its source, each of which bears on the others.
namespace tw {

// These two make the user's choice and whatever follows from it. They give the notice about a change that
// they made on another page; it is empty when there was none.

QString choose_quote_type(QuoteDraft& quote, BidType type);
QString choose_product_offered(QuoteDraft& quote, const QString& procod);

/// Whether the quote may name any source, so that those typed in join the lists.
bool takes_any_source(BidType type);
/// Lists the CAGEs and part numbers to choose from: only the approved ones, where no other would pass.
void load_cage_pn_combos(QuoteDraft& quote);

/// Letter case counts.
bool is_approved_mpn(const Table& c93_tab, const QString& cage, const QString& part_number);
std::optional<Row> first_approved_source(const Table& c93_tab);

} // namespace tw
