#include "core/shutdown.h"

#include "core/folder_listing.h"
#include "core/key_store.h"
#include "core/leftover_files.h"
#include "core/program_hooks.h"
#include "core/pub.h"
#include "core/run.h"
#include "platform/base/clock.h"
#include "platform/base/dialogs.h"

namespace tw {
namespace {

/// For a schedule such as "every 8 hours".
bool has_interval_passed(const QString& schedule)
{
    const auto latest = program_hooks.get_latest_backup ? program_hooks.get_latest_backup() : std::nullopt;
    const Decimal hours = Decimal::leading(schedule.mid(QString("every ").size()));
    return !latest || Decimal(latest->time.secsTo(now())) >= hours * 3600;
}

bool is_backup_due()
{
    if (pub.pub_bku_option != "none")
        return pub.pub_bku_option == "back it up";
    const QString schedule = getkey_or("bkutyp_x01", "on request only");
    if (schedule == "on request only")
        return false;
    if (schedule == "always on exit")
        return true;
    if (schedule == "prompt on exit")
        return confirm("TARNWICK3 database backup request", "Backup now?", Answer::no);
    return has_interval_passed(schedule);
}

/// Nothing when no backup is due, or the user cancels it.
std::optional<QString> exit_backup_scope()
{
    if (!program_hooks.back_up || !is_backup_due())
        return std::nullopt;
    const QString setting = getkey("bkuscp_x01");
    const auto scope = program_hooks.bkuscp_to_bkuscp ? program_hooks.bkuscp_to_bkuscp(setting) : setting;
    return scope ? std::optional(*scope) : std::nullopt;
}

} // namespace

Completion shut_down()
{
    pub.pub_twx_status = RunState::terminating;
    // Nothing is erased when it is not known which of the files belong to notices.
    const auto kept_tables = tables_of_notices();
    const auto scope = exit_backup_scope();
    purge_dir(pub.pub_temp, true, false);
    if (scope) {
        if (Completion backup = program_hooks.back_up(getkey_number("maxtwb_x01"), *scope); !backup)
            return backup;
    }
    // Only the orders of the tables are written now, which the next start can build anew from the tables.
    const Completion closed = unless_disk_full([] {
        close_stored_data();
        return succeed({});
    });
    if (!closed) {
        return on_full_disk(closed, "the indexes of some tables were not written",
            "Nothing else is lost; make room on it before Tarnwick is started again.");
    }
    if (kept_tables)
        erase_leftover_files(pub.pub_default_location, *kept_tables);
    return succeed({});
}

} // namespace tw
