#pragma once

#include "platform/ui/grid_model.h"

#include <QHeaderView>
#include <QStyledItemDelegate>

// How a grid's cells and headers are drawn and edited.
namespace tw::ui {

class GridCells final : public QStyledItemDelegate {
public:
    GridCells(GridModel& model, ControlState& control) : model_(model), control_(control) {}

    /// The place of the table's current row.
    int highlighted_row = -1;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& cell) const override;
    QWidget* createEditor(
        QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& cell) const override;
    /// Does nothing: a change of the table must not write over what is being typed.
    void setEditorData(QWidget*, const QModelIndex&) const override {}
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& cell) const override;
    /// Leaves every click and key to the view, which ticks the boxes of the cells itself.
    bool editorEvent(QEvent*, QAbstractItemModel*, const QStyleOptionViewItem&, const QModelIndex&) override
    {
        return false;
    }

private:
    GridModel& model_;
    ControlState& control_;
};

class GridHeader final : public QHeaderView {
public:
    explicit GridHeader(const GridModel& model);

    std::function<void(int column)> on_double_click, on_right_click;
    /// The user has moved or resized a column.
    Handler on_rearranged;

private:
    void paintSection(QPainter* painter, const QRect& area, int column) const override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    const GridModel& model_;
};

/// The room on either side of a cell's text.
int cell_padding(const QFontMetrics& font);

} // namespace tw::ui
