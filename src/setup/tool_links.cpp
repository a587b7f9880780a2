#include "setup/tool_links.h"

#include "platform/base/file_system.h"
#include "platform/system/machine.h"
#include "platform/system/process.h"
#include "transfer/compression_tools.h"

#include <QCoreApplication>

namespace tw {
namespace {

constexpr const char* in_program_folder[]{
    "TEAR", "getpage", "ftp", "winscp.com", "pkzip.exe", "pkunzip.exe", "htmlastext.exe"};
constexpr const char* in_winzip_folder[]{"wzzip.exe", "WZUNZIP.EXE", "pkzip.exe"};

/// Beside the running program; a test program lies in a folder next to theirs.
Path tarnwick_tool()
{
    const Path programs = QCoreApplication::applicationDirPath();
    const Path beside = programs / "tarnwick-tool";
    return beside.exists() ? beside : programs.folder() / "bin/tarnwick-tool";
}

} // namespace

void link_outside_programs(const Path& program_folder)
{
    const Path tool = tarnwick_tool();
    for (const char* name : in_program_folder)
        link_program(tool, program_folder / name);

    const Path winzip_folder = on_this_machine(usual_winzip_folder);
    make_private_folder(drive_c());
    file_system().make_folder(winzip_folder);
    for (const char* name : in_winzip_folder)
        link_program(tool, winzip_folder / name);

    if (const Path seven_zip = find_on_search_path("7za"); !seven_zip.is_empty())
        link_program(seven_zip, program_folder / "7za.exe");
}

} // namespace tw
