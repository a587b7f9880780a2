/*
 * Runs script statements and evaluates expressions against the interpreter's state: the selected
 * table, the variables and the operations. A statement is cut into tokens and parsed into a
 * callable, which is then given the interpreter. Expressions reach the same state through a
 * ScriptScope, which resolves plain names to columns or variables, and calls to table functions,
 * operations or array cells.
 */
#include "platform/script/interpreter.h"

#include "platform/base/passwords.h"
#include "platform/base/text.h"
#include "platform/expression/functions.h"
#include "platform/script/scan_clause.h"
#include "platform/script/statements.h"

#include <cstdio>

namespace tw {
namespace {

/// These ask about the table of a given alias, else about the selected one.
const std::map<QString, Value (*)(const Table&)> table_functions{
    {"deleted", [](const Table& table) -> Value { return table.is_deleted(); }},
    {"eof", [](const Table& table) -> Value { return table.at_end(); }},
    {"found", [](const Table& table) -> Value { return !table.at_end(); }},
    {"reccount", [](const Table& table) -> Value { return table.record_count(); }},
    {"recno", [](const Table& table) -> Value { return table.record_number(); }},
};

// Gives nothing when there is no table or no such column, so that the caller can look elsewhere. A
// column that holds null does give a value, and so still hides a variable of the same name.
std::optional<Value> column_value(const Table& table, const QString& name)
{
    const Column* column = table ? find_column(table.layout(), name) : nullptr;
    if (!column)
        return std::nullopt;
    const Value value = table.value(name);
    return column->type == ColumnType::text && !value.is_null() ? table.padded(name) : value;
}

class ScriptScope : public Scope {
public:
    explicit ScriptScope(Interpreter& interpreter) : interpreter_(interpreter) {}

private:
    std::optional<Value> lookup(const QString& alias, const QString& name) const override
    {
        // A name with an alias is sought in that table alone and never falls back to a variable.
        // An unknown alias throws.
        if (!alias.isEmpty())
            return column_value(interpreter_.table(alias), name);
        // Uses the selected table directly, because table() would throw when none is selected and
        // variables must still be found then.
        const auto column = column_value(interpreter_.selected, name);
        return column ? column : interpreter_.variables.value(name);
    }

    std::optional<Value> call(const QString& name, std::span<const Value> arguments) const override
    {
        // Table functions come before operations of the same name. Their one optional argument is
        // an alias: eof() asks the selected table, eof("orders") the one with that alias.
        if (const auto function = table_functions.find(name); function != table_functions.end()) {
            check_argument_count(name, arguments.size(), 0, 1);
            return function->second(interpreter_.table(arguments.empty() ? QString() : arguments[0].text()));
        }
        if (auto result = interpreter_.operations.call(name, arguments))
            return result;
        // What is no function is read as a cell of an array, kept among the variables under a name
        // made from the array's name and the arguments.
        return interpreter_.variables.value(cell_name(name, arguments));
    }

    Interpreter& interpreter_;
};

void print_on_standard_output(const QString& line)
{
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, bytes.size(), stdout);
    // Flushed line by line, so that output appears at once even when it goes to a pipe or a file.
    std::fflush(stdout);
}

} // namespace

Interpreter::Interpreter() : print(print_on_standard_output) {}

void Interpreter::run(const QString& statement)
{
    const QString line = statement.trimmed();
    // Blank lines and those that start with an asterisk do nothing.
    if (line.isEmpty() || line.startsWith('*'))
        return;
    try {
        Tokens tokens(line);
        const Statement parsed = parse_statement(tokens);
        // Checked before the statement runs, so a line with something left over at its end fails
        // without having had an effect.
        tokens.expect_end();
        parsed(*this);
    } catch (Error& error) {
        // The error is caught by reference and thrown on as the same object, so the statement
        // added here stays with it. The text goes through without_passwords first, as a statement
        // may contain one.
        error.set_statement(without_passwords(line));
        throw;
    }
}

// Parses the text at each call; for repeated use, parse once and call the overload that takes an
// Expression.
Value Interpreter::evaluate(const QString& expression)
{
    return evaluate(Expression::parse(expression));
}

Value Interpreter::evaluate(const Expression& expression)
{
    return expression.evaluate(ScriptScope(*this));
}

void Interpreter::scan(const QString& clause, const std::function<bool()>& visit)
{
    Tokens tokens(clause);
    const ScanClause parsed(tokens);
    // The whole clause must be understood before the first row is visited.
    tokens.expect_end();
    parsed.scan(*this, visit);
}

// Never returns an empty table: it throws instead, with a message that tells a missing selection
// from an unknown alias. Callers can use the result without a check.
Table Interpreter::table(const QString& alias) const
{
    const Table found = alias.isEmpty() ? selected : find_table(alias);
    if (found)
        return found;
    throw Error(ErrorNumber::no_table,
        alias.isEmpty() ? "No table is selected." : fmt("Alias '%1' is not found.", alias));
}

} // namespace tw
