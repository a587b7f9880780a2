#pragma once

#include "platform/net/network.h"

#include <QStringList>

#include <memory>

struct ssh_session_struct;

namespace tw {

/// A login on an SSH server. It lies here, not among the platform layers, so that only the tool links libssh.
class SftpSession {
public:
    /// The host key reads as the type, the size and the fingerprint, such as "ssh-rsa 2048 " and the MD5
    /// hash in pairs, or "ssh-ed25519 256 SHA256:" and the hash in base 64; without a type it is RSA's.
    /// Throws unless the server shows that key, before the password is sent, or if it refuses the login.
    SftpSession(const ServerAccount& account, const QString& host_key);

    /// Stores the content in the account's home folder, where the name appears only once the file is whole.
    /// Returns the protocol's status code, 0 for success.
    int put(QByteArrayView content, const QString& remote_name);
    /// Runs a program on the server and returns its exit status.
    int call(const QStringList& words);
    /// When the last step failed because the server said nothing for too long, the sentence that says so.
    QString silence() const;

private:
    /// What last went wrong.
    QString reason() const;
    void connect(const ServerAccount& account, const QByteArray& host_key_algorithms);

    std::unique_ptr<ssh_session_struct, void (*)(ssh_session_struct*)> ssh_;
};

} // namespace tw
