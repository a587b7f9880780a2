#pragma once

#include "wizards/quote_draft.h"
#include "wizards/wizard_buttons.h"

// The way through the twelve pages.
namespace tw {

enum class QuotePage {
    price = 1,
    details,
    notes,
    miscellaneous,
    company,
    facilities,
    save,
    organization,
    declarations,
    clauses,
    idpo,
    special_pricing,
};

/// Where the user stands. Two pages are visited once for each row of a list.
struct WizardPlace {
    QuotePage page = QuotePage::price;
    /// The record of the clause table.
    int clause_no = 1;
    /// The production line of an IDPO.
    int prd_no = 1;
};

WizardPlace first_place(const QuoteDraft& quote);
/// Where Next (+1) or Back (-1) leads.
WizardPlace next_page(const QuoteDraft& quote, WizardPlace place, int increment_by);

/// Readies the quote for that page to be shown. Showing a price page makes it the one that counts.
void arrive_at(QuoteDraft& quote, const WizardPlace& place);

/// Checks the pages ahead, silently, to find how far Finish could go.
WizardButtons look_ahead(QuoteDraft& quote, const WizardPlace& shown);

} // namespace tw
