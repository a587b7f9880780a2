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

/// The address of a mail server given as "host", "host:port", or either after "smtp://" or "smtps://". With
/// "smtps://" or the port 465 the line is encrypted from the first byte. Throws when it names no host.
QString mail_url(QString server);

/// Sends through the mail server, over TLS from the start ("smtps://" or the port 465) or with STARTTLS. A
/// password goes only over TLS; without one, mail may go unencrypted to a server that offers no STARTTLS.
/// Without a host, mail goes through the machine's sendmail. A failure throws.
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
