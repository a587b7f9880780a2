/*
 * Maintains the table of payment terms and works out the discount that they give. New and edited
 * terms alike pass through row_of, which is where fields are matched to columns. The standard list
 * is added only to an empty table, and as a whole.
 */
#include "contracts/payment_terms.h"

#include "contracts/contract_database.h"
#include "contracts/contract_rows.h"
#include "contracts/contract_views.h"

namespace tw {
namespace {

std::vector<Terms> standard_terms()
{
    return {
        {"Net 30 days", 0, 0, 30},
        {"1/4% 10 Net 30 days", 0.25_dec, 10, 30},
        {"1/2% 10 Net 30 days", 0.5_dec, 10, 30},
        {"1/2% 20 Net 30 days", 0.5_dec, 20, 30},
        {"1% 10 Net 20 days", 1, 10, 20},
        {"1% 10 Net 30 days", 1, 10, 30},
        {"1% 20 Net 30 days", 1, 20, 30},
        {"2% 10 Net 30 days", 2, 10, 30},
    };
}

Values row_of(const Terms& terms)
{
    return {{"trmdes_k06", terms.description}, {"dis_pc_k06", terms.discount_percent},
        {"disday_k06", terms.discount_days}, {"netday_k06", terms.net_days}};
}

} // namespace

Result<int> add_k06(const Terms& terms)
{
    return add_row(idnk06_to_k06_view(0, true), ContractTable::k06, row_of(terms), plain_store("k06"));
}

Completion add_std_terms()
{
    // A single existing row is enough to skip the list. That returns the same completion as a
    // finished fill, so the call can be repeated.
    if (!trmdes_to_k06_view(any_text).is_empty())
        return started("add_std_terms");
    // Half of the list would never be completed.
    return all_or_nothing(Commit::add, "k06", [] {
        for (const Terms& terms : standard_terms()) {
            if (const Result<int> added = add_k06(terms); !added)
                return added.completion();
        }
        return started("add_std_terms");
    });
}

Table all_terms()
{
    // This has to come before the view is opened, or the view would miss terms added by the call.
    util_db1("terms");
    return trmdes_to_k06_view(any_text);
}

Completion save_terms(Table view, const Terms& terms)
{
    if (terms.description.size() <= 4)
        return fail("Please provide a proper description");
    // Both must be zero or neither: 2 percent with 0 days is refused, and so is 0 percent with 10
    // days.
    if (terms.discount_percent.is_zero() != (terms.discount_days == 0))
        return fail("A discount requires both a percentage & the number of days it's available.");
    if (terms.net_days < 0)
        return fail("The net due days is required.");
    if (terms.net_days < terms.discount_days)
        return fail("The net due days may not be less than the discount days available.");
    return update_row(view, row_of(terms), plain_store("k06"));
}

Decimal discount_on(const Decimal& total, const Fields& terms)
{
    // For example, 2 percent of 1234.50 is 2469.00 divided by 100, which gives 24.69.
    return (total * terms.number("dis_pc_k06")).divided_by(100, 2);
}

} // namespace tw
