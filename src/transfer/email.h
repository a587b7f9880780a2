#pragma once

#include "core/completion.h"
#include "platform/base/word_table.h"
#include "platform/table/table.h"

// One message with its attachments to one recipient, in one attempt.
namespace tw {

/// An empty attachment list (code ccv): `filnam_ccv` is the name that the recipient sees, `fulnam_ccv` the
/// file. Unless a file is named for it, it is a work table.
Table build_ccv(const Path& file = {});
/// An attachment list of one file.
Table one_attachment(const QString& shown_name, const Path& file);

struct Email {
    QString subject;
    QString recipient;
    QString text;
    /// An attachment list; one that is not open stands for none.
    Table attachments;
    /// For the SMTP way; the user's own address when empty.
    QString sender;
};

enum class EmailWay { mapi, outlook_redemption, smtp };
extern const WordTable<EmailWay> email_ways;

/// By one of the `email_ways`, as the setting `email_client_sw` names them.
Completion send_email_via_client_sw(const QString& way, const Email& email);

Completion send_email_mapi(const Email& email);

/// When mail goes through a server whose stored password cannot be read here, the text that says so; empty
/// otherwise. Every way refuses to send then, rather than try without the password.
QString unreadable_mail_password();
Completion send_email_outlook_redemption(const Email& email);
/// The host may carry a port. Login and password count only when both are given.
Completion send_email_smtp(
    const Email& email, const QString& host, const QString& login, const QString& password);

/// The MAPI dialog, which takes the messages that cannot go directly. The application connects it.
inline std::function<Completion(const Email&)> mapi_dialog;

} // namespace tw
