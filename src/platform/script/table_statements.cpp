/*
 * Parses the statements that work on tables. `parse_table_statement` looks the first word up in
 * `keywords` and lets the matching parser read the rest into a function. When run, that function
 * acts on the interpreter's selected table, which USE and SELECT change. DELETE, RECALL and
 * REPLACE go through `on_rows`, which applies one change to the current row or to the rows of a
 * scan clause.
 */
#include "platform/base/text.h"
#include "platform/script/scan_clause.h"
#include "platform/script/statements.h"

namespace tw {
namespace {

/// An alias or a tag: a bare word, or else a text or an expression in parentheses.
class Name {
public:
    Name() = default;
    // A bare word is taken literally, so `select orders` means the alias orders even if a variable
    // has that name. Anything that does not start with a name is parsed as an expression and
    // evaluated at run time.
    explicit Name(Tokens& tokens) : word_(tokens.take_name().value_or(QString()))
    {
        if (word_.isEmpty())
            expression_ = Expression::parse(tokens);
    }

    QString text(Interpreter& interpreter) const
    {
        return expression_ ? trim(interpreter.evaluate(*expression_).text()) : word_;
    }

private:
    QString word_;
    std::optional<Expression> expression_;
};

void open_and_select(Interpreter& interpreter, const Path& file, Access access, QString alias)
{
    const Path table_file = file.extension().isEmpty() ? file.with_extension("dbf") : file;
    // Without an alias, the new table would go by the file's stem, so that is the name to look
    // for.
    Table namesake = find_table(alias.isEmpty() ? file.stem() : alias);
    // A script may open its own table again, but must not take one away from the program.
    if (namesake && interpreter.operations.keeps_open(namesake) && namesake.file().is_same_as(table_file))
        namesake.close();
    // If another table still holds the stem, the alias stays empty and `Table::open` receives it
    // so.
    if (alias.isEmpty() && !namesake)
        alias = file.stem();
    interpreter.selected = Table::open(table_file, access, alias);
    // The handle kept here holds the table for scripts when another one is selected.
    interpreter.operations.keep_open(interpreter.selected);
}

Statement use(Tokens& tokens)
{
    // The selection is cleared before the table is closed, so `selected` does not keep a closed
    // handle.
    if (tokens.at_end())
        return [](Interpreter& interpreter) { std::exchange(interpreter.selected, {}).close(); };

    const Expression file = Expression::parse(tokens);
    Name alias;
    Access access = Access::shared;
    // The options may come in any order. SHARED needs no action, since access starts out as
    // shared.
    while (!tokens.at_end()) {
        if (tokens.take("alias"))
            alias = Name(tokens);
        else if (tokens.take("exclusive"))
            access = Access::exclusive;
        else
            tokens.expect("shared");
    }
    return [=](Interpreter& interpreter) {
        open_and_select(
            interpreter, trim(interpreter.evaluate(file).text()), access, alias.text(interpreter));
    };
}

Statement select(Tokens& tokens)
{
    return [name = Name(tokens)](Interpreter& interpreter) {
        const QString alias = name.text(interpreter);
        // A failed opening gives the empty alias, and what follows must not fall on another table.
        if (alias.isEmpty())
            throw Error(ErrorNumber::no_table, "Alias is empty.");
        // The lookup throws for an alias that is not open, and the former selection then stays.
        interpreter.selected = interpreter.table(alias);
    };
}

Statement set_order(Tokens& tokens)
{
    tokens.expect("order");
    tokens.expect("to");
    // With nothing after TO, the tag is an empty text.
    const Name tag = tokens.at_end() ? Name() : Name(tokens);
    const auto direction = tokens.take("descending") ? std::optional(Direction::descending) : std::nullopt;
    return [=](Interpreter& interpreter) { interpreter.table().set_order(tag.text(interpreter), direction); };
}

Statement go(Tokens& tokens)
{
    if (tokens.take("top"))
        return [](Interpreter& interpreter) { interpreter.table().go_top(); };
    if (tokens.take("bottom"))
        return [](Interpreter& interpreter) { interpreter.table().go_bottom(); };
    return [record = Expression::parse(tokens)](Interpreter& interpreter) {
        interpreter.table().go_to(interpreter.evaluate(record).integer());
    };
}

Statement skip(Tokens& tokens)
{
    // A bare SKIP moves one row, through the same path as a given number.
    const Expression rows = tokens.at_end() ? Expression::parse("1") : Expression::parse(tokens);
    return [=](Interpreter& interpreter) { interpreter.table().skip(interpreter.evaluate(rows).integer()); };
}

Statement seek(Tokens& tokens)
{
    return [key = Expression::parse(tokens)](
               Interpreter& interpreter) { interpreter.table().seek(interpreter.evaluate(key)); };
}

Statement locate(Tokens& tokens)
{
    return [clause = ScanClause(tokens)](Interpreter& interpreter) {
        // The visit returns false at the first match, so `scan` returns true and the table stays
        // on that row. Without a match it goes past the end, even where a NEXT or WHILE would have
        // left it on a row.
        if (!clause.scan(interpreter, [] { return false; }))
            interpreter.table().go_past_end();
    };
}

Statement append_blank(Tokens& tokens)
{
    tokens.expect("blank");
    return [](Interpreter& interpreter) { interpreter.table().append(); };
}

/// Changes the rows of the scan clause that follows, or the current row when none does.
Statement on_rows(Tokens& tokens, Statement change, ScanClause::Among among = ScanClause::Among::live_rows)
{
    const ScanClause clause(tokens);
    // This case must be kept apart: `scan` treats an empty clause as ALL, so a plain DELETE would
    // mark the whole table instead of one row.
    if (clause.is_empty())
        return change;
    return [=](Interpreter& interpreter) {
        const auto visit = [&] {
            change(interpreter);
            // Returning true keeps the scan going to the end of its rows.
            return true;
        };
        clause.scan(interpreter, visit, among);
    };
}

Statement replace(Tokens& tokens)
{
    std::vector<std::pair<QString, Expression>> replacements;
    do {
        const QString column = tokens.expect_name();
        tokens.expect("with");
        replacements.emplace_back(column, Expression::parse(tokens));
    } while (tokens.take(","));

    return on_rows(tokens, [=](Interpreter& interpreter) {
        Row row = interpreter.table().row();
        Values values;
        // The new values are gathered before the row is updated, so the expressions read the old
        // ones: `replace a with b, b with a` swaps the two columns.
        for (const auto& [column, expression] : replacements)
            values.set(column, interpreter.evaluate(expression));
        row.update(values);
    });
}

Statement mark_deleted(Tokens& tokens)
{
    return on_rows(tokens, [](Interpreter& interpreter) { interpreter.table().mark_deleted(); });
}

Statement recall(Tokens& tokens)
{
    // A scan of live rows passes over deleted ones, which are the very rows to recall.
    return on_rows(
        tokens, [](Interpreter& interpreter) { interpreter.table().recall(); },
        ScanClause::Among::all_records);
}

Statement pack(Tokens&)
{
    return [](Interpreter& interpreter) { interpreter.table().pack(); };
}

// The parsers share one signature so that they fit this table; PACK has an unused parameter for
// that reason.
const std::pair<QString, Statement (*)(Tokens&)> keywords[] = {
    {"use", use},
    {"select", select},
    {"set", set_order},
    {"go", go},
    {"skip", skip},
    {"seek", seek},
    {"locate", locate},
    {"append", append_blank},
    {"replace", replace},
    {"delete", mark_deleted},
    {"recall", recall},
    {"pack", pack},
};

} // namespace

Statement parse_table_statement(Tokens& tokens)
{
    for (const auto& [keyword, parse] : keywords) {
        if (tokens.take(keyword))
            return parse(tokens);
    }
    return {};
}

} // namespace tw
