#pragma once

#include "platform/ui/grid_cells.h"

#include <QTableView>

namespace tw::ui {

/// The widget of a grid: keeps Qt's current cell and the table's current row together, and turns keys and
/// clicks into the grid's events.
class GridView final : public QTableView {
public:
    GridModel rows;
    std::function<void(const GridMove&)> before_move, after_move;
    std::function<void(int column)> on_header_double_click;

    /// Completes it, once the control that it belongs to exists.
    void belong_to(ControlState& control, Handler on_rearranged);
    void show_table(Table table, std::vector<GridColumn> columns);
    /// Catches up with the table now, rather than at the next turn of the event loop.
    void follow_table();
    /// Moves the current cell within its row, without an event.
    void set_current_column(int column);

private:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyboardSearch(const QString&) override {}

    void finish_editing();
    void move_table(const std::optional<Row>& target, int from_column, int to_column);
    void step_sideways(int step);
    bool toggle(const QModelIndex& cell);
    bool open_cell(const QModelIndex& cell);
    void sort_by(int column);
    void right_click_header(int column);

    QPointer<ControlState> control_;
    std::unique_ptr<GridCells> cells_;
    std::shared_ptr<void> watch_;
    QTimer catch_up_;
    bool is_following_ = false;
    bool is_changing_cell_ = false;
};

} // namespace tw::ui
