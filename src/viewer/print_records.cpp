/*
 * Builds the table of print records, in which one row brings together an item, an award from its
 * history and its first destinations. Lists of column pairs serve twice: a02_layout makes the
 * table's columns from them, and copy_of fills the same columns from a notice's rows. build_a02
 * walks the chosen items, has item_record make the common part, and appends it once or once per
 * award. The tables of the notice must be open beforehand, and an item's rows are found by its
 * identity.
 */
#include "viewer/print_records.h"

#include "core/key_store.h"
#include "platform/base/clock.h"

namespace tw {
namespace {

// Both the layout and the filling loop use this limit, so the columns and the values set stay in
// step.
constexpr int most_destinations = 4;
/// Wide enough for any number that a table can hold, so that none is refused or printed as another.
constexpr int any_width = 20;

/// A column of the print record, and the column of a notice's table that fills it.
struct Copied {
    // Gives the name and type in the print record, and the blank used when the source has no
    // value.
    Column column;
    const char* source;
};

using namespace column;

// An entry with an empty source copies nothing and starts out blank; item_record sets its value
// afterwards. A column added here enters both the layout and the copying.
const std::vector<Copied>& item_columns()
{
    static const std::vector<Copied> all{{text("trans_ref_no_a02", 20), "ref_no"},
        {integer("trans_item_no_a02"), "item_no"}, {date("refdte_a02"), ""},
        {flag("printed_flag_a02"), "printed"}, {flag("select_flag_a02"), "select"},
        {date("closing_date_a02"), "close_date"}, {text("solicit_id_a02", 17), "solicit_id"},
        {text("ype_no_a02", 14), "ype_no"}, {text("mpn_a02", 32), "part_no"},
        {text("mfscm_a02", 5), "mfg_cage"}, {text("nsn_a02", 16), "nsn"},
        {number("qty_a02", any_width), "qty"}, {text("qty_ui_a02", 2), "unit"},
        {text("agency_a02", 6), "agency"}, {text("buyer_code_a02", 5), "buyer_code"},
        {text("buyer_name_a02", 30), "buyer_name"}, {text("buyer_phone_no_a02", 12), "buyer_phon"},
        {text("buyer_fax_no_a02", 12), "buyer_fax"}, {text("setaside_code_a02", 1), ""},
        {text("desc_a02", 40), "desc"}, {text("vpn_a02", 32), "vpn"}, {text("mfg_name_a02", 40), "mfg_name"},
        {number("est_line_value_a02", any_width, 2), "est_value"}, {flag("drawing_flag_a02"), "drawing"},
        {text("acq_a02", 60), "acq"}, {text("amc_a02", 40), "amc"}, {text("amcode_a02", 2), "amcode_a12"},
        {text("clngdry_a02", 1), "clng_dry"}, {text("cushmat_a02", 2), "cush_mat"},
        {text("cushthk_a02", 1), "cush_thk"}, {text("intcont_a02", 2), "int_cont"},
        {text("intcontqty_a02", 3), "intcontqty"}, {text("levelpresv_a02", 1), "lvl_presv"},
        {text("opi_a02", 1), "opi"}, {text("packcode_a02", 1), "pack_code"},
        {text("packlvl_a02", 1), "pack_lvl"}, {text("presmthd_a02", 2), "pres_mthd"},
        {text("presvmat_a02", 2), "presv_mat"}, {text("unitcont_a02", 2), "unit_cont"},
        {text("wrapmat_a02", 2), "wrap_mat"}, {text("qup_a02", 3), "qup"},
        {text("markcode_a02", 50), "mark_code"}, {text("markaccord_a02", 20), "mark_acord"},
        {text("pkgingdata_a02", 50), "pkg_data"}, {memo("sol_text_a02"), "sol_text"},
        {integer("trn_id_a02"), "trn_id_a12"}};
    return all;
}

const std::vector<Copied>& history_columns()
{
    static const std::vector<Copied> all{{text("ph_name_a02", 40), "supplier"},
        {text("ph_code_a02", 10), "cage"}, {date("ph_date_a02"), "date"},
        {number("ph_qty_a02", any_width), "quantity"}, {text("ph_qty_ui_a02", 2), "unit"},
        {number("ph_up_a02", any_width, 3), "unit_price"}, {text("ph_up_ui_a02", 2), "per"},
        {text("ph_agency_a02", 10), "agency"}, {text("ph_contract_no_a02", 17), "contract"}};
    return all;
}

// The place is part of each column's name: place 2 gives qty_dst_2, dly_dst_2 and adr_dst_2.
std::vector<Copied> destination_columns(int place)
{
    return {{number(fmt("qty_dst_%1", place), any_width), "qty_dst"},
        {date(fmt("dly_dst_%1", place)), "delivery"}, {text(fmt("adr_dst_%1", place), 80), "add1_dst"}};
}

// Item columns come first, then history, then three columns for each destination place, 12 in all,
// and last the page identity, title and request text.
Layout a02_layout()
{
    Layout layout;
    for (const auto* columns : {&item_columns(), &history_columns()}) {
        for (const Copied& copied : *columns)
            layout.push_back(copied.column.or_null());
    }
    for (int place = 1; place <= most_destinations; ++place) {
        for (const Copied& copied : destination_columns(place))
            layout.push_back(copied.column);
    }
    return layout + Layout{integer("pageid_a02"), memo("title1_a02"), memo("rawtxt_a02").or_null()};
}

Values copy_of(const Fields& row, const std::vector<Copied>& columns)
{
    Values values;
    for (const auto& [column, source] : columns) {
        const Value value = row.optional(source);
        // A null, or a column the table lacks, becomes the column's own blank, so each listed
        // column is set on every call.
        values.set(column.name, value.is_null() ? column.blank() : value);
    }
    return values;
}

Values item_record(const Fields& item, const NoticeTables& notice, const RecordRequest& request)
{
    const int trn_id = item.integer("trn_id_a12");
    // Reduced to one letter below: empty stays empty, "no" gives "n", and any other text gives
    // "y".
    const QString set_aside = trim(text_of(item, "setaside"));
    Values record = copy_of(item, item_columns());
    // Must follow copy_of, which has just set the date and set-aside columns to blanks. The page
    // identity is 0 for every record when the key mltiok_x02 is "yes", and otherwise the item's
    // own, so that all records of one item share it. The history date starts as today and is
    // replaced when an award is copied in.
    record.set({
        {"refdte_a02", request.notice_date},
        {"setaside_code_a02",
            set_aside.isEmpty()     ? ""
                : set_aside == "no" ? "n"
                                    : "y"},
        {"pageid_a02", getkey("mltiok_x02") == "yes" ? 0 : trn_id},
        {"title1_a02", getkey_or("title1_x02", "Telecopy Request for Quotation (RFQ)")},
        {"rawtxt_a02", rfq_text(request.text, item, notice)},
        {"ph_date_a02", today()},
    });
    const std::vector<Row> destinations = destinations_of(notice.destinations, trn_id);
    // Places count from 1 and the vector from 0. With six destinations, the first four fill places
    // 1 to 4 and the rest are left out; with none, the loop does not run.
    for (int place = 1; place <= std::min<int>(destinations.size(), most_destinations); ++place)
        record.set(copy_of(destinations[place - 1], destination_columns(place)));
    return record;
}

} // namespace

Table build_a02(const NoticeTables& notice, const RecordRequest& request, const QString& alias)
{
    Table records = Table::cursor(a02_layout(), alias);
    for_each_item(notice.items, request.choice, [&](const Row& item) {
        Values record = item_record(item, notice, request);
        // Without per_history_line the list is left empty on purpose, which leads to the same
        // single record as an item without awards. With it, three awards make three records.
        const auto awards = request.per_history_line ? history_of(notice.history, item.integer("trn_id_a12"))
                                                     : std::vector<Row>();
        if (awards.empty())
            records.append(record);
        for (const Row& award : awards)
            records.append(record.set(copy_of(award, history_columns())));
    });
    records.go_top();
    static_cast<void>(succeed("bild_a02."));
    return records;
}

} // namespace tw
