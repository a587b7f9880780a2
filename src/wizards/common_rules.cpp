/*
 * Checks a quote's price rows and company against ordered lists of rules, and reports the first
 * broken one with the column to correct. The conditions are all worked out before first_failure()
 * picks one, so each must cope with input that an earlier rule rejects. The order of the rules
 * decides which message the user sees. check_company() may also fill in other answers, but only
 * once its rules have passed.
 */
#include "wizards/common_rules.h"

#include "wizards/entry_rules.h"

namespace tw {
namespace {

bool lacks_quantity(const PriceRow& row)
{
    // Unreadable text becomes -1 and fails along with negative numbers; an empty text reads as 0
    // and passes.
    return typed_quantity(row.quantity).value_or(-1) < 0;
}

bool lacks_price(const PriceRow& row, bool is_needed)
{
    // Unreadable text fails even in a row that needs no price. An empty price reads as 0 and fails
    // only where one is needed, as does a price equal to least_unit_price.
    return !typed_price(row.price) || (is_needed && row.price_number() <= least_unit_price);
}

} // namespace

Verdict check_price_rows(const PriceRows& rows, const PriceDemands& demands)
{
    const PriceRow &first = rows[0], &second = rows[1], &third = rows[2];
    const bool as_required = is_as_required(first.delivery);
    const bool is_waived = rows.fat_waiver;
    // A quantity of 0 marks a row as unused, which lifts the need for a price and the check of its
    // delivery.
    const bool has_second = second.quantity_number() != 0;
    const bool has_third = third.quantity_number() != 0;
    // With a binding FAT quantity of 2 and no waiver, the third quantity must be 2, so an empty
    // third row is refused. With the waiver that quantity is not compared, but the price and the
    // days must both be 0.
    const bool board_wants_fat = demands.is_fat_binding && demands.fat_quantity > 0;
    const char* third_name = demands.fat_quantity == 0 ? "third" : "FAT";
    // Where no quantity is demanded this is the first row's own, so the rule that compares the two
    // cannot fail.
    const int basic_quantity = demands.basic_quantity.value_or(first.quantity_number());

    // The first delivery must be filled in. Where a later row's delivery is checked, an empty one
    // passes, because typed_days() reads it as 0, but "as/req" does not.
    return first_failure({
        {as_required && demands.is_t_bid,
            fmt("%1 quotes for 'T' bids require delivery as days 'ARO'.", demands.board), "aro1_qtb"},
        {first.quantity_number() <= 0, "Enter quantity being quoted.", "qty1_qtb"},
        {first.quantity_number() != basic_quantity,
            fmt("The basic quantity being quoted must be %1 for a bid without exception.", basic_quantity),
            "qty1_qtb"},
        {lacks_price(first, true), "Enter the unit price.", "up1_qtb"},
        {!as_required && (is_blank(first.delivery) || !typed_days(first.delivery)),
            demands.is_t_bid ? "Enter the delivery in days ARO."
                             : "Enter the delivery in days ARO or 'as/req'.",
            "aro1_qtb"},

        {lacks_quantity(second), "Re-enter the second quantity.", "qty2_qtb"},
        {has_second && second.quantity_number() < first.quantity_number(),
            "The second quantity must be greater than the first.", "qty2_qtb"},
        {lacks_price(second, has_second), "Enter the second unit price.", "up2_qtb"},
        {has_second && !typed_days(second.delivery), "Re-enter the second delivery.", "aro2_qtb"},

        {lacks_quantity(third), fmt("Re-enter the %1 quantity.", third_name), "qty3_qtb"},
        {has_third && third.quantity_number() < second.quantity_number() && !demands.third_may_be_smaller,
            fmt("The %1 quantity must be greater than the second.", third_name), "qty3_qtb"},
        {lacks_price(third, has_third && !is_waived), fmt("Enter the %1 unit price.", third_name), "up3_qtb"},
        {has_third && !is_waived && !typed_days(third.delivery), fmt("Re-enter the %1 delivery.", third_name),
            "aro3_qtb"},
        {board_wants_fat && !is_waived && third.quantity_number() != demands.fat_quantity,
            fmt("The FAT quantity must be %1.", demands.fat_quantity), "qty3_qtb"},
        {board_wants_fat && is_waived && (third.price_number() != 0 || third.days() != 0),
            "The unit price and delivery must be blank when 'FAT waiver' is checked.",
            third.price_number() != 0 ? "up3_qtb" : "aro3_qtb"},
    });
}

Verdict check_company(Values& answers, bool is_first_quote)
{
    const auto text = [&](const char* column) { return trim(answers.value(column).text()); };
    // Only the copies made below get the trimmed, upper-case code: for " 1abc2" the facilities
    // receive "1ABC2", while scage_qtb keeps what was typed.
    const QString cage = upper(text("scage_qtb"));
    const QString address = text("saddr1_qtb");
    const QString city = text("scitys_qtb");
    const Verdict checked = first_failure({
        {!is_cage_code(cage), "Your CAGE code should be 5 characters.", "scage_qtb"},
        {text("sname_qtb").size() < 3, "Your company name should be at least 3 characters.", "sname_qtb"},
        {address.size() < 3, "The first address line is required.", "saddr1_qtb"},
        {city.size() < 5, "Your company city and state is required.", "scitys_qtb"},
    });
    // After the copying these two codes are no longer empty, so checking the page again leaves
    // later changes to the facilities alone.
    if (!checked || !is_first_quote || !text("s1cage_qtb").isEmpty() || !text("s2cage_qtb").isEmpty())
        return checked;

    answers.set("shpcty_qtb", city);
    for (const int facility : {1, 2, 3}) {
        answers.set({{fmt("s%1cage_qtb", facility), cage}, {fmt("s%1name_qtb", facility), address},
            {fmt("s%1city_qtb", facility), city}});
    }
    return checked;
}

} // namespace tw
