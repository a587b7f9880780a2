/*
 * Decides which files and patterns a backup hands to the compressor. A walk from the program
 * folder picks single table files by name and whole folders by their path, and folders that the
 * walk cannot reach are added afterwards. Both choices compare upper-case paths relative to the
 * program folder, and a path outside it is marked by a leading "..". Such places yield no items
 * but are reported separately, so that the caller can fail the backup.
 */
#include "admin/backup_items.h"

#include "core/key_store.h"
#include "core/leftover_files.h"
#include "core/pub.h"
#include "intake/notice_store.h"
#include "intake/package_files.h"
#include "platform/system/wildcards.h"

#include <QDir>

namespace tw {

namespace {

// Leaves out the extension, so one key stands for a table's data, memo and index files alike.
QString table_key(const Path& file)
{
    return below_program_folder(file.folder() / file.stem());
}

/// "DATABASE/OLD/", and "/" for the program folder itself.
QString folder_key(const Path& folder)
{
    return below_program_folder(folder) + '/';
}

bool lies_outside(const Path& path)
{
    return below_program_folder(path).startsWith("../");
}

BackupItem pattern_item(const Path& folder, const QString& pattern, std::vector<FolderEntry> entries)
{
    std::erase_if(entries, [&](const FolderEntry& entry) {
        return entry.is_folder || entry.is_link || !matches_wildcards(entry.path.name(), pattern);
    });
    return {folder / pattern, std::move(entries)};
}

} // namespace

// With the program folder "/home/ann/tarnwick", the file "/home/ann/tarnwick/database/a.dbf" gives
// "DATABASE/A.DBF", the folder itself gives an empty text, and "/srv/x" gives "../SRV/X". The root
// is compared with its closing slash, so "/home/ann/tarnwick2" counts as outside.
QString below_program_folder(const Path& path)
{
    const QString root = upper(pub.pub_default_location.folder_text());
    const QString whole = upper(QDir::cleanPath(path.text()));
    if (whole + '/' == root)
        return {};
    return whole.startsWith(root) ? whole.mid(root.size()) : ".." + whole;
}

BackupSelection::BackupSelection(bool is_complete)
    : is_complete_(is_complete), table_folder_(get_table_folder()), notice_table_(notice_table_file())
{
    named_tables_ << table_key(notice_table_);
    for (const QString& table : {key_store_name, QString("notices")})
        named_tables_ << table_key(pub.pub_default_location / table);
}

std::vector<BackupItem> BackupSelection::items() const
{
    std::vector<BackupItem> items;
    const Path& program_folder = pub.pub_default_location;
    add_items_of(program_folder, items);

    // The program folder is never taken whole, so tables kept right in it are picked by their
    // extensions instead.
    if (is_complete_ && table_folder_.is_same_as(program_folder)) {
        for (const char* pattern : {"*.dbf", "*.fpt", "*.cdx"})
            items.push_back(pattern_item(program_folder, pattern, list_folder(program_folder)));
    }
    // The walk enters no link and no hidden folder, but these must not be missed for being one.
    for (const Path& folder : {pub.pub_twk_db1_dir, table_folder_, notice_table_.folder()}) {
        // An item that lies in the folder shows that the walk has been there, and adding it again
        // would repeat its items.
        const auto is_its_item = [&](const BackupItem& item) {
            return item.name.folder().is_same_as(folder);
        };
        // The notice table's folder is visited even when it is not taken whole; then only the
        // tables chosen by name come from it.
        const bool is_wanted = takes_folder(folder) || folder.is_same_as(notice_table_.folder());
        if (is_wanted && folder.is_folder() && !lies_outside(folder)
            && std::ranges::none_of(items, is_its_item))
            add_items_of(folder, items);
    }
    // The compressor copies the whole archive for each item, so the crowded folders come last.
    std::ranges::stable_sort(items, {}, [](const BackupItem& item) { return item.files.size(); });
    return items;
}

std::optional<Path> BackupSelection::item_out_of_reach() const
{
    if (notice_table_.is_file() && lies_outside(notice_table_))
        return notice_table_;
    // A partial backup does not take the table folder as such, so its lying outside matters only
    // for a complete one.
    if (is_complete_ && table_folder_.is_folder() && lies_outside(table_folder_))
        return table_folder_ / "*.*";
    return std::nullopt;
}

void BackupSelection::add_items_of(const Path& folder, std::vector<BackupItem>& items) const
{
    const std::vector<FolderEntry> entries = list_folder(folder);
    // Asked anew for each folder, so a folder that is not taken whole can still hold one that is.
    const bool takes_all = takes_folder(folder);
    for (const FolderEntry& entry : entries) {
        // A pattern passes over links, so a linked file is an item of its own.
        const bool is_item = takes_file(entry.path) || (takes_all && entry.is_link);
        if (entry.is_folder && !entry.path.name().startsWith('.'))
            add_items_of(entry.path, items);
        else if (is_item && entry.path.is_file())
            items.push_back({entry.path, {entry}, entry.size});
    }
    if (takes_all)
        items.push_back(pattern_item(folder, "*.*", entries));
}

bool BackupSelection::takes_file(const Path& file) const
{
    return is_table_file(file)
        && (file.name().startsWith("QT", Qt::CaseInsensitive) || named_tables_.contains(table_key(file)));
}

// The names are looked for anywhere in the path, so the folders below a chosen one are taken too:
// "DATABASE/OLD/" goes into a complete backup because of "DATABASE/".
bool BackupSelection::takes_folder(const Path& folder) const
{
    const QString key = folder_key(folder);
    if (key == "/" || lies_outside(folder))
        return false;
    return key.contains("TWK_DB1/")
        || (is_complete_ && (key.contains("DATABASE/") || key.startsWith(folder_key(table_folder_))));
}

} // namespace tw
