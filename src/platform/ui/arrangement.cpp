/*
 * Turns a nested Item into Qt layouts inside a container and collects the controls on the way. An
 * Arranger walks the tree: lay picks a method by shape, and those methods call back into lay, or
 * into lay_aligned where an inner part should align its form labels by itself. is_tall and is_wide
 * look down the tree to find the parts that take spare height or width where no weight is given.
 * The walk keeps two things: form_labels_, the labels that are to share a width, and the label in
 * a control's state, which shows that it has been given one.
 */
#include "platform/ui/arrangement.h"

#include "platform/ui/look.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QPainter>

namespace tw::ui {
namespace {

using Shape = Item::Shape;

constexpr int gap = 8;
constexpr int row_gap = 5;

class Card final : public QWidget {
public:
    using QWidget::QWidget;

private:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(line_colour(palette()));
        painter.setBrush(blend(
            palette().color(QPalette::Window), palette().color(QPalette::Active, QPalette::Base), 0.55));
        // A line one pixel wide is centred on its path, so moving the path in by half a pixel puts
        // the line on whole pixels inside the widget.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    }
};

// Whether the item can use spare height. A stretch counts only in a stack, where it runs
// downwards, and a part with weight 0 has declined its share; a part without a weight still
// counts.
bool is_tall(const Item& item)
{
    if (item.control)
        return item.control->state().is_tall;
    return std::any_of(item.items.begin(), item.items.end(), [&](const Item& inner) {
        return inner.shape == Shape::stretch ? item.shape == Shape::stack
                                             : inner.weight != 0 && is_tall(inner);
    });
}

// The same for width: a stretch counts only in a line, and a group is wide whatever it holds.
bool is_wide(const Item& item)
{
    if (item.control)
        return item.control->state().is_wide;
    return item.shape == Shape::group
        || std::any_of(item.items.begin(), item.items.end(), [&](const Item& inner) {
               return inner.shape == Shape::stretch ? item.shape == Shape::line : is_wide(inner);
           });
}

/// Keeps the others together at the start, without making the whole ask for more room.
void add_slack(QBoxLayout& layout)
{
    // addStretch would add an expanding item, and the layout would then report itself as expanding
    // to whatever contains it.
    layout.addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Minimum));
    layout.setStretch(layout.count() - 1, 1);
}

// The width is set as an explicit minimum because lay_aligned reads and raises that minimum, which
// Qt leaves at 0 until it is set.
QLabel* make_label(const QString& text, QWidget& parent)
{
    auto* label = new QLabel(text, &parent);
    label->setTextFormat(Qt::PlainText);
    // A little to spare, for the rounding of a scaled screen.
    label->setMinimumWidth(label->sizeHint().width() + 2);
    set_kind(*label, Kind::control);
    return label;
}

class Arranger {
public:
    // Filled by adopt in the order of the walk, which is the reading order.
    std::vector<Control> controls;

    /// The forms within one call line up.
    QLayout* lay_aligned(const Item& item, QWidget& parent)
    {
        // The labels gathered so far are set aside and put back at the end, so an inner call does
        // not widen the outer labels. Labels of 42, 60 and 55 all end at 60.
        auto outer = std::exchange(form_labels_, {});
        QLayout* layout = lay(item, parent);
        int width = 0;
        for (const QLabel* label : form_labels_)
            width = std::max(width, label->minimumWidth());
        for (QLabel* label : form_labels_)
            label->setMinimumWidth(width);
        form_labels_ = std::move(outer);
        return layout;
    }

private:
    QLayout* lay(const Item& item, QWidget& parent)
    {
        switch (item.shape) {
        case Shape::control:
            // line places a control that is not tall by itself and sends a tall one back here.
            // Both must use the same test, or the two would call each other without end.
            return item.control->state().is_tall ? under_label(item, parent) : line({item}, parent);
        // An empty line holds nothing but slack, which serves as the empty cell of a grid.
        case Shape::stretch: return line({}, parent);
        case Shape::stack: return stack(item.items, parent);
        case Shape::line: return line(item.items, parent);
        case Shape::form: return form(item.items, parent);
        case Shape::cells: return cells(item.items, parent);
        case Shape::group: return group(item, parent);
        }
        // Reached only by a value outside the enumeration, as the cases above all return.
        return nullptr;
    }

