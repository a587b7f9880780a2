#pragma once

#include "platform/net/network.h"

#include <QByteArrayList>

#include <functional>
#include <memory>
#include <optional>

namespace tw {

class OpenLines;

/// One exchange with a server, by HTTP, FTP or SMTP as the address says.
struct Exchange {
    QString url;
    QString login;
    QString password;
    /// HTTP: each "name=value". They go to the address's host alone.
    QByteArrayList cookies;
    /// How long it may take in all. With 0, only silence ends it.
    std::chrono::seconds limit{0};

    /// Takes what arrives, piece by piece; without it nothing is asked for.
    std::function<void(QByteArrayView)> receive;
    /// The file to store, or the message to send.
    std::optional<QByteArray> content;
    /// FTP: commands to give first. One that begins with "*" may fail.
    QByteArrayList commands;
    /// SMTP: the envelope.
    QString sender;
    QString recipient;
};

/// Carries out exchanges, keeping the line open between them and the screens painted during them.
/// Certificates are verified, against SSL_CERT_FILE if the environment names one.
class ServerConnection {
public:
    ServerConnection();
    ~ServerConnection();
    ServerConnection(const ServerConnection&) = delete;
    ServerConnection& operator=(const ServerConnection&) = delete;

    /// Throws unless the exchange went through whole.
    void perform(const Exchange& exchange);
    /// The server's last status, such as 404; 0 when it never answered.
    int status() const;

private:
    void* easy_;
    void* multi_;
    std::unique_ptr<OpenLines> lines_;
    /// Of the latest exchange.
    QString server_;
};

} // namespace tw
