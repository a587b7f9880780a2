#pragma once

#include "transfer/email.h"

// The two dialogs that send a message as they open, and ask the user nothing.
namespace tw {

/// The "MAPI" dialog. Code 0 only after the message has gone.
Completion send_email_mapi_modal(const Email& email);

/// The older "Tarnwick Send eMail" dialog, for one attachment. Only scripts open it.
Completion send_email_modal(
    const QString& text, const QString& subject, const Path& attachment, const QString& recipient);

} // namespace tw
