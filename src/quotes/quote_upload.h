#pragma once

#include "core/completion.h"
#include "platform/base/path.h"

namespace tw {

/// Packs a completed quote file's lines as "a1-<CAGE>.twz" and sends it to the maker: by e-mail, with the
/// message, when `send_eMail_enabled` is "yes"; else to the upload host when the account is set up; else it
/// is left on the desktop for the user to send. Only then are the lines marked sent, so a failed upload can
/// simply be repeated.
Completion idnqta_to_upload(int idnqta, const QString& message = {});

/// E-mails a package to the maker's quote mailbox.
Completion send_quote_via_email(const Path& package, const QString& message, int line_count);

} // namespace tw
