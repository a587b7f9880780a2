/*
 * Builds the control groups that the wizards' pages share, and words two hints for the status
 * line. Each control is bound by column name to the answers that the caller passes in, and nothing
 * is kept here between calls. The calling page places what it gets back, and may first add its own
 * handling, as for the packaging options.
 */
#include "wizards/screens/common_controls.h"

namespace tw {

Options fob_options(Values& answers)
{
    // Captions and codes pair up by position, so both lists must keep the same order: picking
    // "Origin", the second caption, stores "O".
    return options("FOB", {"Destination", "Origin"}, field(answers, "fobcod_qtb").as_option({"D", "O"}))
        .across();
}

Item inspection_group(Values& answers)
{
    // Origin comes before Destination here, the reverse of the FOB options, and the codes follow
    // that order.
    const auto place = [&](const QString& caption, const QString& column) {
        return options(caption, {"as required", "Origin", "Destination"},
            field(answers, column).as_option({"A", "O", "D"}))
            .across();
    };
    return Group{
        "Place of Inspection", Form{place("Supplies", "insmat_qtb"), place("Packaging", "inspkg_qtb")}};
}

Item variance_group(Values& answers)
{
    const auto box = [&](const QString& caption, const QString& column) {
        return text_box(caption, field(answers, column)).right_aligned().chars(6);
    };
    return Group{"Delivery quantity",
        Line{label("Variance (percent)"), box("Plus", "qtyvpp_qtb"), box("Minus", "qtyvmp_qtb")}};
}

Options packaging_options(bool& overrides_packaging)
{
    // The first option stands for false, so a quote that does not override its packaging shows "In
    // accordance with bid-set".
    return options("Packaging", {"In accordance with bid-set", "As specified below"},
        variable(overrides_packaging).as_option({false, true}).named("packaging"))
        .unlabelled();
}

Item company_groups(Values& answers)
{
    const auto box = [&](const QString& caption, const QString& column) {
        return text_box(caption, field(answers, column));
    };
    return Line{
        Group{"",
            Form{
                box("CAGE Code", "scage_qtb").chars(8),
                box("Company Name", "sname_qtb").wide(),
                box("Address line 1", "saddr1_qtb").wide(),
                box("Address line 2", "saddr2_qtb").wide(),
                box("City and State", "scitys_qtb").wide(),
                box("Zip Code", "szip_qtb").chars(12),
            }},
        Group{"",
            Form{
                box("Phone no", "sphone_qtb").chars(14),
                box("Fax no", "sfax_qtb").chars(14),
                box("eMail", "semail_qtb").wide(),
                box("Attn", "sattn_qtb").wide(),
                box("Title", "stitle_qtb").wide(),
            }},
    };
}

Item facility_groups(Values& answers)
{
    const auto facility = [&](int number, const QString& title) {
        const auto box = [&](const QString& caption, const QString& column) {
            // The number completes the column name, so facility 2 turns "s%1cage_qtb" into
            // "s2cage_qtb". The title in front of the caption tells apart the boxes that all three
            // groups repeat, as in "Supplies Inspection Address".
            return text_box(caption, field(answers, fmt(column, number))).known_as(title + ' ' + caption);
        };
        return Group{title,
            Line{box("CAGE Code", "s%1cage_qtb").chars(8), box("Address", "s%1name_qtb").wide(),
                box("City and State", "s%1city_qtb").wide()}};
    };
    return Stack{facility(1, "Place of Manufacture"), facility(2, "Supplies Inspection"),
        facility(3, "Packaging Inspection")};
}

Completion company_page_hint(bool is_first_quote)
{
    // A failure is no error here: the completion only carries its text to the status line.
    if (is_first_quote) {
        return fail(
            "General information entered now will not have to be re-entered for future quotes unless it changes.");
    }
    return succeed(
        "Check the 'Save as default' box on the final page to keep changes to this page as the default.");
}

Completion save_page_hint(bool quote_changed, const QString& save_caption)
{
    if (!quote_changed)
        return fail("No new information has been entered for this quote.");
    return succeed("Click the '%1' button to save this quote in the database.", save_caption);
}

} // namespace tw
