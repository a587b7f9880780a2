/*
 * Keeps a name as it was given, but for its separators and null characters, and takes it apart by
 * its text alone. The disk comes in with `resolved()`, which corrects the letter case from the
 * root downwards; the questions about existence, kind and sameness all go through it.
 */
#include "platform/base/path.h"

#include "platform/base/spellings.h"
#include "platform/base/text.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <sys/stat.h>

namespace tw {
namespace {

// Asks about the entry itself, so a link whose target is missing exists too.
bool exists_as_spelt(const QString& name)
{
    struct stat status;
    return ::lstat(QFile::encodeName(name).constData(), &status) == 0;
}

// Climbs to the nearest folder that exists as spelt, then corrects one name at a time on the way
// back. With "/data/main.dbf" on the disk, "/Data/Main.DBF" becomes first "/data" and then
// "/data/main.dbf". An exact match goes before one in another case, and parts that do not exist
// keep their spelling.
QString spelt_as_on_disk(const QString& absolute)
{
    if (absolute.isEmpty() || exists_as_spelt(absolute))
        return absolute;
    const qsizetype separator = absolute.lastIndexOf('/');
    const QString folder = spelt_as_on_disk(absolute.left(separator)) + '/';
    const QString name = absolute.mid(separator + 1);
    return folder + (exists_as_spelt(folder + name) ? name : spelling_in_folder(folder, name));
}

} // namespace

Path::Path(QString text) : text_(std::move(text))
{
    text_.replace('\\', '/');
    // The system would stop reading the name there, and so reach another file than the one that was checked.
    text_.replace(QChar(0), '_');
}

QString Path::folder_text() const
{
    // Empty stays empty, so that joining "b.dbf" to it gives a relative name and not "/b.dbf".
    return is_empty() || text_.endsWith('/') ? text_ : text_ + '/';
}

QString Path::resolved() const
{
    if (is_empty())
        return {};
    return spelt_as_on_disk(
        QDir::cleanPath(text_.startsWith('/') ? text_ : QDir::currentPath() + '/' + text_));
}

bool Path::exists() const
{
    return QFileInfo::exists(resolved());
}

bool Path::is_file() const
{
    return QFileInfo(resolved()).isFile();
}

bool Path::is_folder() const
{
    return QFileInfo(resolved()).isDir();
}

Path Path::folder() const
{
    // Without a separator the index is -1, so the folder is empty and `name()` is the whole text.
    return text_.left(text_.lastIndexOf('/') + 1);
}

QString Path::name() const
{
    return text_.mid(text_.lastIndexOf('/') + 1);
}

QString Path::stem() const
{
    const QString whole = name();
    // The last dot divides: "a.tar.gz" has the stem "a.tar", and ".profile" an empty one.
    return whole.contains('.') ? whole.left(whole.lastIndexOf('.')) : whole;
}

QString Path::extension() const
{
    return name().mid(stem().size() + 1);
}

bool Path::has_extension(const QString& extension) const
{
    return same_ignoring_case(this->extension(), extension);
}

Path Path::with_extension(const QString& extension) const
{
    return folder().text() + stem() + '.' + extension;
}

bool Path::is_same_as(const Path& other) const
{
    const QString mine = resolved();
    const QString theirs = other.resolved();
    const QString real = QFileInfo(mine).canonicalFilePath();
    // A missing file has no canonical name, and two empty ones must not pass for the same place.
    return mine == theirs || (!real.isEmpty() && real == QFileInfo(theirs).canonicalFilePath());
}

bool is_bare_name(const QString& name)
{
    const auto is_refused = [](QChar c) { return c == '/' || c == '\\' || c == ':' || c < ' '; };
    return !name.isEmpty() && name != "." && name != ".."
        && std::none_of(name.begin(), name.end(), is_refused);
}

} // namespace tw
