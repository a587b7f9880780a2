/*
 * Copies the chosen rows of the request table into a temporary table, stamps each copy with the
 * reference, the time and the password, and uploads the result. caj_to_upload settles the password
 * and the reference and tells the observer; send_request then writes, renames and sends. The work
 * files last only as long as send_request runs, so the upload must be over before it returns.
 */
#include "transfer/solicitation_request.h"

#include "core/file_names.h"
#include "core/file_utilities.h"
#include "core/key_store.h"
#include "core/pub.h"
#include "core/temporary_names.h"
#include "platform/base/clock.h"
#include "platform/table/transaction.h"
#include "transfer/upload.h"

namespace tw {
namespace {

/// Returns how many rows it wrote.
int write_selection(const Table& requests, const Path& file, const Values& stamp)
{
    Table selection = Table::create(file, requests.layout());
    Transaction transaction;
    for (const Row row : requests.rows()) {
        if (row.flag("selsol_cdj"))
            selection.append(row.values().set(stamp));
    }
    transaction.commit();
    return selection.count();
}

CoverNote cover_note(const Path& file, const QString& reference, int items)
{
    return {file.name(), "Solicitation Request " + reference,
        fmt("Solicitation request %1 with %2 %3 is enclosed.\r\n\r\n%4", reference, items,
            items == 1 ? "item" : "items", trim_right(getkey("coname_x01")))};
}

Completion send_request(const Table& requests, const QString& reference, const QString& password)
{
    // Every row carries the account's password, so none of these files may stay.
    const WorkFile table(client_path(".dbf"));
    // Memo fields of a .dbf lie in a file of the same name ending in fpt, so that name is claimed
    // here as well.
    const WorkFile memos(table.path().with_extension("fpt"));
    const int items = write_selection(
        requests, table.path(), {{"reqref_cdj", reference}, {"reqtme_cdj", now()}, {"lgpass_cdj", password}});
    if (items == 0)
        return fail("No solicitation has been selected to upload.");

    // A stored " 1ab23 " becomes "1AB23", and the file "a1-1AB23.twz" if adj_filename leaves that
    // as it is.
    const QString cage = adj_filename(upper(trim(getkey("cage_x01"))));
    const WorkFile request(pub.pub_default_location / fmt("a1-%1.twz", cage));
    if (const Completion copied = copy_file_to(table.path(), request.path()); !copied)
        return copied;

    // Only the exact word "yes" chooses e-mail; an empty key or "Yes" means FTP.
    const bool by_email = getkey("send_eMail_enabled") == "yes";
    const QString type = upload_types.text(by_email ? UploadType::email_from_workstation : UploadType::ftp);
    const Completion sent =
        upload_to_zestor(type, request.path(), cover_note(request.path(), reference, items));
    return sent ? succeed("Solicitation request %1 has been uploaded.", reference) : sent;
}

} // namespace

Completion caj_to_upload(
    const Table& requests, const RequestObserver& observer, const std::optional<QString>& password)
{
    // A password that is given wins, even an empty one, so an unreadable stored one matters only
    // when none is given.
    if (const QString unreadable = unreadable_password("lgpass_x01"); !password && !unreadable.isEmpty())
        return fail("%1", unreadable);
    const QString reference = "R01-" + client_name("idncdj");
    // This runs outside or_failure, so whatever the observer throws reaches the caller.
    if (observer)
        observer(reference, fmt("Solicitation upload request %1 being processed.", reference));
    return or_failure(
        [&] { return send_request(requests, reference, password ? *password : getkey("lgpass_x01")); });
}

} // namespace tw
