#pragma once

#include "core/script_types.h"
#include "platform/script/interpreter.h"

namespace tw {

/// The program's one interpreter, with every member of `pub` bound. The application adds the operations of
/// each folder to it.
Interpreter& interpreter();

/// Starts afresh: no operations, no variables of the scripts' own, and none of their tables.
void reset_interpreter();

} // namespace tw
