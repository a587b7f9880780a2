#include "intake/package_unpacking.h"

#include "core/key_store.h"
#include "core/pub.h"
#include "core/temporary_names.h"
#include "intake/package_files.h"
#include "intake/staged_package.h"
#include "platform/base/files.h"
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

Completion unpack_from_disk(const QString& tool, const Path& package, const Path& folder, bool comspec_ok)
{
    if (to_tool(tool) == ZipTool::library || to_tool(tool) == ZipTool::seven_zip)
        return unpack_with(tool, package, folder);
    if (to_tool(tool) == ZipTool::pkzip && !comspec_ok)
        return started("unzip_release_file");

    // These two tools want an archive that is called ".zip".
    const Path name = client_path(".zip");
    if (is_read_only(name))
        return read_only(name);
    const WorkFile copy(name);
    replace_with_copy(package, copy.path());
    return unpack_with(tool, copy.path(), folder);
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

Completion unzip_and_keep(const Path& package, bool comspec_ok)
{
    return or_failure([&] {
        const Result<QString> tool = compression_software_to_compression_software();
        if (!tool)
            return tool.completion();
        if (is_read_only(package))
            return read_only(package);

        StagedPackage staged;
        const Completion unpacked = unpack_from_disk(*tool, package, staged.folder(), comspec_ok);
        if (!unpacked)
            return unpacked;
        if (Completion admitted = admit(staged, pub.pub_default_location / release_control_name()); !admitted)
            return admitted;
        putkey("release unzipped?", "yes");
        return Completion(0, unpacked.text());
    });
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

Completion unzip_downloaded_file(const Path& archive)
{
    return or_failure([&] {
        const Result<QString> tool = compression_software_to_compression_software();
        if (!tool)
            return tool.completion();
        StagedPackage staged;
        const Completion unpacked = unpack_download(*tool, archive, staged.folder());
        return unpacked ? admit(staged, release_control_name()) : unpacked;
    });
}

} // namespace tw
