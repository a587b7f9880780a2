#include "contracts/batch_processing.h"

#include "contracts/contract_views.h"
#include "contracts/edi_file.h"
#include "contracts/roll_ups.h"
#include "core/key_store.h"
#include "core/pub.h"
#include "core/temporary_names.h"
#include "platform/base/dialogs.h"
#include "platform/base/files.h"
#include "platform/base/waiting.h"
#include "platform/table/transaction.h"
#include "transfer/email.h"
#include "transfer/upload.h"

namespace tw {
namespace {

bool has_status(const Fields& batch, std::initializer_list<Status> statuses)
{
    return std::ranges::any_of(
        statuses, [&](Status status) { return batch.text("status_k03") == to_text(status); });
}

Completion confirm_sending(const Fields& batch, Channel channel)
{
    const QString way = channel == Channel::ftp ? "FTP" : "eMail";
    const int number = batch.integer("inb_no_k03");
    const bool goes = has_status(batch, {Status::incomplete, Status::complete, Status::exported})
        || confirm(fmt("%1 EDI batch %2 confirmation", way, number),
            fmt("EDI batch %1 has already been %2. Contine with %3 request?", number,
                batch.text("status_k03"), way),
            Answer::no);
    return goes ? Completion(0, {}) : fail("%1 EDI batch %2 request cancelled.", way, number);
}

Completion mail_edi_file(int rows)
{
    if (const QString unreadable = unreadable_mail_password(); !unreadable.isEmpty())
        return fail("%1", unreadable);
    // The copy stays until the exit, since a mail program may read it after it has taken the message.
    // It has a folder of its own, because some ways of mailing show the file's real name.
    const Path copy = client_path("/") / "invoice.twz";
    file_system().make_folder(copy.folder());
    replace_with_copy(pub.pub_default_location / edi_file_name, copy);
    const Completion sent = send_email_via_client_sw(getkey("email_client_sw"),
        {"EDI transaction File Upload", quote_mailbox(),
            fmt("Tarnwick EDI transaction file invoice.twz with %1 items is attached.", rows),
            one_attachment(copy.name(), copy)});
    return sent ? sent : with_cause(fail("Unable to upload to Zestor."), sent.cause());
}

Completion send(int idnk03, Channel channel)
{
    const Result<int> rows = write_edi_file(idnk03);
    if (!rows)
        return rows.completion();
    if (channel == Channel::email)
        return mail_edi_file(*rows);
    // An invoice added meanwhile would be marked as sent without being in the file.
    const Waiting takes_no_input(fmt("Sending %1 to the maker.", edi_file_name));
    return ftp_to_tarnwick_url(pub.pub_default_location, edi_file_name);
}

Completion mark_batch(int idnk03, Status status)
{
    const Table batch = idnk03_to_k03_view(idnk03);
    if (has_status(batch, {status}))
        return {0, {}};
    return update_row(batch, new_status(ContractTable::k03, status), plain_store("k03"));
}

/// "sent" is for every invoice, any other status for the incomplete ones only.
Completion mark_invoices(int idnk03, Status status)
{
    Table invoices = idnk03_to_k04_view(idnk03);
    for (const Row invoice : invoices.rows()) {
        if (status != Status::sent && invoice.text("status_k04") != to_text(Status::incomplete))
            continue;
        invoices.go_to(invoice);
        if (const Completion stored = update_row(invoices, {{"status_k04", to_text(status)}}, commit_k04);
            !stored)
            return stored;
    }
    return {0, {}};
}

/// The invoices first and then the batch, all or none: apart, a crash between the two would leave a batch
/// that counts as sent beside invoices that do not, which only sending it again would mend.
Completion mark(int idnk03, std::optional<Status> invoice_status, Status batch_status)
{
    Completion outcome(0, {});
    const Attempt stored = tolerate([&] {
        Transaction transaction;
        if (invoice_status)
            outcome = mark_invoices(idnk03, *invoice_status);
        if (outcome)
            outcome = mark_batch(idnk03, batch_status);
        if (outcome)
            transaction.commit();
    });
    return stored ? outcome : Completion(1, stored.message(), is_disk_full(*stored.error));
}

/// A batch that has been sent stays as it is, and the user is told so rather than that it was closed.
Completion mark_closed(const Table& batch)
{
    if (has_status(batch, {Status::ftped, Status::emailed}))
        return fail("EDI batch %1 was already sent (%2), so nothing was changed.",
            batch.integer("inb_no_k03"), batch.text("status_k03"));
    return mark(batch.integer("idnk03_k03"), Status::complete, Status::complete);
}

/// A batch sent before keeps its invoices as they are, and takes the channel's status if that is new.
Completion mark_sent(const Table& batch, Channel channel)
{
    const bool was_sent = has_status(batch, {Status::ftped, Status::emailed});
    return mark(batch.integer("idnk03_k03"), was_sent ? std::nullopt : std::optional(Status::sent),
        channel == Channel::ftp ? Status::ftped : Status::emailed);
}

} // namespace

Channel upload_channel()
{
    return getkey("send_eMail_enabled") == "yes" ? Channel::email : Channel::ftp;
}

std::optional<int> invoice_without_transaction(int idnk03)
{
    const auto line = idnk03_to_shipline_view(idnk03).find(
        [](const Fields& row) { return row.text("yn_810_k04") != "y" && row.text("yn_856_k04") != "y"; });
    return line ? std::optional(line->integer("idnk04_k04")) : std::nullopt;
}

Completion process_batch(int idnk03, Channel channel, const std::function<void(const QString&)>& progress)
{
    if (invoice_without_transaction(idnk03))
        return fail("No EDI transaction (810 or 856) selected for the current shipment.");
    const Table batch = idnk03_to_k03_view(idnk03);
    if (channel != Channel::none) {
        if (const Completion confirmed = confirm_sending(batch, channel); !confirmed)
            return confirmed;
        if (const Completion sent = or_failure([&] { return send(idnk03, channel); }); !sent)
            return {1, sent.text()};
    }

    if (progress)
        progress("Updating database status.");
    const Completion marked = channel == Channel::none ? mark_closed(batch) : mark_sent(batch, channel);
    if (marked)
        return succeed("EDI batch process completed successfully.");
    // Nothing was changed, and the same button works once there is room.
    const int number = batch.integer("inb_no_k03");
    return on_full_disk(marked,
        channel == Channel::none ? fmt("EDI batch %1 was not closed", number)
                                 : fmt("EDI batch %1 was sent, but not marked as sent", number));
}

} // namespace tw
