#include "intake/notice_merge.h"

#include "core/key_store.h"
#include "core/pub.h"
#include "intake/notice_store.h"
#include "intake/package_checks.h"
#include "platform/base/dates.h"
#include "platform/base/dialogs.h"
#include "platform/base/files.h"
#include "platform/table/transaction.h"

namespace tw {
namespace {

/// While a stored notice's files are being replaced, the record number of its row in the new-notice table.
const QString replacement_under_way = "new notice being filed";

Table open_new_notices()
{
    return Table::open(pub.pub_default_location / new_notice_name(), Access::exclusive);
}

Values notice_values(const Fields& new_notice)
{
    return new_notice.values()
        .set("a16nam_cba", ref_tab_to_a16nam(new_notice))
        .set("a17nam_cba", ref_tab_to_a17nam(new_notice))
        .by_name(pub.pub_ref_tab.layout());
}

bool user_agrees_to_replace(const Fields& stored, const Fields& new_notice)
{
    return confirm("Tarnwick new notice",
        fmt("Replace %1 dated %2 with one dated %3?", stored.text("ref_no"),
            short_date(stored.date("ref_date")), short_date(new_notice.date("ref_date"))),
        Answer::yes);
}

/// Throws unless the table, once filed, will open.
void prepare(const ArrivingTable& table)
{
    require_allowed(table);
    const Path filed = get_table_folder() / (table.filed + ".dbf");
    require_closed(filed);

    const Path delivered = unpacked_file(table.delivered + ".dbf");
    if (!delivered.exists() && table.make_empty)
        return table.make_empty(table.delivered, delivered.folder());
    if (!delivered.exists() && !filed.exists())
        throw Error(
            ErrorNumber::file_missing, fmt("Release file %1 missing. (204)", upper(delivered.name())));
    Table::open(delivered.exists() ? delivered : filed, Access::exclusive).close();
}

/// How far the files of a notice were unpacked when they are filed.
enum class Unpacked {
    /// Each file of the package is there: a memo or index file that is not, the table comes without.
    whole,
    /// What an interrupted filing left: a memo or index file that the table file asks for and that is not
    /// there has been filed already.
    left_over,
};

/// The memo and index files go first, and the table file only once their names are on the disk: a table
/// file in the table folder has its companions whenever the program stops. An old companion that the new
/// table comes without goes too, so that it is not taken for the new one's. This can stop anywhere and be run
/// again on what it left.
void move_to_table_folder(const ArrivingTable& table, const Path& folder, Unpacked unpacked)
{
    const Path source = unpacked_file(table.delivered + ".dbf");
    const Path target = folder / (table.filed + ".dbf");
    if (!source.is_file() || source.is_same_as(target))
        return;
    const std::vector<Path> asked_for =
        unpacked == Unpacked::left_over ? companions_of(source) : std::vector<Path>();
    for (const QString& extension : companion_extensions) {
        // Beside the table file: where the tables lie in the program folder, one there is the stored table's.
        const Path companion = source.with_extension(extension);
        const Path filed = target.with_extension(extension);
        const bool is_filed =
            std::ranges::any_of(asked_for, [&](const Path& file) { return file.has_extension(extension); });
        if (!companion.is_file() && !is_filed)
            erase_file(filed);
        else if (companion.is_file() && !companion.is_same_as(filed))
            move_file(companion, filed);
    }
    file_system().sync_folder(folder);
    move_file(source, target);
}

void file_notice(const Fields& new_notice, Unpacked unpacked)
{
    const Path folder = get_table_folder();
    file_system().make_folder(folder);
    for (const ArrivingTable& table : arriving_tables(new_notice))
        move_to_table_folder(table, folder, unpacked);
    file_system().sync_folder(folder);

    Transaction transaction;
    if (auto stored = find_notice(new_notice.text("ref_no")))
        stored->update(notice_values(new_notice));
    else
        pub.pub_ref_tab.append(notice_values(new_notice));
    if (getkey_number(replacement_under_way) != 0)
        putkey(replacement_under_way, {});
    transaction.commit();
}

/// False when the user keeps the stored notice.
bool merge(const Row& new_notice)
{
    const auto stored = find_notice(new_notice.text("ref_no"));
    if (stored && !user_agrees_to_replace(*stored, new_notice))
        return false;

    // A row that the notice table would refuse must fail now, while no file has moved.
    Table::cursor(pub.pub_ref_tab.layout()).append(notice_values(new_notice));
    require_own_tables(new_notice);
    std::ranges::for_each(arriving_tables(new_notice), prepare);
    if (stored)
        putkey(replacement_under_way, to_text(new_notice.record_number()));
    file_notice(new_notice, Unpacked::whole);
    return true;
}

/// What is left are the tables of declined notices, which a later package must not take for its own.
void erase_unfiled_tables(const Table& new_notices)
{
    erase_folder(waiting_folder());
    if (get_table_folder().is_same_as(pub.pub_default_location))
        return;
    for (Row new_notice : new_notices.rows()) {
        for (const ArrivingTable& table : arriving_tables(new_notice)) {
            require_allowed(table);
            erase_table(pub.pub_default_location / (table.delivered + ".dbf"));
        }
    }
}

} // namespace

Completion new_ref()
{
    return or_failure([] {
        Table new_notices = open_new_notices();
        QStringList written;
        for (Row new_notice : new_notices.rows()) {
            if (merge(new_notice))
                written << new_notice.text("ref_no");
        }
        tolerate([&] { erase_unfiled_tables(new_notices); });
        new_notices.erase();

        if (written.isEmpty())
            return succeed("No new notice in this release.");
        if (written.size() == 1)
            return succeed("New notice %1 now available.", written.first());
        return succeed("%1new notices now available.", written.size());
    });
}

void finish_interrupted_merge()
{
    const int record = getkey_number(replacement_under_way);
    if (record == 0)
        return;
    tolerate([record] {
        Table new_notices = open_new_notices();
        new_notices.go_to(record);
        file_notice(new_notices, Unpacked::left_over);
    });
    // Even after a failure: the number would mean another notice in the next package's table.
    tolerate([] { putkey(replacement_under_way, {}); });
}

} // namespace tw
