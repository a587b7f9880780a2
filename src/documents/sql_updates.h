#pragma once

#include "core/completion.h"
#include "platform/table/table.h"

namespace tw {

/// Makes a pass-through cursor store as the view does: from now on `Table::store` sends the current row's
/// changes to the data source's table of the same name as the view's, by the same key. A refused row goes
/// back to what it was. Throws unless the first is a view and the second a pass-through cursor with its key.
Completion sql_view_copy_properties(const Table& view, const Table& cursor);

} // namespace tw
