#pragma once

#include "quotes/quote_layouts.h"
#include "quotes/quote_work.h"
#include "wizards/idpo_prices.h"
#include "wizards/price_rows.h"
#include "wizards/special_pricing.h"

namespace tw {

/// The status of quotes from before the organisation and declaration pages existed.
inline const QString virgin_status = "6/4/01 virgin";

// Of the values of `procod_bcy`, "Part Number Offered".
inline const QString exact_product = "1";
inline const QString alternate_product = "2";

/// The page that was last used for the prices: the three simple rows, or special pricing (`bd6`).
enum class PricingRoute { none, simple, bd6 };

/// The values of "Quoting As".
enum class QuotingAs { manufacturer = 1, dealer, qslm, qsld };

struct DutyAnswers {
    bool entry_requested = false;
    bool supplies_in_us = false;
    bool is_paid = false;
    Decimal amount;
};

/// The quote as the twelve-page wizard holds it between loading and saving. The pages are bound to it, and
/// the rules read nothing else. The work row stays as it was given until `save`.
struct QuoteDraft {
    /// Loads the work row.
    explicit QuoteDraft(QuoteWork& work);
    /// Writes the answers into the work row, and packs its extension text.
    void save();

    /// An answer without its outer blanks.
    QString text(const QString& column) const { return trim(answers.value(column).text()); }
    bool flag(const QString& column) const { return answers.value(column).flag(); }
    BidType bid_type() const { return static_cast<BidType>(answers.value("bidtyp_qtb").integer()); }

    bool is_first_use() const { return qtb_status == first_use_status; }
    bool idpo_flag() const { return idpo.prd_no_last() > 0; }
    bool offers_special_pricing() const
    {
        return !is_first_use() && !idpo_flag() && !work.bd5_tab.is_empty();
    }
    bool asks_product_offered() const
    {
        return approved_mpn_required_flag && bid_type() != BidType::no_quote;
    }
    /// "Not quoted", "Quoted - exported on 03/10/2026" and the like.
    QString status_text() const;

    QuoteWork& work;

    // What is fixed at the opening

    QString qtb_status;
    /// Saving adds a line, because the item has none or its line is completed.
    bool new_qtb_flag = false;
    /// The item has been quoted before.
    bool item_qtb_flag = false;
    QString agency_adj;
    QString dla_sol_type_letter;
    /// The item description indicator; empty without the bid board's data.
    QString idsind_form;
    bool has_board_quantities = false;
    int basic_quantity = 0;
    int fat_quantity = 0;
    /// The quality system that the bid board asks for; empty without its data.
    QString hlqs_required;
    /// The CAGE and part number offered must be on the agency's approved list.
    bool approved_mpn_required_flag = false;
    bool dla_aprved_pn_available_flag = false;

    // What the user changes

    /// The work row's columns, as the pages show them: a code as its description, the validity as typed,
    /// "Quoting As" as its option's number.
    Values answers;
    PriceRows prices;
    SpecialPricing special;
    IdpoPrices idpo;
    /// "New", "Rebuilt", "Surplus" or "Rebuilt Surplus".
    QString type_of_parts;
    bool overrides_packaging = false;
    DutyAnswers duty;
    /// The country that the end-product code was last worked out for.
    QString cuntor_form;
    QStringList listed_cages, listed_part_numbers;
    bool use_as_default = false;

    bool quote_changed = false;
    PricingRoute quote_via_form = PricingRoute::none;
    /// The stored special prices still hold: no price page has been used since the opening.
    bool keeps_special_pricing = false;
    /// The user has agreed to quote without the agency's approved list.
    bool dla_aprved_pn_unavailable_override_flag = false;
};

} // namespace tw
