/*
 * Builds a view as a cursor filled from a main table and the parents joined to it. `ViewReader`
 * first merges the tables' columns into one layout and notes where each comes from. It then picks
 * candidate rows of the main table, by an index where it can, finds their parents, tests all the
 * conditions and copies the rows that pass. Last, the cursor gets a buffer that knows the source
 * tables. An empty view takes the same path without the filling.
 */
#include "platform/table/view.h"

#include "platform/table/failures.h"
#include "platform/table/opening.h"
#include "platform/table/view_buffer.h"

#include <span>

namespace tw {
namespace {

// Matches text against a pattern in which % stands for any run of characters, even none; without a
// % the two must be equal. The first piece must start the text, the middle ones follow at their
// earliest places, and the last must end what remains. So "aba" does not fit "ab%ba": after "ab"
// only "a" is left, and no character serves twice.
bool fits_pattern(const QString& text, const QString& pattern)
{
    const QList<QStringView> pieces = QStringView(pattern).split('%');
    if (pieces.size() == 1)
        return text == pattern;
    if (!text.startsWith(pieces.front()))
        return false;
    qsizetype at = pieces.front().size();
    for (qsizetype n = 1; n < pieces.size() - 1; ++n) {
        if ((at = text.indexOf(pieces[n], at)) < 0)
            return false;
        at += pieces[n].size();
    }
    return QStringView(text).sliced(at).endsWith(pieces.back());
}

/// Picks and joins the rows of a view's tables.
class ViewReader {
public:
    explicit ViewReader(const ViewDefinition& view) : view_(view)
    {
        // The main table must be source 0, because the candidates are its record numbers and each
        // join refers to columns of sources before it.
        add_source(view.source, view.source.key);
        for (const auto& [parent, by] : view.joins)
            add_source(parent, by);
    }

    Table open(const std::vector<Value>* parameters, const QString& alias)
    {
        Table table = Table::cursor(layout_, alias);
        Opening& opening = Opening::of(table);
        // Rows go straight into the records before the buffer is attached. A null pointer means an
        // empty view, whereas an empty list is still checked against the conditions.
        if (parameters)
            fill(opening.records(), *parameters);
        opening.make_view(std::make_shared<ViewBuffer>(opening.data(), sources_));
        table.go_top();
        return table;
    }

private:
    /// Where a column of the view comes from.
    struct Origin {
        size_t source;
        const Field* field;
    };
    /// A record number for each table.
    using Joined = std::vector<int>;

    Records& records_of(size_t source) const { return Opening::of(sources_[source].table).records(); }

    void add_source(const ViewDefinition::Source& source, const QString& key_in_view)
    {
        sources_.push_back({source.table, source.key, key_in_view});
        for (const Field& field : records_of(sources_.size() - 1).schema().fields()) {
            // Of two columns with one name, the view has the earlier.
            if (origins_by_name_.contains(field.column.name))
                continue;
            // The position in the view's layout, taken before the column is added. If the main
            // table has 3 columns and the parent's first repeats one of them, the parent's second
            // gets position 3.
            sources_.back().columns.push_back(static_cast<int>(layout_.size()));
            layout_.push_back(field.column);
            origins_.push_back({sources_.size() - 1, &field});
            origins_by_name_.insert(field.column.name, origins_.back());
        }
    }

    // Looks only among the first `sources` tables, so that a join cannot refer to a table not yet
    // joined. The map's names come from the schemas, and the lookup counts on them being in lower
    // case.
    Origin origin_of(const QString& column, size_t sources) const
    {
        const auto found = origins_by_name_.find(lower(column));
        if (found == origins_by_name_.end() || found->source >= sources)
            throw Error(ErrorNumber::unknown_column, fmt("Column '%1' is not found in the view.", column));
        return *found;
    }

    Value value_at(const Origin& origin, const Joined& joined) const
    {
        return records_of(origin.source).value(joined[origin.source], *origin.field);
    }

    /// The rows of one table that may have this value in the column, and then the first table's rows under
    /// them.
    std::vector<int> candidates_for(const Origin& origin, const Value& value) const
    {
        std::vector<int> records =
            records_with(sources_[origin.source].table, origin.field->column.name, value);
        if (origin.source == 0)
            return records;

        const ViewBuffer::Source& parent = sources_[origin.source];
        Records& parents = records_of(origin.source);
        // The column that refers to the parent lies in an earlier source, so the recursion comes
        // down to source 0. For a value in source 2 that hangs on source 1, it finds the rows of
        // 2, then those of 1 that refer to them, then the main rows.
        const Origin reference = origin_of(parent.key_in_view, origin.source);
        std::vector<int> children;
        for (const int record : records) {
            const Value key = parents.value(record, parents.field(parent.key));
            std::ranges::copy(candidates_for(reference, key), std::back_inserter(children));
        }
        // A main row may be reached through more than one parent row but belongs in the view once.
        // Sorting also brings the rows into record order.
        std::ranges::sort(children);
        children.erase(std::unique(children.begin(), children.end()), children.end());
        return children;
    }

