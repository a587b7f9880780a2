#pragma once

#include "core/completion.h"
#include "platform/table/table.h"

#include <array>

namespace tw {

/// The prices of an indefinite-delivery purchase order, one production line at a time.
class IdpoPrices {
public:
    struct Range {
        /// "1 - 49"
        QString quantities;
        int low = 0;
        Decimal price;
        int days = 0;

        Decimal extension() const { return price * low; }
    };

    /// Orders the table by production line and quantity.
    explicit IdpoPrices(Table cf6_tab);

    /// 0 when the quote is no IDPO.
    int prd_no_last() const { return prd_no_last_; }

    /// Shows that production line, dropping what has not been stored.
    void load(int prd_no);
    void store(int prd_no);
    Verdict check() const;
    /// The first three ranges of the first production line, as the quote line's prices.
    Values values() const;

    QString line_number, description;
    std::array<Range, 4> ranges;

private:
    std::vector<Row> rows_of(int prd_no) const;

    Table cf6_tab_;
    int prd_no_last_ = 0;
};

/// What the box of a range's unit price is bound to, for a refusal to point at it; from 0.
QString unit_price_name(size_t at);

} // namespace tw
