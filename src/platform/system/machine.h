#pragma once

#include "platform/base/path.h"

#include <QTemporaryDir>

// The machine that the program runs on, and the user's places on it. Folders end in a separator.
namespace tw {

QString machine_name();

/// Made when it is missing.
Path desktop_folder();
/// Where this user's key and registry lie, outside every program folder. It need not exist yet.
Path user_configuration_folder();

/// The folder, private to the user, that stands for drive C:. It need not exist yet.
Path drive_c();
/// Where a name such as "C:\Program Files\WinZip\" lies on this machine; any other name stays as it is.
/// ".." never leads above the drive's root.
Path on_this_machine(const Path& path);

/// Makes a folder, and those above it, and closes it to other users.
void make_private_folder(const Path& folder);
/// Throws when there is no such folder.
void set_current_folder(const Path& folder);

/// A fresh folder that only the user can enter, for files that hold a password. Erased with all it holds.
class PrivateFolder {
public:
    PrivateFolder();

    Path path() const { return folder_.path() + '/'; }
    Path operator/(const QString& name) const { return path() / name; }

private:
    QTemporaryDir folder_;
};

} // namespace tw
