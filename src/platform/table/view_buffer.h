#pragma once

#include "platform/table/table_data.h"
#include "platform/table/view.h"

namespace tw {

/// What a view knows besides its rows: the tables that they came from, and which of them have changes
/// pending.
class ViewBuffer : public std::enable_shared_from_this<ViewBuffer> {
public:
    struct Source {
        Table table;
        QString key;
        /// The view's column that holds the key of this table's row.
        QString key_in_view;
        /// The view's columns that came from this table.
        std::vector<int> columns;
    };

    ViewBuffer(TableData& rows, std::vector<Source> sources) : rows_(rows), sources_(std::move(sources)) {}

    ViewDefinition::Source first_source() const { return {sources_.front().table, sources_.front().key}; }
    /// Runs a write to the view's record, which leaves that pending.
    void change(int record, const std::function<void()>& write);
    Value stored(int record, const Field& field) const;
    void store(int record);
    void revert(int record);

private:
    /// A row as it was last read or stored.
    struct Stored {
        bool exists = true;
        bool is_deleted = false;
        std::vector<Value> values;
    };

    const Field& field_at(int column) const { return rows_.records().schema().fields()[column]; }
    Value current(int record, int column) const { return rows_.records().value(record, field_at(column)); }
    void store_new(int record);
    void store_changes(int record, const Stored& before);
    Row row_in(const Source& source, int record) const;

    TableData& rows_;
    std::vector<Source> sources_;
    std::map<int, Stored> pending_;
};

/// The live rows whose column equals the value, in storage order; through its tag where it has one.
std::vector<int> records_with(const Table& table, const QString& column, const Value& value);
/// As a condition compares: trailing blanks aside, and a date equal to its midnight.
bool are_equal(const Value& held, const Value& wanted);

} // namespace tw
