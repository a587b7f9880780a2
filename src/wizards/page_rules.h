#pragma once

#include "wizards/entry_rules.h"
#include "wizards/page_order.h"

namespace tw {

enum class Checking {
    shown, ///< The user is leaving the page.
    ahead, ///< The look-ahead, which asks nothing and changes nothing that the user would have to be told.
};

/// Code 1 with the message of the page's first rule that fails. Some pages tidy their answers meanwhile.
Verdict edit_page(QuoteDraft& quote, QuotePage page, Checking checking = Checking::shown);

} // namespace tw
