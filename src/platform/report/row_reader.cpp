/*
 * Turns the text of a layout row into a BandRow whose cells have their style, paragraphs and
 * horizontal place. Sets of columns are stored by name first; a row that starts with such a name
 * uses that set, and other rows share the width evenly. Styles build up from the row to the column
 * to the cell. A set must therefore be defined before the rows that name it, since its name would
 * otherwise be taken for a style word.
 */
#include "platform/report/row_reader.h"

#include "platform/base/error.h"
#include "platform/base/text.h"

#include <QRegularExpression>

namespace tw::report {
namespace {

/// "bold right if qty > 0"
struct Instructions {
    QStringList words;
    std::optional<Expression> condition;
};

QStringList words_of(const QString& text)
{
    // Blank text gives an empty list, not a list with one empty word.
    return text.simplified().split(' ', Qt::SkipEmptyParts);
}

Instructions read_instructions(const QString& text)
{
    // The word needs white space after it, and before it unless it starts the text. The first
    // match splits, so a later one stays in the condition.
    static const QRegularExpression word_if(R"((^|\s)if\s)");
    const auto match = word_if.match(text);
    if (!match.hasMatch())
        return {words_of(text), std::nullopt};
    return {words_of(text.left(match.capturedStart())), Expression::parse(text.sliced(match.capturedEnd()))};
}

Paragraph read_paragraph(const QString& text, const Style& style)
{
    if (!text.startsWith('['))
        return {style, std::nullopt, FieldText::parse(text)};
    // A bracket inside quotes, as in a condition that compares with "]", does not end the
    // instructions.
    const qsizetype end = find_unquoted(text, ']');
    if (end < 0)
        throw Error(ErrorNumber::syntax, "The closing bracket is missing.");
    const Instructions instructions = read_instructions(text.sliced(1, end - 1));
    return {style.with(instructions.words), instructions.condition,
        FieldText::parse(text.sliced(end + 1).trimmed())};
}

/// The first paragraph's words shape the whole cell, but its typeface is its own.
Cell read_cell(const QString& text, const Style& inherited)
{
    Cell cell{.style = inherited};
    for (const QString& paragraph : split_outside_fields(text, "//")) {
        cell.paragraphs.push_back(read_paragraph(paragraph, cell.style));
        // Later paragraphs start from this style. In "[bold right]Sum//net" the second paragraph
        // is set to the right but is not bold.
        cell.style = cell.paragraphs.front().style;
        cell.style.face = inherited.face;
    }
    return cell;
}

} // namespace

// A width is either points or shares, and the other stays 0: "70 right" gives 70 points, "2*"
// gives 2 shares, and "*" alone gives 1. Zero and negative widths are refused, so edges can tell
// the two kinds apart by shares being above 0.
RowReader::ColumnRule RowReader::read_column(const QString& text)
{
    QStringList words = words_of(text);
    const QString width = words.isEmpty() ? QString() : words.takeFirst();
    if (width == "*")
        return {0, 1, words};
    const bool is_share = width.endsWith('*');
    const auto amount = Decimal::parse(width.chopped(is_share ? 1 : 0));
    if (!amount || *amount <= 0)
        throw Error(ErrorNumber::syntax, fmt("'%1' is no column width.", width));
    return is_share ? ColumnRule{0, amount->to_double(), words} : ColumnRule{amount->to_double(), 0, words};
}

void RowReader::define_columns(const QString& name, const QString& columns)
{
    Columns rules;
    for (const QString& column : columns.split('|'))
        rules.push_back(read_column(column));
    // Stored only after each column has been read, so a faulty line leaves an earlier set of that
    // name as it was.
    column_sets_[name] = rules;
}

// Gives one edge more than there are columns, so that column n lies between edges n and n + 1. On
// paper 612 wide with margins of 45, "40 | * bold | 70 right" leaves 522 - 110 = 412 points for
// the star, and the edges are 45, 85, 497 and 567.
std::vector<double> RowReader::edges(const Columns& columns, const ReportLayout& layout)
{
    double spare = layout.paper.width() - 2 * layout.margin;
    double shares = 0;
    for (const ColumnRule& column : columns) {
        spare -= column.points;
        shares += column.shares;
    }
    if (spare < 0)
        throw Error(ErrorNumber::bad_layout, "The columns are wider than the page.");

    std::vector<double> edges{layout.margin};
    for (const ColumnRule& column : columns)
        edges.push_back(edges.back() + (column.shares > 0 ? spare * column.shares / shares : column.points));
    return edges;
}

BandRow RowReader::read(const QString& line, const ReportLayout& layout) const
{
    const qsizetype colon = find_unquoted(line, ':');
    // Without a colon the position is -1, for which left() returns the whole line: the row is then
    // all instructions.
    Instructions instructions = read_instructions(line.left(colon));
    QStringList texts = split_outside_fields(colon < 0 ? QString() : line.sliced(colon + 1), "|");

    BandRow row{.condition = instructions.condition};
    Columns columns(texts.size(), ColumnRule{.shares = 1});
    if (column_sets_.contains(instructions.words.value(0))) {
        row.columns = instructions.words.takeFirst();
        columns = column_sets_.at(row.columns);
    }
    row.style = Style().with(instructions.words);

    const std::vector<double> edge = edges(columns, layout);
    // Runs on past the last text, so that columns without one still get an empty cell to carry
    // shading and rules. Surplus texts keep it going too, and end in the error below.
    for (size_t column = 0; column < columns.size() || !texts.isEmpty();) {
        const Style style = row.style.with(column < columns.size() ? columns[column].words : QStringList());
        Cell cell = read_cell(texts.isEmpty() ? QString() : texts.takeFirst(), style);
        if (column + cell.style.span > columns.size())
            throw Error(ErrorNumber::bad_layout, "The row has more cells than columns.");
        cell.left = edge[column];
        column += cell.style.span;
        // A cell covers the columns it spans: with edges 45, 85, 497 and 567, a first cell with
        // span=2 is 452 wide.
        cell.width = edge[column] - cell.left;
        // Such a row keeps its cells for their shading and rules but holds no text.
        if (colon < 0)
            cell.paragraphs.clear();
        row.cells.push_back(std::move(cell));
    }
    return row;
}

} // namespace tw::report
