#pragma once

#include "platform/ui/grid.h"

#include <QAbstractTableModel>

namespace tw::ui {

bool holds_numbers(const Column& column);

/// A table as Qt's views want it. Columns and rows are numbered from 0 here.
class GridModel final : public QAbstractTableModel {
public:
    Table table;
    std::vector<GridColumn> columns;
    std::vector<int> font_sizes;
    QFont font;

    void reset(Table shown, std::vector<GridColumn> shown_columns);
    /// Brings the number of rows in line with the table.
    void recount();
    void header_changed(int column) { Q_EMIT headerDataChanged(Qt::Horizontal, column, column); }

    /// Nothing when the table has closed or shrunk since the last count.
    std::optional<Row> row_at(int place) const;
    /// Null when the table lacks it, or the column is computed.
    const Column* source_of(int column) const;
    Value value(const Fields& row, int column) const;
    QString text(const Value& value, int column) const;
    bool is_editable(const QModelIndex& cell) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& cell, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& cell) const override;

private:
    QVariant cell_data(const Row& row, int column, int role) const;
    QFont font_of(int column) const;
    bool is_right_aligned(int column) const;

    int row_count_ = 0;
};

} // namespace tw::ui
