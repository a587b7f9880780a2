/*
 * Reads a layout file, and the files it includes, into one ReportLayout. statements_of() turns
 * lines into statements, and LayoutReader carries them out in order: an unindented one declares
 * something, an indented one is a row for the band declared last. A group must be declared before
 * its bands and before a total that names it, and the order of the groups is their nesting.
 */
#include "platform/base/error.h"
#include "platform/base/files.h"
#include "platform/base/text.h"
#include "platform/report/row_reader.h"

#include <QRegularExpression>

namespace tw::report {
namespace {

// The first file has depth 0, so eight includes may nest and a ninth fails. A file that includes
// itself is caught by this same limit.
constexpr int deepest_include = 8;

const std::map<QString, QSizeF> papers{{"letter", {612, 792}}, {"legal", {612, 1008}}, {"a4", {595, 842}}};

struct Statement {
    QString origin;
    QString text;
    /// An indented line is a row of the band above it.
    bool is_row = false;
};

/// Leaves out comments, and joins a line that begins with a separator to the one before.
std::vector<Statement> statements_of(const Path& file)
{
    std::vector<Statement> statements;
    int number = 0;
    for (const QString& line : QString::fromUtf8(read_file(file)).split('\n')) {
        ++number;
        const QString text = line.trimmed();
        if (text.isEmpty() || text.startsWith('#'))
            continue;
        // The joined text keeps the origin and the indentation of the statement's first line, so
        // errors name the line where it begins. Blank lines and comments in between do not end the
        // statement.
        if (!statements.empty() && (text.startsWith('|') || text.startsWith("//")))
            statements.back().text += ' ' + text;
        else
            statements.push_back({fmt("%1, line %2", file.name(), number), text, line.front().isSpace()});
    }
    return statements;
}

/// "name = text"
std::pair<QString, QString> naming(const QString& text)
{
    // The name ends at the first equals sign, so "big = a = b" gives "big" and "a = b".
    static const QRegularExpression form(R"(^(\w+)\s*=\s*(.+)$)");
    const auto match = form.match(text);
    if (!match.hasMatch())
        throw Error(ErrorNumber::syntax, "A name and an equals sign are expected.");
    return {lower(match.captured(1)), match.captured(2)};
}

class LayoutReader {
public:
    ReportLayout layout;

    void read(const Path& file, int depth)
    {
        if (depth > deepest_include)
            throw Error(ErrorNumber::bad_layout, "The layout includes itself.");
        for (const Statement& statement : statements_of(file)) {
            try {
                // An include does not pass through declare(), so band_ stays as the included file
                // leaves it, and rows after the include join that file's last band.
                if (statement.is_row)
                    add_row(statement);
                else if (statement.text.startsWith("include "))
                    read(file.folder() / statement.text.section(' ', 1).trimmed(), depth + 1);
                else
                    declare(statement.text.section(' ', 0, 0), statement.text.section(' ', 1).trimmed());
            } catch (const Error& error) {
                // An error from an included file passes through here once for each level, so its
                // message names the including line first and the faulty line after it. The error
                // number stays the same.
                throw Error(error.number(), fmt("%1: %2", statement.origin, error.message()));
            }
        }
    }

private:
    void declare(const QString& keyword, const QString& rest)
    {
        // Cleared first, so that a row below a statement without a band, such as "title", is
        // refused by add_row() and does not land in an earlier band.
        band_ = nullptr;
        if (keyword == "title")
            layout.title = FieldText::parse(rest);
        else if (keyword == "paper")
            set_paper(rest);
        else if (keyword == "columns")
            define_columns(rest);
        else if (keyword == "let")
            define(rest);
        else if (keyword == "total")
            add_total(rest);
        else if (keyword == "group")
            add_group(rest);
        else
            band_ = &band(keyword, rest);
    }

    void set_paper(const QString& words)
    {
        // The words act from left to right: "a4 landscape" gives 842 by 595. "landscape" turns
        // whatever paper is set at that moment, so it belongs after the size.
        for (const QString& word : words.split(' ', Qt::SkipEmptyParts)) {
            if (papers.contains(word))
                layout.paper = papers.at(word);
            else if (word == "landscape")
                layout.paper.transpose();
            else
                throw Error(ErrorNumber::syntax, fmt("Unknown paper '%1'.", word));
        }
    }

    void define_columns(const QString& text)
    {
        const auto [name, columns] = naming(text);
        rows_.define_columns(name, columns);
    }

    void define(const QString& text)
    {
        const auto [name, expression] = naming(text);
        // A later definition of a name replaces the earlier one, and totals work the same way. A
        // layout can thus override what it has included.
        layout.definitions.insert_or_assign(name, Expression::parse(expression));
    }

    void add_total(const QString& text)
    {
        static const QRegularExpression ending(R"(\sper\s+(\w+)$)");
        const auto [name, amount] = naming(text);
        const auto per = ending.match(amount);
        // "sum = price per order" leaves "price" as the expression and "order" as the group.
        // Without "per", capturedStart() is -1, for which left() returns the whole text.
        Total total{Expression::parse(amount.left(per.capturedStart()))};
        if (per.hasMatch())
            total.once_per = level_of(per.captured(1));
        layout.totals.insert_or_assign(name, total);
    }

    void add_group(const QString& text)
    {
        const auto [name, key] = naming(text);
        layout.groups.push_back({name, Expression::parse(key)});
    }

    size_t level_of(const QString& group) const
    {
        const auto found = std::ranges::find(layout.groups, group, &Group::name);
        if (found == layout.groups.end())
            throw Error(ErrorNumber::unknown_name, fmt("Unknown group '%1'.", group));
        // The place in groups is the level that the composer counts by, with 0 outermost.
        return found - layout.groups.begin();
    }

    Band& band(const QString& owner, const QString& kind)
    {
        if (owner == "detail" && kind.isEmpty())
            return layout.detail;
        if (kind != "header" && kind != "footer")
            throw Error(ErrorNumber::syntax, fmt("Unknown statement '%1'.", trim(owner + ' ' + kind)));
        if (owner == "page")
            return kind == "header" ? layout.page_header : layout.page_footer;
        Group& group = layout.groups[level_of(owner)];
        return kind == "header" ? group.header : group.footer;
    }

    void add_row(const Statement& statement)
    {
        if (!band_)
            throw Error(ErrorNumber::syntax, "The row stands in no band.");
        band_->push_back(rows_.read(statement.text, layout));
        band_->back().origin = statement.origin;
    }

    RowReader rows_;
    // Points into layout, and for a group's band into the groups vector. That vector may move its
    // elements when a group is added, so the pointer must not outlive the next declaration.
    Band* band_ = nullptr;
};

} // namespace

ReportLayout read_layout(const Path& file)
{
    LayoutReader reader;
    reader.read(file, 0);
    // A member of a local variable is not moved by a plain return; without std::move the layout
    // would be copied.
    return std::move(reader.layout);
}

} // namespace tw::report
