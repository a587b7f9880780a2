#pragma once

#include "platform/table/table.h"

#include <string>
#include <unordered_map>

namespace tw {

constexpr char live_mark = ' ';
constexpr char deleted_mark = '*';

/// A column and where it lies in a record.
struct Field {
    Column column;
    /// The file's own type letter and binary flag, kept so that a rewritten file says the same.
    char letter = 0;
    bool is_binary = false;
    int size = 0;
    int offset = 0;
    /// Counted in bits from the start of the record; 0 when the column takes no null.
    int null_bit = 0;

    bool is_memo() const { return column.type == ColumnType::memo; }
    bool is_null_in(const char* record) const
    {
        return null_bit && (record[null_bit / 8] >> null_bit % 8 & 1);
    }
    void set_null(char* record, bool is_null) const;
};

/// The shape of a table's records.
class Schema {
public:
    /// For fields that have their offsets. The null flags begin at `null_offset`, if any column needs them.
    Schema(std::vector<Field> fields, int record_size, int null_offset);
    /// Lays the fields out one after the other.
    static Schema arrange(std::vector<Field> fields);

    const Layout& layout() const { return layout_; }
    const std::vector<Field>& fields() const { return fields_; }
    int record_size() const { return static_cast<int>(blank_.size()); }
    int null_offset() const { return null_offset_; }
    const std::string& blank_record() const { return blank_; }
    bool has_memos() const;

    /// In any letter case; null when there is none.
    const Field* find(QAnyStringView name) const;

private:
    std::vector<Field> fields_;
    Layout layout_;
    std::unordered_map<std::string, int> index_by_name_;
    std::string blank_;
    int null_offset_;
};

/// The fields followed by new ones for the columns; throws when a table cannot have those. There is no format
/// for a table in memory. In the older format a column becomes the nearest that it has.
std::vector<Field> with_columns(std::vector<Field> fields, const Layout& columns,
    std::optional<TableFormat> format, const QString& table);

/// The width that the type always has; 0 when the column chooses.
int fixed_width(ColumnType type);

} // namespace tw
