#pragma once

#include "platform/net/mail_session.h"
#include "transfer/email.h"

// From an `Email` to what the mail layer takes: shared by the ways and by the dialogs.
namespace tw {

struct Attachment {
    QString shown_name;
    Path file;
};

std::vector<Attachment> attachments_of(const Email& email);

/// The MAPI and Outlook ways send one blank in place of an empty text that has attachments.
QString text_to_send(const Email& email);

/// From the settings `email_server`, `email_server_login` and `email_server_password`.
ServerAccount mail_server();

/// An empty message from the company's own address, when that has been set up.
MailMessage new_message();

/// Throws when an attachment cannot be read or a header is unfit.
MailMessage mapi_message(const Email& email);

} // namespace tw
