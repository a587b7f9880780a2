#pragma once

#include "platform/table/layout.h"

#include <string>

// Values as bytes that sort as the values do.
namespace tw {

/// Appends the key that an index file has for a value of that type. False when no such key equals the value.
bool append_key(std::string& key, ColumnType type, const Value& value);

/// Appends a value of any kind, exactly and in a form that ends itself, so that several can follow each
/// other.
void append_ordered(std::string& key, const Value& value);
/// The beginning of that form for every text that begins so.
void append_ordered_prefix(std::string& key, const QString& prefix);

} // namespace tw
