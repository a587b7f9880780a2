#include "setup/delivered_files.h"

#include "platform/base/files.h"

#include <QCoreApplication>

namespace tw {

Path delivered_files_folder()
{
    return Path(QCoreApplication::applicationDirPath()).folder() / "share/tarnwick/";
}

void copy_delivered_files(const Path& source, const Path& target)
{
    file_system().make_folder(target);
    for (const FolderEntry& entry : list_folder(source)) {
        const Path copy = target / entry.path.name();
        if (entry.is_folder)
            copy_delivered_files(entry.path, copy);
        else if (!copy.is_file() || read_file(copy) != read_file(entry.path))
            replace_with_copy(entry.path, copy);
    }
}

} // namespace tw
