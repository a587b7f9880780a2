#include "tool/zip_programs.h"

#include "platform/base/error.h"
#include "platform/base/files.h"
#include "platform/base/text.h"
#include "platform/system/wildcards.h"
#include "platform/zip/zip_archive.h"

#include <QDir>

namespace tw {
namespace {

struct Arguments {
    QStringList options;
    Path archive;
    /// The names that follow the archive.
    QStringList names;
};

Arguments read_arguments(const QStringList& words, const QStringList& known_options)
{
    Arguments arguments;
    for (const QString& word : words) {
        if (known_options.contains(word))
            arguments.options << word;
        else if (word.startsWith('-'))
            throw Error(ErrorNumber::bad_argument, fmt("Unknown option '%1'.", word));
        else if (arguments.archive.is_empty())
            arguments.archive = word;
        else
            arguments.names << word;
    }
    if (arguments.archive.is_empty())
        throw Error(ErrorNumber::bad_argument, "No archive is named.");
    return arguments;
}

/// The folder as the beginning of a member's name, which must not lead out of where it is unpacked.
QString stored_prefix(const Path& folder)
{
    const QString spelt = folder.text().startsWith('/') ? folder.resolved() : QDir::cleanPath(folder.text());
    QString prefix;
    for (const QString& level : spelt.split('/')) {
        if (is_bare_name(level))
            prefix += level + '/';
    }
    return prefix;
}

/// Each is named by its path below the folder.
std::vector<ZipSource> matching_files(const Path& folder, const QString& pattern, bool recurse)
{
    std::vector<ZipSource> files;
    for (const FolderEntry& entry : list_folder(folder)) {
        const QString name = entry.path.name();
        if (entry.is_folder && recurse) {
            for (const ZipSource& inner : matching_files(entry.path, pattern, true))
                files.push_back({inner.file, name + '/' + inner.name});
        } else if (!entry.is_folder && !entry.is_link && matches_wildcards(name, pattern)) {
            files.push_back({entry.path, name});
        }
    }
    return files;
}

/// A pattern may match nothing, as in an empty folder; a missing folder or file is a failure.
std::vector<ZipSource> files_named(const Path& files, bool recurse)
{
    if (files.is_file())
        return {{files, Path(files.resolved()).name()}};
    const Path folder = files.folder().is_empty() ? Path(".") : files.folder();
    const bool is_pattern = files.name().contains('*') || files.name().contains('?');
    if (!is_pattern || !folder.is_folder())
        throw Error(ErrorNumber::file_missing, fmt("File '%1' does not exist.", files));
    return matching_files(folder, files.name(), recurse);
}

void refuse_overwriting(const Path& archive, const Path& folder, StoredFolders folders)
{
    for (const ZipMember& member : zip_members(archive)) {
        const Path file = folder / (folders == StoredFolders::keep ? member.name : Path(member.name).name());
        if (!member.is_folder && file.exists())
            throw Error(ErrorNumber::file_failure, fmt("File '%1' already exists.", file));
    }
}

} // namespace

int run_zipper(const QStringList& words)
{
    const auto [options, archive, names] = read_arguments(words, {"-p", "-P", "-r"});
    std::vector<ZipSource> sources;
    for (const Path files : names.isEmpty() ? QStringList{"*.*"} : names) {
        for (ZipSource source : files_named(files, options.contains("-r"))) {
            if (options.contains("-P"))
                source.name.prepend(stored_prefix(files.folder()));
            else if (!options.contains("-p"))
                source.name = Path(source.name).name();
            if (!source.file.is_same_as(archive))
                sources.push_back(source);
        }
    }
    add_to_zip(archive, sources);
    return 0;
}

int run_unzipper(const QStringList& words)
{
    auto [options, archive, names] = read_arguments(words, {"-d", "-o", "-en"});
    names.removeAll("*.*");
    if (names.size() > 1)
        throw Error(ErrorNumber::bad_argument, "Only one folder may be named.");
    const Path folder = names.value(0, ".");
    const auto folders = options.contains("-d") ? StoredFolders::keep : StoredFolders::drop;
    test_zip(archive);
    if (!options.contains("-o"))
        refuse_overwriting(archive, folder, folders);
    unpack_zip(archive, folder, folders);
    return 0;
}

} // namespace tw
