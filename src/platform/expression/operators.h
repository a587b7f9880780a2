#pragma once

#include "platform/base/value.h"

#include <span>
#include <vector>

namespace tw {

struct Operator {
    const char* symbol;
    /// Never given a null.
    Value (*compute)(std::span<const Value> operands);
};

// From the loosest binding to the tightest.
Value logical_not(std::span<const Value> operands);
extern const std::vector<Operator> comparing_operators;
extern const std::vector<Operator> adding_operators;
extern const std::vector<Operator> multiplying_operators;
extern const std::vector<Operator> sign_operators;

} // namespace tw
