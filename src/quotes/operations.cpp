/*
 * Binds the quote functions to the operation names under which callers reach them.
 * add_quotes_operations runs five helpers, one for each area, and each helper adds its functions
 * to the Operations object it is given. A function whose arguments and result already suit is
 * added directly; a lambda stands in where an argument may be left out or is ignored, or where the
 * result needs converting. The names are plain strings, so renaming a C++ function must not change
 * them.
 */
#include "quotes/operations.h"

#include "core/loose_arguments.h"
#include "core/script_types.h"
#include "quotes/bid_board.h"
#include "quotes/buy_american.h"
#include "quotes/code_tables.h"
#include "quotes/contract_lines.h"
#include "quotes/quote_entry.h"
#include "quotes/quote_extension.h"
#include "quotes/quote_lists.h"
#include "quotes/quote_store.h"
#include "quotes/quote_tables.h"
#include "quotes/quote_upload.h"
#include "quotes/ship_from.h"
#include "quotes/table_structure_text.h"
#include "quotes/table_text.h"
#include "quotes/tagged_text.h"
#include "quotes/work_tables.h"

namespace tw {

namespace {

using MaybeText = std::optional<QString>;
using MaybeTable = std::optional<Table>;

// The result depends on the operation: get_bcy answers with an empty text, put_bcy with a
// completion code. An unknown operation leaves the work table alone and gives the code of a
// failure.
Value qtb_function(const QString& operation, Table work)
{
    if (operation == "get_bcy") {
        get_bcy(work);
        note_started("get_bcy");
        return "";
    }
    if (operation == "put_bcy") {
        put_bcy(work);
        return started("put_bcy").code();
    }
    return fail("Unknown qtb_function '%1'.", operation).code();
}

Value procod_qtb_function(const QString& operation, const QString& text)
{
    // This comes before the operation is examined, so a call with an unknown operation is noted as
    // well.
    note_started("procod_qtb_function");
    if (operation == "procod_to_desc")
        return procod_to_desc(text);
    if (operation == "desc_to_procod")
        return desc_to_procod(text);
    return fail("Unknown  procod_qtb_function '%1'.", operation).code();
}

void add_store(Operations& operations)
{
    operations.add("open_qta", open_qta);
    operations.add("open_qtb", open_qtb);
    operations.add("bild_qta", bild_qta);
    operations.add("bild_qtb", bild_qtb);
    operations.add("get_qtb", get_qtb);
    operations.add("getqtb_v", [](int idnqta) {
        // The view of an earlier call may still be open under this fixed name, so it is closed
        // before the name is used again.
        find_table("qtb_view").close();
        return getqtb_v(idnqta, "qtb_view");
    });
    operations.add("allqtb_v", allqtb_v);
    // The second argument is taken loosely: when it yields no integer, 2 is used.
    operations.add("unitcost",
        [](Decimal price, Any minimum) { return unitcost(price, given_integer(minimum).value_or(2)); });
    operations.add("closeqta", closeqta);
    operations.add("set_qta_stades", set_qta_stades);
    operations.add("idnqta_to_upload",
        [](int idnqta, MaybeText message) { return idnqta_to_upload(idnqta, message.value_or("")); });
    operations.add("send_quote_via_email", send_quote_via_email);
}

void add_entry(Operations& operations)
{
    // The script passes part numbers before destinations, while NoticeTables declares destinations
    // first and designated initializers must follow the declaration. Both are tables, so the
    // compiler would not notice if they were swapped. The last argument is accepted and ignored.
    operations.add("quote_item_function",
        [](bool update_qtb_only, Table items, MaybeTable part_numbers, MaybeTable destinations, MaybeTable) {
            return quote_item_function(update_qtb_only,
                {.items = items,
                    .destinations = destinations.value_or(Table()),
                    .part_numbers = part_numbers.value_or(Table())});
        });
    // The second table is accepted so that calls which pass one still match, but it is not used.
    operations.add("qtb_row_to_database", [](Table work, MaybeTable) { return qtb_row_to_database(work); });
    operations.add("qtb_tab_to_qb2_format", qtb_tab_to_qb2_format);
    operations.add("qtb_function", qtb_function);
    operations.add("a14_tab_to_bd5_tab", a14_tab_to_bd5_tab);
    operations.add("add_c93", add_c93);

    // The builders share one signature, so a single loop can add them all. Another builder of that
    // signature needs only a new pair here.
    const std::pair<const char*, Table (*)(const Path&)> builders[] = {{"build_c93", build_c93},
        {"build_bd5_tab", build_bd5_tab}, {"build_bd7_tab", build_bd7_tab}, {"build_cbb", build_cbb},
        {"build_cf6", build_cf6}, {"build_bdz_tab", build_bdz_tab}};
    for (const auto& builder : builders) {
        // The function pointer is copied into the lambda, because the array is gone once this
        // function returns. Without a file the builder gets an empty path.
        operations.add(builder.first,
            [build = builder.second](std::optional<Path> file) { return build(file.value_or(Path())); });
    }
}

void add_bid_board(Operations& operations)
{
    // A list left out becomes a default Table, which is not open, and j28_to_qb2 passes over such
    // a list.
    const auto fetch = [](Table work, MaybeTable lines, MaybeTable breaks) {
        return j28_to_qb2(work, lines.value_or(Table()), breaks.value_or(Table()));
    };
    operations.add("j28_to_qb2", fetch);
    // This is the same fetch under a second name, with an agency argument in between that has no
    // effect. fetch is captured by value, since the lambda outlives this function.
    operations.add(
        "qb2_to_dibbs", [fetch](Table work, const QString& /*agency*/, MaybeTable lines, MaybeTable breaks) {
            return fetch(work, lines, breaks);
        });
    // The function returns nothing, so the operation always answers 0, and a caller cannot learn
    // from it whether any source was added.
    operations.add("niin_sol_no_to_c93", [](const QString& niin, const QString& sol_no, Table sources) {
        niin_sol_no_to_c93(niin, sol_no, sources);
        return 0;
    });
    operations.add("sol_no_to_j28_tab", sol_no_to_j28_tab);
    operations.add("niin_sol_no_to_j29_tab", niin_sol_no_to_j29_tab);
    operations.add("idnj22_to_j21_view_client", idnj22_to_j21_view_client);
    // Only the type reaches the caller, as "part", "alt" or "TBD"; the altrid and nsn that were
    // found with it are dropped.
    operations.add("nsn_string_to_mrtype",
        [](const QString& text) { return line_types.text(nsn_string_to_mrtype(text).type); });
    operations.add("clin_to_mrtype_altrid",
        [](const QString& clin) { return line_types.text(clin_to_mrtype_altrid(clin).type); });
    operations.add(
        "altrid_to_altdes", [](const QString& altrid, MaybeText) { return altrid_to_altdes(altrid); });
}

void add_tagged_text(Operations& operations)
{
    operations.add("xml_table_to_string", xml_table_to_string);
    operations.add("xml_structure_from_view", xml_structure_from_view);
    // Without a target the function is handed a default Table, and the caller works with the table
    // it returns.
    operations.add("xml_string_to_table", [](const QString& text, MaybeTable target) {
        return xml_string_to_table(text, target.value_or(Table()));
    });
    operations.add("xml_tag_and_value_to_string", xml_tag_and_value_to_string);
    operations.add("xml_tag_and_parm_to_string", xml_tag_and_parm_to_string);
    operations.add("xml_tag_and_string_to_value", xml_tag_and_string_to_value);
    operations.add("xml_tag_and_string_to_parm_value", xml_tag_and_string_to_parm_value);
    operations.add("xml_tag_and_string_extract_sub_string", xml_tag_and_string_extract_sub_string);
}

void add_code_tables(Operations& operations)
{
    operations.add("bizsiz_qtb_to_bizsiz_dscp", bizsiz_qtb_to_bizsiz_dscp);
    operations.add("bizsiz_dscp_to_bizsiz_code", bizsiz_dscp_to_bizsiz_code);
    operations.add("procod_qtb_function", procod_qtb_function);
    operations.add("idsind_to_code_meaning", idsind_to_code_meaning);
    // A default argument is lost when a function is passed by pointer, so the lambda supplies the
    // empty indicator itself.
    operations.add("hlqs_to_dibbs2_hlqcod", [](const QString& system, MaybeText indicator) {
        return hlqs_to_dibbs2_hlqcod(system, indicator.value_or(""));
    });
    operations.add("idpo_qtb_to_mfg_dealer_code", idpo_qtb_to_mfg_dealer_code);
    operations.add("mfg_dealer_code_to_idpo_qtb", mfg_dealer_code_to_idpo_qtb);
    operations.add("cuntor_long_to_short", cuntor_long_to_short);
    operations.add("cuntor_short_to_qualifying_flag", cuntor_short_to_qualifying_flag);
    operations.add("city_state_string_to_state", city_state_string_to_state);
    operations.add("addr_line_to_state_abrev", addr_line_to_state_abrev);
}

} // namespace

// A new group of operations has to be called from here, since the helpers are local to this
// source.
void add_quotes_operations(Operations& operations)
{
    add_store(operations);
    add_entry(operations);
    add_bid_board(operations);
    add_tagged_text(operations);
    add_code_tables(operations);
}

} // namespace tw
