/*
 * Holds up to four quantity ranges of one production line for editing. A load copies them from the
 * table's rows, check judges the copies, and store writes prices and days back. Both directions
 * pair ranges with rows purely by position, through the same ordered selection, so a store must
 * follow a load of the same number.
 */
#include "wizards/idpo_prices.h"

#include "wizards/entry_rules.h"

namespace tw {

IdpoPrices::IdpoPrices(Table cf6_tab) : cf6_tab_(std::move(cf6_tab))
{
    // STR pads to ten characters on the left, so that the text order is the numeric one: 9 sorts
    // before 10.
    cf6_tab_.add_tag({"prdqty_cf6", "STR(prd_no_cf6,10)+STR(qtylow_cf6,10)"});
    cf6_tab_.set_order("prdqty_cf6");
    if (const auto last = cf6_tab_.rows().last())
        prd_no_last_ = last->integer("prd_no_cf6");
}

void IdpoPrices::load(int prd_no)
{
    ranges = {};
    for (auto range = ranges.begin(); const Row& row : rows_of(prd_no)) {
        line_number = row.text("lineno_cf6");
        description = row.text("prdesc_cf6");
        *range++ = {fmt("%1 - %2", row.number("qtylow_cf6"), row.number("qty_hi_cf6")),
            row.integer("qtylow_cf6"), row.number("up_cf6"), row.integer("daro_cf6")};
    }
}

void IdpoPrices::store(int prd_no)
{
    for (auto range = ranges.begin(); Row & row : rows_of(prd_no)) {
        row.update({{"up_cf6", range->price}, {"daro_cf6", range->days}});
        ++range;
    }
}

QString unit_price_name(size_t at)
{
    return fmt("up_cf6 %1", at + 1);
}

Verdict IdpoPrices::check() const
{
    static const char* const ordinals[] = {"1st", "2nd", "3rd", "4th"};
    for (size_t at = 0; at < ranges.size(); ++at) {
        if (ranges[at].price <= least_unit_price)
            return {fail("Enter the %1 unit price.", ordinals[at]), unit_price_name(at)};
        // Prices may stay level but not rise: 5.00 then 5.00 passes, 5.00 then 5.10 is refused.
        if (at > 0 && ranges[at].price > ranges[at - 1].price)
            return {fail("The %1 unit price exceeds the %2.", ordinals[at], ordinals[at - 1]),
                unit_price_name(at)};
    }
    return succeed("");
}

Values IdpoPrices::values() const
{
    // Loading into a copy leaves the line being edited alone. Edits not yet stored do not reach
    // the result.
    IdpoPrices first_line = *this;
    first_line.load(1);
    Values values{{"dly_ar_qtb", false}};
    for (int number = 1; number <= 3; ++number) {
        const Range& range = first_line.ranges[number - 1];
        values.set({{fmt("qty%1_qtb", number), range.low}, {fmt("up%1_qtb", number), range.price},
            {fmt("aro%1_qtb", number), range.days}});
    }
    return values;
}

std::vector<Row> IdpoPrices::rows_of(int prd_no) const
{
    std::vector<Row> rows;
    for (const Row row : cf6_tab_.rows()) {
        // The limit protects load and store, which advance through the four ranges without a
        // bounds check.
        if (row.integer("prd_no_cf6") == prd_no && rows.size() < ranges.size())
            rows.push_back(row);
    }
    return rows;
}

} // namespace tw
