#pragma once

#include "platform/base/value.h"

#include <chrono>
#include <optional>

// A script may leave out an optional argument or pass a value of another kind in its place; both mean the
// default.
namespace tw {

using Any = std::optional<Value>;

inline bool is_given(const Any& argument, Value::Kind kind)
{
    return argument && argument->kind() == kind;
}

inline std::optional<QString> given_text(const Any& argument)
{
    return is_given(argument, Value::Kind::text) ? std::optional(argument->text()) : std::nullopt;
}

inline std::optional<int> given_integer(const Any& argument)
{
    return is_given(argument, Value::Kind::number) ? std::optional(argument->number().clamped_int())
                                                   : std::nullopt;
}

inline QString text_or(const Any& argument, const QString& otherwise = {})
{
    return given_text(argument).value_or(otherwise);
}

inline bool flag_or(const Any& argument, bool otherwise = false)
{
    return is_given(argument, Value::Kind::flag) ? argument->flag() : otherwise;
}

inline std::chrono::seconds seconds_or(const Any& argument, std::chrono::seconds otherwise)
{
    const auto seconds = given_integer(argument);
    return seconds ? std::chrono::seconds(*seconds) : otherwise;
}

} // namespace tw
