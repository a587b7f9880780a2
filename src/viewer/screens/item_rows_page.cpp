/*
 * Lists the current item's rows from one related table, with a Source supplying the table, the row
 * lookup, the columns and the message for no rows. show_item copies the matching rows into shown_,
 * which the grid displays, so one class serves history, destinations and part numbers.
 */
#include "viewer/screens/item_rows_page.h"

namespace tw {
namespace {

bool has_text_column(const Table& table, const QString& name)
{
    const Column* column = find_column(table.layout(), name);
    return column && column->type == ColumnType::text;
}

} // namespace

// shown_ takes its layout from source_, not from the moved-from parameter, so source_ must stay
// declared first.
ItemRowsPage::ItemRowsPage(const QString& caption, ViewerState& viewer, Source source)
    : DetailsSubPage(caption, viewer),
      source_(std::move(source)),
      shown_(Table::cursor(source_.table.layout()))
{
    Grid list = grid("List of " + caption, source_.columns);
    list.show(shown_);
    place(list);
}

void ItemRowsPage::show_item()
{
    // Emptied before the lookup, so a failure there does not leave the previous item's rows on
    // view.
    shown_.clear();
    show_status(or_failure([this] {
        for (const Row& row :
            has_item() ? source_.rows_of(source_.table, items().integer("trn_id_a12")) : std::vector<Row>())
            shown_.append(row.values());
        // go_top tells whether there is a row to stand on; the single space then blanks the status
        // line.
        return Completion(0, shown_.go_top() ? " " : source_.when_none);
    }));
}

ItemRowsPage::Source history_source(const NoticeTables& notice)
{
    return {notice.history, history_of, "No procurement history for this item.",
        {{"date", "date", 60}, {"supplier", "supplier", 200}, {"cage", "cage", 50},
            {"quantity", "quantity", 70}, {"um", "unit", 25}, {"unit price", "unit_price", 80},
            {"um", "per", 25}, {"agency", "agency", 50}, {"contract", "contract", 130}}};
}

ItemRowsPage::Source destinations_source(const NoticeTables& notice)
{
    return {notice.destinations, destinations_of, "No destination info for this item.",
        {{"quantity", "qty_dst", 60}, {"delivery", "delivery", 75}, {"destination", "add1_dst", 300}}};
}

ItemRowsPage::Source part_numbers_source(const NoticeTables& notice)
{
    std::vector<GridColumn> columns{
        {"part number", "part_no", 275}, {"cage", "mcage", 55}, {"manufacturer", "mfg_name", 275}};
    // Notices differ in their part number columns: RNCC and RNVC appear together on this one test,
    // and DLA needs aprved_a15 as well.
    if (has_text_column(notice.part_numbers, "rncc_a15")) {
        columns.insert(columns.end(), {{"RNCC", "rncc_a15", 40}, {"RNVC", "rnvc_a15", 40}});
        const auto approval = [](const Fields& part) { return part.text("aprved_a15") == "A" ? "yes" : ""; };
        if (has_text_column(notice.part_numbers, "aprved_a15"))
            columns.push_back(GridColumn("DLA", "aprved_a15", 30).computed(approval));
    }
    return {notice.part_numbers, part_numbers_of, "No part number info for this item.", columns};
}

} // namespace tw
