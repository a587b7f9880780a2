/*
 * Turns a folder tree into rows of a table, and empties folders. Both listings go through
 * `filled_listing`, which creates the table, fills it inside one transaction and goes to the first
 * row. They differ in the walker they pass: `list_contents_first` writes a sub-folder's row after
 * its contents, `list_folder_first` before them. `purge_dir` walks the disk itself and needs no
 * table.
 */
#include "core/folder_listing.h"

#include "core/date_utilities.h"
#include "core/file_utilities.h"
#include "core/temporary_names.h"
#include "core/value_utilities.h"
#include "platform/base/files.h"
#include "platform/system/wildcards.h"
#include "platform/table/transaction.h"

#include <QFileInfo>

namespace tw {
namespace {

Values folder_row(const Path& folder, int level)
{
    return {{"folder_c79", folder.folder_text()}, {"fldflg_c79", true}, {"lvl_no_c79", level},
        {"bszdes_c79", bytesize_to_desc(0)}};
}

Values file_row(const FolderEntry& file, int level)
{
    return {{"folder_c79", file.path.folder().text()}, {"filnam_c79", file.path.name()},
        {"lvl_no_c79", level}, {"bsznum_c79", file.size}, {"bszdes_c79", bytesize_to_desc(file.size)}};
}

QDateTime local_time(const QDateTime& time)
{
    // `gmt_to_local_time` takes the day and time it is given as UTC, so the time must be turned
    // into UTC first.
    return gmt_to_local_time(time.toUTC());
}

void list_contents_first(Table& listing, const Path& folder, bool recurse, int level)
{
    for (const FolderEntry& entry : list_folder(folder)) {
        // This holds for folders only; a file such as ".profile" still gets a row.
        if (entry.is_folder && entry.path.name().startsWith('.'))
            continue;
        // With recursion, a folder "a" that holds "b.txt" gives "b.txt" at level 2 and then "a" at
        // level 1.
        if (entry.is_folder && recurse)
            list_contents_first(listing, entry.path, recurse, level + 1);
        listing.append(entry.is_folder ? folder_row(entry.path, level) : file_row(entry, level))
            .update({{"bldtme_c79", local_time(entry.created)}, {"modtme_c79", local_time(entry.changed)}});
    }
}

void list_folder_first(Table& listing, const Path& folder, bool recurse, int level, const QString& pattern)
{
    listing.append(folder_row(folder, level));
    for (const FolderEntry& entry : list_folder(folder)) {
        // Folders are tested too, so a sub-folder whose name does not match is passed over with
        // all that it holds.
        if (!matches_wildcards(entry.path.name(), pattern))
            continue;
        // A sub-folder gets its row from its own visit, so without recursion it has none.
        if (!entry.is_folder)
            listing.append(file_row(entry, level)).set("bldtme_c79", local_time(entry.changed));
        else if (recurse)
            list_folder_first(listing, entry.path, recurse, level + 1, "*.*");
    }
}

Table filled_listing(const Path& file, const std::function<void(Table&)>& fill)
{
    Table listing = build_c79(file);
    // One transaction spans all the rows; a `fill` that throws leaves before `commit`.
    Transaction transaction;
    fill(listing);
    transaction.commit();
    listing.go_top();
    return listing;
}

} // namespace

Table build_c79(const Path& file)
{
    static const Layout layout{
        column::text("filnam_c79", 250),
        column::integer("lvl_no_c79"),
        column::flag("fldflg_c79"),
        column::integer("filcnt_c79"),
        column::integer("folcnt_c79"),
        column::number("bsznum_c79", 13),
        column::text("bszdes_c79", 20),
        column::time("bldtme_c79"),
        column::time("modtme_c79"),
        column::text("folder_c79", 250),
    };
    return work_table_or_file(layout, file);
}

Table folder_to_c79_tab(const Path& folder, bool recurse, const Path& file)
{
    Table listing = filled_listing(file, [&](Table& rows) { list_contents_first(rows, folder, recurse, 1); });
    note_started("folder_to_c79_tab");
    return listing;
}

Table adir_to_c79_tab(const Path& folder, bool recurse, const Path& file, const QString& pattern)
{
    Table listing =
        filled_listing(file, [&](Table& rows) { list_folder_first(rows, folder, recurse, 1, pattern); });
    note_started("adir_to_c79_tab");
    return listing;
}

void purge_dir(const Path& folder, bool with_sub_folders, bool remove_folder)
{
    // A sub-folder's name is taken as it stands; only the caller's may be padded.
    const Path purged = folder.is_folder() && !is_blank(folder.text()) ? folder : Path(trim(folder.text()));
    // Each recursive call passes here again, so a linked folder met further down is also left
    // before its contents are listed.
    if (!purged.is_folder() || QFileInfo(purged.resolved()).isSymLink())
        return;
    for (const FolderEntry& entry : list_folder(purged)) {
        // A sub-folder is purged with `remove_folder` set, whatever the caller chose for the first
        // folder. For a link that is no folder, the lock test has no say in whether it is erased.
        if (entry.is_folder && with_sub_folders)
            purge_dir(entry.path, true, true);
        else if (!entry.is_folder && (entry.is_link || !is_locked_file(entry.path)))
            tolerate([&] { erase_file(entry.path); });
    }
    // The folder is listed afresh, because a locked file or a sub-folder that stayed must keep it
    // in place.
    if (remove_folder && list_folder(purged).empty())
        tolerate([&] { file_system().remove(purged); });
}

} // namespace tw
