/*
 * Binds the terms, the offered part and the CLIN choice to the quote's answers. The constructor
 * fills the lists once; each showing then brings up to date the reason box, the CLIN box and the
 * current part number and CAGE. Text typed into the part number or CAGE is upper-cased, added to
 * its list and stored when the box is left.
 */
#include "wizards/screens/older/details_page.h"

#include "wizards/screens/common_controls.h"

namespace tw {

OlderDetailsPage::OlderDetailsPage(OlderGuide& guide) : OlderWizardPage("Additional Quote Details", guide)
{
    const auto basis = options("Quote NSN or CLIN", {"Consolidated quantity", "Specific CLIN"},
        answer("allqty_qtb").as_option({true, false}))
                           .unlabelled()
                           .across()
                           .on_change([this] { show_clin(); });
    place(Line{
        Stack{terms(), inspection_group(quote_.answers)},
        Stack{product(), Group{"Quote NSN or CLIN", Stack{basis, clin_.chars(8)}}},
    });

    for (const Row reason : quote_.view_371.rows())
        reason_.add(trim(reason.text("codesc_e08")), trim(reason.text("decode_e08")));
    offer(part_number_, quote_.known_part_numbers);
    offer(cage_, quote_.known_cages);
}

void OlderDetailsPage::entered()
{
    // The bid type is chosen on the price page, so this is settled anew at each showing.
    reason_.set_visible(quote_.quote_type() == BidType::alternate);
    show_clin();
    combo_add_distinct(part_number_, quote_.text("pn_qtb"));
    combo_add_distinct(cage_, quote_.text("mcage_qtb"));
}

Item OlderDetailsPage::terms()
{
    return Group{"",
        Form{
            combo("Terms of Payment", answer("trmdes_qtb")).choices(quote_.payment_terms()),
            text_box("Validity (in days)", answer("valday_qtb")).right_aligned().chars(5),
            fob_options(quote_.answers),
            Line{text_box("Shipping Point", answer("shpcty_qtb")).wide(), label("(City & State)")},
        }};
}

Item OlderDetailsPage::product()
{
    return Group{"",
        Form{
            part_number_, cage_.chars(8), revision_.chars(4).on_leave([this] { revision_left(); }), reason_}};
}

void OlderDetailsPage::show_clin()
{
    const bool is_one_clin = !quote_.answers.value("allqty_qtb").flag();
    // An existing CLIN is kept; only an empty one gets this starting value.
    if (is_one_clin && quote_.text("clin_qtb").isEmpty())
        quote_.answers.set("clin_qtb", "000100");
    // Loaded after the answer may have been set, so that the box shows the starting value.
    clin_.load();
    clin_.set_visible(is_one_clin);
}

void OlderDetailsPage::revision_left()
{
    clear_status();
    revision_.set_text(upper(revision_.text()));
    // Stored last, so that the answer gets the upper-case text.
    revision_.store();
}

void OlderDetailsPage::offer(Combo& box, const QStringList& texts)
{
    for (const QString& text : texts)
        combo_add_distinct(box, text);
    box.on_leave([this, &box] {
        clear_status();
        combo_add_distinct(box, upper(trim(box.text())));
        box.store();
    });
}

bool combo_add_distinct(Combo& combo, const QString& text)
{
    const QString entry = text + ' ';
    QStringList entries = combo.texts();
    // The blank on both sides makes the match stop at the end of a word: with "AB 12" listed, "AB"
    // counts as present, while with only "AB12" listed it is added.
    const bool is_new = !text.isEmpty() && std::ranges::none_of(entries, [&](const QString& listed) {
        return (listed + ' ').startsWith(entry);
    });
    if (is_new) {
        entries << entry;
        entries.sort();
        combo.choices(entries);
    }
    combo.set_text(entry);
    return is_new;
}

} // namespace tw
