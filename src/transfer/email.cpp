#include "transfer/email.h"

#include "core/file_utilities.h"
#include "core/key_store.h"
#include "core/logging.h"
#include "platform/system/components.h"
#include "transfer/mail_composing.h"

namespace tw {
namespace {

Completion send_by(EmailWay way, const Email& email)
{
    if (const QString unreadable = unreadable_mail_password(); !unreadable.isEmpty())
        return fail("%1", unreadable);
    if (way == EmailWay::mapi)
        return send_email_mapi(email);
    if (way == EmailWay::outlook_redemption)
        return send_email_outlook_redemption(email);
    const auto [host, login, password] = mail_server();
    return send_email_smtp(email, host, login, password);
}

/// The SMTP way gives a trapped error's number as its code.
Completion smtp_failure(const Attempt& attempt, const QString& introduction = {})
{
    return Completion(static_cast<int>(attempt.error->number()), introduction + attempt.message())
        .knowing_cause(attempt.message());
}

} // namespace

const WordTable<EmailWay> email_ways{
    {EmailWay::mapi, "MAPI"},
    {EmailWay::outlook_redemption, "Outlook Redemption"},
    {EmailWay::smtp, "SMTP"},
};

Table build_ccv(const Path& file)
{
    return work_table_or_file({column::text("filnam_ccv", 128), column::text("fulnam_ccv", 240)}, file);
}

Table one_attachment(const QString& shown_name, const Path& file)
{
    Table list = build_ccv();
    list.append({{"filnam_ccv", shown_name}, {"fulnam_ccv", file.text()}});
    return list;
}

Completion send_email_via_client_sw(const QString& way, const Email& email)
{
    const std::optional<EmailWay> known = email_ways.find(way);
    const Completion sent = known ? send_by(*known, email) : fail("Unknown eMail client software '%1'.", way);
    if (sent)
        return succeed("eMail was sent via '%1'.", way);
    add_log("send_email_via_client_sw", 100, "actionreq", sent.text());
    return Completion(1, sent.text()).knowing_cause(sent.cause());
}

Completion send_email_mapi(const Email& email)
{
    if (const QString unreadable = unreadable_mail_password(); !unreadable.isEmpty())
        return fail("%1", unreadable);
    if (!has_component(mail_component::mapi_session) || attachments_of(email).size() > 1)
        return mapi_dialog(email);

    MailSession session(mail_server());
    if (const Attempt signed_on = tolerate([&] { session.sign_on(); }); !signed_on)
        return with_cause(fail("Unable to login to MAPI profile."), signed_on.message());
    if (const Attempt sent = tolerate([&] { session.send(mapi_message(email)); }); !sent)
        return fail("Unable to send MAPI message-%1", sent.message()).knowing_cause(sent.message());
    return succeed("Successful login.");
}

QString unreadable_mail_password()
{
    return is_blank(getkey("email_server")) ? QString() : unreadable_password("email_server_password");
}

Completion send_email_smtp(
    const Email& email, const QString& host, const QString& login, const QString& password)
{
    constexpr auto component = mail_component::smtp;
    if (const Attempt loaded = tolerate([] { require_component(mail_component::smtp); }); !loaded)
        return smtp_failure(loaded);

    QStringList files;
    for (const Attachment& attachment : attachments_of(email))
        files << attachment.file.text();
    MailMessage message = new_message();
    const Attempt attached = tolerate([&] {
        for (const Path file : files)
            message.attach(file.name(), file);
    });
    if (!attached)
        return smtp_failure(attached, fmt("%1 attach of '%2' failed: ", component, files.join(", ")));

    const Attempt addressed = tolerate([&] {
        if (!is_blank(email.sender))
            message.set_sender(email.sender);
        message.set_recipient(email.recipient);
        message.set_subject(email.subject);
        message.set_text(email.text);
    });
    if (!addressed)
        return smtp_failure(addressed, fmt("%1 send of '%2' failed: ", component, files.join(", ")));

    if (const Attempt sent = tolerate([&] { MailSession({host, login, password}).send(message); }); !sent)
        return fail("SMTP mail failed '%1'.", sent.message()).knowing_cause(sent.message());
    return succeed("%1 sendmail succeeded.", component);
}

} // namespace tw
