#pragma once

#include "platform/net/mail_message.h"
#include "platform/net/server_connection.h"

// The one mail layer, which stands behind the MAPI controls, the Outlook objects and the SMTP component.
namespace tw {

namespace mail_component {
inline constexpr auto mapi_session = "MSMAPI.MAPISession.1";
inline constexpr auto mapi_messages = "MSMAPI.MAPIMessages.1";
inline constexpr auto outlook = "Outlook.Application";
inline constexpr auto safe_mail_item = "Redemption.SafeMailItem";
inline constexpr auto mapi_utilities = "Redemption.MAPIUtils";
inline constexpr auto smtp = "TarnwickMail";
} // namespace mail_component

void register_mail_components();

/// Sends through the mail server, with STARTTLS when it offers that; without a host, through the machine's
/// sendmail. A failure throws.
class MailSession {
public:
    /// Login and password count only when both are given.
    explicit MailSession(ServerAccount server) : server_(std::move(server)) {}

    /// Proves that mail can go: the server takes the login, or there is a sendmail. `send` does not need it.
    void sign_on();
    /// A message without a sender comes from the login, if that is an address, else from this user here.
    void send(MailMessage message);

private:
    void perform(Exchange exchange);

    ServerAccount server_;
    std::optional<ServerConnection> connection_;
};

} // namespace tw
