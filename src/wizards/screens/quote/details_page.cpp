/*
 * Asks for the terms of the quote and for the product offered, its maker and its source. The
 * constructor fills the lists that stay the same, while entered() shows or hides the boxes that
 * depend on the bid type and the CLIN question. Part numbers and CAGE codes come from lists kept
 * in the quote; a typed one is added there when the bid type takes any source. Whatever changes
 * those lists or the answers behind them ends in list_sources(), which refills both boxes and
 * loads the page.
 */
#include "wizards/screens/quote/details_page.h"

#include "quotes/code_tables.h"
#include "wizards/entry_rules.h"
#include "wizards/product_offered.h"
#include "wizards/screens/common_controls.h"

namespace tw {
namespace {

const QStringList payment_terms{"Net 30 days", "Net 10 days", "1/4 % 20 Days", "1/2% 10 Net 30 days",
    "1/2% 20 Net 30 days", "1/2% 10 days", "1/2% 20 days", "2% 10 Net 30 days"};

/// Lists a typed source in its place among the others, and chooses it.
void offer_typed(const QString& text, Combo& box, QStringList& list)
{
    // Empty text and text already listed are passed over, which keeps the list free of blanks and
    // duplicates.
    if (text.isEmpty() || list.contains(text))
        return;
    list << text;
    list.sort();
    // The choices are renewed before the text is set, so that the text is among them. The list is
    // the quote's own, so list_sources() offers the typed source again later.
    box.choices(list).set_text(text);
    box.store();
}

} // namespace

QuoteDetailsPage::QuoteDetailsPage(QuoteGuide& guide) : QuoteWizardPage("Additional Quote Details", guide)
{
    place(Line{
        Stack{terms(), inspection_group(quote_.answers)},
        product(),
    });

    // Pairs each description with its code. The code comes from decode_e08, the same column in
    // which reason() looks up the answer.
    for (const Row row : quote_.work.view_371.rows())
        reason_.add(trim(row.text("codesc_e08")), trim(row.text("decode_e08")));
    product_offered_.choices(product_offered_descriptions()).set_visible(quote_.agency_adj == "DIBBS2");
    part_number_.on_leave([this] { part_number_left(); });
    cage_.on_change([this] { cage_changed(); });
}

void QuoteDetailsPage::entered()
{
    // The bid type is asked at each entry, since these boxes matter for an alternate bid only.
    const bool is_alternate = quote_.bid_type() == BidType::alternate;
    reason_.set_visible(is_alternate);
    prior_bid_.set_visible(is_alternate);
    product_offered_.set_enabled(quote_.asks_product_offered());

    const bool is_one_clin = !quote_.flag("allqty_qtb");
    clin_.set_visible(is_one_clin);
    // Fills in the CLIN only where it is shown and still empty, so an earlier answer is kept. This
    // has to come before list_sources(), whose load() brings the value into the box.
    if (is_one_clin && quote_.text("clin_qtb").isEmpty())
        quote_.answers.set("clin_qtb", "000100");
    list_sources();
}

Item QuoteDetailsPage::terms()
{
    return Group{"",
        Form{
            combo("Terms of Payment", answer("trmdes_qtb")).choices(payment_terms),
            text_box("Validity (in days)", answer("valday_qtb")).right_aligned().chars(5),
            fob_options(quote_.answers),
            Line{text_box("Shipping Point", answer("shpcty_qtb")).wide(), label("(City & State)")},
            text_box("Your Quote Reference", answer("qrefno_qtb")).chars(22),
            clin_,
        }};
}

Item QuoteDetailsPage::product()
{
    const auto characteristic = [this] {
        return quote_.agency_adj == "DIBBS2" ? idsind_to_code_meaning(quote_.idsind_form)
                                             : "Not a DLA Solicitation";
    };
    return Group{"",
        Form{
            part_number_,
            cage_.chars(8),
            options("Quoting As", {"Manufacturer", "Dealer", "QSLM", "QSLD"}, answer("idpo_qtb")).across(),
            shown_box("Controlling Characteristic", characteristic).wide(),
            product_offered_,
            reason_,
            prior_bid_,
        }};
}

/// For a code that is no reason, the first description is shown without being chosen.
Binding QuoteDetailsPage::reason()
{
    const auto shown = [this] {
        const QString code = quote_.text("p0301_qtb");
        const bool is_known =
            quote_.work.view_371.find([&](const Fields& row) { return trim(row.text("decode_e08")) == code; })
                .has_value();
        // With no reasons in the table, value(0) gives an empty string, where an index of 0 would
        // be out of range.
        return is_known ? code : reason_.texts().value(0);
    };
    return Binding{shown, answer("p0301_qtb").set}.named("p0301_qtb");
}

Binding QuoteDetailsPage::product_offered()
{
    // The choice may change the listed sources, so they are listed again before edited() runs. The
    // notice comes last, so that no status shown by the earlier steps can take its place.
    const auto choose = [this](const Value& description) {
        const QString notice = choose_product_offered(quote_, desc_to_procod(trim(description.text())));
        list_sources();
        edited();
        show_notice(notice);
    };
    return Binding{[this] { return procod_to_desc(quote_.text("procod_bcy")); }, choose}.named("procod_bcy");
}

void QuoteDetailsPage::list_sources()
{
    // The choices go in before load(), so that the loaded answers can be found among them.
    part_number_.choices(quote_.listed_part_numbers);
    cage_.choices(quote_.listed_cages);
    load();
}

void QuoteDetailsPage::part_number_left()
{
    clear_status();
    // Stores the part number in capitals and shows it so before offering it. Typed "ab-12" becomes
    // "AB-12" and matches an "AB-12" already in the list.
    quote_.answers.set("pn_qtb", upper(part_number_.text()));
    part_number_.load();
    if (takes_any_source(quote_.bid_type()))
        offer_typed(quote_.text("pn_qtb"), part_number_, quote_.listed_part_numbers);
}

void QuoteDetailsPage::cage_changed()
{
    // Text that is_cage_code() refuses stays out of the list, which matters because this runs on
    // each change and not on leaving the box.
    if (is_cage_code(cage_.text()) && takes_any_source(quote_.bid_type()))
        offer_typed(upper(trim(cage_.text())), cage_, quote_.listed_cages);
}

} // namespace tw
