#include "intake/package_unpacking.h"

#include "core/key_store.h"
#include "core/pub.h"
#include "core/temporary_names.h"
#include "core/value_utilities.h"
#include "intake/package_files.h"
#include "intake/staged_package.h"
#include "platform/base/files.h"
#include "platform/zip/zip_archive.h"
#include "transfer/compression.h"

namespace tw {
namespace {

/// Any name that is not known means PKZIP.
ZipTool to_tool(const QString& name)
{
    return zip_tools.find(name).value_or(ZipTool::pkzip);
}

Completion read_only(const Path& file)
{
    return fail("%1 is Read-only. Please turn this property off.", file);
}

/// WinZip and PKZIP are given a copy, and unpack it as the others do the package, into a folder of its own.
bool unpacks_a_copy(const QString& tool)
{
    return to_tool(tool) == ZipTool::winzip || to_tool(tool) == ZipTool::pkzip;
}

/// Refuses, before anything is written, a package that would not leave `room_to_keep` free. One that cannot
/// be listed is left to the tool, which refuses it with its cause before writing anything either.
Completion require_room(const Path& archive, const Path& shown, bool is_copied)
{
    std::vector<ZipMember> members;
    if (!tolerate([&] { members = zip_members(archive); }))
        return succeed({});
    // A work copy lies beside the members until they are in.
    const qint64 copy = is_copied ? file_system().open(archive, OpenMode::read)->size() : 0;
    members.push_back({.size = copy});
    return require_room(declared_size(members), "import", shown);
}

/// The tools name what they were given: a copy, and a folder of the package's own. The user knows the
/// package by the name that it has, and its members go to the program folder.
Completion in_the_users_names(
    const Completion& outcome, const Path& given, const Path& shown, const Path& staged)
{
    QString text = outcome.text();
    text.replace(given.text(), shown.text());
    text.replace(staged.folder_text(), pub.pub_default_location.folder_text());
    return {outcome.code(), text};
}

Completion unpack_from_disk(
    const QString& tool, const Path& package, const Path& shown, const Path& folder, bool comspec_ok)
{
    if (!unpacks_a_copy(tool))
        return in_the_users_names(unpack_with(tool, package, folder), package, shown, folder);
    if (to_tool(tool) == ZipTool::pkzip && !comspec_ok)
        return started("unzip_release_file");

    // These two tools want an archive that is called ".zip".
    const Path name = client_path(".zip");
    if (is_read_only(name))
        return read_only(name);
    const WorkFile copy(name);
    replace_with_copy(package, copy.path());
    return in_the_users_names(unpack_with(tool, copy.path(), folder), copy.path(), shown, folder);
}

Completion unpack_download(const QString& tool, const Path& archive, const Path& folder)
{
    if (tool.startsWith(zip_tools.text(ZipTool::winzip)))
        return wunzip_file(archive, folder);
    if (to_tool(tool) != ZipTool::pkzip)
        return unpack_with(tool, archive, folder);
    return pub.pub_comspec_ok ? pkunzip_file(archive, folder, "Decompress error 1131: ") : succeed({});
}

/// `shown_control` is how the caller names a control table that is missing.
Completion admit(StagedPackage& staged, const Path& shown_control)
{
    if (!staged.has_control_table())
        return fail("Release control file %1 not found. (1102)", shown_control);
    return staged.move_in();
}

} // namespace

Completion require_room(qint64 bytes, const QString& doing, const Path& shown)
{
    const qint64 free = file_system().free_space(pub.pub_default_location);
    if (bytes <= free - room_to_keep)
        return succeed({});
    return fail(
        "There is not room on the disk to %1 '%2': it needs %3 for its files and %4 to spare, and %5 is "
        "free.",
        doing, shown, bytesize_to_desc(bytes), bytesize_to_desc(room_to_keep), bytesize_to_desc(free));
}

Completion require_room_to_download(const QString& what)
{
    const qint64 free = file_system().free_space(pub.pub_default_location);
    if (free >= room_to_keep)
        return succeed({});
    return fail("There is not room on the disk to download %1: %2 must stay free, and %3 is free.", what,
        bytesize_to_desc(room_to_keep), bytesize_to_desc(free));
}

Path as_picked(const Path& package)
{
    return package.folder() / Path(package.resolved()).name();
}

Completion telling_of_full_disk(const Completion& outcome, const Path& shown)
{
    if (outcome || !reports_full_disk(outcome.text()))
        return {outcome.code(), outcome.text()};
    return fail("There is no room left on the disk to import '%1'. %2", shown, outcome.text());
}

Completion unzip_and_keep(const Path& package, bool comspec_ok)
{
    const Path shown = as_picked(package);
    const Completion outcome = or_failure([&] {
        const Result<QString> tool = compression_software_to_compression_software();
        if (!tool)
            return tool.completion();
        if (is_read_only(package))
            return read_only(shown);
        if (Completion room = require_room(package, shown, unpacks_a_copy(*tool)); !room)
            return room;

        StagedPackage staged;
        const Completion unpacked = unpack_from_disk(*tool, package, shown, staged.folder(), comspec_ok);
        if (!unpacked)
            return unpacked;
        if (Completion admitted = admit(staged, pub.pub_default_location / release_control_name()); !admitted)
            return admitted;
        putkey("release unzipped?", "yes");
        return Completion(0, unpacked.text());
    });
    return telling_of_full_disk(outcome, shown);
}

void discard_package(const Path& package)
{
    // A package on a disk that cannot be written is imported all the same.
    tolerate([&] { erase_file(package); });
}

Completion unzip_release_file(const Path& package, bool comspec_ok)
{
    const Completion unpacked = unzip_and_keep(package, comspec_ok);
    if (unpacked)
        discard_package(package);
    return {unpacked.code(), unpacked.text()};
}

Completion unzip_downloaded_file(const Path& archive, const Path& shown)
{
    const Completion outcome = or_failure([&] {
        const Result<QString> tool = compression_software_to_compression_software();
        if (!tool)
            return tool.completion();
        if (Completion room = require_room(archive, shown, false); !room)
            return room;
        StagedPackage staged;
        const Completion unpacked = in_the_users_names(
            unpack_download(*tool, archive, staged.folder()), archive, shown, staged.folder());
        return unpacked ? admit(staged, release_control_name()) : unpacked;
    });
    return telling_of_full_disk(outcome, shown);
}

} // namespace tw
