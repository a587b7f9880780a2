#pragma once

#include "platform/ui/control.h"

#include <vector>

namespace tw::ui {

/// A control, or an arrangement of them. A page is one nested expression, in reading order:
///
///     place(Stack{
///         Group{"Company", Form{text_box("CAGE", setting("cage_x01")), text_box("Fax",
///         setting("fax_x01"))}}, stretch, Line{stretch, button("Print", [this] { print(); })},
///     });
struct Item {
    enum class Shape { control, stretch, stack, line, form, cells, group };

    template <std::derived_from<Control> AnyControl>
    Item(const AnyControl& control) : shape(Shape::control), control(control)
    {
    }
    explicit Item(Shape shape, std::vector<Item> items = {}, QString title = {})
        : shape(shape), items(std::move(items)), title(std::move(title))
    {
    }

    /// Its share of the spare room in a `Line` or a `Stack`, where the others have 1; 0 for none.
    Item share(int weight) const;

    Shape shape;
    std::optional<Control> control;
    std::vector<Item> items;
    QString title;
    std::optional<int> weight;
};

/// Empty room that takes what is spare. In `Cells` it is an empty cell.
inline const Item stretch(Item::Shape::stretch);

template <Item::Shape shape_of_all>
struct Arrangement : Item {
    Arrangement(std::initializer_list<Item> items) : Item(shape_of_all, items) {}
    explicit Arrangement(std::vector<Item> items) : Item(shape_of_all, std::move(items)) {}
};

/// One below the other. The forms in it share one width for their labels.
using Stack = Arrangement<Item::Shape::stack>;
/// Side by side, each control after its label.
using Line = Arrangement<Item::Shape::line>;
/// Labels on the left and their controls on the right. A `Line` in it gives its first label to the left.
using Form = Arrangement<Item::Shape::form>;
/// `Line`s whose items stand in columns. Controls show no labels there.
using Cells = Arrangement<Item::Shape::cells>;

/// Related controls on a card, under a title that may be empty.
struct Group : Item {
    Group(QString title, Item content) : Item(Shape::group, {std::move(content)}, std::move(title)) {}
};

/// Lays the item out in the container, and returns its controls in reading order.
std::vector<Control> arrange(const Item& item, QWidget& container, const QMargins& margins);

} // namespace tw::ui
