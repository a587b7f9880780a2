#pragma once

#include "platform/base/value.h"

#include <QStringList>

#include <memory>
#include <optional>
#include <span>

namespace tw {

class Tokens;

/// What the names in an expression stand for. Names arrive in lower case.
class Scope {
public:
    virtual ~Scope() = default;

    /// A column (text with its padding) or a variable; `alias` is empty unless the name was `alias.name`.
    /// Nothing when there is no such name.
    virtual std::optional<Value> lookup(const QString& alias, const QString& name) const = 0;
    /// A function that is not built in, such as `deleted` or an operation; nothing when there is none.
    virtual std::optional<Value> call(const QString& name, std::span<const Value> arguments) const = 0;
};

/// A parsed expression of the command language. The same evaluator serves scripts and index tags.
class Expression {
public:
    /// Throws when the text is not wholly one expression.
    static Expression parse(const QString& text);
    /// Takes one expression from the front of a statement's tokens.
    static Expression parse(Tokens& tokens);

    /// Throws for an unknown name, a mismatch of types or an overflow.
    Value evaluate(const Scope& scope) const;

    /// The columns and variables that it reads, in lower case.
    QStringList names() const;

    struct Node;

private:
    std::shared_ptr<const Node> root_;
};

} // namespace tw
