/*
 * Keeps the quote type, the product offered and the lists of sources in step. Either choose
 * function stores the user's pick, adjusts the other answer where the two would clash, refills the
 * lists from the source table where needed, and returns a notice of the adjustment. The approval
 * test behind the lists also serves the checks of the details page.
 */
#include "wizards/product_offered.h"

#include "quotes/code_tables.h"

namespace tw {
namespace {

/// The reason that an alternate bid starts with.
const QString usual_reason = "PS";

bool is_approved(const Fields& source)
{
    return trim(source.text("aprved_c93")) == "A";
}

void add_once(QStringList& list, const QString& value)
{
    // Case is ignored, so "ab1" is dropped after "AB1" and the spelling met first stays.
    if (!value.isEmpty() && !list.contains(value, Qt::CaseInsensitive))
        list << value;
}

} // namespace

QString choose_quote_type(QuoteDraft& quote, BidType type)
{
    // Read before the new type overwrites it, to tell below whether the lists have to be refilled.
    const bool took_any_source = takes_any_source(quote.bid_type());
    quote.answers.set("bidtyp_qtb", static_cast<int>(type));

    QString notice;
    if (!quote.idsind_form.isEmpty()) {
        quote.answers.set("qty_ui_qtb", quote.text("sol_ui_qb2"));
        // An alternate bid gets a reason to start from. Under the other types an alternate product
        // cannot stand, so that choice falls back to the exact product.
        if (type == BidType::alternate) {
            quote.answers.set("p0301_qtb", usual_reason);
        } else if (quote.text("procod_bcy") == alternate_product) {
            quote.answers.set("procod_bcy", exact_product);
            notice = fmt("The 'Part Number Offered' on the next page has been changed to '%1'.",
                procod_to_desc(exact_product));
        }
    }
    if (takes_any_source(type) != took_any_source)
        load_cage_pn_combos(quote);
    return notice;
}

QString choose_product_offered(QuoteDraft& quote, const QString& procod)
{
    quote.answers.set("procod_bcy", procod);
    QString notice;
    if (procod == alternate_product && quote.bid_type() != BidType::alternate) {
        quote.answers.set(
            {{"bidtyp_qtb", static_cast<int>(BidType::alternate)}, {"p0301_qtb", usual_reason}});
        notice = "The 'Quote Type' on the prior page has been changed to 'Alternate Bid'.";
    }
    load_cage_pn_combos(quote);
    return notice;
}

bool takes_any_source(BidType type)
{
    return type == BidType::alternate || type == BidType::no_quote;
}

void load_cage_pn_combos(QuoteDraft& quote)
{
    // Unapproved sources are left out only if an approved one exists; otherwise the user would
    // face empty lists.
    const bool only_approved = quote.asks_product_offered() && quote.text("procod_bcy") == exact_product
        && quote.dla_aprved_pn_available_flag;
    quote.listed_cages.clear();
    quote.listed_part_numbers.clear();
    for (const Row source : quote.work.c93_tab.rows()) {
        if (only_approved && !is_approved(source))
            continue;
        add_once(quote.listed_cages, trim(source.text("cage_c93")));
        add_once(quote.listed_part_numbers, trim(source.text("pn_c93")));
    }
    quote.listed_cages.sort();
    quote.listed_part_numbers.sort();
}

bool is_approved_mpn(const Table& c93_tab, const QString& cage, const QString& part_number)
{
    // The table's values are trimmed here but the arguments are not, so they have to arrive
    // trimmed and in the table's letter case.
    const auto is_it = [&](const Fields& source) {
        return is_approved(source) && trim(source.text("cage_c93")) == cage
            && trim(source.text("pn_c93")) == part_number;
    };
    return c93_tab.find(is_it).has_value();
}

std::optional<Row> first_approved_source(const Table& c93_tab)
{
    return c93_tab.find(is_approved);
}

} // namespace tw
