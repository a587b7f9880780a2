/*
 * Keeps the operations that scripts call by name, and handles for the tables that scripts hold
 * open. `call` finds an entry, brings the arguments to the full parameter list and runs it; the
 * wrapper made by `add` converts the values and passes a returned table to `keep_open`.
 */
#include "platform/script/operations.h"

#include "platform/base/text.h"
#include "platform/expression/functions.h"

namespace tw {

void Operations::add_untyped(const QString& name, std::function<Value(std::span<const Value>)> function)
{
    // With no list of parameters, `call` skips the count check and passes the arguments on as they
    // came.
    insert(
        name, {std::nullopt, [function](Operations&, std::span<const Value> all) { return function(all); }});
}

std::optional<Value> Operations::call(const QString& name, std::span<const Value> arguments)
{
    const auto found = operations_.find(lower(name));
    if (found == operations_.end())
        return std::nullopt;

    const Operation& operation = found->second;
    std::vector<Value> values(arguments.begin(), arguments.end());
    if (const auto& optional = operation.may_be_left_out) {
        // Counts up to the last parameter that must be given: for {false, true, false, true} the
        // search from the back stops at index 2, so 3 are required.
        const size_t required = optional->rend() - std::find(optional->rbegin(), optional->rend(), false);
        check_argument_count(name, values.size(), required, optional->size());
        // The wrapper reads one value per parameter without a bounds check, so the missing ones
        // are filled with null values.
        values.resize(optional->size());
    }
    return operation.run(*this, values);
}

QStringList Operations::names() const
{
    QStringList all;
    for (const auto& [name, operation] : operations_)
        all << name;
    return all;
}

bool Operations::handles_tables(const QString& name) const
{
    const auto found = operations_.find(lower(name));
    return found != operations_.end() && found->second.handles_tables;
}

void Operations::keep_open(const Table& table)
{
    // Closed handles are dropped here, and an earlier handle to the same table goes too, so that
    // it is held once.
    std::erase_if(tables_, [&](const Table& kept) { return !kept.is_open() || kept.is_same_as(table); });
    tables_.push_back(table);
}

bool Operations::keeps_open(const Table& table) const
{
    return std::ranges::any_of(tables_, [&](const Table& kept) { return kept.is_same_as(table); });
}

void Operations::insert(const QString& name, Operation operation)
{
    operations_.insert_or_assign(lower(name), std::move(operation));
}

} // namespace tw