    // Has to run once for each control, since every call adds an entry to the returned list.
    QWidget* adopt(const Control& control, QWidget& parent)
    {
        control.widget().setParent(&parent);
        set_kind(control.widget(), control.state().kind);
        controls.push_back(control);
        return &control.widget();
    }

    /// Null when the control has none, or has been given it already.
    static QLabel* label_for(const Item& item, QWidget& parent)
    {
        if (!item.control)
            return nullptr;
        ControlState& state = item.control->state();
        // The label already set is what lets form put it in the left column and then lay the same
        // item out through line without a second one.
        if (!state.has_label || state.caption.isEmpty() || state.label)
            return nullptr;
        // The label beside a control names it, for a screen reader too; a buddy would make "&" a shortcut.
        state.label = make_label(literal_caption(state.caption), parent);
        state.label->setBuddy(state.widget);
        // The label takes over the control's state as it is at this moment, as a control may be
        // disabled or hidden before it is laid out.
        state.label->setEnabled(item.control->is_enabled());
        if (!item.control->is_visible())
            state.label->hide();
        return state.label;
    }

    QLayout* under_label(const Item& item, QWidget& parent)
    {
        auto* layout = new QVBoxLayout;
        layout->setSpacing(3);
        if (QLabel* label = label_for(item, parent))
            layout->addWidget(label);
        layout->addWidget(adopt(*item.control, parent), 1);
        return layout;
    }

    QLayout* stack(const std::vector<Item>& items, QWidget& parent)
    {
        auto* layout = new QVBoxLayout;
        layout->setSpacing(gap);
        int shares = 0;
        for (const Item& item : items) {
            // Without a weight, a stretch or a tall item gets 1 and another gets 0. A text box, an
            // edit box with share(3) and a stretch thus get 0, 3 and 1.
            const int share = item.weight.value_or(item.shape == Shape::stretch || is_tall(item));
            item.shape == Shape::stretch ? layout->addStretch(share)
                                         : layout->addLayout(lay(item, parent), share);
            shares += share;
        }
        // With no taker for the spare height, Qt would spread it over the items; the slack takes
        // it instead.
        if (shares == 0)
            add_slack(*layout);
        return layout;
    }

    QLayout* line(const std::vector<Item>& items, QWidget& parent)
    {
        auto* layout = new QHBoxLayout;
        layout->setSpacing(gap);
        int shares = 0;
        for (const Item& item : items) {
            const int share = item.weight.value_or(item.shape == Shape::stretch || is_wide(item));
            shares += share;
            if (item.shape == Shape::stretch) {
                layout->addStretch(share);
            } else if (!item.control || item.control->state().is_tall) {
                // Forms that stand side by side each align their own labels, so a long label in
                // one does not widen the other.
                layout->addLayout(lay_aligned(item, parent), share);
            } else {
                if (QLabel* label = label_for(item, parent)) {
                    // Half a gap more before a label sets it apart from the control before it, so
                    // it reads with the one that follows. The first label starts at the edge.
                    layout->addSpacing(layout->count() > 0 ? gap / 2 : 0);
                    layout->addWidget(label);
                }
                layout->addWidget(adopt(*item.control, parent), share);
            }
        }
        if (shares == 0)
            add_slack(*layout);
        return layout;
    }

