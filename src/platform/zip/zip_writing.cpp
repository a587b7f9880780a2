#include "platform/base/error.h"
#include "platform/base/files.h"
#include "platform/base/text.h"
#include "platform/base/work_aside.h"
#include "platform/zip/zip_archive.h"
#include "platform/zip/zip_handle.h"

#include <QFile>

namespace tw {
namespace {

/// libzip's own choice is 9, which takes several times as long on tables and saves next to nothing.
constexpr int deflate_level = 6;

/// An end record and nothing else; libzip writes no archive without members.
QByteArray empty_archive()
{
    return QByteArray("PK\5\6") + QByteArray(18, '\0');
}

bool add_member(zip_t* zip, const ZipSource& source, const QString& password, zip_flags_t flags)
{
    zip_source_t* content =
        zip_source_file(zip, QFile::encodeName(source.file.resolved()).constData(), 0, -1);
    if (!content)
        return false;
    const QString name = source.name.isEmpty() ? source.file.name() : source.name;
    const zip_int64_t index = zip_file_add(zip, name.toUtf8().constData(), content, ZIP_FL_ENC_GUESS | flags);
    if (index < 0) {
        zip_source_free(content);
        return false;
    }
    if (zip_set_file_compression(zip, index, ZIP_CM_DEFLATE, deflate_level) != 0)
        return false;
    return password.isEmpty()
        || zip_file_set_encryption(zip, index, ZIP_EM_AES_256, password.toUtf8().constData()) == 0;
}

/// libzip reads and deflates every member only as it closes the archive, which takes a while for large
/// files; only libzip takes part, so it goes aside.
bool closed_aside(zip_t* zip, const Path& archive)
{
    bool is_closed = false;
    run_aside(fmt("Writing %1.", archive), [&](WorkAside&) { is_closed = zip_close(zip) == 0; });
    return is_closed;
}

void write_members(ZipHandle zip, const Path& archive, const std::vector<ZipSource>& sources,
    const QString& password, zip_flags_t flags = 0)
{
    const auto add = [&](const ZipSource& source) { return add_member(zip.get(), source, password, flags); };
    if (!std::ranges::all_of(sources, add) || !closed_aside(zip.get(), archive)) {
        throw Error(ErrorNumber::file_failure,
            fmt("Cannot write archive '%1': %2.", archive, zip_strerror(zip.get())));
    }
    static_cast<void>(zip.release());
}

} // namespace

void pack_zip(const Path& archive, const std::vector<ZipSource>& sources, const QString& password)
{
    for (const ZipSource& source : sources) {
        if (!source.file.is_file())
            throw Error(ErrorNumber::file_missing, fmt("File '%1' does not exist.", source.file));
    }
    Replacement replacement(archive);
    if (sources.empty())
        replacement.write(empty_archive());
    else
        write_members(open_zip(replacement.path(), ZIP_CREATE | ZIP_TRUNCATE), archive, sources, password);
    replacement.commit();
}

void add_to_zip(const Path& archive, const std::vector<ZipSource>& sources)
{
    if (!archive.exists())
        return pack_zip(archive, sources);
    // libzip writes the new archive beside the old one and renames it, but syncs nothing.
    write_members(open_zip(archive, 0), archive, sources, {}, ZIP_FL_OVERWRITE);
    file_system().open(archive, OpenMode::update)->sync();
    file_system().sync_folder(archive.folder());
}

std::vector<ZipSource> zip_sources(const Path& folder, StoredFolders folders)
{
    std::vector<ZipSource> sources;
    for (const FolderEntry& entry : list_folder(folder)) {
        if (entry.is_folder) {
            const QString prefix = folders == StoredFolders::keep ? entry.path.name() + '/' : QString();
            for (const ZipSource& inner : zip_sources(entry.path, folders))
                sources.push_back({inner.file, prefix + inner.name});
        } else if (!entry.is_link) {
            sources.push_back({entry.path, entry.path.name()});
        }
    }
    return sources;
}

} // namespace tw
