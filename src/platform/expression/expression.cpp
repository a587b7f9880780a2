/*
 * Computes the value of an expression by walking its tree from the root, each node's kind choosing
 * how its operands become one value. The tree stays unchanged; the caller's `Scope` supplies the
 * variables and those operations that a node does not carry itself, and a name it does not know
 * throws. A second walk lists the variables without evaluating anything.
 */
#include "platform/expression/expression.h"

#include "platform/base/error.h"
#include "platform/base/text.h"
#include "platform/expression/node.h"

#include <QVarLengthArray>

namespace tw {
namespace {

using Node = Expression::Node;

Value value_of(const Node& node, const Scope& scope);

Value named_value(const Node& node, const Scope& scope)
{
    if (auto value = scope.lookup(node.alias, node.name))
        return *std::move(value);
    const QString name = node.alias.isEmpty() ? node.name : node.alias + '.' + node.name;
    throw Error(ErrorNumber::unknown_name, fmt("Variable '%1' is not found.", name));
}

Value function_value(const Node& node, const Scope& scope)
{
    QVarLengthArray<Value, 3> values;
    for (const Node& operand : node.operands)
        values.push_back(value_of(operand, scope));
    const std::span<const Value> operands(values.data(), values.size());

    if (node.compute) {
        // Unless the node takes nulls, one null operand makes the result null and `compute` is not
        // called.
        const bool gives_null = !node.takes_null && std::ranges::any_of(operands, &Value::is_null);
        return gives_null ? Value() : node.compute(operands);
    }
    if (auto result = scope.call(node.name, operands))
        return *std::move(result);
    throw Error(ErrorNumber::unknown_name, fmt("Operation '%1' is not found.", node.name));
}

/// .AND. is decided by a false operand and .OR. by a true one; short of that, a null leaves it unknown.
Value logical_value(const Node& node, const Scope& scope, bool deciding)
{
    // Null .AND. false is false, null .AND. true is null, and true .AND. true gives `!deciding`,
    // which is true. Operands after a deciding one are not evaluated, so they cannot throw.
    bool unknown = false;
    for (const Node& operand : node.operands) {
        const Value value = value_of(operand, scope);
        if (value.is_null())
            unknown = true;
        else if (value.flag() == deciding)
            return deciding;
    }
    return unknown ? Value() : Value(!deciding);
}

Value value_of(const Node& node, const Scope& scope)
{
    switch (node.kind) {
    case Node::Kind::literal: return node.literal;
    case Node::Kind::name: return named_value(node, scope);
    case Node::Kind::computed:
    case Node::Kind::call: return function_value(node, scope);
    case Node::Kind::conjunction: return logical_value(node, scope, false);
    case Node::Kind::disjunction: return logical_value(node, scope, true);
    // Operand 0 is the condition; only the branch it picks, 1 when true and 2 when false, is
    // evaluated.
    case Node::Kind::choice:
        return value_of(node.operands[value_of(node.operands[0], scope).flag() ? 1 : 2], scope);
    }
    return {};
}

void collect_names(const Node& node, QStringList& names)
{
    // The alias is left out, so a.x and b.x give a single "x", at the place of the first.
    if (node.kind == Node::Kind::name && !names.contains(node.name))
        names << node.name;
    for (const Node& operand : node.operands)
        collect_names(operand, names);
}

} // namespace

Value Expression::evaluate(const Scope& scope) const
{
    return root_ ? value_of(*root_, scope) : Value();
}

QStringList Expression::names() const
{
    QStringList names;
    if (root_)
        collect_names(*root_, names);
    return names;
}

} // namespace tw
