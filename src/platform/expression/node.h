#pragma once

#include "platform/expression/expression.h"

#include <vector>

namespace tw {

/// One step of a parsed expression; private to this folder.
struct Expression::Node {
    enum class Kind {
        literal,
        name,
        /// An operator or a built-in function that needs all of its operands.
        computed,
        /// A function that the scope supplies.
        call,
        // These three evaluate only the operands that decide the result.
        conjunction,
        disjunction,
        choice,
    };

    Kind kind;
    std::vector<Node> operands;
    Value literal;
    QString alias;
    QString name;
    Value (*compute)(std::span<const Value> operands) = nullptr;
    /// Unless it takes null, a computed step gives null when any operand is null.
    bool takes_null = false;
    int height = 1;
};

} // namespace tw
