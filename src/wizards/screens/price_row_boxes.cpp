/*
 * Binds text boxes to the price rows and copies the first row's price and delivery to the others.
 * Leaving a quantity or a price recomputes that row's extension, and load() then shows all rows
 * again, since the code changes the rows and not the boxes.
 */
#include "wizards/screens/price_row_boxes.h"

namespace tw {

PriceRowBoxes::PriceRowBoxes(PriceRows& rows, Handler on_edit) : rows_(rows)
{
    for (int number = 1; number <= std::ssize(rows); ++number)
        boxes_.push_back(make_row(number, on_edit));

    // Extends the first row before its price is copied. load() comes last, so that the boxes show
    // the results of both steps.
    row(1).price.on_leave([this] {
        rows_.front().extend();
        rows_.copy_first_price();
        load();
    });
    // Calls on_edit itself after the copy, so that it finds the later rows already filled.
    row(1).delivery.on_change([this, on_edit] {
        rows_.copy_first_delivery();
        load();
        on_edit();
    });
}

Item PriceRowBoxes::cells() const
{
    std::vector<Item> lines{
        Line{stretch, label("quantity").right_aligned(), label("unit price").right_aligned(),
            label("extension").right_aligned(), label("delivery").right_aligned()}};
    for (const Boxes& row : boxes_)
        lines.push_back(Line{row.heading, row.quantity, row.price, row.extension, row.delivery});
    return Cells(lines);
}

void PriceRowBoxes::load()
{
    for (Boxes& row : boxes_) {
        for (TextBox* box : {&row.quantity, &row.price, &row.extension, &row.delivery})
            box->load();
    }
}

PriceRowBoxes::Boxes PriceRowBoxes::make_row(int number, const Handler& on_edit)
{
    // Numbers count from 1 and rows from 0: number 2 binds rows_[1], with "quantity 2" on column
    // "qty2_qtb". The leave handler keeps a reference to the row, so the rows must stay in place
    // while the boxes live.
    PriceRow& row = rows_[number - 1];
    // Each is named after the column of the quote line that it fills, for the rules to point at it.
    const auto box = [&](const char* name, QString& text, int chars, const char* column) {
        return text_box(
            fmt("%1 %2", name, number), variable(text).named(column ? fmt(column, number) : QString()))
            .right_aligned()
            .chars(chars)
            .on_change(on_edit);
    };
    const auto extend = [this, &row] {
        row.extend();
        load();
    };
    return {label({}).chars(4), box("quantity", row.quantity, 10, "qty%1_qtb").on_leave(extend),
        box("unit price", row.price, 12, "up%1_qtb").on_leave(extend),
        box("extension", row.extension, 14, nullptr).read_only(),
        box("delivery", row.delivery, 8, "aro%1_qtb")};
}

} // namespace tw
