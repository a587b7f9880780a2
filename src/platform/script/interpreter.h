#pragma once

#include "platform/expression/expression.h"
#include "platform/script/operations.h"
#include "platform/script/variables.h"

namespace tw {

/// Runs the command language of docs/command-language.md, one statement at a time.
class Interpreter {
public:
    Interpreter();

    /// A failure throws an `Error` that carries the statement.
    void run(const QString& statement);
    Value evaluate(const QString& expression);
    Value evaluate(const Expression& expression);
    /// Makes each row of the selected table that the clause takes current in turn, and visits it. A visit
    /// that returns false ends the scan. The table is selected again after each visit.
    void scan(const QString& clause, const std::function<bool()>& visit);

    /// The open table of that alias, or the selected one for no alias. Throws when there is none.
    Table table(const QString& alias = {}) const;

    /// The table that table statements work on; not open when there is none.
    Table selected;
    Operations operations;
    Variables variables;

    /// Takes each line that `?` prints; standard output unless it is replaced.
    std::function<void(const QString& line)> print;

    /// Set by QUIT. Whoever feeds the interpreter lines stops then.
    bool has_quit = false;
    /// Called by QUIT, to end the program in good order once the running statement has returned.
    std::function<void()> on_quit;
};

} // namespace tw
