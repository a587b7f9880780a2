#pragma once

#include "core/completion.h"
#include "platform/table/table.h"

namespace tw {

struct BackupArchive {
    Path file;
    QDateTime time;
};

/// What start-up, shutdown and the error trap need of the folders that stand on the core.
/// app/wiring.cpp connects them; a step whose hook is not connected is skipped.
struct ProgramHooks {
    // Start-up, in the order of use.

    /// Clears away what a backup that was cut short left behind.
    std::function<void()> clear_unfinished_backup;
    /// Called when `pub_twk_db1` exists.
    std::function<void()> open_contract_database;
    std::function<Path()> get_table_folder;
    std::function<Completion()> tarnwick_client_hostname_setup;
    std::function<void()> finish_interrupted_merge;
    std::function<Completion()> process_unzipped_release;
    std::function<Table()> open_qta;
    std::function<Table()> open_qtb;
    std::function<Completion()> tarnwick3_retrofit_mgr;
    /// "full_menu" or "sclient".
    std::function<void(const QString& menu_bar)> install_menu_bar;
    /// Opens "sol_top" or "service_sol" with the status text, and returns when it has closed.
    std::function<void(const QString& screen, const QString& status)> run_main_screen;

    // Backups, for the exit and the error trap.

    std::function<std::optional<BackupArchive>()> get_latest_backup;
    /// Settles the scope, asking if need be; fails when the user cancels.
    std::function<Result<QString>(const QString& scope)> bkuscp_to_bkuscp;
    std::function<Completion(int generations, const QString& scope)> back_up;
    std::function<Completion(const Path& archive)> restore;

    // The end.

    /// Lets go of the container; its tables are closed with all the others.
    std::function<void()> close_contract_database;
    /// Does not return. Only the program itself connects it, so that a test outlives `end_program`.
    std::function<void(int exit_code)> exit_process;
};

inline ProgramHooks program_hooks;

} // namespace tw
