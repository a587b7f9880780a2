/*
 * Prices the quantity ranges of one production line. Each range gets one row of boxes bound
 * straight to quote_.idpo.ranges, and the boxes are also kept in three vectors, in the order of
 * the ranges, so that copy_down() can reach the later rows. A typed price or delivery is passed
 * down at once, and the extensions are then computed again.
 */
#include "wizards/screens/quote/idpo_page.h"

namespace tw {

QuoteIdpoPage::QuoteIdpoPage(QuoteGuide& guide) : PricingPage("IDPO Price and Delivery", guide)
{
    const Item quotation = Stack{
        Form{Line{status_box(), given_box("Unit of Measure", quote_, "qty_ui_qtb").chars(4)},
            Line{text_box("Line Item", variable(quote_.idpo.line_number)).read_only().chars(8),
                text_box("Line description", variable(quote_.idpo.description))
                    .read_only()
                    .unlabelled()
                    .wide()}},
        ranges(),
    };
    place(Line{
        Group{"Quotation", quotation}.share(3),
        Stack{solicitation(), Group{"Quote Type", Line{quote_type_options(), Stack{internet_box()}}}}.share(
            2),
    });
}

Item QuoteIdpoPage::solicitation()
{
    return Group{"Solicitation information",
        Form{
            Line{given_box("Tarnwick Ref No", quote_, "trnref_qtb").wide(),
                given_box("Item No", quote_, "trnitm_qtb").right_aligned().chars(5)},
            Line{estimate_box().wide(), given_box("Closing Date", quote_, "duedte_qtb").chars(11)},
            given_box("Solicitation", quote_, "sol_no_qtb").wide(),
            given_box("Purchase Req", quote_, "yp_no_qtb").wide(),
            given_box("Buyer's Name", quote_, "buynam_qtb").wide(),
            Line{given_box("Buyer's Code", quote_, "buycod_qtb").chars(6),
                given_box("Fax No", quote_, "buyfax_qtb").wide()},
        }};
}

// Meant to be called once, by the constructor: each call of range_row() appends to the box
// vectors, and a second round would put them out of step with the ranges.
Item QuoteIdpoPage::ranges()
{
    std::vector<Item> rows{Line{label("Quantity Range"), label("Unit Price").right_aligned(),
        label("Extension").right_aligned(), label("Delivery").right_aligned()}};
    for (size_t at = 0; at < quote_.idpo.ranges.size(); ++at)
        rows.push_back(range_row(at));

    // Must follow the loop, which creates the first price box. On leaving it, a zero second price
    // takes the first: 12.5 and 0 become 12.5 and 12.5. There have to be at least two ranges.
    prices_.front().on_leave([this] {
        auto& ranges = quote_.idpo.ranges;
        if (ranges[1].price.is_zero())
            ranges[1].price = ranges[0].price;
        load();
    });
    return Cells(rows);
}

Item QuoteIdpoPage::range_row(size_t at)
{
    // The extension's lambda keeps this reference, so the ranges must not be moved or resized
    // while the page lives.
    IdpoPrices::Range& range = quote_.idpo.ranges[at];
    const auto named = [at](const char* caption) { return fmt("%1 %2", caption, at + 1); };
    // Keeps the index and not the box, because the vectors still grow while rows are being added.
    const auto copy_price = [this, at] { copy_down(prices_, at); };
    const auto copy_delivery = [this, at] { copy_down(deliveries_, at); };

    prices_.push_back(
        number_box(named("Unit Price"), "#######.####", variable(range.price).named(unit_price_name(at)))
            .quiet()
            .on_change(copy_price));
    extensions_.push_back(number_box(named("Extension"), "###,###,##9.99", computed([&range] {
        return range.extension();
    })).read_only());
    deliveries_.push_back(
        number_box(named("Delivery"), "###", variable(range.days)).chars(8).quiet().on_change(copy_delivery));
    return Line{text_box(named("Quantity Range"), variable(range.quantities)).read_only().chars(18),
        prices_.back(), extensions_.back(), deliveries_.back()};
}

void QuoteIdpoPage::copy_down(std::vector<NumberBox>& boxes, size_t from)
{
    // Overwrites the later boxes even if they hold other values: typing 6 into the second of 5, 7,
    // 9, 9 gives 5, 6, 6, 6. For the last box the span is empty and nothing is copied.
    for (NumberBox& later : std::span(boxes).subspan(from + 1)) {
        later.set_number(boxes[from].number());
        later.store();
    }
    // The extensions are computed from the ranges, so they are loaded only after the new numbers
    // have been stored there.
    for (NumberBox& extension : extensions_)
        extension.load();
    edited();
}

} // namespace tw
