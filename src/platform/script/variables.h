#pragma once

#include "platform/script/script_type.h"

#include <map>
#include <span>

namespace tw {

/// The program-wide variables as scripts see them, by name in any letter case. A cell of an array is a
/// variable with a name such as "pub_comp(1,2)".
class Variables {
public:
    /// Scripts read and set the C++ variable itself, and only to a value of its type.
    template <typename T>
    void bind(const QString& name, T& variable)
    {
        bind(
            name, [&variable] { return ScriptType<T>::to_value(variable); },
            [&variable](const Value& value) { variable = ScriptType<T>::from_value(value); });
    }
    void bind(const QString& name, std::function<Value()> get, std::function<void(const Value&)> set);

    /// Nothing when there is no such variable.
    std::optional<Value> value(const QString& name) const;
    /// A name that is not bound becomes a variable of the scripts' own, which holds any value.
    void set(const QString& name, const Value& value);

private:
    struct Binding {
        std::function<Value()> get;
        std::function<void(const Value&)> set;
    };

    std::map<QString, Binding> bound_;
    std::map<QString, Value> own_;
};

/// "pub_comp(1,2)"; empty unless all of the subscripts are numbers.
QString cell_name(const QString& array, std::span<const Value> subscripts);

} // namespace tw
