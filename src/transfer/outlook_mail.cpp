#include "core/logging.h"
#include "platform/system/components.h"
#include "transfer/mail_composing.h"

namespace tw {
namespace {

/// The one version whose safe mail item cannot be trusted to send.
constexpr auto unreliable_outlook = "9.0.0.2711";

Completion send_by_outlook_itself(
    MailSession& session, const MailMessage& message, const QString& first_failure)
{
    if (const Attempt sent = tolerate([&] { session.send(message); }); !sent)
        return fail("%1Outlook %2 send failed: %3", first_failure, unreliable_outlook, sent.message())
            .knowing_cause(sent.message());
    // The utilities would only empty the outbox, and the mail layer keeps none.
    if (!has_component(mail_component::mapi_utilities))
        add_log("outlook_redemption", 100, "alert", "Can't create 'Redemption.MAPIUtils' object.");
    return started("send_email_outlook_redemption");
}

} // namespace

Completion send_email_outlook_redemption(const Email& email)
{
    if (!has_component(mail_component::safe_mail_item))
        return fail("Can't create object 'Redemption.SafeMailItem'.");
    if (const QString unreadable = unreadable_mail_password(); !unreadable.isEmpty())
        return fail("%1", unreadable);

    MailMessage message;
    std::optional<MailSession> session;
    const auto attach = [&] {
        for (const auto& [shown_name, file] : attachments_of(email))
            message.attach(shown_name, file);
    };
    const std::pair<const char*, std::function<void()>> steps[]{
        {"Create Outlook object", [] { require_component(mail_component::outlook); }},
        {"Create Outlook message object", [&] { message = new_message(); }},
        {"Create Redemption message object", [&] { session.emplace(mail_server()); }},
        {"Set Redemption message subject", [&] { message.set_subject(email.subject); }},
        {"Set Outlook message body", [&] { message.set_text(text_to_send(email)); }},
        {"Set Redemption recipient", [&] { message.set_recipient(email.recipient); }},
        {"Add Redemption attachment", attach},
    };
    for (const auto& [name, step] : steps) {
        if (const Attempt done = tolerate(step); !done)
            return fail("%1: %2", name, done.message()).knowing_cause(done.message());
    }

    const Attempt sent = tolerate([&] { session->send(message); });
    if (sent)
        return started("send_email_outlook_redemption");
    const QString failure = fmt("Send via Redemption: %1. ", sent.message());
    if (component_version(mail_component::outlook) != unreliable_outlook)
        return Completion(1, failure).knowing_cause(sent.message());
    return send_by_outlook_itself(*session, message, failure);
}

} // namespace tw
