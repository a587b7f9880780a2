/*
 * Fetches the bid board's data for a solicitation and works it into the quote. The request is made
 * only for the agency, bid type and setting that allow it, and its reply passes through a file
 * into text. That text is checked in stages, from signature to solicitation number, before
 * anything in the quote changes. An accepted reply becomes a row of the scratch table, from which
 * terms and quantities are taken and the status message is composed.
 */
#include "wizards/older_query.h"

#include "core/key_store.h"
#include "core/pub.h"
#include "core/text_utilities.h"
#include "platform/base/code_page.h"
#include "platform/base/files.h"
#include "transfer/http_download.h"
#include "transfer/maker_addresses.h"
#include "viewer/agencies.h"

#include <QUrl>

namespace tw {
namespace {

/// The places of a reply's fields. From the solicitation on, each reads "name=value".
enum ReplyField { solicitation = 2, availability, basic, first_article, option, fob, inspection };

// Used both in the request and to compare the reply's number, so that the two sides have the same
// form without dashes.
QString bare_solicitation_number(const OlderQuote& quote)
{
    return quote.text("sol_no_qtb").remove('-');
}

Result<QString> fetch_reply(const OlderQuote& quote)
{
    const QString url = fmt("%1Queries/dibbsol10.asp?sol=%2&prno=%3", trim(getkey("tarnwick_web_query_url")),
        rfc2396_translation(bare_solicitation_number(quote)), rfc2396_translation(quote.text("yp_no_qtb")));
    const Path file = pub.pub_default_location / "tear.txt";
    QString reply;
    if (const Completion fetched = http_download(url, file); !fetched)
        return with_cause(fail("Unable to connect to Zestor Supply Corp."), fetched.cause());
    if (!tolerate([&] { reply = from_code_page(read_file(file)); }))
        return fail("Unable to connect to Zestor Supply Corp.");
    return reply;
}

/// What a short reply leaves out is 0 or blank.
Values board_row(const QStringList& fields)
{
    // QStringList::value gives an empty string past the end, where [] would be out of range. The
    // caller has made sure only of the fields up to availability.
    const auto value = [&](ReplyField field) { return parse_b_from_a_eq_b(fields.value(field)); };
    const auto quantity = [&](ReplyField field) { return Decimal::leading(value(field)).clamped_int(); };
    return {{"basqty_x01", quantity(basic)}, {"optqty_x01", quantity(option)},
        {"fatqty_x01", quantity(first_article)}, {"fobcod_x01", value(fob).left(1)},
        {"inspcd_x01", value(inspection).left(1)}};
}

// A blank code leaves the answer as it was. Other codes are reduced to the two places, with
// different fallbacks: an unknown FOB code counts as "O", an unknown inspection code as "D".
void take_board_terms(OlderQuote& quote, const Fields& board)
{
    if (const QString code = board.text("fobcod_x01"); !code.isEmpty())
        quote.answers.set("fobcod_qtb", code == "D" ? "D" : "O");
    if (const QString code = board.text("inspcd_x01"); !code.isEmpty()) {
        const char* place = code == "O" ? "O" : "D";
        quote.answers.set({{"insmat_qtb", place}, {"inspkg_qtb", place}});
    }
}

// The rows are basic quantity, basic plus option, and first article. With 100 basic and 50
// optional, the second row gets 150.
void take_board_quantities(OlderQuote& quote, const Fields& board)
{
    PriceRow &first = quote.prices[0], &second = quote.prices[1], &third = quote.prices[2];
    const Decimal with_option = board.number("basqty_x01") + board.number("optqty_x01");
    // On an existing line the option counts as quoted when the line already asks for the sum, or
    // when its second row is in use. Filling that row would then repeat or overwrite what was
    // quoted.
    const bool is_option_quoted = quote.item_line
        && (quote.given.value("solqty_qtb").number() == with_option || !second.quantity.isEmpty());

    // An existing line keeps its first quantity; compare_with_item reports a difference instead.
    if (!quote.item_line)
        first.quantity = board.number("basqty_x01").to_string();
    if (board.integer("optqty_x01") != 0 && !is_option_quoted)
        second.quantity = with_option.to_string();
    if (board.integer("fatqty_x01") != 0) {
        third.quantity = board.number("fatqty_x01").to_string();
        third.extend();
    }
}

// Runs after the quantities have been taken, so a failure here undoes nothing and merely becomes
// the status message. The first difference found is the one reported: a first article quantity
// hides a changed solicitation quantity.
Completion compare_with_item(const OlderQuote& quote, const Fields& board)
{
    const Decimal asked = quote.given.value("solqty_qtb").number();
    if (board.integer("fatqty_x01") != 0)
        return fail("First Article Test quantity is %1", board.number("fatqty_x01"));
    if (asked != board.number("basqty_x01"))
        return fail("Solicitation quantity has changed from %1 to %2", asked, board.number("basqty_x01"));
    if (board.integer("optqty_x01") != 0)
        return fail("Solicitation has an option quantity of %1", board.number("optqty_x01"));
    return succeed("DIBBS solicitation downloaded from Zestor Supply Corp.");
}

} // namespace

Completion query_solicitation(OlderQuote& quote)
{
    if (adj_agc(quote.text("agency_qtb")) != "DSCC" || quote.bid_type == "A")
        return succeed("Add or update a quotation.");
    if (getkey("check_internet_enabled") != "yes")
        return fail("Internet access disabled for a DIBBS solicitation.");
    const Result<QString> reply = fetch_reply(quote);
    return reply ? take_solicitation_reply(quote, *reply) : reply.completion();
}

Completion take_solicitation_reply(OlderQuote& quote, const QString& reply)
{
    // A reply without the program's name is treated as an error. One with the name but another
    // version or layout asks for newer software.
    if (!reply.startsWith("Tarnwick"))
        return fail("An error occured connecting to Zestor Supply Corp.");
    if (!reply.startsWith("Tarnwick1.0,quote1.0,solicitation="))
        return fail("Please visit %1 for the latest quote software.", QUrl(get_tarnwick_root_url()).host());

    const QStringList fields = parse_string_to_array(reply.trimmed(), ",");
    // At least four fields are needed, as the two read next by index are the third and fourth.
    if (fields.size() <= availability)
        return fail("Unable to obtain DIBBS solicitation from Zestor Supply Corp.");
    // The single quotes belong to the value that is sent.
    if (parse_b_from_a_eq_b(fields[availability]) != "'found'"
        || parse_b_from_a_eq_b(fields[solicitation]) != bare_solicitation_number(quote))
        return fail("DIBBS solicitation unavailable from Zestor Supply Corp.");

    // Appended only after all the checks, since check_details later holds the quote to the codes
    // in this row.
    const Row board = quote.x01_tab_form.append(board_row(fields));
    take_board_terms(quote, board);
    take_board_quantities(quote, board);
    return compare_with_item(quote, board);
}

} // namespace tw
