/*
 * Parses a scan clause and walks the rows it takes. The constructor reads the parts from the
 * tokens; `scan` then gets a fixed list of record numbers from `records_in_extent` and goes to
 * them in turn, testing WHILE and FOR before a visit. Position matters throughout, since REST,
 * NEXT and a bare WHILE start at the table's current row.
 */
#include "platform/script/scan_clause.h"

#include "platform/base/word_table.h"

namespace tw {
namespace {

bool take_condition(Tokens& tokens, const QString& word, std::optional<Expression>& condition)
{
    // A second FOR or WHILE is left in the tokens for the caller.
    if (condition || !tokens.take(word))
        return false;
    condition = Expression::parse(tokens);
    return true;
}

} // namespace

ScanClause::ScanClause(Tokens& tokens)
{
    while (
        take_extent(tokens) || take_condition(tokens, "for", for_) || take_condition(tokens, "while", while_))
        continue;
}

bool ScanClause::take_extent(Tokens& tokens)
{
    static const WordTable<Extent> extents{
        {Extent::all, "all"}, {Extent::rest, "rest"}, {Extent::next, "next"}, {Extent::record, "record"}};

    for (const auto& [extent, word] : extents) {
        // Once an extent is set, no other is taken: after NEXT 5, the word ALL stays in the
        // tokens.
        if (extent_ || !tokens.take(word))
            continue;
        extent_ = extent;
        if (extent == Extent::next || extent == Extent::record)
            number_ = Expression::parse(tokens);
        return true;
    }
    return false;
}

std::vector<int> ScanClause::records_in_extent(Interpreter& interpreter, Among among) const
{
    Table table = interpreter.table();
    const int number = number_ ? interpreter.evaluate(*number_).integer() : 0;
    if (extent() == Extent::record) {
        table.go_to(number);
        return {number};
    }

    const bool live_only = among == Among::live_rows;
    std::vector<int> records;
    for (const Row row : live_only ? table.rows() : table.records())
        records.push_back(row.record_number());
    if (extent() == Extent::all)
        return records;

    // A deleted current row is not in the list of live rows, and the search below would then drop
    // the whole list. Moving on first lets the extent start at the next live row.
    if (live_only && !table.at_end() && table.is_deleted())
        table.skip();
    records.erase(records.begin(), std::ranges::find(records, table.record_number()));
    // NEXT 3 with ten rows left keeps three; zero or a negative number keeps none.
    if (extent() == Extent::next && number < std::ssize(records))
        records.resize(std::max(number, 0));
    return records;
}

bool ScanClause::scan(Interpreter& interpreter, const std::function<bool()>& visit, Among among) const
{
    const auto holds = [&](const std::optional<Expression>& condition) {
        return !condition || interpreter.evaluate(*condition).flag();
    };
    Table table = interpreter.table();
    const int record_count = table.record_count();

    for (const int record : records_in_extent(interpreter, among)) {
        // A pack renumbers the records, and the scan would go on with the wrong ones.
        if (table.record_count() < record_count)
            throw Error(ErrorNumber::no_row, "The table was packed during a scan.");
        table.go_to(record);
        // An earlier visit may have deleted this row after the list was made.
        if (among == Among::live_rows && table.is_deleted())
            continue;
        // A failed WHILE leaves the table on the row that failed.
        if (!holds(while_))
            return false;
        const bool goes_on = !holds(for_) || visit();
        // The visit may have selected another table, and the conditions for the next row are
        // evaluated against the selected one.
        interpreter.selected = table;
        if (!goes_on)
            return true;
    }
    // After NEXT or RECORD the table stays where the scan left it.
    if (!number_)
        table.go_past_end();
    return false;
}

} // namespace tw
