/*
 * Gathers a report request and hands it to print_sol. The constructor restores the last report and
 * printer from stored keys, and the controls then write to request_ and to the viewer's printer,
 * which the text page also prints with. The item choice and printer are copied into the request at
 * each print.
 */
#include "viewer/screens/print_page.h"

#include "core/key_store.h"
#include "documents/printers.h"

namespace tw {

PrintPage::PrintPage(ViewerState& viewer) : ViewerPage("Print", viewer)
{
    const QString last_type = trim(getkey("sol_report_name"));
    // A stored report name that is no longer offered gives way to the first type.
    request_.type = report_types().contains(last_type) ? last_type : report_types().front();

    const QStringList printers = installed_printer_names() << default_printer_entry;
    const QString last_printer = getkey("hardcopy_printer");
    const auto stored = std::ranges::find_if(
        printers, [&](const QString& name) { return same_ignoring_case(name, last_printer); });
    // The default entry was added last, so back() is that entry and exists even with no printer
    // installed. A match keeps the list's spelling, not the stored one.
    viewer.hardcopy_printer = stored == printers.end() ? printers.back() : *stored;

    const Form optional{
        Line{check_box("print preview", variable(request_.preview)).live(),
            check_box("printer set-up", variable(request_.printer_setup)).live()},
        combo("print sort order", variable(request_.sort_order)).choices(report_sort_orders()).live(),
        combo("Report Printer", variable(viewer.hardcopy_printer)).choices(printers).live(),
    };
    const Stack steps{
        Group{"1) which items to print", choice_},
        Group{"2) choose the type of report",
            combo("type of report", variable(request_.type)).choices(report_types()).live().unlabelled()},
        Group{"3) optional choices", optional},
    };
    place(Stack{Line{steps, Stack{current_item()}}, stretch,
        Line{stretch, button("4) print", [this] { print(); }).as_default()}});
}

void PrintPage::activated()
{
    load();
    show_status(0, "Please complete steps 1 through 3 before pushing the print button.");
}

void PrintPage::print()
{
    show_status(0, "Printing started.");
    // The cast needs ItemChoice to number its values from 1 in the order of the options.
    request_.choice = static_cast<ItemChoice>(choice_.chosen());
    request_.printer = viewer_.hardcopy_printer;
    show_status(print_sol(viewer_.tables, request_));
}

} // namespace tw
