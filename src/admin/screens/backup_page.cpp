#include "admin/screens/backup_page.h"

#include "admin/backup.h"
#include "admin/backup_archives.h"
#include "core/pub.h"
#include "platform/table/transaction.h"

namespace tw {

BackupPage::BackupPage()
    : EditPage("BackUp"),
      generations_(number_box("BackUp generations (3 recommended)", "##", setting("maxtwb_x01").as_number())),
      scope_(combo("BackUp Scope", setting("bkuscp_x01").or_default("complete")).choices(backup_scopes))
{
    Combo schedule =
        combo("BackUp Option", setting("bkutyp_x01").or_default("on request only")).choices(backup_schedules);
    place(Stack{
        Form{generations_, schedule.chars(24), scope_.chars(24)},
        latest_.form(),
        stretch,
        save_and_undo({back_up_}),
    });
}

void BackupPage::set_changed(bool changed)
{
    EditPage::set_changed(changed);
    back_up_.set_enabled(!changed);
}

void BackupPage::fill()
{
    load();
    latest_.show(get_latest_backup());
}

bool BackupPage::save()
{
    if (generations_.number() < 1)
        return show_status(fail("Backup generations must be 1 or greater."));
    Transaction all_settings;
    store();
    all_settings.commit();
    return show_status(succeed("Your backup parameters have been saved."));
}

/// The main screen sees the request when it is in front again, and closes; the exit then backs up.
void BackupPage::back_up_and_exit()
{
    clear_status();
    if (const Result<QString> scope = bkuscp_to_bkuscp(scope_.text()); !scope)
        return show_status(1, scope.text());
    pub.pub_bku_option = "back it up";
    screen().close();
}

} // namespace tw
