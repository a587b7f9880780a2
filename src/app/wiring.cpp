/*
 * Fills in the hooks and registries through which the folders call code that stands above them.
 * wire_program runs one connect function after another, and then offer_operations hands the
 * interpreter its operations. The functions and lambdas assigned here run later, when a hook, a
 * menu entry or a script calls them. A second run assigns the hooks again and starts from a reset
 * interpreter, so the operations do not pile up.
 */
#include "app/wiring.h"

#include "admin/backup.h"
#include "admin/backup_archives.h"
#include "admin/operations.h"
#include "admin/releases.h"
#include "admin/restore.h"
#include "admin/retrofits.h"
#include "admin/screens/company_screen.h"
#include "admin/screens/diagnostics_screen.h"
#include "admin/screens/maintenance_screen.h"
#include "contracts/award_import.h"
#include "contracts/contract_database.h"
#include "contracts/operations.h"
#include "contracts/screens/contracts_screen.h"
#include "contracts/screens/defaults_screen.h"
#include "contracts/screens/terms_screen.h"
#include "core/installed_software.h"
#include "core/interpreter.h"
#include "core/operations.h"
#include "core/program_hooks.h"
#include "core/script_types.h"
#include "documents/grid_cursor.h"
#include "documents/operations.h"
#include "documents/printers.h"
#include "forms/operations.h"
#include "intake/notice_merge.h"
#include "intake/notice_store.h"
#include "intake/operations.h"
#include "intake/release_processing.h"
#include "intake/screens/notice_list_screen.h"
#include "intake/screens/service_text_page.h"
#include "library/operations.h"
#include "library/screens/library_screen.h"
#include "platform/imaging/image_document.h"
#include "platform/net/mail_session.h"
#include "platform/sheet/workbooks.h"
#include "quotes/operations.h"
#include "quotes/quote_entry.h"
#include "quotes/quote_tables.h"
#include "quotes/screens/history_screen.h"
#include "quotes/screens/item_quote_page.h"
#include "quotes/screens/quote_files_screen.h"
#include "transfer/compression.h"
#include "transfer/maker_addresses.h"
#include "transfer/operations.h"
#include "transfer/screens/mail_dialogs.h"
#include "transfer/screens/operations.h"
#include "viewer/operations.h"
#include "viewer/screens/query_screen.h"
#include "viewer/screens/viewer_page.h"
#include "viewer/screens/viewer_screen.h"
#include "viewer/solicitation_reports.h"
#include "web/operations.h"
#include "web/screens/consent.h"
#include "web/screens/internet_page.h"
#include "wizards/screens/older/older_wizard.h"
#include "wizards/screens/quote/quote_wizard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace tw {
namespace {

// Takes the hooks whose functions fit as they stand. Others of the same program_hooks object are
// set in connect_contracts and connect_administration, and main sets exit_process after the
// wiring.
void connect_program_hooks()
{
    program_hooks.get_table_folder = get_table_folder;
    program_hooks.tarnwick_client_hostname_setup = tarnwick_client_hostname_setup;
    program_hooks.finish_interrupted_merge = finish_interrupted_merge;
    program_hooks.process_unzipped_release = process_unzipped_release;
    program_hooks.open_qta = open_qta;
    program_hooks.open_qtb = open_qtb;
}

void connect_contracts()
{
    program_hooks.open_contract_database = open_contract_database;
    program_hooks.close_contract_database = close_contract_database;
    award_import = c66_to_db;
}

void connect_mail()
{
    register_mail_components();
    mapi_dialog = send_email_mapi_modal;
}

void connect_documents()
{
    register_spreadsheet_component();
    register_imaging_components();
    // The printers are looked up when the probe is called, not at wiring, so a printer added
    // during the run can still turn up.
    software_probes.printer_names = [] { return cd0_tab_to_combo_printer_name(printers_to_cd0()); };
    // The clipboard is fetched at each call, so wiring itself does not need the QGuiApplication;
    // it must exist by the time a text is copied.
    put_on_clipboard = [](const QString& text) { QGuiApplication::clipboard()->setText(text); };
}

void connect_viewer()
{
    notice_list_hooks.ref_no_to_sol_form = ref_no_to_sol_form;
    print_service_texts = [](const Table& items, TextScope scope, bool with_setup) {
        // Pairs the values of two separate enums: all_selected, for instance, prints with
        // ItemChoice::selected. A TextScope without an entry here makes at() throw
        // std::out_of_range.
        const std::map<TextScope, ItemChoice> choices{{TextScope::current_item, ItemChoice::current},
            {TextScope::all_selected, ItemChoice::selected}, {TextScope::all_items, ItemChoice::all}};
        return print_item_texts(items, choices.at(scope), with_setup);
    };
    // Each call makes a new page from the viewer state it is given, and the caller owns it through
    // the unique_ptr.
    viewer_hooks.internet_page = [](ViewerState& viewer) { return std::make_unique<InternetPage>(viewer); };
    viewer_hooks.quote_page = [](ViewerState& viewer) { return std::make_unique<ItemQuotePage>(viewer); };
    viewer_hooks.quote_item = [](const NoticeTables& notice) { return quote_item_function(false, notice); };
}

void connect_administration()
{
    program_hooks.tarnwick3_retrofit_mgr = tarnwick3_retrofit_mgr;
    program_hooks.get_latest_backup = get_latest_backup;
    program_hooks.clear_unfinished_backup = clear_unfinished_backup;
    program_hooks.bkuscp_to_bkuscp = bkuscp_to_bkuscp;
    // The hook passes on just the completion of what twx_backup_function returns.
    program_hooks.back_up = [](int generations, const QString& scope) {
        return twx_backup_function(generations, scope).completion();
    };
    program_hooks.restore = twx_restore_function;
    // The step texts go to the calling screen while the download runs, and the outcome follows.
    // The screen is asked to close only if show_status returns true for that outcome; otherwise it
    // stays open.
    notice_list_hooks.download_software = [](Screen& screen) {
        if (screen.show_status(download_software([&](const QString& step) { screen.show_status(0, step); })))
            screen.request_close();
    };
}

// The names are the keys that the entries in menu_bars.cpp pass to ui::open_screen, so a name
// changed here has to change there too.
void connect_screens()
{
    twx_client_quot = run_quote_wizard;
    register_screen("quote_a", quote_a);
    // A modeless screen outlives this call, so it is made on the heap and handed to the desk. The
    // modal screens below can be temporaries, since they are needed only until run_modal returns.
    register_screen("qt_view", [] { desk().open_modeless(std::make_unique<QuoteHistoryScreen>()); });
    register_screen("quot_top", quote_current_notice_in_older_wizard);
    register_screen("sol_query", [] { desk().open_modeless(std::make_unique<QueryScreen>()); });
    register_screen("web_library", [] { web_library(); });
    register_screen("contract_form", [] { std::ignore = contract_form(); });
    register_screen("terms", open_terms_screen);
    register_screen("setup_contracts", open_defaults_screen);
    register_screen("demographics", [] { CompanyScreen().run_modal(); });
    register_screen("maintenance", [] { MaintenanceScreen().run_modal(); });
    register_screen("diagnostic", [] { DiagnosticsScreen().run_modal(); });
}

void offer_operations()
{
    // Has to come before the reference below is taken, or the operations could be added to the
    // interpreter that the reset discards.
    reset_interpreter();
    Operations& operations = interpreter().operations;
    add_core_operations(operations);
    add_forms_operations(operations);
    add_transfer_operations(operations);
    add_mail_dialog_operations(operations);
    add_documents_operations(operations);
    add_intake_operations(operations);
    add_viewer_operations(operations);
    add_quotes_operations(operations);
    add_older_wizard_operations(operations);
    add_web_operations(operations);
    // An omitted argument arrives as an empty optional, and the comparison turns both that and
    // false into false.
    operations.add("set_dla_consent_flag",
        [](std::optional<bool> force) { return set_dla_consent_flag(force == true); });
    add_library_operations(operations);
    add_library_screen_operations(operations);
    add_contracts_operations(operations);
    add_admin_operations(operations);
}

} // namespace

void wire_program()
{
    connect_mail();
    connect_program_hooks();
    connect_compression_probes();
    connect_documents();
    connect_contracts();
    connect_viewer();
    connect_administration();
    connect_screens();
    offer_operations();
}

} // namespace tw
