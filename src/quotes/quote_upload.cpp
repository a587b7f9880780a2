#include "quotes/quote_upload.h"

#include "core/file_names.h"
#include "core/key_store.h"
#include "core/pub.h"
#include "core/temporary_names.h"
#include "platform/base/files.h"
#include "platform/table/transaction.h"
#include "quotes/quote_store.h"
#include "quotes/quote_tables.h"
#include "transfer/compression.h"
#include "transfer/email.h"
#include "transfer/maker_addresses.h"
#include "transfer/upload.h"

#include <QScopeGuard>

namespace tw {

namespace {

/// The status that a successful send will give the file, which also names the way it goes.
QuoteFileStatus choose_channel()
{
    if (getkey("send_eMail_enabled") == "yes")
        return QuoteFileStatus::emailed;
    const QueryParms account = get_tarnwick_query_parms();
    return is_blank(account.login) || is_blank(account.password) ? QuoteFileStatus::exported
                                                                 : QuoteFileStatus::ftped;
}

/// Why the channel cannot be used here: a password that cannot be read. Without the account's, the file
/// would only be left for the user, as if no upload were wanted. An upload by FTP says so itself.
QString unreadable_password_of(QuoteFileStatus channel)
{
    if (channel == QuoteFileStatus::emailed)
        return unreadable_mail_password();
    return channel == QuoteFileStatus::exported ? unreadable_password("lgpass_x01") : QString();
}

QString package_name(const Rows& lines)
{
    const auto first = lines.first();
    QString cage = first ? first->text("scage_qtb") : QString();
    return fmt("a1-%1.twz", adj_filename(upper(cage.remove(' '))));
}

void copy_lines(const Rows& lines, const Path& file)
{
    Table copy = bild_qtb(file);
    Transaction transaction;
    for (const Row line : lines)
        copy.append(line.values().by_name(copy.layout()));
    transaction.commit();
    copy.close();
}

Result<Path> build_package(const Rows& lines)
{
    const Path table_folder = client_path("/");
    const auto erase_copy = qScopeGuard([&] { tolerate([&] { erase_folder(table_folder); }); });
    file_system().make_folder(table_folder);
    copy_lines(lines, table_folder / "qtb_tab.dbf");
    return folder_to_twz_fullname(table_folder, client_path("/"), package_name(lines), getkey("zip_sw"));
}

Completion send(QuoteFileStatus channel, const Path& package, const QString& message, int line_count)
{
    if (channel == QuoteFileStatus::ftped)
        return ftp_to_tarnwick_url(package.folder(), package.name());
    if (channel == QuoteFileStatus::emailed)
        return send_quote_via_email(package, message, line_count);

    // The temp folder is emptied at exit, perhaps before the user gets round to sending it.
    const Path kept = pub.pub_desktop / package.name();
    if (const Attempt copied = tolerate([&] { replace_with_copy(package, kept); }); !copied)
        return with_cause(fail("Unable to put %1 on your desktop.", package.name()),
            cause_of_unwritten(kept, *copied.error));
    return succeed(
        "%1 ready to eMail to Tarnwick Corp. It lies on your desktop, as '%2'.", package.name(), kept);
}

Completion upload(int idnqta, const QString& message)
{
    const Rows lines = quote_file_lines(idnqta);
    const Result<Path> package = build_package(lines);
    if (!package)
        return fail("%1", package.text());

    set_qta_stades(idnqta, quote_file_statuses.text(QuoteFileStatus::preparing));
    if (!package->is_file())
        return fail("Quote upload file '%1' missing.", *package);

    const QuoteFileStatus channel = choose_channel();
    if (const QString unreadable = unreadable_password_of(channel); !unreadable.isEmpty())
        return fail("%1", unreadable);
    const Completion sent = send(channel, *package, message, lines.count());
    if (!sent)
        return fail("%1", sent.text());
    mark_quote_file_sent(idnqta, channel);
    return succeed("%1", sent.text());
}

} // namespace

Completion idnqta_to_upload(int idnqta, const QString& message)
{
    const std::optional<Row> file = find_quote_file(idnqta);
    if (!file)
        return fail("No quote file selected");
    // The lines are copied into the temp folder first; a full disk there is the user's to mend.
    return on_full_disk(or_failure([&] { return upload(idnqta, message); }),
        fmt("%1 was not uploaded", trim(file->text("qotref_qta"))));
}

Completion send_quote_via_email(const Path& package, const QString& message, int line_count)
{
    // A mail program may read the attachment after it has taken the message, so the copy stays.
    const Path attachment = client_path(".twz");
    const QString text = (is_blank(message) ? QString() : message + "\r\n\r\n")
        + fmt("Tarnwick quote file %1 with %2 items is attached.", attachment.name(), line_count);
    const Completion sent = or_failure([&] {
        replace_with_copy(package, attachment);
        return send_email_mapi(
            {"Quote File Upload", quote_mailbox(), text, one_attachment(attachment.name(), attachment)});
    });
    if (!sent)
        return with_cause(fail("Unable to eMail to Tarnwick Corp."), sent.cause());
    return succeed("%1 uploaded to Tarnwick Corp.", package.name());
}

} // namespace tw
