/*
 * Brings notices in by two routes, the download list and a package on disk, and purges them. A
 * download is refused for a missing account, a read-only package or a lack of room before the list
 * is asked for; then its files are imported one by one. A package on disk is unpacked and
 * processed first, and erased only when that succeeded. Both routes work on the notice table
 * shared through `pub` and put it back into newest-first order. The import folder and the question
 * before a purge are settings that later calls read again.
 */
#include "intake/notice_actions.h"

#include "core/key_store.h"
#include "core/pub.h"
#include "intake/download_list.h"
#include "intake/notice_store.h"
#include "intake/package_unpacking.h"
#include "intake/staged_package.h"
#include "platform/base/dialogs.h"
#include "platform/base/files.h"
#include "transfer/compression.h"
#include "transfer/http_download.h"

namespace tw {
namespace {

const QString import_folder_setting = "zip file directory";
const QString confirm_purge_setting = "confirm notice purge";

Path import_folder()
{
    return getkey_or(import_folder_setting, pub.pub_default_location.text());
}

/// Throws when the list lacks a column.
Completion import_new_files(const Table& list, DownloadMode mode, const Progress& progress, Remarks& remarks)
{
    // Chosen once, before the loop, because an import can raise the highest stored number that
    // `next_download` starts from. With 106 stored and 107 and 108 on the list, the candidate is
    // 107; worked out again after that import it would be 108, and `one_new` would fetch two
    // files.
    const auto candidate = next_download(list, solicitation_file);
    const auto is_wanted = [&](const Row& row) {
        return mode == DownloadMode::all_new
            || (candidate && candidate->record_number() == row.record_number());
    };

    QStringList texts;
    for (Row row : list.rows()) {
        const QString reference = row.text("dnrnam_j18");
        // For `all_new` the number plays no part: a file with a lower number than the newest
        // stored notice is fetched too, as long as no notice has its reference.
        if (!is_wanted(row) || find_notice(reference))
            continue;
        progress("Downloading Tarnwick file " + reference);
        const Completion imported = import_download(row, remarks);
        // Comes before the outcome is looked at, so that the table is in its order after a failed
        // file as well.
        show_newest_first();
        if (!imported)
            return imported;
        texts << imported.text();
    }
    if (texts.isEmpty())
        return fail("No new solicitation file is available.");
    if (texts.size() == 1)
        return {0, texts.first()};
    return succeed("%1 new solicitation files downloaded & imported.", texts.size());
}

/// Unless it is still there for a reason that is no fault of its own.
void set_aside(const Path& package)
{
    // A rename that fails is tolerated, so that the user is still told why the import itself
    // failed.
    if (package.is_file() && !is_read_only(package) && compression_software_to_compression_software())
        tolerate([&] { file_system().rename(package, package.folder() / "Tarnwick-refused.twz"); });
}

} // namespace

void show_newest_first()
{
    // The order has to be set first, as it decides which row is the top one.
    pub.pub_ref_tab.set_order("date", Direction::descending);
    pub.pub_ref_tab.go_top();
}

Completion download_notices(DownloadMode mode, const Progress& progress)
{
    if (const QString unreadable = unreadable_password("lgpass_x01"); !unreadable.isEmpty())
        return fail("%1", unreadable);
    const QueryParms account = get_tarnwick_query_parms();
    if (account.login.isEmpty() || account.password.isEmpty())
        return fail("Use the Tarnwick:Company SetUp form to define your Login & Password.");
    if (const Path package = import_folder() / package_name; is_read_only(package))
        return fail("%1 is Read-only. Turn this property off to continue.", package);
    // Else a disk without room to take the list would pass for a broken connection.
    if (Completion room = require_room_to_download("solicitation files"); !room)
        return room;

    // Calling an empty function would throw, and `progress` may be left out, so a silent one
    // stands in for it.
    const Progress tell_progress = progress ? progress : [](const QString&) {};
    tell_progress("Download solicitation file information.");
    const Result<Table> list = get_twx_dnl_view(account, solicitation_file);
    if (!list) {
        return with_cause(
            fail("Unable to connect to  %1. Is the Internet connection working?", shown_url(account.address)),
            list.completion().cause());
    }

    // Kept outside the guarded call, so that the remarks of files imported before a failure still
    // reach the user.
    Remarks remarks;
    const Completion outcome =
        or_failure([&] { return import_new_files(*list, mode, tell_progress, remarks); });
    return with_remarks(outcome, remarks);
}

Completion import_notice()
{
    const Path folder = import_folder();
    if (const Path package = folder / package_name; package.is_file()) {
        const Completion outcome = process_import_file(package);
        if (!outcome)
            set_aside(package);
        return {outcome.code(), outcome.text()};
    }

    const auto picked = dialogs().pick_file({"Notice", {"twz", "zip"}, folder.is_folder() ? folder : Path()});
    if (!picked || !(picked->has_extension("twz") || picked->has_extension("zip")))
        return fail("Download file %1 not found.", package_name);
    return process_import_file(*picked);
}

Completion process_import_file(const Path& package)
{
    const ClosedDecodeTable closed;
    if (Completion unpacked = unzip_and_keep(package); !unpacked)
        return unpacked;
    const Completion processed = telling_of_full_disk(process_unzipped_release(), as_picked(package));
    if (processed) {
        // Until now it was the only whole copy of what it brings.
        discard_package(package);
        // Works on the path alone, so it does not matter that the package has been erased by now.
        fqftodir(package);
        show_newest_first();
    }
    return {processed.code(), processed.text()};
}

Path fqftodir(const Path& file)
{
    putkey(import_folder_setting, file.folder().text());
    return file.folder();
}

Completion purge_current_notice(const std::function<bool(const QString& reference)>& confirm_purge)
{
    Table& notices = pub.pub_ref_tab;
    // A purged row stays in the table until that is packed, so the current row can be one that is
    // already marked deleted. It counts as no selection, like the place past the end.
    if (notices.at_end() || notices.is_deleted())
        return fail("No reference selected");
    if (should_confirm_purge() && !confirm_purge(notices.text("ref_no")))
        return fail("Request cancelled.");
    return purge_sol_notice(notices);
}

bool should_confirm_purge()
{
    // Only "no", in capitals or not, switches the question off; with any other value the user is
    // asked.
    return !same_ignoring_case(getkey(confirm_purge_setting), "no");
}

void purefcfm(const QString& value)
{
    // Not through putkey, which would also stamp and count the write.
    Table& settings = pub.pub_inf_tab;
    const auto is_the_setting = [](const Fields& row) {
        return row.text("info_type") == confirm_purge_setting;
    };
    const Values values = Values{{"info_type", confirm_purge_setting}, {"info_value", value},
        {"ssmemo_q01", {}}}.by_name(settings.layout());
    // Updating the row that is there keeps the setting to a single row; one is added only when
    // none is found.
    if (auto row = settings.find(is_the_setting))
        row->update(values);
    else
        settings.append(values);
}

} // namespace tw
