#pragma once

#include "platform/table/layout.h"

// A value as the bytes of its field in a record. Nulls and memos lie outside the field, and are not met here.
namespace tw {

constexpr int milliseconds_a_day = 86'400'000;

Value::Kind kind_of(ColumnType type);
/// A date and a time stand for each other.
bool is_of_kind(ColumnType type, const Value& value);

/// Bytes that make no number or date read as the column's blank.
Value decode_field(const Column& column, const char* bytes);
/// For a value of the column's kind. False when it is out of the column's range.
bool encode_field(const Column& column, const Value& value, char* bytes);

} // namespace tw
