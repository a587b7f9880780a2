#include "core/start_up.h"

#include "core/decode_table.h"
#include "core/error_trap.h"
#include "core/interpreter.h"
#include "core/key_store.h"
#include "core/leftover_files.h"
#include "core/program_hooks.h"
#include "core/run.h"
#include "core/shutdown.h"
#include "core/start_parameters.h"
#include "core/table_access.h"
#include "platform/base/dialogs.h"
#include "platform/base/files.h"
#include "platform/system/machine.h"

namespace tw {
namespace {

bool has_service_screen()
{
    return pub.pub_main_form == "service_sol";
}

void make_folder_if_possible(const Path& folder)
{
    tolerate([&] { file_system().make_folder(folder); });
}

void prepare_folders()
{
    tolerate([] { pub.pub_desktop = get_desktop(); });
    pub.pub_nodeid = get_sys_nodeid();
    make_folder_if_possible(pub.pub_twx_bku_folder);
    make_folder_if_possible(pub.pub_temp);
    if (program_hooks.clear_unfinished_backup)
        tolerate(program_hooks.clear_unfinished_backup);
}

Completion open_settings()
{
    const Path file = pub.pub_default_location / key_store_name;
    if (!file.is_file())
        return fail("Tarnwick information %1 not found.", file);
    if (Completion opened = open_key_store(file); !opened)
        return opened;
    if (program_hooks.get_table_folder)
        make_folder_if_possible(program_hooks.get_table_folder());
    pub.pub_comspec_ok = !getkey("pub_comspec_ok").startsWith('F');
    if (program_hooks.tarnwick_client_hostname_setup)
        static_cast<void>(program_hooks.tarnwick_client_hostname_setup());
    return succeed({});
}

Completion run_start_parameters()
{
    const Path file = pub.pub_default_location / start_parameter_name;
    if (!file.is_file())
        return fail("Tarnwk2 parameters %1 not found.", file);
    // The user has been told of a file that cannot be read, and the program runs without it.
    static_cast<void>(lparms(file));
    return succeed({});
}

void check_import_folder()
{
    const QString setting = "zip file directory";
    const Path folder = trim(getkey(setting));
    const auto is_ordinary = [](const FolderEntry& entry) {
        return !entry.is_folder && !entry.path.name().startsWith('.');
    };
    if (folder.is_empty() || std::ranges::none_of(list_folder(folder), is_ordinary))
        putkey(setting, pub.pub_default_location.text());
}

void open_notices()
{
    set_aside_damaged_index_of(notice_table_file());
    pub.pub_ref_tab = open_table(notice_table_file(), Access::exclusive);
    add_tag(pub.pub_ref_tab, "date", "ref_date");
    add_tag(pub.pub_ref_tab, "ref", "ref_no");
}

/// Scripts know the notice table by the name of its file.
void reopen_notices()
{
    pub.pub_ref_tab.close();
    pub.pub_ref_tab = open_tab(notice_table_file(), Access::exclusive);
}

Completion finish_pending_release()
{
    if (program_hooks.finish_interrupted_merge)
        program_hooks.finish_interrupted_merge();
    if (program_hooks.process_unzipped_release && getkey("release unzipped?") == "yes")
        return program_hooks.process_unzipped_release();
    return succeed(" ");
}

void open_quote_tables()
{
    if (program_hooks.open_qta)
        pub.pub_qta_tab = program_hooks.open_qta();
    if (program_hooks.open_qtb)
        pub.pub_qtb_tab = program_hooks.open_qtb();
}

/// The retrofit goes by the version of the previous run, so ours is stored only after it.
Completion bring_layouts_up_to_date()
{
    if (program_hooks.tarnwick3_retrofit_mgr) {
        if (Completion retrofit = program_hooks.tarnwick3_retrofit_mgr(); !retrofit)
            return retrofit;
    }
    const Completion stored = unless_disk_full([] {
        putkey("Tarnwick version", program_version);
        return succeed({});
    });
    // When it is the version there already, nothing but the time of the start goes unrecorded.
    if (stored.is_disk_full() && getkey("Tarnwick version") == program_version) {
        tell("TARNWICK3 start-up notice",
            full_disk_text("the start of Tarnwick could not be recorded",
                "Tarnwick starts all the same, but stores nothing until there is room on the disk."),
            Icon::information);
        return succeed({});
    }
    return stored;
}

Completion cannot_start(const Completion& outcome)
{
    return on_full_disk(outcome, "Tarnwick cannot start", "Make room on it, and start Tarnwick again.");
}

/// Anything else that start-up must store stops it on a full disk, with nothing changed.
Result<QString> start_up_unless_disk_full()
{
    std::optional<Result<QString>> status;
    const Completion done = unless_disk_full([&] {
        status = start_up();
        return succeed({});
    });
    if (!done)
        return cannot_start(done);
    return *status;
}

Completion run_screens(const QString& status, bool development)
{
    // A QUIT among the start parameters, or in a script of a pending release, ends the run as closing the
    // main screen does, but before any screen has opened.
    if (!interpreter().has_quit) {
        if (program_hooks.install_menu_bar)
            program_hooks.install_menu_bar(has_service_screen() ? "sclient" : "full_menu");
        pub.pub_twx_status = RunState::running;
        pub.pub_development_flag = development;
        notice_a(status);
    }
    return program_ended() ? succeed({}) : shut_down();
}

/// On a full disk the start goes uncounted, and is taken for the one that it would have been.
int counted_start()
{
    const QString counter = "one_sol_run_count";
    int count = 0;
    const Completion counted = unless_disk_full([&] {
        count = newkey(counter);
        return succeed({});
    });
    return counted ? count : getkey_number(counter) + 1;
}

int run_program_folder(bool development)
{
    enter_program_folder(".");
    // Taking the folder takes back a store that a full disk cut short, which may meet the disk still full.
    // The store's journal stays for the next start then, and nothing is lost.
    bool is_taken = false;
    const Completion taken = unless_disk_full([&] {
        is_taken = take_program_folder();
        return succeed({});
    });
    if (!taken) {
        release_program_folder();
        tell("TARNWICK3 unable to proceed", cannot_start(taken).text());
        return 1;
    }
    if (!is_taken) {
        tell_single_user_only();
        return 1;
    }
    const Result<QString> status = start_up_unless_disk_full();
    const Completion outcome = status ? run_screens(*status, development) : status.completion();
    pub.pub_twx_status = RunState::terminating;
    release_program_folder();
    if (!outcome && !program_ended())
        tell("TARNWICK3 unable to proceed", outcome.text());
    return outcome.code() == 0 ? 0 : 1;
}

} // namespace

int tw2_main(bool development)
{
    int exit_code = 1;
    // Unlike a screen's event, a run cannot be repeated after a passing error.
    run_trapped([&] { exit_code = run_program_folder(development); }, Repeat::never);
    return program_ended().value_or(exit_code);
}

Result<QString> start_up()
{
    forget_damaged_indexes();
    prepare_folders();
    if (program_hooks.open_contract_database && pub.pub_twk_db1.is_file())
        program_hooks.open_contract_database();
    if (Completion settings = open_settings(); !settings)
        return settings;
    if (Completion parameters = run_start_parameters(); !parameters)
        return parameters;
    if (interpreter().has_quit)
        return QString();
    check_import_folder();
    open_notices();
    const Completion release = finish_pending_release();
    if (!release)
        return release;
    open_decode_table();
    reopen_notices();
    open_quote_tables();
    if (Completion layouts = bring_layouts_up_to_date(); !layouts)
        return layouts;
    return release.text();
}

void notice_a(const QString& status)
{
    QString shown = status;
    const int notices = pub.pub_ref_tab.record_count();
    if (notices == 0)
        shown = "Notice database is empty.";
    else if (notices == 1 && counted_start() >= 3)
        shown = "Push the 'View Notice' button to see the items.";
    // That an index had to be rebuilt is the news of this start, and comes first.
    if (const QString rebuilt = damaged_indexes_text(); !rebuilt.isEmpty())
        shown = is_blank(shown) ? rebuilt : rebuilt + ' ' + shown;
    if (program_hooks.run_main_screen)
        program_hooks.run_main_screen(has_service_screen() ? "service_sol" : "sol_top", shown);
}

Path get_desktop()
{
    note_started("get_desktop");
    return desktop_folder();
}

QString get_sys_nodeid()
{
    return machine_name();
}

} // namespace tw
