#pragma once

#include "platform/table/values.h"

#include <memory>

namespace tw {

class Opening;

/// A column, by its name in any letter case or, in a hot loop, as `Table::column` found it once.
/// It does not own the name, so it serves as a parameter only.
class ColumnKey {
public:
    ColumnKey(const char* name) : name_(name) {}
    ColumnKey(const QString& name) : name_(name) {}
    explicit ColumnKey(int index) : index_(index) {}

    QAnyStringView name() const { return name_; }
    /// Negative when it goes by name.
    int index() const { return index_; }

private:
    QAnyStringView name_;
    int index_ = -1;
};

/// Reads and writes one row: a `Row`, or the current row of a `Table`. Past the end every column reads as
/// blank and a write throws. An unknown column throws.
class Fields {
public:
    const Layout& layout() const;
    bool has_column(const QString& name) const;

    /// From 1, in storage order; one more than the record count when past the end.
    int record_number() const;
    bool at_end() const;
    bool is_deleted() const;

    /// A text column comes without its trailing blanks; a memo comes whole.
    Value value(ColumnKey column) const;
    /// The same, but null when the table lacks the column.
    Value optional(const QString& name) const;
    QString text(ColumnKey column) const;
    Decimal number(ColumnKey column) const;
    int integer(ColumnKey column) const;
    bool flag(ColumnKey column) const;
    QDate date(ColumnKey column) const;
    QDateTime time(ColumnKey column) const;
    /// A text column with its trailing blanks.
    QString padded(ColumnKey column) const;
    /// The column's bytes in the record, valid until the next call on any table: for fast scans.
    QByteArrayView bytes(ColumnKey column) const;
    Values values() const;

    /// Writes all of the values or none. Text is cut to its column and decimals are rounded; a number too
    /// wide, a value of another kind, a null where none is allowed or a duplicate key refuses the write.
    void update(const Values& values);
    void set(const QString& name, Value value);
    /// A marked row stays in the file until it is packed, hidden from every order but counted.
    void mark_deleted();
    void recall();

    /// In a view, the value as last read or stored, whatever is pending; elsewhere the same as `value`.
    Value stored(ColumnKey column) const;

protected:
    friend class Opening;
    static constexpr int current_record = -1;

    Fields() = default;
    Fields(std::shared_ptr<Opening> opening, int record) : opening_(std::move(opening)), record_(record) {}

    /// Throws when the table is not open.
    Opening& opening() const;

    std::shared_ptr<Opening> opening_;
    int record_ = current_record;
};

/// One row of an open table, whichever row is current. It keeps the table open.
class Row : public Fields {
public:
    Row(std::shared_ptr<Opening> opening, int record) : Fields(std::move(opening), record) {}
};

} // namespace tw
