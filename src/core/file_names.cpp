/*
 * Cuts paths into folder, name and extension by searching the text alone, without asking the disk.
 */
#include "core/file_names.h"

#include "core/completion.h"

namespace tw {
namespace {

/// 0 when the path has no folder.
qsizetype folder_length(QStringView path)
{
    // `lastIndexOf` gives -1 for no match, which the added 1 turns into 0; "C:\a\b.txt" gives 5.
    return std::max(path.lastIndexOf('\\'), path.lastIndexOf('/')) + 1;
}

} // namespace

QString fullname_to_filename(const QString& path)
{
    note_started("fullname_to_filename");
    return path.mid(folder_length(path));
}

QString filename_to_folder(const QString& path)
{
    note_started("filename_to_folder");
    const qsizetype length = folder_length(path);
    return length == 0 ? path : path.left(length);
}

QString fq_name_to_fq_folder(const QString& path)
{
    // Dropping the last character passes over a closing separator: "C:\a\b\" gives "C:\a\". The
    // empty path is caught first because `chopped(1)` needs a character.
    return path.isEmpty() ? path : path.left(folder_length(path.chopped(1)));
}

QString filename_to_name(const QString& path)
{
    note_started("filename_to_name");
    return path.contains('.') ? path.section('.', 0, -2) : path;
}

QString filename_to_extention(const QString& path)
{
    note_started("filename_to_extention");
    return path.contains('.') ? path.section('.', -1) : QString();
}

QString filename_to_unqualified_name(const QString& path)
{
    const QString name = fullname_to_filename(filename_to_name(path));
    // Noted last, because both inner calls note their own names.
    note_started("filename_to_unqualified_name");
    return name;
}

QString adj_filename(const QString& text, const QString& replacement)
{
    constexpr QLatin1StringView reserved(R"(\/:*?"<>|)");
    QString name;
    for (const QChar character : text) {
        // The upper bound also replaces "~" and accented letters.
        const bool is_safe = character > ' ' && character <= '}' && !reserved.contains(character);
        name += is_safe ? QString(character) : replacement;
    }
    return name;
}

} // namespace tw
