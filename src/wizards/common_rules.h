#pragma once

#include "core/completion.h"
#include "wizards/entry_rules.h"
#include "wizards/price_rows.h"

// The pages that both wizards check alike. Each gives code 1 with the message of the first rule that fails.
namespace tw {

/// What the solicitation asks of the three price rows.
struct PriceDemands {
    /// The board's name in a message.
    QString board;
    bool is_t_bid = false;
    /// The first quantity, where it is not the quoter's choice.
    std::optional<int> basic_quantity;
    /// When it is not 0, the third row is the first article.
    int fat_quantity = 0;
    /// The bid board itself has named the first article's quantity.
    bool is_fat_binding = false;
    bool third_may_be_smaller = false;
};

Verdict check_price_rows(const PriceRows& rows, const PriceDemands& demands);

/// Of a first quote, a company that passes also becomes the shipping point and the three facilities,
/// as long as those have no CAGE.
Verdict check_company(Values& answers, bool is_first_quote);

} // namespace tw
