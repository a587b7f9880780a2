#pragma once

#include "platform/script/script_type.h"

#include <map>
#include <span>
#include <tuple>

namespace tw {

/// A table, or one that may be missing or have failed.
template <typename T>
constexpr bool holds_table = std::same_as<T, Table>;
template <template <typename...> class Wrapper, typename T, typename... Rest>
constexpr bool holds_table<Wrapper<T, Rest...>> = holds_table<T>;

/// The operations that scripts call by name.
///
///     operations.add("getkey", getkey);
///     operations.add("half", [](Decimal whole, std::optional<int> decimals) { ... });
///
/// `ScriptType` converts the arguments and the result; no result is .T. Trailing `std::optional` arguments
/// may be left out, which default arguments may not. A table that an operation returns stays open until it
/// is closed.
class Operations {
public:
    /// Replaces any operation of that name. Names are matched in any letter case.
    template <typename Function>
    void add(const QString& name, Function function)
    {
        add_typed(name, std::move(function), static_cast<decltype(std::function{function})*>(nullptr));
    }

    /// For an operation that takes any number of arguments and converts them itself.
    void add_untyped(const QString& name, std::function<Value(std::span<const Value>)> function);

    /// Nothing when there is no such operation.
    std::optional<Value> call(const QString& name, std::span<const Value> arguments);

    /// In lower case, sorted.
    QStringList names() const;
    /// Whether a table is among its parameters or is its result; false for an operation that converts its
    /// arguments itself. Such an operation builds, fills or reads a table, as many others do inside.
    bool handles_tables(const QString& name) const;

    /// Holds the table for scripts, which know it only by its alias.
    void keep_open(const Table& table);
    bool keeps_open(const Table& table) const;

private:
    struct Operation {
        /// For each parameter, whether it may be left out; nothing when any arguments will do.
        std::optional<std::vector<bool>> may_be_left_out;
        std::function<Value(Operations&, std::span<const Value>)> run;
        bool handles_tables = false;
    };

    template <typename T>
    static constexpr bool is_optional = requires(T parameter) { parameter = std::nullopt; };

    template <typename Function, typename Returned, typename... Parameters>
    void add_typed(const QString& name, Function function, std::function<Returned(Parameters...)>*)
    {
        const auto run = [function](Operations& self, std::span<const Value> values) mutable -> Value {
            [[maybe_unused]] auto next = values.begin();
            // Braces convert from left to right.
            std::tuple<std::decay_t<Parameters>...> arguments{
                ScriptType<std::decay_t<Parameters>>::from_value(*next++)...};
            if constexpr (std::is_void_v<Returned>) {
                std::apply(function, arguments);
                return true;
            } else {
                const auto result = std::apply(function, arguments);
                self.keep_table_of(result);
                return ScriptType<std::decay_t<Returned>>::to_value(result);
            }
        };
        constexpr bool handles_tables =
            holds_table<std::decay_t<Returned>> || (holds_table<std::decay_t<Parameters>> || ...);
        insert(name, {std::vector<bool>{is_optional<std::decay_t<Parameters>>...}, run, handles_tables});
    }

    template <typename T>
    void keep_table_of([[maybe_unused]] const T& result)
    {
        if constexpr (std::same_as<T, Table>) {
            keep_open(result);
        } else if constexpr (requires { result.has_value(), *result; }) {
            if (result.has_value())
                keep_table_of(*result);
        }
    }

    void insert(const QString& name, Operation operation);

    std::map<QString, Operation> operations_;
    std::vector<Table> tables_;
};

} // namespace tw
