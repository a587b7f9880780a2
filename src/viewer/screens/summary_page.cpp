/*
 * Shows the items in a grid that can be sorted from its headers and whose rows can be selected or
 * hidden as a set. Header handlers sort either by a named tag, through order_by, or by column
 * number, through sort_column. Most sorts end in sol_sort_finish, which returns to the first row
 * and clears the status line, so hints must be shown after it.
 */
#include "viewer/screens/summary_page.h"

#include "forms/grid_sort.h"
#include "viewer/idpo_rules.h"
#include "viewer/item_selection.h"

namespace tw {
namespace {

// The columns whose headers do more than the usual sort, by their numbers.
constexpr int cage_column = 3;
// Numbers count from 1 in the list that columns() returns: nsn is the sixth entry. A column
// inserted before one of these shifts its number.
constexpr int nsn_column = 6;
constexpr int unit_column = 8;
constexpr int solicitation_column = 13;

} // namespace

SummaryPage::SummaryPage(ViewerState& viewer)
    : ViewerPage("solicitation summary", viewer), list_(grid("Items", columns()))
{
    list_.show(items());
    place(Stack{list_, Line{stretch, action_, button("do it", [this] { do_it(); })}});
}

// Runs while list_ is still being initialised, so list_ may be used inside the handlers but not
// directly here.
std::vector<GridColumn> SummaryPage::columns()
{
    const auto in_order = [this](GridColumn column, const QString& tag,
                              Direction direction = Direction::ascending) {
        return column.sorted_by(tag).on_header_double_click([=, this] { order_by(tag, direction); });
    };
    const auto sort_and_finish = [this](int column) {
        // Returns a handler for the given column; the number is copied because the handler
        // outlives this call.
        return [this, column] {
            if (sort_column(list_, column))
                sol_sort_finish();
        };
    };
    const auto sort_by_nsn = [this] {
        if (sort_column(list_, nsn_column))
            show_status(0, "Niin sort by clicking the right mouse button.");
    };
    const auto sort_by_niin = [this] {
        // order_by has cleared the status line by now, so the hint stays visible.
        if (order_by("niin"))
            show_status(0, "NSN sort by double clicking the left mouse button.");
    };
    const auto sort_by_unit = [this] {
        // The tag is checked first, since an items table may lack it. The cast gives both branches
        // the type void.
        items().has_tag("unit") ? static_cast<void>(sort_column(list_, unit_column)) : no_sort_inform();
    };

    return {
        in_order({"item", "item_no", 30}, "item"),
        GridColumn("S", "select", 15).editable(),
        GridColumn("CAGE", "mfg_cage", 45).on_header_double_click(sort_and_finish(cage_column)),
        in_order({"part number", "part_no", 120}, "pn"),
        GridColumn("description", "desc", 175),
        GridColumn("nsn", "nsn", 110).on_header_double_click(sort_by_nsn).on_header_right_click(sort_by_niin),
        GridColumn("quantity", "qty", 55).computed(sol_row_to_solqty_string).right_aligned(),
        GridColumn("um", "unit", 23).on_header_double_click(sort_by_unit),
        in_order({"agency", "agency", 50}, "agency_a12"),
        in_order({"est value", "est_value", 65}, "value", Direction::descending).masked("###,###,###.##"),
        GridColumn("due date", "close_date", 60),
        GridColumn("your part no", "vpn", 100),
        GridColumn("solicitation no", "solicit_id", 120)
            .on_header_double_click(sort_and_finish(solicitation_column)),
        GridColumn("D", "drawing", 15),
        GridColumn("PR Number", "ype_no", 110),
        GridColumn("AMC", "amcode_a12", 25),
        GridColumn("Set Aside", "setaside", 100),
    };
}

void SummaryPage::activated()
{
    list_.focus();
    show_status(
        succeed("%1 solicitation items. Double click on a column header to sort.", items().record_count()));
}

bool SummaryPage::order_by(const QString& tag, Direction direction)
{
    const bool sorted = sort_from_top(list_, tag, direction);
    // Without the tag's order the row and focus stay put and a notice appears; callers use the
    // result to decide on further messages.
    sorted ? sol_sort_finish() : no_sort_inform();
    return sorted;
}

void SummaryPage::no_sort_inform()
{
    show_status(notice_code, "No sort available for this field.");
}

void SummaryPage::sol_sort_finish()
{
    items().go_top();
    clear_status();
    list_.focus();
}

void SummaryPage::do_it()
{
    // The option number is cast as it stands, so SelectAction must follow the order of the
    // options, counting from 1.
    show_status(select_sol_set(items(), static_cast<SelectAction>(action_.chosen())));
    list_.focus();
}

} // namespace tw
