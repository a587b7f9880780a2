#pragma once

#include <QString>

#include <vector>

// Calls of the operations that scripts may make on tables, with well-formed arguments, for a program folder
// that `populate_for_operation_calls` has filled. They name the tables that it opens by these variables:
// `items`, `history`, `destinations`, `parts`, `documents` and `ranges` (the notice "101-417"), `k01v` and
// `k02v` (views of its contract), `lines_v` (every quote line), `work` (a copy of the first of them), `c79`
// (a folder listing), `ch2` and `ch3` (a grid's layout rows).
namespace tw::test {

struct OperationCall {
    QString name;
    /// As a script writes them; the call is `name(arguments)`.
    QString arguments;
    /// A statement that puts things back after each call, for an operation that may not be called twice
    /// as it stands (such as opening a table under its own alias).
    QString then = {};
    /// Why the operation is not called here; empty when it is.
    QString left_out = {};
};

/// Every operation of the program that takes a table or gives one must have a line here; so must those that
/// build work tables of their own inside, which are listed by name.
const std::vector<OperationCall>& operation_calls();
/// Those of the second kind.
const std::vector<QString>& operations_with_inner_tables();

/// Gives a running program's folder the notice, the contract and the quote line that the calls work on.
void populate_for_operation_calls();

/// Statements that set the variables above; the notice, the contract and the quote lines exist already.
std::vector<QString> preparing_statements();

} // namespace tw::test
