#pragma once

#include "core/completion.h"
#include "platform/base/path.h"
#include "platform/net/network.h"

// Uploads through the SFTP console.
namespace tw {

struct SftpServer {
    /// Where winscp.com lies; when empty, it is sought in the program folder and along the search path.
    QString program_folder;
    ServerAccount account;
    /// "ssh-rsa 2048 " and sixteen pairs of hexadecimal digits.
    QString host_key;
};

/// To the maker's SFTP server, by way of a copy that bears the remote name.
Completion sftp_to_tarnwick_url(const Path& folder, const QString& file_name, const QString& remote_name);

/// Stores the file under its own name; as text when the options hold "ascii".
Completion upload_file(const SftpServer& server, const Path& file, const QString& options = {});
/// Logged in as the administrator, has the server's own script make an upload account.
Completion add_account(const SftpServer& server, const QString& login, const QString& password);

/// For scripts: "upload_file" or "add_account", with the program folder, host, host key, user and password
/// before the operation's own two arguments.
Completion sftp_function(const QString& operation, const QStringList& arguments);

} // namespace tw
