/*
 * Writes a table to Excel workbooks, choosing format, extension and row limit by the version of
 * the installed spreadsheet component. `copy_view_to_excel` settles the target name, then writes
 * either one workbook or, above the row limit, a run of numbered ones, each from a cursor with its
 * share of the records. `workbook_names` works out the resulting names without writing, so it must
 * follow the same limits and name rules. The two `view_to_excel` functions do the writing and turn
 * thrown errors into failures.
 */
#include "documents/spreadsheet_export.h"

#include "core/logging.h"
#include "core/temporary_names.h"
#include "platform/base/files.h"
#include "platform/sheet/workbooks.h"
#include "platform/system/components.h"

namespace tw {
namespace {

constexpr int most_files = 1001;
constexpr int medium_row_limit = 65'534;

/// 0 when the component is not installed.
Decimal spreadsheet_version()
{
    return Decimal::leading(component_version(spreadsheet_component).value_or(QString()));
}

bool is_xlsx_allowed()
{
    return spreadsheet_version() >= 12;
}

QString workbook_extension()
{
    return is_xlsx_allowed() ? "xlsx" : "xls";
}

/// Without the row of names.
int row_limit(bool fast)
{
    // The newest version is tested first, since it would pass the test for .xlsx as well. Below
    // version 12, a fast export gets 65,534 rows and a plain one 16,383, which with the row of
    // names fills the 16,384 rows of an Excel 5.0 sheet.
    if (spreadsheet_version() >= 14)
        return 999'999;
    return fast || is_xlsx_allowed() ? medium_row_limit : 16'383;
}

Completion failed_export(const Path& file)
{
    return fail("Can't export Excel file '%1'.", file);
}

/// With the cause after it; a full disk stays known to the caller, who may say what to do about it.
Completion failed_export(const Path& file, const Error& error)
{
    const Completion failed = failed_export(file);
    return {failed.code(), with_cause(failed.text(), cause_of_unwritten(file, error)), is_disk_full(error)};
}

Completion write_workbook(const Table& table, const Path& file, SpreadsheetOptions options)
{
    // `written_name` repeats this condition, because only `view_to_excel` changes the extension.
    // Change both together.
    if (options.fast && !is_xlsx_allowed())
        return view_to_excel_ver5(table, file);
    return view_to_excel(table, file, options.blank_for_zero);
}

/// The live rows among `count` records from the one after `skipped`.
Table copy_of_records(const Table& table, int skipped, int count)
{
    Table copy = Table::cursor(table.layout(), session_name());
    for (const Row& row : table.records()) {
        // The limits are record numbers, not live rows: 65,534 skipped and a count of 65,534 take
        // records 65,535 to 131,068. Deleted ones among them are left out, so a part can hold
        // fewer rows than the count, but no row lands in two parts.
        if (row.record_number() > skipped + count)
            break;
        if (row.record_number() > skipped && !row.is_deleted())
            copy.append(row.values());
    }
    return copy;
}

Path workbook_target(const Path& file)
{
    const bool is_named = file.has_extension("xls") || file.has_extension("xlsx");
    // The extension is added to the whole text, so "sales.2024" becomes "sales.2024.xls" and keeps
    // its last part.
    return is_named ? file : file.text() + '.' + workbook_extension();
}

Path numbered_part(const Path& target, int number)
{
    // Part 2 of "list.xlsx" is "list-2.xls" here; where .xlsx is allowed, `view_to_excel` then
    // makes it "list-2.xlsx".
    return target.folder() / fmt("%1-%2.xls", target.stem(), number);
}

/// The name under which the writer that `write_workbook` chooses stores the file.
Path written_name(const Path& file, SpreadsheetOptions options)
{
    return options.fast && !is_xlsx_allowed() ? file : file.with_extension(workbook_extension());
}

Completion write_numbered_files(const Table& table, const Path& file, SpreadsheetOptions options)
{
    const int limit = row_limit(options.fast);
    // Checked before the first part, so a table that needs more than 1001 files writes none.
    if (table.record_count() > qint64{most_files} * limit)
        return failed_export(file);
    for (int number = 1, done = 0; done < table.record_count(); ++number, done += limit) {
        const Path numbered = numbered_part(file, number);
        // The first failure ends the export; the parts before it stay on disk.
        if (const Completion written = write_workbook(copy_of_records(table, done, limit), numbered, options);
            !written)
            return written;
    }
    return started("copy_view_to_excel");
}

} // namespace

Completion copy_view_to_excel(const Table& table, const Path& file, SpreadsheetOptions options)
{
    const Path target = workbook_target(file);
    if (table.record_count() > row_limit(options.fast))
        return write_numbered_files(table, target, options);
    const Completion written = write_workbook(table, target, options);
    return written ? started("copy_view_to_excel") : written;
}

QString workbook_names(const Table& table, const Path& file, SpreadsheetOptions options)
{
    const Path target = workbook_target(file);
    const qint64 limit = row_limit(options.fast);
    if (table.record_count() <= limit)
        return written_name(target, options).name();
    // Rounds up, to agree with the loop that writes the parts: 131,069 records at a limit of
    // 65,534 give 196,602 / 65,534 = 3, the last part holding one record.
    const int parts = static_cast<int>((table.record_count() + limit - 1) / limit);
    return fmt("%1 to %2", written_name(numbered_part(target, 1), options).name(),
        written_name(numbered_part(target, parts), options).name());
}

Completion view_to_excel(const Table& table, const Path& file, bool blank_for_zero)
{
    // The result holds a name even when it is a failure, so it can be read unchecked; a missing
    // component is reported by the next step.
    const Path target = *excel_filename_to_xls_version_filename(file);
    if (const Attempt creation = tolerate([] { require_component(spreadsheet_component); }); !creation)
        return fail("Can't create object '%1': %2", spreadsheet_component, creation.message());

    const Attempt save = tolerate([&] {
        // The sheet is built inside the guarded call, so an error while reading the table also
        // ends as a failed export.
        const Worksheet sheet(table, blank_for_zero);
        if (is_xlsx_allowed())
            write_xlsx(sheet, target);
        else
            write_excel_5(sheet, target);
    });
    if (!save)
        return failed_export(target, *save.error);
    return started("view_to_excel");
}

Completion view_to_excel_ver5(const Table& table, const Path& file)
{
    // The writer's limit counts the row of names too, hence one more than the limit for records.
    if (const Attempt save = tolerate([&] { write_excel_5(Worksheet(table), file, medium_row_limit + 1); });
        !save)
        return failed_export(file, *save.error);
    return succeed("Excel file '%1' has been exported.", file);
}

Result<Path> excel_filename_to_xls_version_filename(const Path& file)
{
    if (has_component(spreadsheet_component))
        return {file.with_extension(workbook_extension()), started("excel_filename_to_xls_version_filename")};
    const QString text = "Excel is not installed.";
    add_installed_sw_exception_log("excel_filename_to_version", 100, "actionreq", text);
    return {file, fail(text)};
}

} // namespace tw
