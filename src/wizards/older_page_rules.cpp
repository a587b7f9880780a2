/*
 * Orders the older wizard's pages and holds the rules that let the user leave them. The edit of a
 * page picks its check, which reports the first broken rule together with the column to point at.
 * Looking ahead runs those same edits over the shown page and the higher-numbered ones, to decide
 * whether Finish may be offered. The quote is passed as changeable because the company check can
 * write answers that a later page's check then reads.
 */
#include "wizards/older_page_rules.h"

#include "wizards/common_rules.h"
#include "wizards/entry_rules.h"

namespace tw {
namespace {

using enum OlderPage;

// Besides being the usual way through, this is the order in which look_ahead edits the pages.
constexpr std::array by_number{price, details, notes, miscellaneous, company, facilities, save};
// Must stay as long as by_number: the length is part of the array's type, and next_page binds one
// reference to either.
constexpr std::array company_second{price, company, details, notes, miscellaneous, facilities, save};

bool is_readable(const PriceRow& row)
{
    return typed_quantity(row.quantity) && typed_price(row.price);
}

// The two no-quote types pass without prices. The exception is a bid with exception that has an
// unreadable row: it goes on to the row check like a priced quote.
Verdict check_prices(const OlderQuote& quote)
{
    // Type 3 needs no prices, but may carry the twelve-page wizard's, and a mistyped one must not become 0.
    const bool is_mistyped =
        quote.quote_type() == BidType::with_exception && !std::ranges::all_of(quote.prices, is_readable);
    if (quote.is_no_quote() && !is_mistyped)
        return succeed("");
    return check_price_rows(quote.prices,
        {.board = "Bulletin Board",
            .is_t_bid = quote.bid_type == "T",
            .fat_quantity = quote.x01_tab_form.integer("fatqty_x01"),
            .is_fat_binding = true});
}

// The rules stand in order of precedence, and the first that holds gives the message. All
// conditions and texts are worked out before any is chosen, so none may rely on an earlier rule
// having passed.
Verdict check_details(const OlderQuote& quote)
{
    const bool is_t_bid = quote.bid_type == "T";
    const bool is_one_clin = !quote.answers.value("allqty_qtb").flag();
    const QString fob = quote.text("fobcod_qtb");
    const QString supplies = quote.text("insmat_qtb");
    const QString packaging = quote.text("inspkg_qtb");
    const bool leaves_place_open = is_t_bid && (supplies == "A" || packaging == "A");
    // Blank without the bid board's row.
    const QString board_fob = quote.x01_tab_form.text("fobcod_x01");
    const QString board_place = quote.x01_tab_form.text("inspcd_x01");
    // Text that is no number of days becomes 0, which the rule for 10 to 365 days then refuses.
    const int validity = typed_days(quote.text("valday_qtb")).value_or(0);

    // The place of inspection named is the first of the two that is wrong.
    const auto place_at_fault = [&](const QString& wanted) {
        // With "D" wanted, supplies "D" and packaging "O", this names inspkg_qtb. When both are
        // wrong it names insmat_qtb.
        return supplies != wanted ? "insmat_qtb" : "inspkg_qtb";
    };
    return first_failure({
        {is_one_clin && is_t_bid, "Bulletin Board quotes for 'T' bids do not support individual CLINs.",
            "allqty_qtb"},
        {!board_fob.isEmpty() && fob != board_fob, fmt("RFQ required FOB '%1'.", board_fob), "fobcod_qtb"},
        {!board_place.isEmpty() && (supplies != board_place || packaging != board_place),
            fmt("RFQ required PIC (place of inspection code) '%1' for packaging & materials.", board_place),
            place_at_fault(board_place)},
        {leaves_place_open && quote.agency_format != "DSCR",
            "DISC BBS quotes for 'T' bids require inspection locations as 'Origin' or 'Destination'.",
            supplies == "A" ? "insmat_qtb" : "inspkg_qtb"},
        {leaves_place_open && supplies != packaging,
            "Specify both or neither inspection locations as 'As Required'.", "insmat_qtb"},
        {is_one_clin && quote.text("clin_qtb").isEmpty(),
            "When quoting an individual CLIN the CLIN must be entered (e.g. 000100).", "clin_qtb"},
        {quote.text("trmdes_qtb").isEmpty(), "Payment terms are required.", "trmdes_qtb"},
        {validity < 10 || validity > 365, "Vaidity must be between 10 and 365 days.", "valday_qtb"},
        {quote.quote_type() == BidType::alternate && quote.text("p0301_qtb").isEmpty(),
            "Alternate bid selected on prior page, but the reason code is blank.", "p0301_qtb"},
        {fob == "O" && quote.text("shpcty_qtb").isEmpty(), "Shipping location required for FOB origin.",
            "shpcty_qtb"},
    });
}

Verdict check_packaging(const OlderQuote& quote)
{
    return first_failure({{quote.overrides_packaging && quote.text("pkgnte_qtb").isEmpty(),
        "Override bid packaging is checked but packaging information is blank.", "pkgnte_qtb"}});
}

// Three sources are checked in turn, and the number that goes with each name selects its columns:
// 2 is the material inspection, read from s2cage_qtb, s2name_qtb and s2city_qtb. The first source
// with a fault ends the check.
Verdict check_facilities(const OlderQuote& quote)
{
    for (int number = 1;
         const char* whose : {"Manufacturer's", "Material inspection", "Packaging inspection"}) {
        const auto text = [&](const char* column) { return quote.text(fmt(column, number)); };
        Verdict checked = first_failure({
            {!is_cage_code(text("s%1cage_qtb")), fmt("%1 CAGE code should be 5 characters.", whose),
                fmt("s%1cage_qtb", number)},
            {text("s%1name_qtb").size() < 3, fmt("%1 name should be at least 3 characters.", whose),
                fmt("s%1name_qtb", number)},
            {text("s%1city_qtb").size() < 5, fmt("%1 city and state is required.", whose),
                fmt("s%1city_qtb", number)},
        });
        if (!checked)
            return checked;
        ++number;
    }
    return succeed("");
}

} // namespace

// Moves by position in the order that applies, not by page number. From price, +1 leads to details
// with a default line and to company without one. A step off either end, such as Back from price
// or Next from save, gives price.
OlderPage next_page(const OlderQuote& quote, OlderPage page_now, int increment_by)
{
    const auto& order = quote.has_default_line ? by_number : company_second;
    const auto place = std::ranges::find(order, page_now) - order.begin() + increment_by;
    return place >= 0 && place < std::ssize(order) ? order[place] : price;
}

Verdict edit_page(OlderQuote& quote, OlderPage page)
{
    switch (page) {
    case price: return check_prices(quote);
    case details: return check_details(quote);
    case miscellaneous: return check_packaging(quote);
    case company: return check_company(quote.answers, !quote.has_default_line);
    case facilities: return check_facilities(quote);
    // These two pages have no rules, so they cannot hold back Finish.
    case notes:
    case save: break;
    }
    return succeed("");
}

WizardButtons look_ahead(OlderQuote& quote, OlderPage shown)
{
    bool can_finish = quote.has_default_line && shown != save;
    // The loop does not stop at the first failure, nor when Finish is already ruled out, so the
    // company check still gets to fill in its answers. Company comes before facilities here, so
    // what it fills in counts for that page.
    for (const OlderPage page : by_number) {
        if (page >= shown && !edit_page(quote, page))
            can_finish = false;
    }
    return {.can_go_back = shown != price,
        .can_go_on = shown != save,
        .fast_forward_type = can_finish ? FastForward::finish : FastForward::none,
        .ffwd_page_no = static_cast<int>(save)};
}

} // namespace tw
