#pragma once

#include "platform/base/error.h"
#include "platform/table/table.h"

#include <utility>

namespace tw {

/// How a C++ type meets the command language. A specialisation has `from_value`, for an argument, or
/// `to_value`, for a result, or both. A value of the wrong kind throws.
template <typename T>
struct ScriptType;

/// For the types that a `Value` holds as they are.
template <typename T, T (Value::*read)() const>
struct PlainScriptType {
    static T from_value(const Value& value) { return (value.*read)(); }
    static Value to_value(const T& held) { return held; }
};

template <>
struct ScriptType<bool> : PlainScriptType<bool, &Value::flag> {};
template <>
struct ScriptType<Decimal> : PlainScriptType<Decimal, &Value::number> {};
template <>
struct ScriptType<QString> : PlainScriptType<QString, &Value::text> {};
template <>
struct ScriptType<QDate> : PlainScriptType<QDate, &Value::date> {};
template <>
struct ScriptType<QDateTime> : PlainScriptType<QDateTime, &Value::time> {};

template <>
struct ScriptType<Value> {
    static Value from_value(const Value& value) { return value; }
    static Value to_value(const Value& value) { return value; }
};

template <std::integral T>
struct ScriptType<T> {
    static T from_value(const Value& value)
    {
        const qint64 whole = value.number().to_int64();
        if (!std::in_range<T>(whole))
            throw Error(ErrorNumber::overflow, "Numeric overflow.");
        return static_cast<T>(whole);
    }
    static Value to_value(T whole) { return whole; }
};

template <>
struct ScriptType<Path> {
    static Path from_value(const Value& value) { return value.text(); }
    static Value to_value(const Path& path) { return path.text(); }
};

/// A table goes by its alias. An unknown alias gives a handle that is not open.
template <>
struct ScriptType<Table> {
    static Table from_value(const Value& value) { return find_table(value.text().trimmed()); }
    static Value to_value(const Table& table) { return table.alias(); }
};

/// Nothing is .NULL., or an argument that is left out.
template <typename T>
struct ScriptType<std::optional<T>> {
    static std::optional<T> from_value(const Value& value)
    {
        return value.is_null() ? std::nullopt : std::optional<T>(ScriptType<T>::from_value(value));
    }
    static Value to_value(const std::optional<T>& held)
    {
        return held ? ScriptType<T>::to_value(*held) : Value();
    }
};

} // namespace tw
