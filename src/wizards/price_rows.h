#pragma once

#include "platform/table/row.h"

#include <array>

namespace tw {

/// One row of a price page, as it was typed.
struct PriceRow {
    QString quantity;
    QString price;
    QString extension;
    QString delivery;

    /// These three give 0 for a text that cannot be read.
    int quantity_number() const;
    Decimal price_number() const;
    int days() const;

    /// Shows quantity times price, or nothing unless both are above 0.
    void extend();
};

/// The three quantities of a quote line, with their prices and deliveries.
struct PriceRows : std::array<PriceRow, 3> {
    /// The third row is a first article that is not to be priced.
    bool fat_waiver = false;

    /// A delivery "as required" shows only for a line that has been quoted.
    void load(const Fields& line, bool is_quoted);
    /// As the quote line's columns.
    Values values() const;

    /// Gives the first price to the later rows that have a quantity and no price yet.
    void copy_first_price();
    /// Gives the first delivery to the later rows, whatever they hold.
    void copy_first_delivery();
    /// Empties the third row but for its quantity.
    void clear_first_article();
};

} // namespace tw
