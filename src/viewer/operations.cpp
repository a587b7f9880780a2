/*
 * Registers the viewer's functions by name, so that scripts can call them through the interpreter.
 * add_viewer_operations is the entry, and hands the same Operations to a group of number rules and
 * a group for print records. Most functions are registered directly. Lambdas stand in where a
 * script's arguments must first be turned into the structures, choices or tables that the C++
 * functions take.
 */
#include "viewer/operations.h"

#include "core/interpreter.h"
#include "core/script_types.h"
#include "viewer/agencies.h"
#include "viewer/idpo_rules.h"
#include "viewer/print_records.h"
#include "viewer/solicitation_numbers.h"
#include "viewer/solicitation_reports.h"
#include "viewer/stock_numbers.h"

namespace tw {

namespace {

void add_number_rules(Operations& operations)
{
    operations.add("string_to_nsn", string_to_nsn);
    operations.add("nsn_to_niin", nsn_to_niin);
    operations.add("is_nsn", is_nsn);
    operations.add("is_niin", is_niin);
    operations.add("hyphenate_soliciatation_no", hyphenate_soliciatation_no);
    operations.add("is_bsm_sol_no", is_bsm_sol_no);
    operations.add("ref_no_to_eprocurement_flag", ref_no_to_eprocurement_flag);
    operations.add("sol_no_to_dla_type_letter", sol_no_to_dla_type_letter);
    operations.add("adj_agc", adj_agc);
    operations.add("agency_to_web_host", agency_to_web_host);
    operations.add("sol_parms_to_idpo_flag", sol_parms_to_idpo_flag);
    // Takes no argument and reads the interpreter's selected table at the time of the call, so the
    // caller must have the right row current.
    operations.add("sol_row_to_idpo_flag", [] { return sol_row_to_idpo_flag(interpreter().selected); });
    operations.add(
        "sol_row_to_solqty_string", [] { return sol_row_to_solqty_string(interpreter().selected); });
    operations.add("sol_no_to_idpo_flag", sol_no_to_idpo_flag);
    operations.add("sol_no_to_dla_auto_idpo_flag", sol_no_to_dla_auto_idpo_flag);
}

// Options 1 to 3 match the enumeration. Any other number, such as 0, 4 or 9, means not_selected.
ItemChoice to_choice(int option)
{
    return option >= 1 && option <= 3 ? static_cast<ItemChoice>(option) : ItemChoice::not_selected;
}

void add_print_records(Operations& operations)
{
    // The unnamed reference is not used but holds its place in the argument list. The documents
    // come as a name and are looked up, and the braces must follow the field order of NoticeTables
    // and RecordRequest.
    operations.add("build_a02",
        [](bool explode, int option, QString /*reference*/, QDate date, Table items, Table history,
            Table destinations, Table parts, QString documents, QString type, QString alias) {
            return build_a02({items, history, destinations, parts, find_table(documents)},
                {to_choice(option), date, explode, rfq_text_of_report(type)}, alias);
        });
    operations.add(
        "sol_to_a04_tab", [](int option, Table items, Table history, Table destinations, Table parts) {
            return sol_to_a04_tab({items, history, destinations, parts}, to_choice(option));
        });
    operations.add("mcr_to_text", mcr_to_text);
    operations.add("phs_to_text", phs_to_text);
    operations.add("a16_view_to_iaw_text",
        [](QString documents, int trn_id) { return a16_view_to_iaw_text(find_table(documents), trn_id); });
    // The second revision counts only when the first is blank.
    operations.add("doc_info_to_iaw_string",
        [](QString type, QString cage, QString number, QDate date, QString revision, QString second_revision,
            QDate revised, QString type_number, QString type_code) {
            return doc_info_to_iaw_string({type, cage, number, date,
                is_blank(revision) ? second_revision : revision, revised, type_number, type_code});
        });
    operations.add("pic_to_desc", pic_to_desc);
}

} // namespace

void add_viewer_operations(Operations& operations)
{
    add_number_rules(operations);
    add_print_records(operations);
}

} // namespace tw
