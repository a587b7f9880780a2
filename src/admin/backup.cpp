#include "admin/backup.h"

#include "admin/backup_archives.h"
#include "admin/backup_items.h"
#include "core/file_utilities.h"
#include "core/outside_programs.h"
#include "core/pub.h"
#include "core/run.h"
#include "core/temporary_names.h"
#include "platform/base/dialogs.h"
#include "platform/base/waiting.h"
#include "platform/table/transaction.h"

namespace tw {

namespace {

constexpr int seconds_for_an_item = 120;

/// Follows an archive's name while it is being written, so that no one takes it for a backup.
const QString unfinished_mark = ".unfinished";

/// A restore winds the name counter back, so a name that is drawn may be taken.
Path free_archive_name()
{
    for (;;) {
        const Path archive = pub.pub_twx_bku_folder / fmt("%1.%2", client_name(), backup_extension);
        if (!archive.exists())
            return archive;
    }
}

/// Those of a backup that was cut short, and the compressor's own work files beside them.
void erase_unfinished_archives()
{
    for (const FolderEntry& entry : list_folder(pub.pub_twx_bku_folder)) {
        if (entry.path.name().contains('.' + backup_extension + unfinished_mark))
            tolerate([&] { erase_file(entry.path); });
    }
}

/// The cause follows the text as a sentence of its own.
Completion cannot_compress(const Path& item, const Path& archive, const QString& cause)
{
    const QString said = reports_full_disk(cause) ? "There is no room left on the disk for it." : cause;
    return with_cause(fail("Unable to compress %1 to %2", item, archive), said);
}

/// The most that the archive can grow by for the item: its files stored as they are, with a little for data
/// that does not shrink, and a header in the archive and one in its directory for each of them.
qint64 growth_for_item(const Path& item)
{
    constexpr qint64 header_bytes = 256;
    const auto growth_for_file = [](const Path& file, qint64 size) {
        return size + size / 256 + header_bytes + 2 * file.resolved().toUtf8().size();
    };
    if (item.is_file())
        return growth_for_file(item, file_name_to_size(item));
    qint64 bytes = 0;
    for (const FolderEntry& entry : list_folder(item.folder()))
        bytes += entry.is_folder ? 0 : growth_for_file(entry.path, entry.size);
    return bytes;
}

/// The compressor tells only its exit status, so its cause is looked for: an item that cannot be read, a
/// folder that is read-only, or a disk without room for the item beside a whole copy of the archive, which
/// the compressor writes anew for each item. A disk gives room by whole blocks, and the copy's end record
/// needs one even for an empty folder; a disk with more room than the copy could take is not blamed.
QString cause_of_failed_run(
    const ApplicationRun& run, const Path& compressor, const Path& item, const Path& archive)
{
    constexpr qint64 block_bytes = 4096;
    constexpr qint64 end_record_bytes = 22;
    if (run.timed_out)
        return fmt("The compressor did not end within %1 seconds.", seconds_for_an_item);
    if (!run.completion)
        return fmt("The compressor '%1' could not be started.", compressor);
    if (item.is_file()) {
        if (const Attempt read = tolerate([&] { file_system().open(item, OpenMode::read); }); !read)
            return read.message();
    }
    const Path folder = archive.folder();
    if (const QString refused = folder_refusal(folder); !refused.isEmpty())
        return refused;
    bool is_full = false;
    tolerate([&] {
        const qint64 archive_bytes = archive.is_file() ? file_name_to_size(archive) : end_record_bytes;
        const qint64 copy_bytes = archive_bytes + growth_for_item(item);
        const qint64 blocks = (copy_bytes + block_bytes - 1) / block_bytes + 1;
        is_full = file_system().free_space(folder) < blocks * block_bytes;
    });
    if (is_full)
        return no_room_on_disk_of(folder);
    return fmt("The compressor ended with status %1.", run.exit_status);
}

/// Nothing when the compressor added the item.
std::optional<QString> failure_to_append(const Path& compressor, const Path& archive, const Path& item)
{
    const QString command = fmt("%1 -P %2 %3", quote_argument(compressor.resolved()),
        quote_argument(archive.resolved()), quote_argument(item.resolved()));
    if (const ApplicationRun run = run_for_exit_status(command, seconds_for_an_item); !run.succeeded())
        return cause_of_failed_run(run, compressor, item, archive);
    return std::nullopt;
}

void write_list(const Path& file, const std::vector<BackupItem>& items)
{
    Table list = build_a10(file);
    Transaction transaction;
    const auto add_row = [&](const Path& name, qint64 size) {
        list.append({{"filnam_a10", upper(name.name())}, {"bsznum_a10", Decimal(size).clamped_int()},
            {"folder_a10", upper(name.folder().text())}});
    };
    for (const BackupItem& item : items)
        add_row(item.name, item.size);
    add_row(file, file_name_to_size(file));
    transaction.commit();
    list.close();
}

/// The first item of which the archive lacks a file, or holds only a part of one; null when all are there.
const BackupItem* missing_item(const Path& archive, const std::vector<BackupItem>& items)
{
    QHash<QString, qint64> sizes;
    tolerate([&] {
        for (const ZipMember& member : tested_backup_contents(archive).files)
            sizes.insert(upper(member.name), member.size);
    });
    const auto is_held = [&](const FolderEntry& file) {
        return sizes.value(below_program_folder(file.path), -1) == file.size;
    };
    const auto missing = std::ranges::find_if_not(
        items, [&](const BackupItem& item) { return std::ranges::all_of(item.files, is_held); });
    return missing == items.end() ? nullptr : &*missing;
}

Completion write_archive(const Path& compressor, const Path& archive, const BackupSelection& selection)
{
    const Path draft = archive.text() + unfinished_mark;
    const WorkFile list(pub.pub_default_location / backup_list_name);
    erase_file(list.path());

    const std::vector<BackupItem> items = selection.items();
    // The draft's name would only puzzle the user, who looks for the archive.
    const auto add = [&](const Path& item) {
        const std::optional<QString> failure = failure_to_append(compressor, draft, item);
        return failure ? cannot_compress(item, archive, *failure) : started("append_file_to_zip");
    };
    for (const BackupItem& item : items) {
        if (Completion added = add(item.name); !added)
            return added;
    }
    if (const Attempt listed = tolerate([&] { write_list(list.path(), items); }); !listed)
        return cannot_compress(list.path(), archive,
            is_disk_full(*listed.error) ? no_room_on_disk_of(list.path().folder()) : listed.message());
    if (Completion added = add(list.path()); !added)
        return added;
    if (const BackupItem* missing = missing_item(draft, items))
        return cannot_compress(missing->name, archive, "The archive does not hold all of it afterwards.");

    file_system().open(draft, OpenMode::update)->sync();
    file_system().rename(draft, archive);
    file_system().sync_folder(archive.folder());
    // What has been saved is worth keeping, but must not pass for the whole set.
    if (const auto item = selection.item_out_of_reach())
        return cannot_compress(
            *item, archive, "It lies outside the program folder, where no restore could put it back.");
    return succeed("%1 Tarnwick3 file sets backed up to %2", std::ssize(items) + 1, archive);
}

} // namespace

Result<QString> bkuscp_to_bkuscp(const QString& scope)
{
    const auto settled = [](const QString& as) { return Result<QString>(as, started("bkuscp_to_bkuscp")); };
    if (scope != "ask each time")
        return settled(is_blank(scope) ? "complete" : scope);

    const Answer answer = dialogs().ask(
        {"TARNWICK3 database backup scope", "Perform a complete backup? Answer 'No' for a partial backup.",
            Icon::question, Buttons::yes_no_cancel});
    if (answer == Answer::cancel)
        return {"none", fail("BackUp cancelled.")};
    return settled(answer == Answer::yes ? "complete" : "partial");
}

Result<Path> twx_backup_function(int generations, const QString& scope)
{
    const Path compressor = pub.pub_default_location / "pkzip.exe";
    if (!compressor.exists())
        return fail("%1 not found.", compressor);

    Path archive;
    std::optional<Waiting> waiting;
    const Completion written = or_failure([&] {
        erase_unfinished_archives();
        file_system().make_folder(pub.pub_twx_bku_folder);
        archive = free_archive_name();
        waiting.emplace(fmt("Writing the backup archive %1.", archive));
        const BackupSelection selection(!scope.contains("partial"));
        // At the exit the tables stay closed; a backup that a script asks for leaves the run going on.
        StoredDataAside aside;
        const Completion outcome = write_archive(compressor, archive, selection);
        aside.take_back();
        return outcome;
    });
    erase_unfinished_archives();
    if (!written)
        return on_full_disk(Completion(1, written.text(), written.is_disk_full()), "no backup was written");
    erase_old_generations(generations, archive);
    return {archive, Completion(0, written.text())};
}

void clear_unfinished_backup()
{
    erase_unfinished_archives();
    erase_table(pub.pub_default_location / backup_list_name);
}

Completion append_file_to_zip(const Path& compressor, const Path& archive, const Path& item)
{
    const std::optional<QString> failure = failure_to_append(compressor, archive, item);
    return failure ? cannot_compress(item, archive, *failure) : started("append_file_to_zip");
}

Table build_a10(const Path& file)
{
    return work_table_or_file(
        {column::text("filnam_a10", 32), column::integer("bsznum_a10"), column::text("folder_a10", 250)},
        file);
}

} // namespace tw
