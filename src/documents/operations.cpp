/*
 * Registers the spreadsheet and printer operations under the names that scripts use, and calls on
 * other functions to add the imaging and SQL ones. Functions whose parameters already suit a
 * script are registered directly. The rest are wrapped in lambdas that supply defaults for omitted
 * arguments, drop unused ones, or work on the interpreter's own state.
 */
#include "documents/operations.h"

#include "core/interpreter.h"
#include "documents/file_wait.h"
#include "documents/grid_cursor.h"
#include "documents/imaging_operations.h"
#include "documents/printers.h"
#include "documents/report_printing.h"
#include "documents/spreadsheet_export.h"
#include "documents/sql_operations.h"

namespace tw {
namespace {

using Flag = std::optional<bool>;

void add_spreadsheet_operations(Operations& operations)
{
    // The first flag of both asks to watch the workbook being filled, and the component has no window.
    operations.add("copy_view_to_excel", [](Table table, Path file, Flag, Flag blank_for_zero, Flag fast) {
        // The unnamed flag keeps its place in the argument list so that the ones after it do not
        // shift. An omitted flag counts as false.
        return copy_view_to_excel(table, file, {blank_for_zero.value_or(false), fast.value_or(false)});
    });
    operations.add("view_to_excel", [](Table table, Path file, Flag, Flag blank_for_zero) {
        return view_to_excel(table, file, blank_for_zero.value_or(false));
    });
    operations.add("view_to_excel_ver5", view_to_excel_ver5);
    operations.add("excel_filename_to_xls_version_filename", excel_filename_to_xls_version_filename);
    // The interpreter is asked inside the lambda, so the table is the one current when the script
    // calls, not at registration.
    operations.add(
        "view_to_index_expression", [] { return view_to_index_expression(interpreter().table()); });
}

void add_printing_operations(Operations& operations)
{
    operations.add("build_cd0", [](std::optional<Path> file) { return build_cd0(file.value_or(Path())); });
    // The list becomes the interpreter's selection and is also the result.
    operations.add("printers_to_cd0", [] { return interpreter().selected = printers_to_cd0(); });
    operations.add("set_printer_to", set_printer_to);
    operations.add("printer_name_translation", [](QString printer, std::optional<Table> printers) {
        return printer_name_translation(printer, printers.value_or(Table()));
    });
    operations.add("drop_redirected_from_printer_name", drop_redirected_from_printer_name);
    operations.add("wait_for_file", wait_for_file);
    // The second argument is accepted and ignored, so a script may pass it or leave it out.
    operations.add("filename_to_file_available_flag",
        [](Path file, std::optional<Value>) { return filename_to_file_available_flag(file); });
    operations.add("table_to_report",
        [](Table table, Path layout, QString printer, Flag prompt, Flag preview, std::optional<Table> queue,
            std::optional<Path> output_file) {
            // Filled by position: prompt and preview are both flags, so swapping them would still
            // compile.
            const PrintRequest request{printer, prompt.value_or(false), preview.value_or(false),
                queue.value_or(Table()), output_file.value_or(Path())};
            return table_to_report(table, layout, request).completion();
        });
}

} // namespace

void add_documents_operations(Operations& operations)
{
    add_spreadsheet_operations(operations);
    add_printing_operations(operations);
    add_imaging_operations(operations);
    add_sql_operations(operations);
}

} // namespace tw
