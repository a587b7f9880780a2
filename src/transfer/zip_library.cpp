/*
 * Packs and unpacks archives with the ZIP library, without an outside program, and finds and words
 * the causes of failure that the other compression tools share. Both directions make their checks
 * first, then do the work, and turn what is thrown into a failed Completion. An unpacking tool
 * that knows no cause leaves cannot_decompress to search for one; for packing, callers join
 * packing_cause and with_packing_cause.
 */
#include "core/file_utilities.h"
#include "platform/base/files.h"
#include "platform/zip/zip_archive.h"
#include "transfer/compression_tools.h"

namespace tw {
namespace {

/// Throws when one of them cannot be read.
std::vector<ZipSource> readable_sources(const Path& folder, bool flat)
{
    std::vector<ZipSource> sources = zip_sources(folder);
    // Names are relative to the folder, so a slash means a subfolder: "a.txt" stays and
    // "sub/a.txt" goes.
    if (flat)
        std::erase_if(sources, [](const ZipSource& source) { return source.name.contains('/'); });
    // Each file is opened and let go at once, so that an unreadable one stops the work before
    // packing begins.
    for (const ZipSource& source : sources)
        file_system().open(source.file, OpenMode::read);
    return sources;
}

const QString no_room = "There is no room left on the disk for what it holds.";
const QString no_room_to_pack = "There is no room left on the disk for the archive.";

/// For a tool that says only that it failed.
QString found_cause(const Path& archive, const Path& folder)
{
    QString cause;
    tolerate([&] {
        // The archive's own fault comes first; space is compared only when there is none and the
        // folder exists. If a check throws before a cause is found, the text stays empty.
        cause = zip_fault(archive);
        if (cause.isEmpty() && folder.is_folder()
            && file_system().free_space(folder) < declared_size(zip_members(archive)))
            cause = no_room;
    });
    return cause;
}

} // namespace

Completion cannot_decompress(
    const Path& archive, const Path& folder, const QString& tool, const std::optional<QString>& cause)
{
    const QString text = fmt("Can't decompress '%1' to '%2' via %3.", archive, folder, tool);
    // No cause at all starts the search, while any report of a full disk is put into one fixed
    // sentence.
    const QString named = !cause    ? found_cause(archive, folder)
        : reports_full_disk(*cause) ? no_room
                                    : *cause;
    return {1, with_cause(text, named)};
}

Completion with_packing_cause(const Completion& failure, const QString& cause)
{
    // Rebuilt from code and text alone, so a cause the failure already carried gives way to this
    // one.
    return with_cause(
        Completion(failure.code(), failure.text()), reports_full_disk(cause) ? no_room_to_pack : cause);
}

QString packing_cause(const Path& files, const Path& archive)
{
    bool is_full = false;
    tolerate([&] {
        qint64 size = 0;
        for (const ZipSource& source : zip_sources(files.is_folder() ? files : files.folder()))
            size += source.file.is_file() ? file_system().open(source.file, OpenMode::read)->size() : 0;
        is_full = file_system().free_space(archive.folder()) < size;
    });
    return is_full ? no_room_to_pack : QString();
}

std::optional<QString> failure_of(const std::function<void()>& step)
{
    std::optional<QString> cause;
    const Attempt attempt = tolerate([&] {
        try {
            step();
        } catch (const ZipFault& fault) {
            // The bare cause is kept on the way out, and the fault is thrown on so that tolerate
            // still sees a failure.
            cause = fault.cause();
            throw;
        }
    });
    if (attempt)
        return std::nullopt;
    // Callers must test whether there is a value, not whether the text is empty, for an empty text
    // still means failure.
    return cause ? *cause : attempt.message();
}

bool clear_archive(const Path& archive)
{
    if (!is_locked_file(archive))
        tolerate([&] { erase_file(archive); });
    // Only the file's absence counts, so an archive that was never there is cleared too.
    return !archive.exists();
}

Completion zip_library_unzip_file(const Path& archive, const Path& folder, bool flat, const QString& password)
{
    if (!archive.exists())
        return fail("ZIP file '%1' doesn't exist.", archive);
    const std::optional<QString> failure = failure_of([&] {
        // Testing comes first, so that a fault it finds stops the work before anything is unpacked
        // into the folder.
        test_zip(archive, password);
        unpack_zip(archive, folder, flat ? StoredFolders::drop : StoredFolders::keep, password);
    });
    if (failure)
        return cannot_decompress(archive, folder, zip_library_name, *failure);
    return succeed("%1 decompressed via %2.", archive, zip_library_name);
}

Completion zip_library_zip_folder(const Path& folder, const Path& archive, bool flat, const QString& password)
{
    if (!folder.is_folder())
        return fail("ZIP from folder '%1' doesn't exist.", folder);
    if (!clear_archive(archive))
        return fail("ZIP to file '%1' already exists.", archive);
    // Made and dropped unused, to tell a target that cannot be written from unreadable sources and
    // from a failed packing, which have texts of their own below.
    if (const Attempt trial = tolerate([&] { const Replacement trial(archive); }); !trial)
        return with_packing_cause(fail("Can't create ZIP to file '%1'.", archive), trial.message());
    std::vector<ZipSource> sources;
    if (const Attempt listed = tolerate([&] { sources = readable_sources(folder, flat); }); !listed)
        return with_packing_cause(fail("Can't ZIP folder '%1'.", folder), listed.message());
    if (const Attempt packed = tolerate([&] { pack_zip(archive, sources, password); }); !packed)
        return with_packing_cause(
            fail("Can't compress '%1' to '%2' via %3.", folder, archive, zip_library_name), packed.message());
    return succeed("%1 compressed via %2.", archive, zip_library_name);
}

Completion is_zip_library_installed()
{
    return succeed("%1 is operational.", zip_library_name);
}

} // namespace tw
