/*
 * Works out which page follows which, and how far the user can jump. next_page first steps through
 * the records of a repeated page, then asks neighbour for the page beside it, which comes from one
 * of two fixed orders with the fitting price page put in. look_ahead walks the same path and runs
 * edit_page until a page fails. The choice of price page rests on quote_via_form, which arrive_at
 * sets, so arrive_at has to run when a price page is shown.
 */
#include "wizards/page_order.h"

#include "wizards/page_rules.h"

namespace tw {
namespace {

using enum QuotePage;

// `price` stands for whichever page takes the prices. A first quote asks about the company early, because
// the later pages start from those answers.
constexpr std::array usual_order{
    price, details, clauses, notes, miscellaneous, declarations, company, organization, facilities, save};
constexpr std::array first_use_order{
    price, company, organization, facilities, details, clauses, notes, miscellaneous, declarations, save};

QuotePage price_page(const QuoteDraft& quote)
{
    return quote.idpo_flag() ? idpo : quote.quote_via_form == PricingRoute::bd6 ? special_pricing : price;
}

QuotePage neighbour(const QuoteDraft& quote, QuotePage page, int step)
{
    const bool is_in_use = quote.qtb_status == in_use_status;
    if (page == special_pricing && !is_in_use)
        return step > 0 ? save : price_page(quote);
    if (step < 0 && is_in_use && (page == price || page == special_pricing))
        return price;

    const auto& order = is_in_use ? usual_order : first_use_order;
    // The three price pages share the slot of `price`. The index is clamped, so Back from the
    // first slot and Next from the last stay where they are.
    const auto at = std::ranges::find(order, page == idpo || page == special_pricing ? price : page);
    const QuotePage found = order[std::clamp<std::ptrdiff_t>(at - order.begin() + step, 0, order.size() - 1)];
    // An empty clause table is stepped over in the same direction. The recursion ends because
    // clauses stands at neither end of either order.
    if (found == clauses && quote.work.cbb_tab.is_empty())
        return neighbour(quote, clauses, step);
    return found == price ? price_page(quote) : found;
}

bool may_fast_forward(const QuoteDraft& quote, QuotePage shown)
{
    if (quote.is_first_use() || !quote.quote_changed || (quote.item_qtb_flag && shown == idpo))
        return false;
    const bool must_be_seen =
        shown == price || shown == idpo || shown == organization || shown == declarations;
    return !(quote.qtb_status == virgin_status && must_be_seen);
}

} // namespace

WizardPlace first_place(const QuoteDraft& quote)
{
    return {quote.idpo_flag() ? idpo : price};
}

WizardPlace next_page(const QuoteDraft& quote, WizardPlace place, int increment_by)
{
    const auto step_within = [&](int& number, int last) {
        // A step past either end leaves the number alone and gives false. At clause 3 of 3, +1
        // would be 4, so the number stays 3 and next_page moves on to another page.
        const int next = number + increment_by;
        const bool exists = next >= 1 && next <= last;
        number = exists ? next : number;
        return exists;
    };
    const int clause_count = quote.work.cbb_tab.record_count();
    if (place.page == clauses && step_within(place.clause_no, clause_count))
        return place;
    if (place.page == idpo && step_within(place.prd_no, quote.idpo.prd_no_last()))
        return place;

    place.page = neighbour(quote, place.page, increment_by);
    if (place.page == clauses)
        place.clause_no = increment_by > 0 ? 1 : clause_count;
    return place;
}

void arrive_at(QuoteDraft& quote, const WizardPlace& place)
{
    if (place.page == price) {
        quote.quote_via_form = PricingRoute::simple;
    } else if (place.page == special_pricing) {
        quote.quote_via_form = PricingRoute::bd6;
        // While this is set, saved_prices sends no price columns, and prices typed after a return
        // to the simple page would not be saved.
        quote.keeps_special_pricing = false;
        quote.special.begin();
    } else if (place.page == clauses) {
        quote.work.cbb_tab.go_to(place.clause_no);
    } else if (place.page == idpo) {
        quote.idpo.load(place.prd_no);
    }
}

WizardButtons look_ahead(QuoteDraft& quote, const WizardPlace& shown)
{
    WizardButtons buttons{
        .can_go_back = quote.idpo_flag() ? shown.page != idpo || shown.prd_no > 1 : shown.page != price,
        .can_go_on = shown.page != save,
        .fast_forward_type = shown.page == save ? FastForward::done : FastForward::none,
        .ffwd_page_no = static_cast<int>(save),
    };

    int pages_passed = 0;
    WizardPlace place = shown;
    while (place.page != save) {
        place = next_page(quote, place, +1);
        // Clause records are neither checked nor counted: check_fill_in reads the table's current
        // record, which this walk does not move.
        if (place.page == clauses)
            continue;
        if (!edit_page(quote, place.page, Checking::ahead))
            break;
        ++pages_passed;
    }

    // The save page has no rules and counts as passed, so from the page before it one step is
    // enough for Finish.
    if (pages_passed > 0 && may_fast_forward(quote, shown.page)) {
        buttons.fast_forward_type = place.page == save ? FastForward::finish : FastForward::ffwd;
        buttons.ffwd_page_no = static_cast<int>(place.page);
    }
    return buttons;
}

} // namespace tw
