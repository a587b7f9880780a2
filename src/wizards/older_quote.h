#pragma once

#include "core/completion.h"
#include "platform/table/table.h"
#include "quotes/quote_layouts.h"
#include "wizards/price_rows.h"

namespace tw {

/// The quote as the older, seven-page wizard holds it. That wizard has no work row: it loads from the quote
/// lines and the notice, and stores its lines itself.
struct OlderQuote {
    /// Loads the quote of the current row of `items`, or with `update_qtb_only` the current row of the line
    /// table. `part_numbers` need not be open.
    OlderQuote(bool update_qtb_only, const Table& items, const Table& part_numbers);

    /// An answer without its outer blanks.
    QString text(const QString& column) const { return trim(answers.value(column).text()); }
    BidType quote_type() const { return static_cast<BidType>(answers.value("bidtyp_qtb").integer()); }
    /// This wizard calls the last two types "Unable to quote" and "Decline to quote".
    bool is_no_quote() const { return quote_type() >= BidType::with_exception; }
    bool has_board_row() const { return !x01_tab_form.is_empty(); }
    /// The terms of payment that the solicitation's agency takes.
    QStringList payment_terms() const;

    // What is fixed at the opening

    /// The line that the quote continues.
    std::optional<Row> item_line;
    /// Saving adds a line, because the item has none or its line has been completed.
    bool new_qtb_flag = true;
    bool has_default_line = false;
    /// The line's columns as they were loaded.
    Values given;
    Decimal estimated_value;
    QString status_text = "Not quoted";
    /// The solicitation's type letter.
    QString bid_type;
    /// "DSCR" for Richmond and Columbus, otherwise "DISC".
    QString agency_format;
    /// The scratch table dibbs.dbf: one row of the bid board's data, or none. It goes with the quote.
    Table x01_tab_form;
    /// The reasons for an alternate bid.
    Table view_371;
    /// The quote's own and then the notice's, with repeats.
    QStringList known_part_numbers, known_cages;

    // What the user changes

    /// The line's columns as the pages show them. The two notes are the user's own texts, also where the
    /// line keeps them inside an extension text.
    Values answers;
    PriceRows prices;
    QString type_of_parts;
    bool overrides_packaging = false;
    bool use_as_default = false;

    bool quote_changed = false;
    /// Page 1 has been edited, so the special prices of the twelve-page wizard no longer hold.
    bool prices_changed = false;
};

} // namespace tw
