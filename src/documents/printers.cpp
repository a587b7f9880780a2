/*
 * Lists the installed printers in a work table and finds the present name of a printer whose
 * redirected name has changed. The list feeds the combo box texts, and those texts are also what a
 * stored name is matched against. Choosing a printer for reports is separate: it changes the print
 * service's current printer and not the list.
 */
#include "documents/printers.h"

#include "core/temporary_names.h"
#include "platform/report/print_service.h"

namespace tw {
namespace {

std::optional<QString> base_name(const QString& printer)
{
    // A mark at position 0 leaves no base, so such a name counts as an ordinary one. "Office
    // (redirected 3)" gives "Office " with its trailing blank, which does no harm while both sides
    // are cut alike.
    const qsizetype mark = printer.indexOf("(redirected");
    return mark > 0 ? std::optional(printer.left(mark)) : std::nullopt;
}

QString present_name(const QString& printer, const Table& printers)
{
    const auto base = base_name(printer);
    if (!base)
        return printer;
    for (const QString& name : cd0_tab_to_combo_printer_name(printers ? printers : printers_to_cd0())) {
        // A listed name without the mark gives no base and so can't match. The first match in list
        // order wins.
        if (base_name(name) == base)
            return name;
    }
    return printer;
}

} // namespace

Table build_cd0(const Path& file)
{
    const Layout layout{column::text("prnnam_cd0", 240), column::text("prnprt_cd0", 240)};
    return file.is_empty() ? work_table(layout) : Table::create_work(file, layout);
}

Table printers_to_cd0()
{
    Table printers = build_cd0();
    for (const Printer& printer : print_service().installed())
        printers.append({{"prnnam_cd0", printer.name}, {"prnprt_cd0", printer.port}});
    printers.go_top();
    note_started("printers_to_cd0");
    return printers;
}

QStringList cd0_tab_to_combo_printer_name(const Table& printers)
{
    QStringList names;
    for (const Row& printer : printers.rows())
        names << printer.text("prnnam_cd0");
    names.removeDuplicates();
    note_started("cd0_tab_to_combo_printer_name");
    return names;
}

QStringList installed_printer_names()
{
    Table printers = printers_to_cd0();
    printers.add_tag({"prnnam_cd0"});
    printers.set_order("prnnam_cd0");
    return cd0_tab_to_combo_printer_name(printers);
}

Completion set_printer_to(const QString& printer)
{
    // The default comes first, so that a refused printer leaves the default current and not the
    // printer of an earlier report.
    print_service().make_default_current();
    if (printer != default_printer_entry) {
        if (const Attempt choice = tolerate([&] { print_service().make_current(printer); }); !choice)
            return fail("%1 <SET PRINTER TO NAME \"%2\"> failed.", choice.message(), printer);
    }
    return started("set_printer_to");
}

QString printer_name_translation(const QString& printer, const Table& printers)
{
    const QString name = present_name(printer, printers);
    note_started("printer_name_translation");
    return name;
}

QString drop_redirected_from_printer_name(const QString& printer)
{
    return base_name(printer).value_or(printer);
}

} // namespace tw
