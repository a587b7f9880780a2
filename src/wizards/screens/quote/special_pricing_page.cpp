/*
 * Shows contract lines and price breaks in two grids and lets the user price them. Both grids work
 * directly on the tables of the quote's special pricing, and their move handlers carry the cursor
 * from cell to cell and row to row. After each move among the lines, the extensions are worked out
 * again and Next and Finish are allowed only if a production line has a price. Consolidating
 * rebuilds the table of lines, so its grid must then be given the new table.
 */
#include "wizards/screens/quote/special_pricing_page.h"

namespace tw {
namespace {

// The columns that the moves between cells depend on.
constexpr int quantity_column = 6;
// These numbers count from 1 in the order of line_columns(), where the quoted unit is the seventh
// entry. A column added before it there shifts them all.
constexpr int unit_column = 7;
constexpr int price_column = 8;
constexpr int delivery_column = 10;
// These two count in the same way through break_columns().
constexpr int break_low_column = 4;
constexpr int break_price_column = 6;

/// A green header marks a column that the user fills in.
const QColor green(179, 255, 179);
const QColor grey(212, 208, 200);

const QString quantity_mask = "###,###,###";
const QString price_mask = "###,###,###.#####";

std::vector<GridColumn> break_columns()
{
    return {
        {"Range", "ptitle_bd8", 190},
        GridColumn("Low Qty Requested", "qty_lo_bd8", 140).masked(quantity_mask),
        GridColumn("High Qty Requested", "qty_hi_bd8", 140).masked(quantity_mask),
        GridColumn("Quoted Low Quantity", "qtyqlo_bd8", 150)
            .masked(quantity_mask)
            .editable()
            .with_header_colour(green),
        GridColumn("Quoted High Quantity", "qtyqhi_bd8", 150)
            .masked(quantity_mask)
            .editable()
            .with_header_colour(green),
        GridColumn("Unit Price", "pbk_up_bd8", 130).masked(price_mask).editable().with_header_colour(green),
    };
}

} // namespace

QuoteSpecialPricingPage::QuoteSpecialPricingPage(QuoteGuide& guide)
    : QuoteWizardPage("Special Pricing Details", guide), breaks_(grid("Price breaks", break_columns()))
{
    lines_.before_move([this](const GridMove&) { clear_status(); }).after_move([this](const GridMove& move) {
        line_cell_entered(move);
    });
    breaks_
        .before_move([this](const GridMove& move) {
            // Moves within a row are left alone, as the user may still be about to enter the high
            // quantity or the price.
            if (move.changes_row)
                pricing_.drop_unused_break();
        })
        .after_move([this](const GridMove& move) { break_cell_entered(move); });

    auto waiver =
        check_box("FAT Waiver", variable(pricing_.fat_waiver)).on_change([this] { waiver_changed(); });
    waiver.set_visible(quote_.fat_quantity != 0);
    const Binding consolidation{[this] { return pricing_.consolidate_clins_flag(); },
        [this](const Value& is_on) { consolidate(is_on.flag()); }};

    place(Stack{
        Line{label("Solicitation Requirements"), stretch,
            label("------------ Quoted Price and Delivery ------------"), stretch},
        lines_.unlabelled(),
        Line{check_box("Consolidate Production CLINs", consolidation).quiet(), waiver},
        breaks_.unlabelled().rows(6),
    });
}

void QuoteSpecialPricingPage::entered()
{
    // The grids get their tables on the first entry only. Consolidating replaces the table of
    // lines but not that of breaks, so consolidate() shows just the lines again.
    if (!breaks_.table()) {
        lines_.show(pricing_.bd6_tab);
        breaks_.show(pricing_.bd8_tab);
    }
    set_page12_grid1_to_row();
    refresh_special_pricing_page();
    lines_.focus();
}

// Puts the user in the grid whose check failed; the check has already moved that table to the
// offending row. Unlike the base class, it doesn't reload the page.
void QuoteSpecialPricingPage::refused()
{
    (pricing_.break_failed() ? breaks_ : lines_).focus();
}

std::vector<GridColumn> QuoteSpecialPricingPage::line_columns() const
{
    const RowTest may_be_priced = [this](const Fields& line) { return pricing_.may_be_priced(line); };
    const RowTest takes_unit = [this](const Fields& line) {
        return SpecialPricing::is_production(line) && quote_.idsind_form.isEmpty();
    };
    return {
        {"CLIN", "lin_no_bd6", 55},
        {"Type", "ltitle_bd6", 130},
        GridColumn("Quantity", "reqqty_bd6", 75).masked(quantity_mask),
        {"UM", "req_um_bd6", 40},
        GridColumn("DARO", "reqaro_bd6", 55).masked("####"),
        GridColumn("Quantity", "qtdqty_bd6", 75)
            .editable(SpecialPricing::is_production)
            .with_header_colour(green),
        GridColumn("UM", "qtd_um_bd6", 40).editable(takes_unit),
        GridColumn("Unit Price", "qtd_up_bd6", 105)
            .masked(price_mask)
            .editable(may_be_priced)
            .with_header_colour(green),
        GridColumn("Extension", "qtdext_bd6", 105).masked("###,###,###.##"),
        GridColumn("DARO", "qtdaro_bd6", 55).editable(may_be_priced).with_header_colour(green),
        {"Destination", "shptol_bd6", 200},
    };
}

void QuoteSpecialPricingPage::refresh_special_pricing_page()
{
    pricing_.extend_lines();
    allow_going_on(pricing_.has_production_price());
}

/// Which cells take an entry, the columns decide for themselves; only the unit's header must be told.
void QuoteSpecialPricingPage::set_page12_grid1_to_row()
{
    // The test looks at the current row, so this has to be called again whenever the row or the
    // table changes.
    lines_.set_header_colour(
        unit_column, lines_.column(unit_column).is_editable(pricing_.bd6_tab) ? green : grey);
}

void QuoteSpecialPricingPage::line_cell_entered(const GridMove& move)
{
    // This resets Next and Finish from the look-ahead, so the refresh, which may turn them off
    // again, has to follow it.
    guide_.set_quote_changed();
    refresh_special_pricing_page();

    Table& lines = pricing_.bd6_tab;
    const bool is_line_done = move.from_column == delivery_column || !pricing_.may_be_priced(lines);
    // A line is done on leaving its delivery column, or at once if it can't be priced. The cursor
    // then skips to the next line; past the last one it returns to the bottom row and the focus
    // goes on to the breaks. If the user changed the row, nothing is skipped.
    if (is_line_done && !move.changes_row && !lines.skip()) {
        lines.go_bottom();
        breaks_.focus_column(break_low_column);
    }
    set_page12_grid1_to_row();
}

void QuoteSpecialPricingPage::break_cell_entered(const GridMove& move)
{
    clear_status();
    const bool is_break_done = !move.changes_row && move.from_column == break_price_column;
    // Leaving the price moves on to the next range, whose low quantity is then filled in by the
    // branch below. After the last range the cursor just stays on the bottom row.
    if (is_break_done && !pricing_.bd8_tab.skip())
        pricing_.bd8_tab.go_bottom();
    else if (is_break_done || move.changes_row)
        pricing_.continue_break();
}

void QuoteSpecialPricingPage::waiver_changed()
{
    // The production lines sort first, so the top row is where a quoted quantity can be entered.
    if (pricing_.fat_waiver)
        pricing_.bd6_tab.go_top();
    set_page12_grid1_to_row();
    refresh_special_pricing_page();
    lines_.focus_column(pricing_.fat_waiver ? quantity_column : price_column);
}

void QuoteSpecialPricingPage::consolidate(bool consolidated)
{
    pricing_.consolidate(consolidated);
    lines_.show(pricing_.bd6_tab);
    edited();
    // Follows edited(), which resets the buttons, so that the rule about a production price has
    // the last word.
    entered();
}

} // namespace tw
