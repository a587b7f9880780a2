#include "transfer/mail_composing.h"

#include "core/key_store.h"

namespace tw {

std::vector<Attachment> attachments_of(const Email& email)
{
    std::vector<Attachment> attachments;
    if (email.attachments) {
        for (const Row row : email.attachments.rows())
            attachments.push_back({trim(row.text("filnam_ccv")), trim(row.text("fulnam_ccv"))});
    }
    return attachments;
}

QString text_to_send(const Email& email)
{
    return email.text.isEmpty() && !attachments_of(email).empty() ? " " : email.text;
}

ServerAccount mail_server()
{
    return {trim(getkey("email_server")), trim(getkey("email_server_login")),
        trim(getkey("email_server_password"))};
}

MailMessage new_message()
{
    MailMessage message;
    if (const QString own_address = trim(getkey("email_x01")); is_mail_address(own_address))
        message.set_sender(own_address);
    return message;
}

MailMessage mapi_message(const Email& email)
{
    MailMessage message = new_message();
    message.set_text(text_to_send(email));
    message.set_subject(email.subject);
    for (const auto& [shown_name, file] : attachments_of(email))
        message.attach(shown_name, file);
    message.set_recipient(email.recipient);
    return message;
}

} // namespace tw
