#include "admin/restore.h"

#include "admin/backup_archives.h"
#include "core/file_utilities.h"
#include "core/key_store.h"
#include "core/pub.h"
#include "core/run.h"
#include "intake/package_files.h"
#include "platform/base/files.h"
#include "platform/base/waiting.h"
#include "platform/system/machine.h"
#include "platform/table/file_set.h"
#include "platform/table/transaction.h"
#include "transfer/compression.h"

#include <QScopeGuard>

namespace tw {

namespace {

/// The cause is an archive that cannot be read whole, and which member it was, or a disk that cannot take
/// what it holds.
Completion cannot_restore(const Path& archive, const Error& error, const std::optional<QString>& zip_cause)
{
    const QString no_room = no_room_on_disk_of(pub.pub_default_location);
    const QString cause = zip_cause ? *zip_cause : is_disk_full(error) ? no_room : error.message();
    return with_cause(fail("Unable to restore %1.", archive), cause);
}

/// The key store may be the very thing that is damaged.
Result<QString> unpacking_tool()
{
    QString choice;
    tolerate([&] { choice = trim(getkey("zip_sw")); });
    return compression_software_to_compression_software(choice);
}

/// These belong to one run of the program, and never to the next.
bool is_passing_file(const ZipMember& file)
{
    return QStringList{backup_list_name, marker_name, journal_name}.contains(file.name, Qt::CaseInsensitive);
}

/// Older archives hold the key store without its memo file. It gets an empty one, and forgets its long
/// values.
void supply_memo_file(const Path& key_store)
{
    const QString long_value = "ssmemo_q01";
    const Path donor = key_store.folder() / "_memo.dbf";
    Table::create(donor, {column::memo(long_value)}).close();
    file_system().rename(memo_file_of(donor), memo_file_of(key_store));

    Table store = Table::open(key_store, Access::exclusive);
    Transaction transaction;
    if (const Column* column = find_column(store.layout(), long_value)) {
        for (Row row : store.records())
            row.set(long_value, column->nullable ? Value() : Value(""));
    }
    transaction.commit();
    store.close();
}

/// Makes sure of what the tool has unpacked, and returns the names of the files that are to be put in place.
QStringList checked_files(const Path& unpacked, const BackupContents& contents, Waiting& waiting)
{
    QStringList names;
    for (const ZipMember& member : contents.files) {
        if (is_passing_file(member))
            continue;
        // Writing a large table out to the disk takes a while.
        waiting.keep_alive();
        const auto file = file_system().open(unpacked / member.name, OpenMode::read);
        if (file->size() != member.size)
            throw Error(ErrorNumber::file_damaged, fmt("File '%1' is incomplete.", member.name));
        file->sync();
        names << member.name;
    }
    const Path key_store = unpacked / key_store_name;
    if (key_store.is_file() && !memo_file_of(key_store).exists()) {
        supply_memo_file(key_store);
        names << memo_file_of(key_store).name();
    }
    names.removeDuplicates();
    return names;
}

void put_in_place(const Path& unpacked, const QStringList& names, Waiting& waiting)
{
    const Path& program_folder = pub.pub_default_location;
    QSet<QString> folders;
    for (const QString& name : names)
        folders << (program_folder / name).folder().text();
    for (const QString& folder : folders)
        file_system().make_folder(folder);

    // What the old tables left behind would be taken for part of the restored ones.
    erase_file(program_folder / journal_name);
    for (const QString& name : names) {
        if (const Path file = program_folder / name; file.has_extension("dbf"))
            erase_derived_files(file);
    }
    file_system().sync_folder(program_folder);

    for (const QString& name : names)
        move_file(unpacked / name, program_folder / name);
    for (const QString& folder : folders) {
        waiting.keep_alive();
        file_system().sync_folder(folder);
    }
}

Completion restore_with(const QString& tool, const Path& archive)
{
    Waiting waiting(fmt("Restoring the database from %1.", archive));
    const BackupContents contents = tested_backup_contents(archive);
    // The run goes on with the restored tables when a script asked for this. A table that cannot even be
    // closed is about to be replaced.
    std::optional<StoredDataAside> aside;
    if (!tolerate([&] { aside.emplace(); }))
        tolerate(close_stored_data);

    const Path work_folder = pub.pub_temp / "restore/";
    const auto clear_away = [&] { tolerate([&] { erase_folder(work_folder); }); };
    const auto at_the_end = qScopeGuard(clear_away);
    clear_away();
    file_system().make_folder(work_folder);
    set_current_folder(pub.pub_default_location);
    if (const Completion unpacked = unpack_with(tool, archive, work_folder, true); !unpacked)
        return Completion(1, unpacked.text());

    const Path old_program_folder = work_folder / contents.folder;
    put_in_place(old_program_folder, checked_files(old_program_folder, contents, waiting), waiting);
    erase_file(pub.pub_default_location / backup_list_name);
    // A table that the archive does not hold stays closed.
    if (aside)
        tolerate([&] { aside->take_back(); });
    return succeed("Restore of %1 has completed.", archive);
}

} // namespace

Completion twx_restore_function(const Path& archive)
{
    for (const Path& needed : {pub.pub_default_location / "pkunzip.exe", archive}) {
        if (!needed.exists())
            return fail("%1 not found.", needed);
    }
    const Result<QString> tool = unpacking_tool();
    if (!tool)
        return tool.completion();

    std::optional<Completion> outcome;
    std::optional<QString> zip_cause;
    const Attempt restored = tolerate([&] {
        try {
            outcome = restore_with(*tool, archive.resolved());
        } catch (const ZipFault& fault) {
            zip_cause = fault.cause();
            throw;
        }
    });
    if (!restored)
        return cannot_restore(archive, *restored.error, zip_cause);
    return {outcome->code(), outcome->text()};
}

} // namespace tw
