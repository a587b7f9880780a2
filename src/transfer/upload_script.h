#pragma once

#include "platform/system/machine.h"

#include <QStringList>

// What the FTP and the SFTP upload share.
namespace tw {

/// A transfer program's script. It holds a password, so only the user can read it, and it is erased when this
/// goes.
class UploadScript {
public:
    /// Throws when a line holds a line break, which would add a command.
    UploadScript(const QStringList& lines, const QString& ending);

    Path path() const { return folder_ / "script.txt"; }

private:
    PrivateFolder folder_;
};

/// In seconds: 180 for every million bytes, and no less than the floor.
int upload_time_limit(qint64 file_size, int floor);

/// An underscore and nine letters or digits made from the moment; never the same twice.
QString unique_name();

} // namespace tw
