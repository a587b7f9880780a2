/*
 * Decides whether the answers of a page will do, and reports the first fault. edit_page picks the
 * check for the page; the conditions are listed with their message and field for first_failure, so
 * the order of a list is the order in which the user meets the messages. Some checks also write to
 * the quote: they tidy an answer, remember the user's consent or fill in a default. With
 * Checking::ahead no question is asked about the source and the part number stays as typed, but
 * check_miscellaneous still tidies.
 */
#include "wizards/page_rules.h"

#include "core/text_utilities.h"
#include "platform/base/dialogs.h"
#include "quotes/buy_american.h"
#include "quotes/code_tables.h"
#include "quotes/ship_from.h"
#include "wizards/clause_fill_ins.h"
#include "wizards/common_rules.h"
#include "wizards/entry_rules.h"
#include "wizards/origin_and_duty.h"
#include "wizards/product_offered.h"

namespace tw {
namespace {

/// What the agency's batch upload refuses in a part number.
const QString unacceptable_characters = ",'~`!@#$%^&*;{}[]|\\+=?<>\"";

// For other bid types this is false, and the basic quantity is then not demanded of the first row.
bool must_match_board_quantities(const QuoteDraft& quote)
{
    return quote.has_board_quantities && quote.bid_type() == BidType::without_exception;
}

Verdict check_simple_prices(const QuoteDraft& quote)
{
    PriceDemands demands{.board = "DIBBS",
        .is_t_bid = quote.dla_sol_type_letter == "T",
        .fat_quantity = quote.fat_quantity,
        .is_fat_binding = quote.has_board_quantities,
        .third_may_be_smaller = quote.fat_quantity != 0};
    // Under special pricing the first row shows only one of the contract lines.
    if (must_match_board_quantities(quote) && !quote.keeps_special_pricing)
        demands.basic_quantity = quote.basic_quantity;
    if (Verdict rows = check_price_rows(quote.prices, demands); !rows)
        return rows;

    const QString unit = quote.text("qty_ui_qtb");
    // Exactly two characters: "EA" passes, while "E" and an empty unit are refused.
    return first_failure(
        {{unit.size() != 2, fmt("The unit of measure %1 is not 2 characters.", unit), "qty_ui_qtb"}});
}

Verdict check_prices(QuoteDraft& quote)
{
    // The order matters: a no-quote passes whatever the price pages hold, and the IDPO flag comes
    // before quote_via_form, as it does in price_page.
    if (quote.bid_type() == BidType::no_quote)
        return succeed("");
    if (quote.idpo_flag())
        return quote.idpo.check();
    if (quote.quote_via_form != PricingRoute::bd6)
        return check_simple_prices(quote);
    return quote.special.check(must_match_board_quantities(quote));
}

bool agrees_to_quote_without_list(QuoteDraft& quote)
{
    // A reference into the quote, so consent is remembered there and the question is not put
    // again. A refusal leaves it false, and the next attempt asks once more.
    bool& has_agreed = quote.dla_aprved_pn_unavailable_override_flag;
    has_agreed = has_agreed
        || confirm("Override Missing DLA Approved P/N List Verification",
            "DIBBS has not provided a list of approved P/Ns.  Submit quote at your own risk?", Answer::no);
    return has_agreed;
}

Verdict check_part_number_characters(QuoteDraft& quote, Checking checking)
{
    const QString part_number = upper(quote.text("pn_qtb"));
    QString found = unacceptable_characters;
    // Works backwards, from the forbidden characters, by dropping those that the part number
    // lacks. For "A#1*#" that leaves "#*": each character once, in the order of the constant, so
    // the count in the message is 2.
    found.removeIf([&](QChar character) { return !part_number.contains(character); });
    if (found.isEmpty() || (quote.agency_adj != "DSCC" && quote.agency_adj != "DIBBS2"))
        return succeed("");

    const QString fault = fmt(
        "P/N '%1' can't be batch uploaded to DIBBS due to the following %2 'Unacceptable Characters' '%3'. ",
        part_number, found.size(), found);
    // An exact product's number is not altered, nor is any number during the look-ahead; these
    // cases fail with the answer as typed.
    if (quote.text("procod_bcy") == exact_product || checking == Checking::ahead)
        return {fail("%1Manually quote it or change the P/N and/or quote type.", fault), "pn_qtb"};
    const QString cleaned = *strip_unwanted_characters(part_number, found);
    // The page fails although the cleaned number is now stored, so the user stays on it and sees
    // the change before going on.
    quote.answers.set("pn_qtb", cleaned);
    return {fail("%1The P/N has been changed to '%2'.", fault, cleaned), "pn_qtb"};
}

QString not_approved_message(const Table& c93_tab)
{
    // Evaluated whether or not the message is needed, since check_source builds its list in full.
    // The table may then hold no approved source, and both names come out empty.
    const auto example = first_approved_source(c93_tab);
    return fmt(
        "CAGE/PN not on approved list. Change 'Part Number Offered' or use an approved CAGE like %1 and "
        "P/N '%2'.",
        example ? trim(example->text("cage_c93")) : QString(),
        example ? trim(example->text("pn_c93")) : QString());
}

Verdict check_source(QuoteDraft& quote, Checking checking)
{
    // is_approved_mpn compares exactly, so both codes are put in upper case first.
    const QString part_number = upper(quote.text("pn_qtb"));
    const QString cage = upper(quote.text("mcage_qtb"));
    const QString procod = quote.text("procod_bcy");
    const bool is_required = quote.approved_mpn_required_flag;
    const bool is_asked = quote.asks_product_offered();
    const bool is_approved = is_approved_mpn(quote.work.c93_tab, cage, part_number);

    bool needs_other_source = is_asked && procod == exact_product && !is_approved;
    // Where no approved source is listed at all, the user may take the risk instead. The
    // look-ahead does not ask, so there needs_other_source stays true and the walk ends at this
    // page.
    if (needs_other_source && !quote.dla_aprved_pn_available_flag && checking == Checking::shown) {
        if (!agrees_to_quote_without_list(quote))
            return fail("Request cancelled.");
        needs_other_source = false;
    }
    // A source that is about to be refused skips this check, which could otherwise rewrite a part
    // number that has to be replaced anyway.
    if (!needs_other_source) {
        if (Verdict characters = check_part_number_characters(quote, checking); !characters)
            return characters;
    }

    const bool is_one_clin = !quote.flag("allqty_qtb");
    // Missing values come before the rules that build on them. An approved pair with no product
    // choice is told to pick Exact Product, because that rule stands before the one for an empty
    // choice.
    return first_failure({
        {is_required && part_number.isEmpty(), "Please enter the Part/Number.", "pn_qtb"},
        {is_required && cage.isEmpty(),
            fmt("Part No. '%1' has no mfg CAGE. Please enter the CAGE.", part_number), "mcage_qtb"},
        {is_required && !is_cage_code(cage), fmt("The manufacturer's CAGE '%1' must be 5 characters.", cage),
            "mcage_qtb"},
        {is_one_clin && quote.dla_sol_type_letter == "T",
            "DLA Quotes for 'T' bids do not support individual CLINs."},
        {is_one_clin && quote.text("clin_qtb").isEmpty(),
            "When quoting an individual CLIN the CLIN must be entered (e.g. 000100).", "clin_qtb"},
        {needs_other_source, not_approved_message(quote.work.c93_tab), "procod_bcy"},
        {is_asked && is_approved && procod != exact_product,
            "You have selected an approved Mfg CAGE and P/N. Please change 'Part Number Offered' to Exact Product.",
            "procod_bcy"},
        {is_asked && procod.isEmpty(), "Please select the applicable 'Part Number Offered'.", "procod_bcy"},
        {is_asked && quote.idsind_form == "B" && procod != exact_product && procod != alternate_product,
            "Source Controlled Purchase requires 'Part Number Offered' of 'Exact Product' or 'Alternate Product'",
            "procod_bcy"},
    });
}

Verdict check_details(QuoteDraft& quote, Checking checking)
{
    // Runs first because it may ask for consent or rewrite the part number. A failure there leaves
    // the other details unexamined.
    if (Verdict source = check_source(quote, checking); !source)
        return source;

    // Unreadable text counts as 0 and so fails the lower bound. 10 and 999 are both accepted.
    const int validity = typed_days(quote.text("valday_qtb")).value_or(0);
    const QString shipping_point = quote.text("shpcty_qtb");
    const QString cage = upper(quote.text("mcage_qtb"));
    const auto role = static_cast<QuotingAs>(quote.answers.value("idpo_qtb").integer());
    const bool is_dealer = role == QuotingAs::dealer || role == QuotingAs::qsld;
    return first_failure({
        {quote.text("trmdes_qtb").isEmpty(), "Payment terms are required.", "trmdes_qtb"},
        {validity < 10 || validity > 999, "Vaidity must be between 10 and 999 days.", "valday_qtb"},
        {quote.bid_type() == BidType::alternate && quote.text("p0301_qtb").isEmpty(),
            "Alternate bid selected on prior page, but the reason code is blank.", "p0301_qtb"},
        {quote.text("fobcod_qtb") == "O" && shipping_point.isEmpty(),
            "Shipping location required for FOB origin.", "shpcty_qtb"},
        {!city_state_string_to_state(shipping_point),
            "Please use a two character state code in the shipping location.", "shpcty_qtb"},
        {is_dealer && cage == trim(quote.work.qb2_tab.text("scage_qtb")),
            fmt("Please change either the manufacturer's CAGE (%1) or the Quoting As 'Dealer' option.", cage),
            "mcage_qtb"},
    });
}

Verdict check_miscellaneous(QuoteDraft& quote)
{
    // Stored before the rules run, so the answer stays tidied even when the page then fails.
    const QString minimum = string_to_digits(quote.text("minqty_bcy"));
    quote.answers.set("minqty_bcy", minimum);

    const BidType type = quote.bid_type();
    const bool is_foreign = quote.flag("forign_qtb");
    const bool is_from_usa = quote.text("cuntor_qtb") == domestic_country;
    // An unreadable first quantity counts as 0. The comparison below refuses equality: for a
    // quantity of 100, a minimum of 100 fails and 101 passes.
    const int quantity = quote.prices.front().quantity_number();
    const Verdict checked = first_failure({
        {quote.overrides_packaging && type != BidType::with_exception && type != BidType::alternate,
            "Packaging override requires Bid With Exception or Alternate Bid.", "packaging"},
        {is_foreign && is_from_usa, "Foreign item may not have USA country of origin.", "cuntor_qtb"},
        // The country can be chosen only for a foreign item.
        {!is_foreign && !is_from_usa, "Domestic item must have USA country of origin.", "forign_qtb"},
        {duty_questions(quote).amount && quote.duty.amount.is_zero(), "Please specify the duty amount paid.",
            "duty amount"},
        {!minimum.isEmpty() && type != BidType::no_quote && quote.quote_via_form == PricingRoute::simple
                && Decimal::leading(minimum) <= quantity,
            fmt("The minimum order quantity %1 must exceed the quoted quantity %2.", minimum, quantity),
            "minqty_bcy"},
    });
    // An empty note would lose the override, because load_details takes it as set only when
    // pkgnte_bcy has text. The default waits until the rules have passed.
    if (checked && quote.overrides_packaging && quote.text("pkgnte_bcy").isEmpty())
        quote.answers.set("pkgnte_bcy", "Does not meet Packaging and RFID Requirements.");
    return checked;
}

Verdict check_facilities(const QuoteDraft& quote)
{
    // An empty CAGE is not excused here, unlike the optional ones in check_declarations.
    return first_failure({
        {!is_cage_code(quote.text("s2cage_qtb")), "Material inspection CAGE code should be 5 characters.",
            "s2cage_qtb"},
        {!is_cage_code(quote.text("s3cage_qtb")), "Packaging inspection CAGE code should be 5 characters.",
            "s3cage_qtb"},
    });
}

Verdict check_organization(const QuoteDraft& quote)
{
    // Applies only where the board named a standard. load_bid_board_terms writes "Not Applicable"
    // for codes other than "6" and "7", which lifts the rule.
    const bool needs_quality_system = quote.bid_type() == BidType::without_exception
        && !quote.hlqs_required.isEmpty() && quote.hlqs_required != "Not Applicable";
    return first_failure({
        {needs_quality_system
                && hlqs_to_dibbs2_hlqcod(quote.text("hlqs_qtb"), quote.text("hlqsin_qb2")) == "1",
            fmt("Higher-Level quality standard/system '%1' OR 'Other Equivalent' is required for bid without "
                "exception.",
                quote.hlqs_required),
            "hlqs_qtb"},
        {digit_count(quote.text("staxid_qtb")) < 9, "IQS requires a Taxpayer Id Number (9 digits).",
            "staxid_qtb"},
    });
}

Verdict check_declarations(const QuoteDraft& quote)
{
    const QString maker = quote.text("qmcage_qtb");
    const QString source = quote.text("qscage_qtb");
    // Both CAGEs may be left empty unless idsind_form is "Q"; then one of the two is enough.
    return first_failure({
        {!maker.isEmpty() && !is_cage_code(maker), "Optional QPL Manufacturer's CAGE should be 5 characters.",
            "qmcage_qtb"},
        {!source.isEmpty() && !is_cage_code(source), "Optional QPL Source CAGE should be 5 characters.",
            "qscage_qtb"},
        {quote.idsind_form == "Q" && maker.isEmpty() && source.isEmpty(),
            "QPL Source or Manufacturer's CAGE is required for this item.", "qmcage_qtb"},
    });
}

Verdict check_fill_in(const Table& cbb_tab)
{
    // Looks at the table's current record, so arrive_at must already have gone to the clause that
    // is shown.
    return first_failure({{is_blank(cbb_tab.text("fildin_cbb")),
        fill_in_block_name(cbb_tab) + " is required.", "fildin_cbb"}});
}

} // namespace

Verdict edit_page(QuoteDraft& quote, QuotePage page, Checking checking)
{
    // The three price pages share one check, which goes by the state of the quote and not by the
    // page that was passed.
    switch (page) {
    case QuotePage::price:
    case QuotePage::idpo:
    case QuotePage::special_pricing: return check_prices(quote);
    case QuotePage::details: return check_details(quote, checking);
    case QuotePage::miscellaneous: return check_miscellaneous(quote);
    case QuotePage::company: return check_company(quote.answers, quote.is_first_use());
    case QuotePage::facilities: return check_facilities(quote);
    case QuotePage::organization: return check_organization(quote);
    case QuotePage::declarations: return check_declarations(quote);
    case QuotePage::clauses: return check_fill_in(quote.work.cbb_tab);
    case QuotePage::notes:
    case QuotePage::save: break;
    }
    return succeed("");
}

} // namespace tw
