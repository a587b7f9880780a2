#include "intake/download_list.h"

#include "core/key_store.h"
#include "core/pub.h"
#include "core/temporary_names.h"
#include "intake/notice_store.h"
#include "intake/package_unpacking.h"
#include "intake/reply_reader.h"
#include "intake/staged_package.h"
#include "platform/base/code_page.h"
#include "platform/base/files.h"

namespace tw {
namespace {

const QStringList inbox_types{
    solicitation_file, contract_file, "payment-file", "fyi-file", "sol-status-file"};
const QString last_contract = "last_contract_dnrnam";
const QString last_solicitation = "last_solicitation_dnrnam";

QString reference_of(const Fields& row)
{
    return row.text("dnrnam_j18");
}

QString type_of(const Fields& row)
{
    return row.text("dnltyp_j18");
}

/// Under the maker's home address; nothing for an unknown type.
std::optional<QString> server_path(const Fields& row)
{
    const bool is_backup = type_of(row) == "backup-file";
    if (!is_backup && !inbox_types.contains(type_of(row)))
        return std::nullopt;
    const QString box = is_backup ? "backup/" + row.text("dnldes_j18") : "InBox";
    const QString path = fmt("Public/%1/%2/%3", row.text("actdir_j16"), box, row.text("dnfnam_j18"));
    return QString::fromLatin1(to_code_page(path).toPercentEncoding("/"));
}

/// A second for every 2,000 bytes begun, and thirty more. Backups on the server can pass 2 GB, and no size
/// may make the limit wrap round.
std::chrono::seconds time_limit(const Fields& row)
{
    constexpr qint64 longest = std::numeric_limits<int>::max();
    const qint64 bytes = std::clamp(row.number("bytsiz_j18").to_int64(), qint64(0), (longest - 30) * 2000);
    return std::chrono::seconds((bytes + 1999) / 2000 + 30);
}

Decimal last_imported_number(const QString& type)
{
    if (type == contract_file)
        return sequence_number(getkey(last_contract)).value_or(0);
    Decimal highest;
    for (Row notice : pub.pub_ref_tab.rows())
        highest = std::max(highest, sequence_number(notice.text("ref_no")).value_or(0));
    return highest;
}

bool is_imported(const QString& reference, const QString& type)
{
    return type == contract_file ? reference == getkey(last_contract) : find_notice(reference).has_value();
}

/// A disk that filled while the file came, whether the program or the downloader found it so, or a folder
/// that cannot take it. Empty for any other failure.
QString cause_on_disk(const Completion& fetched, const Fields& row, const Path& target)
{
    // The downloader tells only that it has left no file, so the room that the file needs is looked at.
    constexpr qint64 room_for_names = 64 * 1024;
    const Path folder = target.folder();
    bool is_full = fetched.is_disk_full() || reports_full_disk(fetched.text());
    tolerate([&] {
        const qint64 bytes = std::max(row.number("bytsiz_j18").to_int64(), qint64(0));
        is_full = is_full || file_system().free_space(folder) < bytes + room_for_names;
    });
    return is_full ? no_room_on_disk_of(folder) : cause_in_folder(folder);
}

/// Throws when the list lacks a column.
Completion fetch(const Fields& row, const Path& target, const QString& home_url)
{
    const auto path = server_path(row);
    if (!path)
        return fail("Unable to import file type %1", type_of(row));
    if (const Completion fetched = http_download(home_url + *path, target, time_limit(row)); !fetched) {
        // A full or read-only folder is the likelier cause, for a downloader often tells only that it failed.
        const QString on_disk = cause_on_disk(fetched, row, target);
        return with_cause(
            fail("Unable to download %1", reference_of(row)), on_disk.isEmpty() ? fetched.cause() : on_disk);
    }
    return succeed("%1 download successfully as %2", reference_of(row), target);
}

Completion fetch_and_process(const Fields& row, Remarks& remarks)
{
    if (Completion room = require_room_to_download(reference_of(row)); !room)
        return room;
    const Path name = client_path(".zip");
    if (is_read_only(name))
        return fail("%1 is Read-only. Turn this property off to continue.", name);
    const WorkFile archive(name);
    // The import names the reference of a file that cannot be fetched, even for want of a known type.
    if (!server_path(row))
        return fail("Unable to download %1", reference_of(row));
    if (Completion fetched = fetch(row, archive.path(), get_tarnwick_root_url()); !fetched)
        return fetched;

    const ClosedDecodeTable closed;
    const Path shown = row.text("dnfnam_j18");
    if (Completion unpacked = unzip_downloaded_file(archive.path(), shown); !unpacked)
        return unpacked;
    return telling_of_full_disk(process_release(remarks), shown);
}

} // namespace

Result<Table> dnltyp_to_dnl_view(const QString& type)
{
    if (const QString unreadable = unreadable_password("lgpass_x01"); !unreadable.isEmpty())
        return fail("%1", unreadable);
    const QueryParms account = get_tarnwick_query_parms();
    if (account.login.isEmpty() || account.password.isEmpty())
        return fail("Use the Tarnwick:Demographics form to define your Login & Password.");
    if (Completion room = require_room_to_download(fmt("the list of %1 files", type.section('-', 0, 0)));
        !room)
        return room;
    return get_twx_dnl_view(account, type);
}

Result<Table> get_twx_dnl_view(const QueryParms& account, const QString& type)
{
    return tarnwick_url_to_view(account.request("get_view_download", {{"dnt", type}}));
}

std::optional<Row> next_download(const Table& list, const QString& type)
{
    const Decimal last = last_imported_number(type);
    std::optional<Row> next;
    std::optional<Decimal> lowest;
    for (Row row : list.rows()) {
        const auto number = sequence_number(reference_of(row));
        if (number && *number > last && (!lowest || *number < *lowest)) {
            next = row;
            lowest = number;
        }
    }
    return next;
}

Completion seek_new_download(Table& list)
{
    return or_failure([&] {
        list.go_top();
        const QString type = type_of(list);
        if (type != solicitation_file && type != contract_file)
            return fail("Unable to import file type %1", type);

        const QString kind = type.section('-', 0, 0);
        if (const auto next = next_download(list, type)) {
            list.go_to(*next);
            return succeed("New %1 file %2 found.", kind, reference_of(list));
        }
        list.locate([&](const Fields& row) { return !is_imported(reference_of(row), type); });
        return fail("No new %1 file found.", kind);
    });
}

Completion dnl_row_to_file(const Fields& row, const Path& target, const QString& home_url)
{
    return or_failure([&] { return fetch(row, target, home_url); });
}

Completion import_download(const Fields& row, Remarks& remarks)
{
    return or_failure([&] {
        // A script of the package may move or close the list.
        const QString reference = reference_of(row);
        const QString type = type_of(row);
        if (Completion processed = fetch_and_process(row, remarks); !processed)
            return processed;
        putkey(type == contract_file ? last_contract : last_solicitation, reference);
        return succeed("%1 file %2 has been imported.", type, reference);
    });
}

Completion import_downloadable_view(const Fields& row)
{
    Remarks remarks;
    const Completion outcome = import_download(row, remarks);
    return with_remarks(outcome, remarks);
}

} // namespace tw
