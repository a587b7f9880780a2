#pragma once

#include "platform/base/value.h"

#include <span>

namespace tw {

/// A built-in function of the command language.
struct Function {
    QString name;
    /// How many arguments it takes.
    size_t least;
    size_t most;
    /// Null for a function that asks about a table, which only the scope can answer.
    Value (*compute)(std::span<const Value> arguments);
    bool takes_null = false;
};

/// By its name in lower case, which may be cut to four letters or more, as it often is in index tags.
const Function* find_function(const QString& name);

/// Throws unless the count lies between the two.
void check_argument_count(const QString& name, size_t count, size_t least, size_t most);

} // namespace tw
