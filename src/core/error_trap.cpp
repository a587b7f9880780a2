/*
 * Runs steps so that an `Error` or standard exception becomes an outcome instead of travelling on.
 * `run_trapped` hands the error to `tw2_main_on_error`, which records it, has the step run again,
 * or shows it and ends the program. The report offers a restore only for a failure during start-up
 * with a backup and a restore hook at hand; otherwise it shows the abort notice. `pub_twx_status`
 * is the shared state that keeps an error raised while reporting from being reported in turn.
 */
#include "core/error_trap.h"

#include "core/key_store.h"
#include "core/program_hooks.h"
#include "core/pub.h"
#include "core/run.h"
#include "platform/base/clock.h"
#include "platform/base/dates.h"
#include "platform/base/dialogs.h"

#include <QScopedValueRollback>

namespace tw {
namespace {

/// How often a step is tried before a passing error counts as a lasting one.
constexpr int most_tries = 10;

QString title(RunState state, const QString& subject)
{
    return fmt("TARNWICK3 %1 %2.", run_states.text(state), subject);
}

QString details(const Error& error)
{
    return fmt("%1\n%2\nLine No. %3.\nError No. %4\n%5", error.procedure(), error.statement(), error.line(),
        static_cast<int>(error.number()), error.message());
}

/// The key store may be the very thing that failed.
QString support_contacts()
{
    QString phone;
    QString address = "support@zestor.invalid";
    // The phone is read first, so a failure there leaves the built-in address in place and the
    // notice still names a contact.
    tolerate([&] {
        phone = trim(getkey("tarnwick_support_phone"));
        address = getkey_or("tarnwick_support_email", address);
    });
    return phone.isEmpty() ? address : fmt("%1 or \n%2", phone, address);
}

std::optional<BackupArchive> latest_backup()
{
    std::optional<BackupArchive> latest;
    // An unset hook and a failed lookup both count as no backup, so the report can go on.
    if (program_hooks.get_latest_backup)
        tolerate([&] { latest = program_hooks.get_latest_backup(); });
    return latest;
}

void show_abort_notice(const Error& error, RunState state, const std::optional<BackupArchive>& backup)
{
    const QString about_backup = backup
        ? fmt("A backup dated %1 is available.", short_date_time(backup->time))
        : "No backup has been found.";
    tell(title(state, "abort notice"),
        fmt("TARNWICK3 is unable to continue.\n%1\nPlease contact Zestor Supply Corp at\n%2\n\n"
            "Please provide the following information:\n\n%3\n\nPush 'OK' to terminate TARNWICK3.",
            about_backup, support_contacts(), details(error)),
        Icon::stop);
}

void offer_restore(const BackupArchive& backup)
{
    if (!prompt_to_recover(backup.time))
        return;
    // Whether the restore succeeds or fails, its text is shown and the program still ends, because
    // `tw2_main_on_error` calls `end_program` after the report.
    const Completion restored = or_failure([&] { return program_hooks.restore(backup.file); });
    tell("TARNWICK3 error recovery status", restored.text(), restored ? Icon::information : Icon::stop);
}

void report(const Error& error, RunState state)
{
    tell(title(state, "error information"),
        fmt("TARNWICK3 is unable to proceed due to \n%1\n\nPush 'OK' to continue.", details(error)),
        Icon::stop);
    const auto backup = latest_backup();
    // `state` is the status from before the report; `pub_twx_status` itself already says
    // `error_processing` here.
    if (state == RunState::initializing && backup && program_hooks.restore)
        offer_restore(*backup);
    else
        show_abort_notice(error, state, backup);
}

std::optional<Error> error_from(const std::function<void()>& step)
{
    try {
        step();
        return std::nullopt;
    } catch (const Error& error) {
        return error;
    } catch (const std::exception& other) {
        // A standard exception has no error number, so it counts as internal and is not repeated:
        // the trap repeats only busy errors.
        return Error(ErrorNumber::internal, QString::fromLocal8Bit(other.what()));
    }
}

} // namespace

bool run_trapped(const std::function<void()>& step, Repeat repeat)
{
    // A busy error may be repeated after tries 1 to 9; on the tenth, `tries < most_tries` is false
    // and it is reported like any other. Each try starts the step from its beginning, so a step
    // must bear being cut off and run again.
    for (int tries = 1;; ++tries) {
        const auto error = error_from(step);
        if (!error)
            return true;
        if (tw2_main_on_error(*error, repeat == Repeat::when_busy && tries < most_tries)
            != TrapOutcome::repeat)
            return false;
    }
}

TrapOutcome tw2_main_on_error(const Error& error, bool may_repeat)
{
    // The flag is lowered as it is read, so it covers one error only. It is tested first, so under
    // it even a busy error is not repeated.
    if (std::exchange(pub.pub_trap_error_flag, false)) {
        static_cast<void>(Completion(static_cast<int>(error.number()), error.message()));
        return TrapOutcome::resume;
    }
    if (error.number() == ErrorNumber::busy && may_repeat)
        return TrapOutcome::repeat;
    // Screens repaint behind the boxes and may fail again; the first error is the one to show.
    const RunState state = pub.pub_twx_status;
    if (state == RunState::error_processing || program_ended())
        return TrapOutcome::end;

    // Set before `report`, so that an error raised by the boxes takes the early return above. The
    // earlier status comes back when this function is left.
    const QScopedValueRollback processing(pub.pub_twx_status, RunState::error_processing);
    report(error, state);
    end_program(1);
    return TrapOutcome::end;
}

Completion prompt_to_recover(const QDateTime& backup_time)
{
    const auto agrees = [](const QString& heading, const QString& text) {
        return confirm(heading, text + "\nPush 'No' to terminate TARNWICK3.", Answer::no, Icon::stop);
    };
    const QString then = short_date_time(backup_time);
    // A No to the first question skips the second.
    const bool agreed = agrees(title(RunState::initializing, "action notice"),
                            fmt("TARNWICK3 is unable to continue.\nThe most recent backup is from %1.\n\n"
                                "Push 'Yes' to restore the backup.",
                                then))
        && agrees("Warning: TARNWICK3 Error recovery about to start",
            fmt("Warning: all changes to the TARNWICK3 Database made between \n%1 and %2\nwill be lost.\n\n"
                "Push 'Yes' to start the restore.",
                then, short_date_time(now())));
    // The text is the same for Yes and No, so a caller must go by the code.
    return {agreed ? 0 : 1, "prompt_to_recover started."};
}

void tell_single_user_only()
{
    tell("TARNWICK3 multiple access warning",
        "TARNWICK3 may only be used by a single user at a time.\nPush 'OK' to terminate TARNWICK3.",
        Icon::information);
}

} // namespace tw
