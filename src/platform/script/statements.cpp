/*
 * Turns the tokens of one statement into a function that runs it later. `parse_statement` picks
 * the form from the first tokens, and the parser for that form reads its expressions at once but
 * evaluates them when the returned function is called with an interpreter. Syntax errors therefore
 * come before any effect. Table statements are handed to `parse_table_statement`.
 */
#include "platform/script/statements.h"

#include "platform/base/files.h"
#include "platform/base/text.h"

namespace tw {
namespace {

QString printed(const Value& value)
{
    switch (value.kind()) {
    case Value::Kind::null: return ".NULL.";
    case Value::Kind::flag: return value.flag() ? ".T." : ".F.";
    case Value::Kind::number: return value.number().to_string();
    case Value::Kind::text: return value.text();
    case Value::Kind::date: return value.date().toString("yyyy-MM-dd");
    case Value::Kind::time: return value.time().toString("yyyy-MM-dd HH:mm:ss");
    }
    return {};
}

Statement print(Tokens& tokens)
{
    std::vector<Expression> expressions;
    // A `?` with nothing after it gives no expressions and so prints an empty line.
    for (bool more = !tokens.at_end(); more; more = tokens.take(","))
        expressions.push_back(Expression::parse(tokens));
    return [=](Interpreter& interpreter) {
        QStringList texts;
        for (const Expression& expression : expressions)
            texts << printed(interpreter.evaluate(expression));
        interpreter.print(texts.join(' '));
    };
}

Statement assignment(const QString& variable, Tokens& tokens)
{
    tokens.expect("=");
    return [variable, value = Expression::parse(tokens)](Interpreter& interpreter) {
        interpreter.variables.set(variable, interpreter.evaluate(value));
    };
}

/// `name(1,2) =`
bool sees_cell_assignment(const Tokens& tokens)
{
    // Counted from the name at 0, the tokens of `name(1,2) =` put the bracket at 1, the comma at
    // 3, the closing bracket at 5 and the equals sign at 6. Without the last test, a call with two
    // arguments would match as well.
    return tokens.sees("(", 1) && tokens.sees(",", 3) && tokens.sees(")", 5) && tokens.sees("=", 6);
}

QString take_cell_name(Tokens& tokens)
{
    const auto subscript_after = [&](const QString& symbol) {
        tokens.expect(symbol);
        const auto subscript = tokens.take_literal();
        // A subscript must be a literal, because the cell's name is built while parsing, before
        // there is an interpreter to evaluate a variable.
        if (!subscript)
            tokens.reject();
        return subscript->number();
    };
    const QString array = tokens.expect_name();
    // Braces evaluate from left to right, which keeps the two reads in the order of the tokens.
    const Value subscripts[] = {subscript_after("("), subscript_after(",")};
    tokens.expect(")");
    return cell_name(array, subscripts);
}

bool belongs_to_open_table(const Path& file)
{
    for (const Table& table : open_tables()) {
        // A table without a file has nothing on disk that could clash.
        const auto files = table.file().is_empty() ? std::vector<Path>() : table_files(table.file());
        if (std::ranges::any_of(files, [&](const Path& held) { return held.is_same_as(file); }))
            return true;
    }
    return false;
}

Statement erase(Tokens& tokens)
{
    return [name = Expression::parse(tokens)](Interpreter& interpreter) {
        const Path file = trim(interpreter.evaluate(name).text());
        // This test comes before the deletion, so a file that an open table uses is left alone.
        if (belongs_to_open_table(file))
            throw Error(ErrorNumber::file_in_use, fmt("File '%1' is in use.", file));
        if (!file.is_file() || !erase_file(file))
            throw Error(ErrorNumber::file_missing, fmt("File '%1' does not exist.", file));
    };
}

void quit(Interpreter& interpreter)
{
    // The flag is set first, so `on_quit` already sees it.
    interpreter.has_quit = true;
    if (interpreter.on_quit)
        interpreter.on_quit();
}

} // namespace

Statement parse_statement(Tokens& tokens)
{
    if (tokens.take("?"))
        return print(tokens);
    // Assignment is tried before the keywords, so `skip = 1` sets a variable named skip instead of
    // moving in a table.
    if (tokens.sees("=", 1))
        return assignment(tokens.expect_name(), tokens);
    if (sees_cell_assignment(tokens))
        return assignment(take_cell_name(tokens), tokens);
    if (tokens.take("erase"))
        return erase(tokens);
    if (tokens.take("quit"))
        return quit;
    // An empty function tests as false, and parsing goes on with the same tokens.
    if (Statement statement = parse_table_statement(tokens))
        return statement;
    if (!tokens.sees("(", 1))
        throw Error(ErrorNumber::syntax, "Unrecognized statement.");
    // What is left must look like a call; its result is dropped.
    return [call = Expression::parse(tokens)](Interpreter& interpreter) { interpreter.evaluate(call); };
}

} // namespace tw
