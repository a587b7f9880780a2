#pragma once

#include "forms/form.h"
#include "wizards/price_rows.h"

namespace tw {

/// The boxes of the three price rows. They keep the extensions current, and pass the first row's price and
/// delivery on to the others. Tests know them as "quantity 1", "unit price 1" and so on.
class PriceRowBoxes {
public:
    struct Boxes {
        Label heading;
        TextBox quantity, price, extension, delivery;
    };

    /// `on_edit` runs after each change by the user.
    explicit PriceRowBoxes(
        PriceRows& rows, Handler on_edit = [] {});
    PriceRowBoxes(const PriceRowBoxes&) = delete;

    /// The rows under their column captions.
    Item cells() const;
    /// From 1.
    Boxes& row(int number) { return boxes_.at(number - 1); }
    void load();

private:
    Boxes make_row(int number, const Handler& on_edit);

    PriceRows& rows_;
    std::vector<Boxes> boxes_;
};

} // namespace tw
