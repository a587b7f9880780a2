#pragma once

#include "platform/ui/control.h"
#include "platform/ui/entry.h"

namespace tw::ui {

class Panel;

/// One column of a grid. Numbers are right-aligned and flags are check boxes without being asked.
/// A column that the table lacks stays blank.
struct GridColumn {
    /// `source` is the table's column; for a computed one it is only a name. The width is the least at the
    /// design size: the column is made wider where its caption or its first values need that.
    GridColumn(QString caption, QString source, int width);

    GridColumn computed(std::function<Value(const Fields&)> value) const;
    GridColumn masked(const QString& picture) const;
    GridColumn right_aligned() const;
    /// What is typed goes into the table when the cell is left.
    GridColumn editable(RowTest where = [](const Fields&) { return true; }) const;
    /// An invalid colour leaves the cell as it is.
    GridColumn coloured(std::function<QColor(const Fields&)> background) const;
    /// The text is red in the rows that pass.
    GridColumn red_where(RowTest test) const;
    GridColumn with_header_colour(const QColor& colour) const;
    /// The tag that sorts it, where that is not named after the source.
    GridColumn sorted_by(const QString& tag) const;

    /// In place of the screen's usual header sort. F6 does the same from the keyboard.
    GridColumn on_header_double_click(Handler handler) const;
    /// Shift+F6 from the keyboard.
    GridColumn on_header_right_click(Handler handler) const;
    /// Enter from the keyboard.
    GridColumn on_double_click(Handler handler) const;

    QString caption;
    QString source;
    int width;
    QString tag;
    std::function<Value(const Fields&)> compute;
    std::optional<Mask> mask;
    bool is_right_aligned = false;
    RowTest is_editable;
    std::function<QColor(const Fields&)> background;
    RowTest is_red;
    QColor header_colour;
    Handler header_double_click, header_right_click, double_click;
};

/// How a column stands now: what the layout manager keeps between runs.
struct ColumnLayout {
    int width = 0;
    /// Its place among the displayed columns, from 1.
    int order = 0;
    int font_size = 0;
};

/// A move of the user's from one cell to another. Columns are numbered from 1, as they were declared.
struct GridMove {
    int from_column;
    int to_column;
    bool changes_row;
};

/// A table's rows, in its order. The highlighted row is the table's current row, whoever moves it, and the
/// grid follows every change of the table by itself. It reads only the rows that it shows.
/// `on_change` runs for each keystroke in a cell and each click on a check box.
class Grid : public Declared<Grid> {
public:
    using Declared::Declared;

    /// The table is still on the row being left.
    Grid before_move(std::function<void(const GridMove&)> handler);
    Grid after_move(std::function<void(const GridMove&)> handler);
    /// For every column without a handler of its own, in place of the screen's usual header sort.
    Grid on_header_double_click(std::function<void(const GridColumn&)> handler);
    /// That many rows high, where it should not take the spare height.
    Grid rows(int count);

    /// Shows the table from now on, and lets the layout manager apply the user's column layout.
    /// A table that is not open shows no rows.
    void show(Table table);
    void show(Table table, std::vector<GridColumn> columns);
    Table table() const;
    /// Draws it afresh, for when something other than the table has changed what it shows.
    void refresh();

    int column_count() const;
    const GridColumn& column(int number) const;
    void set_header_colour(int number, const QColor& colour);
    /// Puts the focus on that column of the current row.
    void focus_column(int number);

    ColumnLayout column_layout(int number) const;
    void set_column_layout(int number, const ColumnLayout& layout);
    /// Sets the heights of its header and rows to that multiple of their design.
    void scale_rows(double factor);
};

/// The name is for assistive tools and tests.
Grid grid(const QString& name, std::vector<GridColumn> columns = {});

/// The grids of a panel and of all its pages.
std::vector<Grid> grids_of(const Panel& panel);

} // namespace tw::ui
