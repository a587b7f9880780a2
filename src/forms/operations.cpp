/*
 * Registers form helpers under the names by which scripts call them. Most go in as they are; two
 * are wrapped to turn script arguments into what the C++ functions take.
 */
#include "forms/operations.h"

#include "core/interpreter.h"
#include "core/loose_arguments.h"
#include "forms/control_services.h"
#include "forms/layout_dispatcher.h"
#include "forms/layout_tables.h"

namespace tw {

void add_forms_operations(Operations& operations)
{
    operations.add("string_to_option_number", [](const QString& text, const Any& otherwise) {
        return string_to_option_number(text, given_integer(otherwise).value_or(1));
    });
    operations.add("for_to_view_row", [](const Table& view, const QString& condition) {
        interpreter().selected = view;
        // The condition is script text, so it can be evaluated only once the interpreter's
        // selected table stands on the row being tested. The view is therefore selected first and
        // moved for each test.
        for_to_view_row(view, [&](const Fields& row) {
            interpreter().selected.go_to(row.record_number());
            return interpreter().evaluate(condition).flag();
        });
    });
    operations.add("column_no_to_column_name", column_no_to_column_name);
    operations.add("build_ch2", build_ch2);
    operations.add("build_ch3", build_ch3);
    operations.add("ssymbol_view_to_ch2_tab", ssymbol_view_to_ch2_tab);
    operations.add("ch2_row_to_ch3_tab", ch2_row_to_ch3_tab);
    operations.add("ch3_retrofit", ch3_retrofit);
    operations.add("ch3_to_prmrsz", ch3_to_prmrsz);
    operations.add("prmrsz_grid_to_ss_value", prmrsz_grid_to_ss_value);
}

} // namespace tw
