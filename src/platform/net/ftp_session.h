#pragma once

#include "platform/base/path.h"
#include "platform/net/server_connection.h"

namespace tw {

/// Binary transfers in the home folder of an FTP account. It logs in at the first step; a failure throws.
class FtpSession {
public:
    explicit FtpSession(ServerAccount account) : account_(std::move(account)) {}

    void put(const Path& file, const QString& remote_name);
    void rename(const QString& from, const QString& to);
    /// A file that is not there is no failure.
    void remove(const QString& remote_name);
    /// The names in the folder, one to a line.
    QByteArray list();

private:
    void perform(Exchange exchange, const QString& remote_name = {});

    ServerAccount account_;
    ServerConnection connection_;
};

} // namespace tw
