#include "transfer/compression.h"

#include "core/file_utilities.h"
#include "core/key_store.h"
#include "core/logging.h"
#include "core/pub.h"
#include "core/temporary_names.h"
#include "platform/base/files.h"
#include "platform/base/waiting.h"
#include "platform/system/machine.h"

namespace tw {
namespace {

bool is_installed(ZipTool tool)
{
    if (tool == ZipTool::winzip)
        return !get_winzip_exe_folder().isEmpty();
    return bool(is_sw_installed(zip_tools.text(tool)));
}

Completion pack_with(
    const QString& tool, const Path& source, bool recurse, const Path& archive, const Path& batch)
{
    const Waiting packing(fmt("Packing %1 into %2.", source, archive), Waiting::Detail::plain);
    switch (zip_tools.find(tool).value_or(ZipTool::automatic)) {
    case ZipTool::library: return zip_library_zip_folder(source, archive, !recurse);
    case ZipTool::seven_zip: return seven_zip_zip_folder(source, archive);
    case ZipTool::winzip:
    case ZipTool::pkzip: {
        const Completion packed = skeleton_to_zip(tool, source / "*.*", recurse, archive, batch);
        return packed ? succeed("succeeded") : packed;
    }
    default: return fail("Unknown decompress software '%1'.", tool);
    }
}

Completion unpack_test_file(const Path& folder, const QString& choice, const Path& file)
{
    const auto tool = compression_software_to_compression_software(choice);
    if (!tool)
        return tool.completion();
    const Path archive = folder / "test.zip";
    if (!archive.exists())
        return fail("Unable to test decompress 1.");
    if (file.exists())
        return fail("Unable to test decompress 2.");
    if (const Completion unpacked = unpack_with(*tool, archive, folder); !unpacked)
        return unpacked;
    if (!file.exists())
        return fail("%1 not found after decompress.", file);
    if (!filename_to_data(file).startsWith("test.txt"))
        return fail("Contents of %1 unexpected after decompress.", file);
    return succeed(zip_tools.find(*tool) == ZipTool::winzip ? "WinZip works" : "Decompress works");
}

} // namespace

QStringList zip_sw_choices()
{
    return zip_tools.texts();
}

Result<QString> compression_software_to_compression_software(const std::optional<QString>& tool)
{
    const auto resolved = [](const QString& name) {
        return Result<QString>(name, started("compression_software_to_compression_software"));
    };
    const QString choice = tool ? *tool : trim(getkey("zip_sw"));
    if (!is_blank(choice) && zip_tools.find(choice) != ZipTool::automatic)
        return resolved(choice);
    for (const ZipTool candidate : {ZipTool::library, ZipTool::seven_zip, ZipTool::winzip, ZipTool::pkzip}) {
        if (is_installed(candidate))
            return resolved(zip_tools.text(candidate));
    }
    return {zip_tools.text(ZipTool::automatic), fail("Decompress software not installed.")};
}

Result<Path> folder_to_twz_fullname(
    const Path& source, const Path& package_folder, const QString& package_name, const QString& tool)
{
    const Path package = package_folder / package_name;
    tolerate([&] { file_system().make_folder(package_folder); });
    clear_archive(package);
    const auto resolved = compression_software_to_compression_software(tool);
    if (!resolved)
        return {package, resolved.completion()};
    const Completion packed = folder_to_zip_filename(*resolved, source, false, package);
    return {package, packed ? started("folder_to_twz_fullname") : packed};
}

Completion folder_to_zip_filename(
    const QString& tool, const Path& source, bool recurse, const Path& archive, const Path& batch)
{
    const auto resolved = compression_software_to_compression_software(tool);
    const Completion packed =
        resolved ? pack_with(*resolved, source, recurse, archive, batch) : resolved.completion();
    add_txt_log(pub.pub_errlog_handle,
        fmt("folder_to_zip_filename '%1' to '%2' using '%3' :%4", source, archive, *resolved, packed.text()),
        true);
    return {packed.code(), packed.text()};
}

Completion unpack_with(const QString& tool, const Path& archive, const Path& folder, bool keep_folders)
{
    // Plain, for what it unpacks is better said by the caller, where there is one.
    const Waiting unpacking(fmt("Unpacking %1.", archive), Waiting::Detail::plain);
    switch (zip_tools.find(tool).value_or(ZipTool::pkzip)) {
    case ZipTool::library: return zip_library_unzip_file(archive, folder);
    case ZipTool::seven_zip: return seven_zip_unzip_file(archive, folder);
    case ZipTool::winzip: return wunzip_file(archive, folder.folder_text(), keep_folders);
    default: return pkunzip_file(archive, folder);
    }
}

Completion test_decompress(const Path& folder, const QString& tool)
{
    const WorkFile file(folder / "test.txt");
    return or_failure([&] {
        set_current_folder(folder);
        tolerate([&] { erase_file(file.path()); });
        return unpack_test_file(folder, tool, file.path());
    });
}

void connect_compression_probes()
{
    software_probes.is_zip_library_installed = is_zip_library_installed;
    software_probes.is_seven_zip_installed = is_seven_zip_installed;
    software_probes.skeleton_to_zip = [](const QString& tool, const Path& file, const Path& archive,
                                          const Path& batch) {
        return skeleton_to_zip(tool, file, false, archive, batch);
    };
}

} // namespace tw
