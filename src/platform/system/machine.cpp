/*
 * Finds the user's folders through Qt and maps names on drive C: into a folder below the user's
 * data folder. drive_c() gives the root under which on_this_machine() puts such names, and
 * set_current_folder() sends its argument through the same mapping.
 */
#include "platform/system/machine.h"

#include "platform/base/error.h"
#include "platform/base/file_system.h"
#include "platform/base/text.h"

#include <QDir>
#include <QStandardPaths>
#include <QSysInfo>

namespace tw {
namespace {

Path user_folder(QStandardPaths::StandardLocation kind)
{
    return Path(QStandardPaths::writableLocation(kind)).folder_text();
}

} // namespace

QString machine_name()
{
    return QSysInfo::machineHostName();
}

Path desktop_folder()
{
    const Path desktop = user_folder(QStandardPaths::DesktopLocation);
    // A home that cannot be written must not stop the program: an export there reports its own failure.
    QDir().mkpath(desktop.resolved());
    return desktop;
}

Path user_configuration_folder()
{
    return user_folder(QStandardPaths::GenericConfigLocation) / "tarnwick/";
}

Path drive_c()
{
    return user_folder(QStandardPaths::GenericDataLocation) / "tarnwick/drive_c/";
}

Path on_this_machine(const Path& path)
{
    // Only the two characters count, so "C:temp" and "C:/temp" map to the same place.
    if (!path.text().startsWith("C:", Qt::CaseInsensitive))
        return path;
    QStringList levels;
    for (const QString& name : path.text().mid(2).split('/', Qt::SkipEmptyParts)) {
        // "C:/a/../../b" gives the levels a, then none, still none, then b, and so ends as "b"
        // below the root.
        if (name != "..")
            levels << name;
        else if (!levels.isEmpty())
            levels.removeLast();
    }
    const Path mapped = drive_c() / levels.join('/');
    // Joining the levels loses a closing separator, which marks a folder, so it is put back.
    return path.text().endsWith('/') ? Path(mapped.folder_text()) : mapped;
}

void make_private_folder(const Path& folder)
{
    file_system().make_folder(folder);
    // Only the last folder is closed to others; those made above it keep the permissions they were
    // made with.
    if (!QFile::setPermissions(folder.resolved(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        throw Error(ErrorNumber::file_failure, fmt("Cannot protect '%1'.", folder));
}

void set_current_folder(const Path& folder)
{
    if (!QDir::setCurrent(on_this_machine(folder).resolved()))
        throw Error(ErrorNumber::file_missing, fmt("Folder '%1' does not exist.", folder));
}

PrivateFolder::PrivateFolder() : folder_(QDir::tempPath() + "/tarnwick-XXXXXX")
{
    if (!folder_.isValid())
        throw Error(
            ErrorNumber::file_failure, fmt("Cannot create a work folder: %1.", folder_.errorString()));
}

} // namespace tw
