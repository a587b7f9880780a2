/*
 * Builds the older wizard's quote in memory from a quote line, the notice's item and the part
 * numbers. The loaded columns are kept twice: given stays as loaded, while answers is the copy
 * that the pages change. The constructor first derives the bid type and agency format, on which
 * later steps and the list of payment terms depend. Prices, notes, details and sources are then
 * loaded in turn, each adjusting answers or the fields beside it.
 */
#include "wizards/older_quote.h"

#include "core/decode_table.h"
#include "core/pub.h"
#include "quotes/quote_extension.h"
#include "quotes/quote_store.h"
#include "quotes/start_values.h"
#include "viewer/agencies.h"
#include "viewer/notice_tables.h"
#include "wizards/common_answers.h"

namespace tw {
namespace {

const struct {
    const char* text;
    /// Richmond and Columbus take it only on a solicitation of type "R".
    bool is_restricted = false;
} terms_of_payment[] = {
    {"Net 30 days"},
    {"1/4% 10 Net 30 days", true},
    {"1/2% 10 Net 30 days"},
    {"1/2% 20 Net 30 days"},
    {"1/2% 10 days"},
    {"1/2% 20 days"},
    {"1% 10 Net 20 days", true},
    {"1% 10 Net 30 days"},
    {"1% 20 Net 30 days", true},
    {"2% 10 Net 30 days", true},
};

// The columns must match the names that board_row fills and check_details reads.
Table build_dibbs_table()
{
    return Table::create_work(pub.pub_default_location / "dibbs.dbf",
        {column::integer("basqty_x01"), column::integer("optqty_x01"), column::integer("fatqty_x01"),
            column::text("fobcod_x01", 1), column::text("inspcd_x01", 1)});
}

void load_prices(OlderQuote& quote, const Row& line)
{
    quote.status_text = line_status_text(quote.is_no_quote() ? "No Quote" : "Quoted", line);
    // To the twelve-page wizard, type 3 is a bid with exception, and has its prices.
    const bool is_priced_exception =
        quote.quote_type() == BidType::with_exception && !line.number("up1_qtb").is_zero();
    // The price rows then stay as they were constructed, and the wizard opens without prices.
    if (quote.is_no_quote() && !is_priced_exception)
        return;

    quote.prices.load(line, true);
    for (int number = 1; PriceRow & row : quote.prices) {
        // A row without a quantity gets no delivery time, and with dly_ar_qtb set none is taken
        // from the aro columns.
        if (!row.quantity.isEmpty() && !line.flag("dly_ar_qtb"))
            row.delivery = line.number(fmt("aro%1_qtb", number)).to_string();
        ++number;
    }
}

// An extension text holds several elements in one memo. The two notes are unpacked into answers,
// while given keeps the whole text for note_values to write back into.
void load_notes(OlderQuote& quote)
{
    if (const QString notes = quote.given.value("gennte_qtb").text(); is_extension_text(notes)) {
        quote.answers.set({{"gennte_qtb", extension_element(notes, "gennte")},
            {"pkgnte_qtb", extension_element(notes, "pkgnte")}});
    }
    // Stores the trimmed text, so that a note of blanks does not switch the packaging override on.
    quote.answers.set("pkgnte_qtb", quote.text("pkgnte_qtb"));
    quote.overrides_packaging = !quote.text("pkgnte_qtb").isEmpty();
}

void load_details(OlderQuote& quote)
{
    settle_terms(quote.answers, quote.bid_type == "T");
    const auto is_the_reason = [&](const Fields& reason) {
        return trim(reason.text("decode_e08")) == quote.text("p0301_qtb");
    };
    // A reason code that is not in the list is cleared. For an alternate bid, check_details will
    // then ask for one.
    if (!quote.view_371.find(is_the_reason))
        quote.answers.set("p0301_qtb", "");

    quote.type_of_parts = type_of_parts_in(quote.answers);
    quote.answers.set(variances_in(quote.answers));
    // Any other code is one of the twelve-page wizard's business types, and stays until an option is chosen.
    if (quote.text("bizsiz_qtb").isEmpty())
        quote.answers.set("bizsiz_qtb", "S");
}

// Both lists grow in step, so the same index in each belongs to the same part. Index 0 is the
// quote's own. Removing repeats from one list alone would break that pairing.
void load_sources(OlderQuote& quote, const Table& part_numbers)
{
    quote.known_part_numbers = {quote.text("pn_qtb")};
    quote.known_cages = {quote.text("mcage_qtb")};
    for (const Row& part : part_numbers_of(part_numbers, quote.given.value("trn_id_qtb").integer())) {
        quote.known_part_numbers << trim(part.text("part_no"));
        quote.known_cages << trim(part.text("mcage"));
    }
}

} // namespace

// The initialisers build on one another: given needs item_line, and answers copies given. C++ runs
// them in the order in which the class declares the members, so that order must be kept.
OlderQuote::OlderQuote(bool update_qtb_only, const Table& items, const Table& part_numbers)
    : item_line(update_qtb_only ? pub.pub_qtb_tab.row() : newest_quote_line(items.integer("trn_id_a12"))),
      has_default_line(default_quote_line().has_value()),
      given(quote_start_values(item_line, items)),
      x01_tab_form(build_dibbs_table()),
      view_371(decode_list("371", "view_371")),
      answers(given)
{
    // Takes the eleventh character, counting dashes: "SPM750-04-T-1234" gives "T".
    bid_type = text("sol_no_qtb").mid(10, 1);
    const QString agency = adj_agc(text("agency_qtb"));
    agency_format = agency == "DSCR" || agency == "DSCC" ? "DSCR" : "DISC";

    // A quote line keeps no estimated value, so it is the item's whenever the item is at hand.
    if (!update_qtb_only)
        estimated_value = items.number("est_value");
    if (item_line) {
        // A line that is done or sent is not overwritten; saving adds another. Without any line
        // the flag keeps its initial true.
        new_qtb_flag = item_line->flag("done_qtb") || item_line->flag("sent_qtb");
        load_prices(*this, *item_line);
    } else {
        answers.set("bidtyp_qtb", static_cast<int>(BidType::without_exception));
        // A fresh quote starts as a bid without exception for the whole solicited quantity.
        prices.front().quantity = given.value("solqty_qtb").number().to_string(0);
    }
    load_notes(*this);
    load_details(*this);
    load_sources(*this, part_numbers);
}

// For the format "DSCR", "1% 20 Net 30 days" is offered only with bid type "R"; for "DISC" the bid
// type does not matter.
QStringList OlderQuote::payment_terms() const
{
    QStringList offered;
    for (const auto& terms : terms_of_payment) {
        if (!terms.is_restricted || agency_format != "DSCR" || bid_type == "R")
            offered << terms.text;
    }
    return offered;
}

} // namespace tw
