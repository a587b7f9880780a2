/*
 * Turns the columns of a quote line into three rows of typed text and back. The rows keep text
 * alone, and the number methods read it anew at each call, with 0 for what cannot be read. The
 * extension is text too, so extend has to be called again after a quantity or price changes.
 */
#include "wizards/price_rows.h"

#include "wizards/entry_rules.h"

namespace tw {

int PriceRow::quantity_number() const
{
    return typed_quantity(quantity).value_or(0);
}

Decimal PriceRow::price_number() const
{
    return typed_price(price).value_or(0);
}

int PriceRow::days() const
{
    return typed_quantity(Decimal::leading(delivery).truncated().to_string()).value_or(0);
}

void PriceRow::extend()
{
    const bool is_priced = quantity_number() > 0 && price_number() > 0;
    extension = is_priced ? (price_number() * quantity_number()).to_string(2) : QString();
}

void PriceRows::load(const Fields& line, bool is_quoted)
{
    for (int number = 1; PriceRow & row : *this) {
        const Decimal quantity = line.number(fmt("qty%1_qtb", number));
        const Decimal price = line.number(fmt("up%1_qtb", number));
        const Decimal days = line.number(fmt("aro%1_qtb", number));
        const bool is_first = number++ == 1;
        row = {};
        // A later row without a quantity stays empty, but the first row is filled even at 0.
        if (!is_first && quantity <= 0)
            continue;
        row.quantity = quantity.to_string();
        if (!price.is_zero())
            row.price = price.to_string(4);
        // The first row shows its days unless they are 0. A later row goes by its price: priced
        // with 0 days it shows "0", unpriced it shows nothing even if days are stored.
        if (!(is_first ? days : price).is_zero())
            row.delivery = days.to_string();
        row.extend();
    }
    if (is_quoted && line.flag("dly_ar_qtb")) {
        for (PriceRow& row : *this)
            row.delivery = &row == &front() ? "as/req" : "";
    }
}

Values PriceRows::values() const
{
    const bool as_required = is_as_required(front().delivery);
    Values values{{"dly_ar_qtb", as_required}};
    for (int number = 1; const PriceRow& row : *this) {
        values.set(fmt("qty%1_qtb", number), row.quantity_number());
        values.set(fmt("up%1_qtb", number), row.price_number());
        // When delivery is as required, dly_ar_qtb carries that fact and the days are 0 in all
        // three rows.
        values.set(fmt("aro%1_qtb", number), as_required ? 0 : row.days());
        ++number;
    }
    return values;
}

void PriceRows::copy_first_price()
{
    // The span starts at the second row; under a waiver it holds that row alone, so the first
    // article gets no price.
    for (PriceRow& row : std::span(*this).subspan(1, fat_waiver ? 1 : 2)) {
        if (row.quantity_number() == 0 || !is_blank(row.price))
            continue;
        row.price = front().price;
        row.extension = (row.price_number() * row.quantity_number()).to_string(2);
    }
}

void PriceRows::copy_first_delivery()
{
    for (PriceRow& row : std::span(*this).subspan(1, fat_waiver ? 1 : 2))
        row.delivery = front().delivery;
}

void PriceRows::clear_first_article()
{
    back() = {.quantity = back().quantity};
}

} // namespace tw
