/*
 * Finds, reads and thins out the backup archives. An archive counts as finished when its directory
 * can be read and names the list table, and both the search for the latest backup and the erasing
 * of old ones rest on that test. The place of the list table also tells which members belong to
 * the program folder.
 */
#include "admin/backup_archives.h"

#include "core/pub.h"
#include "platform/base/clock.h"
#include "platform/base/files.h"

namespace tw {

namespace {

/// Without a backup, scripts are given a time older than any schedule asks for.
constexpr std::chrono::seconds age_of_no_backup = std::chrono::days(32);

std::vector<FolderEntry> archives_in(const Path& folder, bool with_sub_folders)
{
    std::vector<FolderEntry> archives;
    for (const FolderEntry& entry : list_folder(folder)) {
        if (!entry.is_folder && entry.path.has_extension(backup_extension))
            archives.push_back(entry);
        else if (entry.is_folder && with_sub_folders && !entry.path.name().startsWith('.'))
            std::ranges::move(archives_in(entry.path, true), std::back_inserter(archives));
    }
    return archives;
}

// Reads no member's content, so an archive with damaged data can still pass; the full check is
// left to the tested variant.
bool is_finished(const FolderEntry& archive)
{
    return bool(tolerate([&] { backup_contents(archive.path); }));
}

qint64 second_of_change(const FolderEntry& archive)
{
    return archive.changed.toSecsSinceEpoch();
}

} // namespace

BackupContents backup_contents(const Path& archive)
{
    const std::vector<ZipMember> members = zip_members(archive);
    const auto list = std::find_if(members.rbegin(), members.rend(), [](const ZipMember& member) {
        return !member.is_folder && same_ignoring_case(Path(member.name).name(), backup_list_name);
    });
    if (list == members.rend())
        throw ZipFault(archive, "It does not end with the list of its files, so it is no finished backup.");

    // The list's own name is cut off by length, so "home/ann/Tarnwick/twx3bkup.dbf" leaves
    // "home/ann/Tarnwick/". Members that do not begin with that are left out of the contents.
    BackupContents contents{.folder = list->name.chopped(backup_list_name.size())};
    for (const ZipMember& member : members) {
        if (!member.is_folder && member.name.startsWith(contents.folder, Qt::CaseInsensitive))
            contents.files.push_back({.name = member.name.mid(contents.folder.size()), .size = member.size});
    }
    return contents;
}

BackupContents tested_backup_contents(const Path& archive)
{
    test_zip(archive);
    return backup_contents(archive);
}

std::optional<BackupArchive> get_latest_backup()
{
    std::vector<FolderEntry> archives = archives_in(pub.pub_twx_bku_folder, false);
    std::ranges::stable_sort(archives, std::greater(), second_of_change);

    // The archives are sorted newest first, so the search stops at the first finished one and
    // opens no older ones.
    std::optional<BackupArchive> latest;
    if (const auto found = std::ranges::find_if(archives, is_finished); found != archives.end())
        latest = {found->path, QDateTime::fromSecsSinceEpoch(second_of_change(*found))};
    note_started("get_latest_backup");
    pub.pub_comp.extra = latest ? latest->time : now().addSecs(-age_of_no_backup.count());
    return latest;
}

void erase_old_generations(int generations, const Path& new_archive)
{
    if (generations <= 0)
        return;
    std::vector<FolderEntry> older = archives_in(pub.pub_twx_bku_folder, true);
    std::erase_if(older, [&](const FolderEntry& archive) { return archive.path.is_same_as(new_archive); });
    std::ranges::stable_sort(older, std::less(), &FolderEntry::created);
    // One that cannot be restored must not keep the place of one that can.
    std::ranges::stable_partition(older, std::not_fn(is_finished));

    // The list now runs from unfinished to finished, oldest first within each, and its front is
    // what gets erased. The added 1 counts the new archive, which was taken out above: with 5
    // older ones and 3 generations, 5 + 1 - 3 = 3 are erased and 2 stay beside the new one.
    older.resize(std::max<qint64>(0, std::ssize(older) + 1 - generations));
    for (const FolderEntry& archive : older)
        tolerate([&] { erase_file(archive.path); });
}

} // namespace tw