    /// The first table's rows that are worth testing.
    std::vector<int> candidates(const std::vector<Value>& parameters) const
    {
        // An equality on a tagged column of any table is used at once. Failing that, the first
        // equality on the main table serves, and otherwise all its rows are read. The choice may
        // let in too many rows, since `passes` tests every condition again.
        std::optional<size_t> chosen;
        for (size_t n = 0; n < parameters.size(); ++n) {
            const auto& [column, test] = view_.conditions[n];
            // Found before the kind of test is looked at, so that an unknown column throws for a
            // pattern too.
            const Origin origin = origin_of(column, sources_.size());
            if (test != ViewDefinition::Condition::equals)
                continue;
            if (sources_[origin.source].table.has_tag(column))
                return candidates_for(origin, parameters[n]);
            if (origin.source == 0 && !chosen)
                chosen = n;
        }
        if (chosen)
            return records_with(view_.source.table, view_.conditions[*chosen].column, parameters[*chosen]);

        std::vector<int> all;
        for (const Row row : view_.source.table.rows_by({}))
            all.push_back(row.record_number());
        return all;
    }

    // Extends `joined` from the main row by one record for each parent, so its size is also the
    // number of tables that a key may come from. A row without a parent is dropped from the view;
    // where several match, the first is taken.
    bool join_parents(Joined& joined) const
    {
        for (const ViewBuffer::Source& parent : std::span(sources_).subspan(1)) {
            const Value key = value_at(origin_of(parent.key_in_view, joined.size()), joined);
            const std::vector<int> records = records_with(parent.table, parent.key, key);
            if (records.empty())
                return false;
            joined.push_back(records.front());
        }
        return true;
    }

    bool passes(const Joined& joined, const std::vector<Value>& parameters) const
    {
        for (size_t n = 0; n < parameters.size(); ++n) {
            const auto& [column, test] = view_.conditions[n];
            const Value held = value_at(origin_of(column, sources_.size()), joined);
            // Patterns are compared without trailing blanks, which would otherwise keep "AB  "
            // from fitting "%B".
            const bool is_met = test == ViewDefinition::Condition::equals
                ? are_equal(held, parameters[n])
                : fits_pattern(trim_right(held.text()), trim_right(parameters[n].text()));
            if (!is_met)
                return false;
        }
        return true;
    }

    void fill(Records& rows, const std::vector<Value>& parameters) const
    {
        // Checked first, because the loops over the parameters use the same number to index the
        // conditions.
        if (parameters.size() != view_.conditions.size())
            throw Error(
                ErrorNumber::bad_argument, fmt("The view takes %1 parameters.", view_.conditions.size()));
        for (const int record : candidates(parameters)) {
            Joined joined{record};
            if (!join_parents(joined) || !passes(joined, parameters))
                continue;
            Draft draft(rows);
            // `origins_` and the view's fields run in the same order, both built column by column
            // in `add_source`, so one index serves both.
            for (size_t column = 0; column < origins_.size(); ++column) {
                const auto& [source, field] = origins_[column];
                draft.copy(rows.schema().fields()[column], records_of(source), joined[source], *field);
            }
            rows.append(draft);
        }
    }

    const ViewDefinition& view_;
    std::vector<ViewBuffer::Source> sources_;
    Layout layout_;
    std::vector<Origin> origins_;
    QHash<QString, Origin> origins_by_name_;
};

} // namespace

Table open_view(const ViewDefinition& view, const std::vector<Value>& parameters, const QString& alias)
{
    // The reader keeps only a reference to the definition, which has to last just for this call.
    return ViewReader(view).open(&parameters, alias);
}

Table open_empty_view(const ViewDefinition& view, const QString& alias)
{
    return ViewReader(view).open(nullptr, alias);
}

// Gives nothing for a table that is not a view.
std::optional<ViewDefinition::Source> view_source(const Table& view)
{
    const ViewBuffer* buffer = Opening::of(view).view();
    return buffer ? std::optional(buffer->first_source()) : std::nullopt;
}

// Replaces the function set before, if any; an empty one takes it away.
void on_store(const Table& cursor, std::function<void(Row)> send)
{
    Opening::of(cursor).send_stored_row = std::move(send);
}

} // namespace tw
