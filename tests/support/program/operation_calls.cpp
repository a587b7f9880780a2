/*
 * Supplies what is needed to call the program's operations by name through its interpreter: a list
 * of operations with their argument texts, sample data for them to work on, and statements that
 * set the variables those arguments mention. populate_for_operation_calls() comes first and stores
 * a notice, contracts and a quote; the texts from preparing_statements() are run next, and then
 * the calls. Names and ids must agree across all three, so a change to one means checking the
 * others.
 */
#include "support/program/operation_calls.h"

#include "core/interpreter.h"
#include "core/key_store.h"
#include "core/pub.h"
#include "intake/notice_store.h"
#include "platform/base/text.h"
#include "support/program/sample_awards.h"
#include "support/program/sample_notices.h"

namespace tw::test {

namespace {

// Used as the fourth text of an entry, which then has no arguments: it says why the operation is
// not called along with the others.
const QString on_a_server = "asks a server of the maker's, and is called with the sandbox up";
const QString asks_the_user = "opens a screen that waits for the user";

} // namespace

// An entry gives a name and the text between the brackets of its call, in the interpreter's
// syntax, with .T. and .F. for true and false: go_recno with "1, pub_ref_tab" stands for
// go_recno(1, pub_ref_tab). An empty second text means a call without arguments or, where a fourth
// text follows, an operation left out for that reason. Only open_tab has a third text, which
// closes the table it opens.
const std::vector<OperationCall>& operation_calls()
{
    // Bare names such as items, k01v or work are variables that preparing_statements() sets. Order
    // matters at the end: twx_restore_function follows twx_backup_function, as its argument asks
    // for the latest backup. The list is built at the first call and kept, so references to it
    // stay valid. It reads on_a_server and asks_the_user, so that first call must not come from
    // another file's static initialiser, which may run before theirs.
    static const std::vector<OperationCall> calls{
        // The core: opening, inspecting and copying tables.
        {"open_table", "'size_qot.dbf'"},
        {"open_table_02_02_12", "'size_qot.dbf', 'SHARED'"},
        {"open_tab", "'size_qot.dbf'", "closetab('size_qot')"},
        {"is_field_in_view", "pub_ref_tab, 'ref_no'"},
        {"is_tag", "pub_ref_tab, 'ref'"},
        {"add_tag", "c79, 'filnam', 'filnam_c79'"},
        {"go_recno", "1, pub_ref_tab"},
        {"view_to_table", "k01v"},
        {"view_to_table_structure", "k01v"},
        {"append_view_to_table", "k01v, work"},
        {"commit_view_record", "k01v, 'update', 'twice'"},
        {"build_c79", ""},
        {"folder_to_c79_tab", "pub_default_location, .T."},
        {"adir_to_c79_tab", "pub_default_location, .F., '', '*.dbf'"},
        {"build_cuw_tab", ""},
        {"build_cyw_tab", ""},
        // Backup and restore.
        {"build_a10", ""},
        // The notices and their tables.
        {"build_a16", "pub_temp + 'a16.dbf'"},
        {"build_a17", ""},
        {"open_or_build_a17", "pub_temp + 'a17.dbf', 'SHARED'"},
        {"ref_tab_to_a16nam", "pub_ref_tab"},
        {"ref_tab_to_a17nam", "pub_ref_tab"},
        {"drop_fillin_clauses_from_ref_tab", "pub_ref_tab, pub_default_location + 'database/'"},
        {"purge_sol_notice", "", "", "erases the current notice, which the other calls read"},
        {"notices", "", "", "makes the notice table anew, which the run holds"},
        {"release", ""},
        {"seek_new_download", "dnl"},
        {"import_downloadable_view", "dnl"},
        {"dnltyp_to_dnl_view", "'notice'"},
        {"tarnwick_query_result_to_view",
            "'<html><body><pre>ref_no,C,20' + CHR(13) + CHR(10) + '101-417' + CHR(13) + CHR(10) + "
            "'</pre></body></html>'"},
        {"tarnwick_url_to_view", "", "", on_a_server},
        {"get_twx_dnl_view", "", "", on_a_server},
        {"dnl_row_to_file", "", "", on_a_server},
        // Print records, the item's texts and the exports.
        {"build_a02", ".F., 1, '101-417', DATE(), items, history, destinations, parts, documents, '', ''"},
        {"sol_to_a04_tab", "1, items, history, destinations, parts"},
        {"mcr_to_text", "parts, 1"},
        {"phs_to_text", "history, 1, 10"},
        {"view_to_excel", "items, pub_temp + 'items.xlsx'"},
        {"copy_view_to_excel", "items, pub_temp + 'items.xls'"},
        {"view_to_excel_ver5", "items, pub_temp + 'items5.xls'"},
        {"table_to_report", "items, 'reports/missing.lay', '', .F., .F., '', pub_temp + 'items.pdf'"},
        {"build_cd0", ""},
        {"printers_to_cd0", ""},
        {"printer_name_translation", "'<Windows default printer>'"},
        // Quotes, and the table text of their notes.
        {"open_qta", "", "", "holds the quote files exclusively, which the run has open already"},
        {"open_qtb", "", "", "holds the quote lines exclusively, which the run has open already"},
        {"bild_qta", "pub_temp + 'qta_copy.dbf'"},
        {"bild_qtb", "pub_temp + 'qtb_copy.dbf'"},
        {"allqtb_v", ""},
        {"getqtb_v", "1"},
        {"qtb_tab_to_qb2_format", "view_to_table(lines_v)"},
        {"add_hubzsb_to_qtb_tab", "work"},
        {"qtb_function", "", "", asks_the_user},
        {"qtb_row_to_database", "", "", asks_the_user},
        {"quote_item_function", "", "", asks_the_user},
        {"quot_top", "", "", asks_the_user},
        {"qb2_to_dibbs", "", "", on_a_server},
        {"a14_tab_to_bd5_tab", "1, destinations, bd5"},
        {"build_bd5_tab", "''"},
        {"build_bd7_tab", "''"},
        {"build_bdz_tab", "''"},
        {"build_c93", "''"},
        {"build_cbb", "''"},
        {"build_cf6", "''"},
        {"add_c93", "'1ABC5', 'PN-1', 'Y', c93"},
        {"niin_sol_no_to_c93", "'012345678', 'SPE7M1-26-T-0001', c93"},
        {"j28_to_qb2", "", "", "needs the wizard's work row, which only quote entry makes"},
        {"sol_no_to_j28_tab", "", "", on_a_server},
        {"niin_sol_no_to_j29_tab", "", "", on_a_server},
        {"idnj22_to_j21_view_client", "", "", on_a_server},
        {"j08_view_to_cdj_tab", "", "", on_a_server},
        {"caj_to_upload", "", "", on_a_server},
        {"xml_table_to_string", "items, 'a12'"},
        {"xml_structure_from_view", "items"},
        {"xml_string_to_table", "xml_table_to_string(c79, 'c79')"},
        // The layouts of screens.
        {"build_ch2", ""},
        {"build_ch3", ""},
        {"ssymbol_view_to_ch2_tab", "", "", "reads the controls of a screen"},
        {"ch2_row_to_ch3_tab", "ch2"},
        {"ch3_retrofit", "ch3, ch3"},
        {"ch3_to_prmrsz", "ch3, ch2"},
        {"for_to_view_row", "c79, '.T.'"},
        // Contracts.
        {"status_to_k01_view", "''"},
        {"idnk01_to_k01_view", "1"},
        {"idnk01_to_k02_view", "1"},
        {"idnk02_to_k02_view", "1"},
        {"status_to_clin_view", "''"},
        {"status_to_k03_view", "''"},
        {"idnk03_to_k03_view", "1"},
        {"status_to_k04_view", "''"},
        {"idnk04_to_k04_view", "1"},
        {"idnk03_to_k04_view", "1"},
        {"batch_status_to_invoice_view", "''"},
        {"idnk05_to_k05_view", "1"},
        {"idnk04_to_k05_view", "1"},
        {"idnk02_to_shipclin_view", "1"},
        {"idnk03_to_shipline_view", "1"},
        {"idnk06_to_k06_view", "1"},
        {"trmdes_to_k06_view", "''"},
        {"po_no_rel_no_to_k01_view", "'SPE7M1-26-V-1001', ''"},
        {"shipline_view_to_tab", "idnk03_to_shipline_view(1)"},
        {"commit_k02", "k02v, 'update'"},
        {"commit_k04", "idnk04_to_k04_view(1), 'update'"},
        {"commit_k05", "idnk05_to_k05_view(1), 'update'"},
        {"k01_to_k02", "status_to_k01_view(''), status_to_clin_view('')"},
        {"c66_to_db", "pub_temp + 'c660001.dbf'"},
        {"get_open_idnk03", ""},
        {"add_std_terms", ""},
        {"util_db1", "'terms'"},
        {"tarnwick3_retrofit_mgr", ""},
        // Web pages, mail and documents.
        {"build_bcg_tab", ""},
        {"build_c74", ""},
        {"string_to_c74_tab", "'<a href=\"x.htm\">x</a>', c74"},
        {"build_ccv", ""},
        {"build_cux_tab", ""},
        {"send_email_mapi", "", "", on_a_server},
        {"send_email_mapi_modal", "", "", asks_the_user},
        {"send_email_outlook_redemption", "", "", on_a_server},
        {"send_email_smtp", "", "", on_a_server},
        {"send_email_via_client_sw", "", "", on_a_server},
        {"spicer_document_to_cux_tab", "", "", "needs a scanned document"},
        {"spicer_multi_page_format_coversion", "", "", "needs a scanned document"},
        {"cux_tab_to_doc_file_via_spicer", "", "", "needs a scanned document"},
        {"sql_query_string_to_view", "", "", "needs a database server"},
        {"sql_view_copy_properties", "", "", "needs a database server"},
        // Last, as they put the data back as it was.
        {"twx_backup_function", "0, 'complete'"},
        {"twx_recovery_function", "'backup', 2, 'partial'"},
        {"twx_restore_function", "get_latest_backup()"},
    };
    return calls;
}

// The names here also stand in operation_calls(), among those that are called, so renaming or
// dropping an operation there means doing the same here.
const std::vector<QString>& operations_with_inner_tables()
{
    static const std::vector<QString> names{"twx_backup_function", "twx_recovery_function",
        "twx_restore_function", "c66_to_db", "get_open_idnk03", "add_std_terms", "util_db1",
        "tarnwick3_retrofit_mgr"};
    return names;
}

// Has to run before the preparing statements are made, since they take their file paths from the
// notice table and ask for contract 1.
void populate_for_operation_calls()
{
    // The reference and the number 1 return in the argument texts: build_a02 is given '101-417',
    // and mcr_to_text, phs_to_text and a14_tab_to_bd5_tab ask for 1, which the part number,
    // history and destination rows carry here.
    add_notice({.reference = "101-417",
        .items = {{{"desc", "GASKET"}, {"qty", 5}}, {{"desc", "BOLT"}}},
        .history = {{{"trn_id_a13", 1}}},
        .part_numbers = {{{"trn_id_a15", 1}}},
        .destinations = {{{"trn_id_a14", 1}}},
        .documents = {{}},
        .product_ranges = {{}}});
    // The c66_to_db entry names this same file, so that call meets awards that have been loaded
    // once already.
    write_award_table(pub.pub_temp / "c660001.dbf", {award(1, 1), award(1, 2)});
    // The contracts come from the program's own loading operation, not from rows written by hand;
    // calls such as idnk01_to_k01_view then ask for id 1.
    interpreter().run("c66_to_db(pub_temp + 'c660001.dbf')");
    pub.pub_qta_tab.append({{"idnqta_qta", 1}, {"qotref_qta", "1ABC5-1"}});
    // The line's idnqta_qtb repeats the quote's idnqta_qta, which ties the two together; getqtb_v
    // is called with the same 1.
    pub.pub_qtb_tab.append({{"idnqtb_qtb", 1}, {"idnqta_qtb", 1}, {"trn_id_qtb", 1}});
    putkey("bkutyp_x01", "on request only");
}

// Returns assignments as text and runs none of them, so the caller has to run them, in this order,
// before the calls that use the variables.
std::vector<QString> preparing_statements()
{
    const NoticeFiles files(pub.pub_ref_tab);
    std::vector<QString> statements;
    const auto open = [&](const QString& variable, const Path& file) {
        // Gives, for the items, a statement that assigns open_table() of the file's resolved path
        // to the variable items.
        statements.push_back(fmt("%1 = open_table('%2')", variable, file.resolved()));
    };
    open("items", files.items);
    open("history", files.history);
    open("destinations", files.destinations);
    open("parts", files.part_numbers);
    open("documents", files.documents);
    open("ranges", files.product_ranges);
    // work is made from lines_v, so allqtb_v() has to come before it. The tables built here are
    // what some calls are given to fill: bd5 goes to a14_tab_to_bd5_tab, c93 to add_c93 and c74 to
    // string_to_c74_tab.
    for (const char* statement :
        {"k01v = idnk01_to_k01_view(1)", "k02v = idnk01_to_k02_view(1)", "lines_v = allqtb_v()",
            "work = view_to_table(lines_v)", "c79 = folder_to_c79_tab(pub_default_location, .T.)",
            "ch2 = build_ch2()", "ch3 = build_ch3()", "bd5 = build_bd5_tab('')", "c93 = build_c93('')",
            "c74 = build_c74()", "dnl = dnltyp_to_dnl_view('notice')"})
        statements.push_back(statement);
    return statements;
}

} // namespace tw::test
