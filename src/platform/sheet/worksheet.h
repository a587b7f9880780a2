#pragma once

#include "platform/table/table.h"

namespace tw {

/// A table as a spreadsheet shows it: the column names in capitals, and below them the rows in the table's
/// current order. The rows are read as they are needed, never kept.
class Worksheet {
public:
    /// Rows and columns count from 0, and row 0 holds the names.
    struct Cell {
        int row = 0;
        int column = 0;
        /// Never null. Text is always text, whatever it looks like.
        Value value;

        bool is_date() const;
        /// The number, 1 or 0 for a flag, or a date as the days since the start of 1900.
        double number() const;
    };

    /// Reads the table once, to count its rows and fit its columns.
    explicit Worksheet(Table table, bool blank_for_zero = false);

    /// With the row of names.
    int row_count() const { return row_count_; }
    int column_count() const { return static_cast<int>(widths_.size()); }
    /// In characters.
    int width(int column) const { return widths_.at(column); }

    /// Row by row, leaving out the empty cells.
    void for_each_cell(const std::function<void(const Cell&)>& visit) const;
    /// Throws when it is larger than a format allows.
    void require_at_most(int rows, int columns) const;

private:
    bool is_empty_cell(const Value& value) const;

    Table table_;
    bool blank_for_zero_;
    int row_count_;
    std::vector<int> widths_;
};

} // namespace tw
