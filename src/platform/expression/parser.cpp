/*
 * Turns tokens into a tree of nodes by recursive descent. From expression down to operand, each
 * method handles one binding level and hands the next tighter one to logical or binary as a member
 * pointer. Parentheses, arguments and prefix operators go back up or repeat a level through
 * nested, which counts the depth. Nodes are built from the operands upwards and carry their
 * height, so that the finished tree is bounded as well. Both parse functions end in the same
 * Parser and differ in whether tokens may remain.
 */
#include "platform/base/error.h"
#include "platform/base/text.h"
#include "platform/expression/functions.h"
#include "platform/expression/node.h"
#include "platform/expression/operators.h"
#include "platform/expression/tokens.h"

#include <QScopedValueRollback>

namespace tw {
namespace {

using Node = Expression::Node;
using Kind = Node::Kind;

/// Parsing and evaluating both recurse, and a damaged index file must not be able to exhaust the stack.
constexpr int max_nesting = 40;
// Needed besides the nesting limit: 1+1+1+... is read in a loop without nesting, yet each operator
// makes the tree one level higher.
constexpr int max_height = 200;

[[noreturn]] void too_complex()
{
    throw Error(ErrorNumber::syntax, "Expression is too complex.");
}

// A leaf has height 1 and a node is one higher than its tallest operand. Add operands through
// here, or the height no longer bounds the recursion of an evaluation.
void add_operand(Node& node, Node operand)
{
    node.height = std::max(node.height, operand.height + 1);
    if (node.height > max_height)
        too_complex();
    node.operands.push_back(std::move(operand));
}

Node with_operand(Node node, Node operand)
{
    add_operand(node, std::move(operand));
    return node;
}

/// Each function reads one level of binding, the loosest first.
class Parser {
public:
    explicit Parser(Tokens& tokens) : tokens_(tokens) {}

    Node expression() { return logical(Kind::disjunction, "or", &Parser::conjunction); }

private:
    using Level = Node (Parser::*)();

    Node conjunction() { return logical(Kind::conjunction, "and", &Parser::negation); }

    Node negation()
    {
        // The operand is a whole comparison, so not a = b means not (a = b). Calling its own level
        // allows not not a.
        if (take_logical("not") || tokens_.take("!"))
            return with_operand({.kind = Kind::computed, .compute = logical_not}, nested(&Parser::negation));
        return binary(comparing_operators, &Parser::sum);
    }

    Node sum() { return binary(adding_operators, &Parser::product); }
    Node product() { return binary(multiplying_operators, &Parser::signed_operand); }

    // Signs bind tighter than multiplication: -a * b is (-a) * b. Repeated signs nest.
    Node signed_operand()
    {
        for (const Operator& sign : sign_operators) {
            if (tokens_.take(sign.symbol)) {
                return with_operand(
                    {.kind = Kind::computed, .compute = sign.compute}, nested(&Parser::signed_operand));
            }
        }
        return operand();
    }

    Node operand()
    {
        if (const auto literal = tokens_.take_literal())
            return {.kind = Kind::literal, .literal = *literal};
        if (tokens_.take("(")) {
            // Parentheses leave no node of their own; they show only in the shape of the tree.
            Node inner = nested(&Parser::expression);
            tokens_.expect(")");
            return inner;
        }
        const QString name = tokens_.expect_name();
        // The opening bracket alone tells a function from a column or variable, so one name can
        // serve as both.
        if (tokens_.take("("))
            return function(name);
        if (tokens_.take(".") || tokens_.take("->"))
            return {.kind = Kind::name, .alias = name, .name = tokens_.expect_name()};
        return {.kind = Kind::name, .name = name};
    }

    Node function(const QString& name)
    {
        Node node{.kind = Kind::call, .name = name};
        while (!tokens_.take(")")) {
            // A comma is required before each argument but the first. After it an expression must
            // follow, so f(1,) is a syntax error.
            if (!node.operands.empty())
                tokens_.expect(",");
            add_operand(node, nested(&Parser::expression));
        }
        // Kept out of the function table because it must not evaluate all of its operands. It has
        // to be spelled in full.
        if (name == "iif") {
            check_argument_count(name, node.operands.size(), 3, 3);
            node.kind = Kind::choice;
        } else if (const Function* function = find_function(name)) {
            // A name that the table lacks remains a call with its count unchecked, for the scope
            // to resolve.
            check_argument_count(name, node.operands.size(), function->least, function->most);
            node.kind = function->compute ? Kind::computed : Kind::call;
            // The full name replaces a shortened one, so the scope is asked for "deleted" even
            // when the text says "dele".
            node.name = function->name;
            node.compute = function->compute;
            node.takes_null = function->takes_null;
        }
        return node;
    }

    // A run such as a and b and c becomes one node with three operands, so a long chain adds only
    // one level of height. Without the word, the tighter node is returned as it is.
    Node logical(Kind kind, const QString& word, Level tighter)
    {
        Node first = (this->*tighter)();
        if (!take_logical(word))
            return first;
        Node node = with_operand({.kind = kind}, std::move(first));
        do
            add_operand(node, (this->*tighter)());
        while (take_logical(word));
        return node;
    }

    Node binary(const std::vector<Operator>& operators, Level tighter)
    {
        Node node = (this->*tighter)();
        while (const Operator* found = take_operator(operators)) {
            // What has been read so far becomes the left operand, which groups from the left: 10 -
            // 4 - 3 is (10 - 4) - 3, or 3.
            node = with_operand({.kind = Kind::computed, .compute = found->compute}, std::move(node));
            add_operand(node, (this->*tighter)());
        }
        return node;
    }

    Node nested(Level level)
    {
        // The old depth comes back on leaving, also when an exception passes through.
        const QScopedValueRollback deeper(nesting_, nesting_ + 1);
        if (nesting_ > max_nesting)
            too_complex();
        return (this->*level)();
    }

    /// With or without its points.
    bool take_logical(const QString& word) { return tokens_.take('.' + word + '.') || tokens_.take(word); }

    const Operator* take_operator(const std::vector<Operator>& operators)
    {
        for (const Operator& candidate : operators) {
            if (tokens_.take(candidate.symbol))
                return &candidate;
        }
        return nullptr;
    }

    // Belongs to the caller, whose position moves along with the parsing.
    Tokens& tokens_;
    int nesting_ = 0;
};

} // namespace

Expression Expression::parse(const QString& text)
{
    Tokens tokens(text);
    Expression expression = parse(tokens);
    // Without this, "1 2" would be accepted as 1.
    tokens.expect_end();
    return expression;
}

// Stops at the first token that cannot continue the expression and leaves it for the statement.
Expression Expression::parse(Tokens& tokens)
{
    Expression expression;
    expression.root_ = std::make_shared<const Node>(Parser(tokens).expression());
    return expression;
}

} // namespace tw
