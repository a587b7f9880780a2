#pragma once

#include "core/completion.h"
#include "platform/table/table.h"

// The printer list (table code cd0) has a row for each installed printer: its name `prnnam_cd0` and its port
// `prnprt_cd0`. It is a work table, erased when it closes.
namespace tw {

/// Stands for the system's default printer wherever a printer is stored or chosen.
inline constexpr char default_printer_entry[] = "<Windows default printer>";

/// An empty printer list, in the temp folder unless a file is named.
Table build_cd0(const Path& file = {});
/// In the system's order, on its first row.
Table printers_to_cd0();
/// The texts for a printer combo box, in the list's current order, each once.
QStringList cd0_tab_to_combo_printer_name(const Table& printers);

/// The same for the installed printers, in name order.
QStringList installed_printer_names();

/// Chooses the printer for the next reports. After a failure they go to the default printer.
Completion set_printer_to(const QString& printer);

/// A remote desktop renames the printers that it passes through at every connection: this finds today's name.
/// It looks at the installed printers unless it is given a list.
QString printer_name_translation(const QString& printer, const Table& printers = {});
/// What stands before "(redirected"; the whole name when nothing does.
QString drop_redirected_from_printer_name(const QString& printer);

} // namespace tw
