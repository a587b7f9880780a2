#pragma once

#include "platform/expression/tokens.h"
#include "platform/script/interpreter.h"

// A line is read whole before any of it runs, so that a slip at its end changes nothing.
namespace tw {

using Statement = std::function<void(Interpreter&)>;

Statement parse_statement(Tokens& tokens);
/// Empty, with no token taken, when the line begins with no table statement's keyword.
Statement parse_table_statement(Tokens& tokens);

} // namespace tw
