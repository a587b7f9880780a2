/*
 * Runs layout operations by name on a screen's `LayoutManager` and writes the layout state out as
 * tables. `form_resize_function` looks the name up in a map of handlers, runs the one found and
 * returns a number. `form_to_cef` lists the pages whose factor differs from the drawn one, and
 * `grid_to_cz1_tab` gives the stored columns of one grid. The state itself stays in the manager.
 */
#include "forms/layout_dispatcher.h"

#include "core/temporary_names.h"
#include "forms/layout_manager.h"
#include "forms/layout_tables.h"
#include "forms/scaling.h"
#include "platform/base/dialogs.h"

namespace tw {
namespace {

Decimal to_decimal(double factor)
{
    // Seven places, as the factor columns of the table have; a factor that cannot be converted
    // counts as 0.
    return Decimal::from_double(factor, 7).value_or(0);
}

} // namespace

double form_resize_function(const QString& operation, ManagedScreen& screen, const LayoutSubject& subject)
{
    // Asked for inside the handlers, so that "start" and an unknown name do not touch the manager.
    const auto manager = [&]() -> LayoutManager& { return screen.layout_manager(); };
    double result = 0;
    // The handlers read `subject` when they run, so a caller fills in just what its operation
    // uses: the page for "begin_page", the grid for "resize_grid". Operations other than
    // "get_resize_factor" leave the result at 0.
    const std::map<QString, ui::Handler> operations{
        // A screen is started as it opens, and only once.
        {"start", [] {}},
        {"begin_page", [&] { manager().begin_page(*subject.page); }},
        {"resize_grid", [&] { manager().resize_grid(*subject.grid); }},
        {"resize_event", [&] { manager().resize_event(); }},
        {"column_moved", [&] { manager().grids().record(*subject.grid); }},
        {"column_resize", [&] { manager().grids().record(*subject.grid); }},
        {"end", [&] { manager().end(subject.keep_factor, subject.keep_position); }},
        {"get_resize_factor", [&] { result = manager().factor(); }},
        {"push_form", [&] { manager().push_form(); }},
        {"pop_form", [&] { manager().pop_form(); }},
        {"reset_form", [&] { manager().reset_form(); }},
        {"save_grids", [&] { manager().save_grids(); }},
        {"grid_to_cz1_tab", [&] { grid_to_cz1_tab(screen, *subject.grid); }},
    };
    const auto found = operations.find(operation);
    if (found == operations.end())
        return fail("Unknown form_resize_function '%1'.", operation).code();
    found->second();
    note_started("form_resize_function");
    return result;
}

void form_resize_new_object(ManagedScreen& screen, QWidget& control)
{
    scale_new_control(control, screen.layout_manager().drawn_factor());
}

QString column_no_to_column_name(int number)
{
    return fmt("Column%1", number);
}

const ui::GridColumn& column_no_grid_to_column_object(const ui::Grid& grid, int number)
{
    return grid.column(number);
}

Table form_to_cef(ManagedScreen& screen)
{
    LayoutManager& manager = screen.layout_manager();
    Table cef = work_table({column::integer("rszrow_cef"), column::text("objnam_cef", 32),
        column::number("ofctor_cef", 10, 7), column::integer("frmtop_cef"), column::integer("frmlft_cef"),
        column::integer("frmwid_cef"), column::integer("frmhgh_cef"), column::number("ffctor_cef", 10, 7),
        column::text("keynam_cef", 32), column::memo("gridps_cef")});
    // `pending` is what the page's factor must be multiplied by to reach the drawn one: 1.2 on the
    // page and 1.5 drawn give 1.25. Position, size and grids are the screen's and repeat in each
    // row.
    const auto add_row = [&](const QString& page, double pending) {
        cef.append({{"rszrow_cef", cef.record_count() + 1}, {"objnam_cef", page},
            {"ofctor_cef", to_decimal(pending)}, {"frmtop_cef", screen.position().y()},
            {"frmlft_cef", screen.position().x()}, {"frmwid_cef", screen.size().width()},
            {"frmhgh_cef", screen.size().height()}, {"ffctor_cef", to_decimal(manager.factor())},
            {"keynam_cef", manager.key()}, {"gridps_cef", manager.grids().text()}});
    };
    for (const ui::PageFrame& frame : ui::frames_of(screen)) {
        for (int number = 1; number <= frame.page_count(); ++number) {
            const ui::Page& page = frame.page(number);
            if (!qFuzzyCompare(page_factor(page), manager.drawn_factor()))
                add_row(ui::full_name(page.widget()), manager.drawn_factor() / page_factor(page));
        }
    }
    // With no page waiting, the screen's own data still gets one row, with an empty page name and
    // the multiplier 1.
    if (cef.is_empty())
        add_row({}, 1);
    cef.go_top();
    return cef;
}

Table grid_to_cz1_tab(ManagedScreen& screen, const ui::Grid& grid)
{
    const auto entry = screen.layout_manager().grids().find(ui::full_name(grid.widget()));
    // The number of fields in the entry's text: the count, the name and five a column, so 17 for
    // three columns.
    tell("rsz_count", to_text(entry ? 2 + 5 * entry->columns.size() : 0));
    return columns_to_table(entry.value_or(GridEntry()), "cz1");
}

} // namespace tw
