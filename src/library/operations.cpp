/*
 * Gives scripts the library's functions by name, working on whatever table the interpreter has
 * selected at the time of the call.
 */
#include "library/operations.h"

#include "core/interpreter.h"
#include "core/script_types.h"
#include "library/nsn_texts.h"
#include "library/request_table.h"

namespace tw {

void add_library_operations(Operations& operations)
{
    operations.add("string_to_niin", string_to_niin);
    operations.add("j01_to_nsn", [] { return j01_to_nsn(interpreter().selected); });
    operations.add("row_to_nsn", [](QString suffix) { return row_to_nsn(interpreter().selected, suffix); });
    // The result also becomes the selected table, which a later j01_to_nsn then reads.
    operations.add("j08_view_to_cdj_tab", [](Table reply, QString login, QString /*password*/, QString cage) {
        return interpreter().selected = j08_view_to_cdj_tab(reply, login, cage);
    });
}

} // namespace tw
