#pragma once

#include "wizards/entry_rules.h"
#include "wizards/older_quote.h"
#include "wizards/wizard_buttons.h"

// The way through the older wizard's seven pages, and what each must hold.
namespace tw {

enum class OlderPage { price = 1, details, notes, miscellaneous, company, facilities, save };

/// Where Next (+1) or Back (-1) leads. A first quote asks about the company second.
OlderPage next_page(const OlderQuote& quote, OlderPage page_now, int increment_by);

/// Code 1 with the message of the page's first rule that fails. The company page may fill in later ones.
Verdict edit_page(OlderQuote& quote, OlderPage page);

/// Checks the page shown and all with a higher number. Finish needs them to pass, and a default line.
WizardButtons look_ahead(OlderQuote& quote, OlderPage shown);

} // namespace tw
