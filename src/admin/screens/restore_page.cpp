#include "admin/screens/restore_page.h"

#include "admin/backup_archives.h"
#include "admin/restore.h"
#include "core/pub.h"
#include "core/run.h"
#include "platform/base/clock.h"
#include "platform/base/dates.h"
#include "platform/base/dialogs.h"

#include <QFileInfo>

namespace tw {

namespace {

bool user_gives_up_changes_since(const QDateTime& time)
{
    return confirm("Warning: TARNWICK3 restore about to start",
        fmt("Warning: all changes to the TARNWICK3 Database made between \n%1 and %2\nwill be lost.\n\n"
            "Push 'Yes' to start the restore.\nPush 'No' skip the restore process.",
            short_date_time(time), short_date_time(now())),
        Answer::no, Icon::stop);
}

} // namespace

RestorePage::RestorePage() : Page("Restore")
{
    place(Stack{
        chosen_.form(),
        Line{not_the_latest_.on_change([this] { allow_choice(); }), choose_, stretch},
        stretch,
        Line{button("Restore and Exit", [this] { restore_and_exit(); }), stretch},
    });
}

void RestorePage::activated()
{
    chosen_.show(get_latest_backup());
    allow_choice();
}

void RestorePage::allow_choice()
{
    clear_status();
    choose_.set_enabled(not_the_latest_.is_checked());
}

void RestorePage::choose_archive()
{
    clear_status();
    const auto file = dialogs().pick_file({"TARNWICK3", {backup_extension}, pub.pub_twx_bku_folder});
    if (!file)
        return show_status(1, "BackUp file not selected.");
    if (chosen_.archive() && file->is_same_as(chosen_.archive()->file))
        return show_status(1, fmt("BackUp file %1 is the same one previously chosen.", *file));
    chosen_.show(BackupArchive{*file, QFileInfo(file->resolved()).lastModified()});
    show_status(0, fmt("BackUp file is now %1.", *file));
}

void RestorePage::restore_and_exit()
{
    clear_status();
    const std::optional<BackupArchive> archive = chosen_.archive();
    if (!archive)
        return show_status(1, "There is no BackUp file to restore.");
    if (!user_gives_up_changes_since(archive->time))
        return show_status(1, "Restore process cancelled.");

    const Completion restored = twx_restore_function(archive->file);
    show_status(restored);
    tell("TARNWICK3 restore status", restored.text(), restored ? Icon::information : Icon::stop);
    end_program(restored.code());
}

} // namespace tw
