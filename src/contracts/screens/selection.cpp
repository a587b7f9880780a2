/*
 * Opens the screen's lists and keeps each one matched to the current row of its parent. A list is
 * reopened when its flag is raised or its parent has changed, and otherwise left alone with its
 * row. Parents are brought up to date before children, because a child is opened by the id of the
 * parent's current row.
 */
#include "contracts/screens/selection.h"

#include "contracts/contract_layouts.h"
#include "contracts/contract_views.h"
#include "contracts/payment_terms.h"
#include "core/table_access.h"

namespace tw {
namespace {

/// How a list of children hangs on its parent.
struct Link {
    Table (*open)(int parent_id, bool nodata);
    const char* reference;
    const char* id;
    const char* order;
};

void follow(Table& list, bool& is_stale, const Link& link, int parent_id)
{
    // The flag is lowered even when the list has yet to be opened; in that case there is no row to
    // keep.
    const bool keeps_row = std::exchange(is_stale, false) && list;
    // With parent 5, an open list whose rows refer to 5 stays as it is. If it is stale and stands
    // on id 12, it is reopened and returns to 12, or to its first row if 12 is gone.
    if (list && !keeps_row && list.integer(link.reference) == parent_id)
        return;
    const int kept = keeps_row ? list.integer(link.id) : 0;
    list = ordered_by(link.open(parent_id, false), link.order);
    go_to_id(list, link.id, kept);
}

} // namespace

void Selection::refresh_k01_view_form()
{
    // Unlike follow, this reopens the list every time; the flag decides just whether the row is
    // kept. Where line items are listed, the kept id is the contract's, so the first of its items
    // is found.
    const bool keeps_row = std::exchange(refresh_k01_view_form_flag, false) && k01_view_form;
    const int kept = keeps_row ? k01_view_form.integer("idnk01_k01") : 0;
    const QString status = ordered_only ? to_text(Status::ordered) : any_text;
    k01_view_form =
        ordered_by(lists_line_items ? status_to_clin_view(status) : status_to_k01_view(status), "po_no_k01");
    if (keeps_row)
        go_to_id(k01_view_form, "idnk01_k01", kept);
}

void Selection::set_k02_to_k01()
{
    follow(k02_view_form, refresh_k02_view_form_flag,
        {idnk01_to_k02_view, "idnk01_k02", "idnk02_k02", "clin_k02"}, k01_view_form.integer("idnk01_k01"));
}

void Selection::set_k05_to_k02()
{
    // Goes first, as it may change the line item whose id is read below.
    set_k02_to_k01();
    follow(k05_view_form, refresh_k05_view_form_flag,
        {idnk02_to_shipclin_view, "idnk02_k05", "idnk05_k05", "inb_no_k03"},
        k02_view_form.integer("idnk02_k02"));
}

void Selection::open_invoice()
{
    // The terms do not depend on the shipment, so they are opened once.
    if (!k06_view_form)
        k06_view_form = all_terms();
    set_k05_to_k02();
    k04_view_inv = idnk04_to_k04_view(k05_view_form.integer("idnk04_k04"));
    k05_view_inv = idnk05_to_k05_view(k05_view_form.integer("idnk05_k05"));
}

void Selection::mark_all_stale()
{
    refresh_k01_view_form_flag = true;
    refresh_k02_view_form_flag = true;
    refresh_k03_view_form_flag = true;
    refresh_k05_view_form_flag = true;
}

void go_to_id(Table list, const QString& column, int id)
{
    // The list is passed by value, yet the caller's moves: a copy of a Table stands for the same
    // open table.
    if (!list.locate([&](const Fields& row) { return row.integer(column) == id; }))
        list.go_top();
}

Table ordered_by(Table list, const QString& column, Direction direction)
{
    add_tag(list, column, {}, direction);
    list.set_order(column);
    list.go_top();
    return list;
}

} // namespace tw