    QLayout* form(const std::vector<Item>& items, QWidget& parent)
    {
        QGridLayout* grid = make_grid();
        grid->setColumnStretch(1, 1);
        int row = 0;
        for (const Item& item : items) {
            // An empty line has no first item to take a label from, so it is laid out without one.
            const bool is_line = item.shape == Shape::line && !item.items.empty();
            if (QLabel* label = label_for(is_line ? item.items.front() : item, parent)) {
                // Level with the first line of a control that has several.
                label->setMinimumHeight(label->fontMetrics().height() + 9);
                grid->addWidget(label, row, 0, Qt::AlignTop);
                form_labels_.push_back(label);
            }
            // The row number must not advance before the label, the stretch and the layout have
            // used it; the next statement does that last.
            grid->setRowStretch(row, is_tall(item));
            grid->addLayout(lay_aligned(item, parent), row++, 1);
        }
        // Without labels the controls start at the left edge. form_labels_ also holds those of
        // earlier forms in the same aligned call, so a form after a labelled one keeps the gap.
        grid->setHorizontalSpacing(grid->columnCount() > 1 && !form_labels_.empty() ? gap + 2 : 0);
        return held_at_top(grid, std::any_of(items.begin(), items.end(), is_tall));
    }

    QLayout* cells(const std::vector<Item>& rows, QWidget& parent)
    {
        QGridLayout* grid = make_grid();
        bool has_wide_column = false;
        for (int row = 0; row < std::ssize(rows); ++row) {
            // Only the items of a row are read, so a row has to be an arrangement: a bare control
            // in its place has no items and would not be laid out.
            for (int column = 0; const Item& cell : rows[row].items) {
                if (cell.control)
                    grid->addWidget(adopt(*cell.control, parent), row, column);
                else
                    grid->addLayout(lay_aligned(cell, parent), row, column);
                // A heading follows its column; only the controls under it make the column wide.
                if (is_wide(cell) && !(cell.control && cell.control->widget().inherits("QLabel"))) {
                    grid->setColumnStretch(column, 1);
                    has_wide_column = true;
                }
                ++column;
            }
        }
        // An extra column after the last takes the spare width, so that the others stay together
        // on the left.
        if (!has_wide_column)
            grid->setColumnStretch(grid->columnCount(), 1);
        return held_at_top(grid, false);
    }

    QLayout* group(const Item& item, QWidget& parent)
    {
        auto* card = new Card(&parent);
        card->setAccessibleName(item.title);
        set_kind(*card, Kind::container);
        auto* inside = new QVBoxLayout(card);
        inside->setContentsMargins(10, 8, 10, 9);
        inside->setSpacing(6);
        if (!item.title.isEmpty()) {
            QLabel* title = make_label(item.title, *card);
            QFont bold = title->font();
            bold.setBold(true);
            title->setFont(bold);
            // Measured again, because make_label took the width before the font became bold.
            title->setMinimumWidth(title->sizeHint().width() + 2);
            inside->addWidget(title);
        }
        // Called directly and not through lay_aligned, so forms in groups that are stacked share
        // their label width across the cards.
        inside->addLayout(stack(item.items, *card), 1);

        auto* layout = new QVBoxLayout;
        layout->addWidget(card);
        return layout;
    }

    static QGridLayout* make_grid()
    {
        auto* grid = new QGridLayout;
        grid->setHorizontalSpacing(gap);
        grid->setVerticalSpacing(row_gap);
        return grid;
    }

    // An inner layout that grows gets the spare height itself; otherwise slack below it does, and
    // its rows stay close together.
    static QLayout* held_at_top(QLayout* inner, bool grows)
    {
        auto* layout = new QVBoxLayout;
        layout->addLayout(inner, grows);
        if (!grows)
            add_slack(*layout);
        return layout;
    }

    std::vector<QLabel*> form_labels_;
};

} // namespace

// Changes a copy, so the shared stretch constant can be given a weight in one place and keep none
// elsewhere.
Item Item::share(int weight) const
{
    Item shared = *this;
    shared.weight = weight;
    return shared;
}

std::vector<Control> arrange(const Item& item, QWidget& container, const QMargins& margins)
{
    Arranger arranger;
    // The added stack gives even a single control slack below it, so it stays at the top.
    QLayout* layout = arranger.lay_aligned(Item(Shape::stack, {item}), container);
    layout->setContentsMargins(margins);
    // The container must not have a layout yet, as QWidget::setLayout does not replace an existing
    // one.
    container.setLayout(layout);
    return arranger.controls;
}

} // namespace tw::ui
