/*
 * Copies stored quote lines into tables of their own for the screens, and puts prices and bid
 * types into words. Both snapshots get their lines through `quote_file_lines`: one takes a single
 * file with all line columns, the other walks every file and joins chosen columns of file and
 * line. The work table gets its tags only after it is filled.
 */
#include "quotes/quote_lists.h"

#include "core/pub.h"
#include "quotes/quote_layouts.h"
#include "quotes/quote_store.h"

namespace tw {
namespace {

// Keeps the order of the names, each of which must be a column of the layout.
Layout columns_of(const Layout& layout, const QStringList& names)
{
    Layout chosen;
    for (const QString& name : names)
        chosen.push_back(*find_column(layout, name));
    return chosen;
}

Values values_of(const Fields& row, const Layout& columns)
{
    Values values;
    for (const Column& column : columns)
        values.set(column.name, row.value(column.name));
    return values;
}

void add_history_tags(Table& history)
{
    for (const char* name : {"mcage_qtb", "pn_qtb", "desc_qtb", "nsn_qtb", "agency_qtb", "sol_no_qtb",
             "yp_no_qtb", "qrefno_qtb", "intnte_qtb"})
        history.add_tag({name});
    // Dropping the time of day makes this an order by day.
    history.add_tag({"adtime_qtb", "DTOS(TTOD(adtime_qtb))"});
    // The last 11 characters of a 16-character NSN such as 1234-00-123-4567 are its NIIN,
    // 00-123-4567.
    history.add_tag({"niin_qtb", "RIGHT(nsn_qtb,11)"});
    // `STR` pads the number to ten places, so item 9 sorts before item 10.
    history.add_tag({"trnref_qtb", "trnref_qtb+STR(trnitm_qtb,10)"});
    history.add_tag({"trnitm_qtb", "STR(trnitm_qtb,10)+trnref_qtb"});
}

} // namespace

Table getqtb_v(int idnqta, const QString& alias)
{
    Table lines = Table::cursor(pub.pub_qtb_tab.layout(), alias);
    for (const Row& line : quote_file_lines(idnqta))
        lines.append(line.values());
    // Appending leaves the cursor on the last line.
    lines.go_top();
    return lines;
}

Table allqtb_v()
{
    const Layout of_file =
        columns_of(qta_layout(), {"idnqta_qta", "adtime_qta", "qotref_qta", "stades_qta", "sttime_qta"});
    const Layout of_line = columns_of(qtb_layout(),
        {"idnqtb_qtb", "adtime_qtb", "trnref_qtb", "trnitm_qtb", "agency_qtb", "yp_no_qtb", "sol_no_qtb",
            "pn_qtb", "pn_rev_qtb", "mcage_qtb", "desc_qtb", "nsn_qtb", "qty1_qtb", "up1_qtb", "aro1_qtb",
            "qrefno_qtb", "intnte_qtb"});
    // An earlier `qtb_all` must be closed before its file is created anew.
    find_table("qtb_all").close();
    Table history =
        Table::create_work(pub.pub_default_location / "qtb_all.dbf", of_file + of_line, "qtb_all");
    // Going by file leaves out the default line, whose file id is 0.
    for (const Row& file : pub.pub_qta_tab.rows_by({})) {
        for (const Row& line : quote_file_lines(file.integer("idnqta_qta")))
            history.append(values_of(file, of_file).set(values_of(line, of_line)));
    }
    add_history_tags(history);
    // `niin_qtb` is one of the tags just added.
    history.set_order("niin_qtb");
    history.go_top();
    return history;
}

QString unitcost(const Decimal& price, int minimum_decimals)
{
    // A minimum outside 2 to 4 counts as 2. Then 1.2500 shows as 1.25, 1.2345 keeps four decimals,
    // and 3 with a minimum of 3 shows as 3.000.
    const int least = minimum_decimals >= 2 && minimum_decimals <= 4 ? minimum_decimals : 2;
    return price.to_string(std::max(price.rounded(4).simplified().decimals(), least));
}

bool is_no_quote(const Fields& line)
{
    const auto type = static_cast<BidType>(line.integer("bidtyp_qtb"));
    return type == BidType::no_quote || (type == BidType::with_exception && line.number("up1_qtb").is_zero());
}

QString quote_status_text(const std::optional<Row>& line)
{
    if (!line)
        return "Not quoted";
    // Goes by the bid type alone; values outside the enumeration also read "No Quote".
    switch (static_cast<BidType>(line->integer("bidtyp_qtb"))) {
    case BidType::without_exception: return "Bid without exception";
    case BidType::alternate: return "Alternate bid";
    case BidType::with_exception: return "Bid with exception";
    default: return "No Quote";
    }
}

} // namespace tw
