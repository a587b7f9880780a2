#pragma once

#include "platform/base/path.h"
#include "platform/table/table.h"

namespace tw {

enum class RunState { initializing, running, terminating, error_processing };

/// The program-wide variables, under the names by which scripts know them. Start-up fills them in.
struct ProgramVariables {
    /// The outcome of the last operation.
    struct {
        int code = 0;
        QString text;
        /// A further result, which only some operations set.
        Value extra;
        /// What scripts read in place of the code after `get_tarnwick_query_parms`, until the next outcome.
        std::optional<QString> text_for_code;
    } pub_comp;
    /// Raised while a step runs whose failure is tolerated.
    bool pub_trap_error_flag = false;
    RunState pub_twx_status = RunState::initializing;

    QString pub_app_sys_name = "Tarnwick3";
    QString pub_nodeid;
    bool pub_development_flag = false;
    /// Whether packages may be unpacked by command-line tools.
    bool pub_comspec_ok = true;

    // Folders; the text of each ends in a separator.
    QString pub_default_drive;
    Path pub_default_directory;
    /// The program folder.
    Path pub_default_location;
    Path pub_temp;
    Path pub_desktop;
    Path pub_twx_bku_folder;
    /// The contract database's folder, and its container file.
    Path pub_twk_db1_dir;
    Path pub_twk_db1;
    /// The folder of the script that runs.
    Path pub_cmd_folder;

    // Open for the whole run.
    Table pub_inf_tab; ///< The key store.
    Table pub_ref_tab; ///< The notices.
    Table pub_qta_tab; ///< The quote files.
    Table pub_qtb_tab; ///< The quote lines.
    Table pub_dec_tab; ///< The code lists; optional.

    /// "sol_form" for the notice list, "service_sol" for the service screen.
    QString pub_main_form = "sol_form";
    /// "back it up" once the user has asked for a backup at exit.
    QString pub_bku_option = "none";
    /// Whether the quote features are shown.
    bool pub_qta_vis = true;
    /// Whether the bid board's consent page has been accepted in this run.
    bool pub_dla_consent_flag = false;
    QDateTime pub_dla_consent_datetime;
    /// The main window's width when the first screen opened.
    int pub_screen_width = 0;

    /// Negative when another copy of the program holds the single-user marker.
    int pub_mxs_handle = 0;
    int pub_errlog_handle = 0;
    int pub_session_seq_no = 0;
    int pub_seq_int = 0;
    QString pub_stop_req_msg;
};

/// A test starts afresh with `pub = {}`.
inline ProgramVariables pub;

} // namespace tw
