/*
 * Turns stored changes of cursor rows into INSERT, UPDATE and DELETE statements, at most one for
 * each store. `sql_view_copy_properties` checks its two tables and hands an `UpdateSender` to the
 * cursor as its store handler. The sender compares a row with the copy kept in `sent_` to choose
 * the statement, and renews that copy once the statement has succeeded. An `Error` puts the row
 * back to the copy and passes on to the caller.
 */
#include "documents/sql_updates.h"

#include "documents/sql_queries.h"
#include "platform/table/view.h"

namespace tw {
namespace {

/// A statement that is put together piece by piece, with its parameters.
struct Statement {
    QString text;
    std::vector<Value> parameters;

    /// Adds "a = ?<separator>b = ?".
    void add_terms(const Values& values, const QString& separator, const QString& for_null)
    {
        QStringList terms;
        for (const auto& [name, value] : values) {
            // Nulls are written into the text, as a comparison with a null parameter would match
            // no row. The other values are added in the order of their question marks.
            terms << name + (value.is_null() ? for_null : " = ?");
            if (!value.is_null())
                parameters.push_back(value);
        }
        text += terms.join(separator);
    }

    void add_where(const Values& values)
    {
        text += " WHERE ";
        add_terms(values, " AND ", " IS NULL");
    }
};

/// Sends the changes of one cursor's rows to its data source.
class UpdateSender {
public:
    UpdateSender(const ViewDefinition::Source& source, const Table& cursor)
        : connection_(connection_of(cursor)),
          table_(source.table.file().stem()),
          key_(source.key),
          layout_(source.table.layout())
    {
        // Rows present now count as already in the data source, so a later store updates or
        // deletes them; a row appended afterwards is inserted.
        for (const Row row : cursor.rows())
            sent_[row.record_number()] = row.values().by_name(layout_);
    }

    void operator()(Row row)
    {
        const Values values = row.values().by_name(layout_);
        try {
            send(row, values);
        } catch (const Error&) {
            restore(row);
            throw;
        }
        if (row.is_deleted())
            sent_.erase(row.record_number());
        else
            sent_[row.record_number()] = values;
    }

private:
    void send(const Row& row, const Values& values)
    {
        // A row that was added and deleted before it was ever sent needs no statement.
        const auto sent = sent_.find(row.record_number());
        if (sent != sent_.end())
            row.is_deleted() ? remove(sent->second) : update(sent->second, values);
        else if (!row.is_deleted())
            insert(values);
    }

    void restore(Row row) const
    {
        const auto sent = sent_.find(row.record_number());
        // No copy means that an insert was refused, so there are no earlier values to go back to.
        if (sent == sent_.end())
            return row.mark_deleted();
        row.recall();
        row.update(sent->second);
    }

    void insert(const Values& values)
    {
        QStringList names;
        std::vector<Value> parameters;
        for (const auto& [name, value] : values) {
            names << name;
            parameters.push_back(value);
        }
        const QString places = QStringList(names.size(), "?").join(", ");
        execute({fmt("INSERT INTO %1 (%2) VALUES (%3)", table_, names.join(", "), places), parameters});
    }

    /// Like a view, it writes only the changed columns, and only while those hold what it last saw.
    void update(const Values& before, const Values& after)
    {
        Values changed;
        // The key is tested with its old value, so a changed key still finds its row. With id 7 as
        // the key and qty going from 3 to null, the text is "UPDATE t SET qty = NULL WHERE id = ?
        // AND qty = ?", with 7 and 3 as parameters.
        Values expected{{key_, before.value(key_)}};
        for (const auto& [name, value] : after) {
            if (value == before.value(name))
                continue;
            changed.set(name, value);
            expected.set(name, before.value(name));
        }
        // Without this the SET list would be empty and the statement invalid.
        if (changed.is_empty())
            return;
        Statement statement{fmt("UPDATE %1 SET ", table_)};
        statement.add_terms(changed, ", ", " = NULL");
        statement.add_where(expected);
        execute(statement);
    }

    void remove(const Values& before)
    {
        Statement statement{fmt("DELETE FROM %1", table_)};
        statement.add_where({{key_, before.value(key_)}});
        execute(statement);
    }

    void execute(const Statement& statement)
    {
        // No row is hit when the key is gone or, for an update, an old value no longer matches.
        if (connection_.execute(statement.text, statement.parameters).row_count == 0)
            throw Error(ErrorNumber::update_conflict, "Update conflict.");
    }

    Connection connection_;
    QString table_;
    QString key_;
    Layout layout_;
    /// What the data source holds for each record number.
    std::map<int, Values> sent_;
};

} // namespace

Completion sql_view_copy_properties(const Table& view, const Table& cursor)
{
    const auto source = view_source(view);
    // The name goes into the SQL text as it stands, so it must be an identifier.
    if (!source || !is_identifier(source->table.file().stem()))
        throw Error(ErrorNumber::bad_argument, fmt("'%1' is not a view.", view.alias()));
    if (connection_of(cursor).handle() == 0 || !cursor.has_column(source->key)) {
        throw Error(ErrorNumber::bad_argument,
            fmt("'%1' is not a pass-through cursor with the column '%2'.", cursor.alias(), source->key));
    }
    on_store(cursor, UpdateSender(*source, cursor));
    return started("sql_view_copy_properties");
}

} // namespace tw
