#pragma once

#include "core/installed_software.h"
#include "platform/base/word_table.h"

// The wrappers of the four compression tools; none of them throws. With every tool, an archive that is
// damaged or has an absolute, ".." or link member is refused before anything is written to the folder.
namespace tw {

enum class ZipTool { automatic, pkzip, winzip, seven_zip, library };

inline const WordTable<ZipTool> zip_tools{
    {ZipTool::automatic, "Automatic"},
    {ZipTool::pkzip, "PKZIP"},
    {ZipTool::winzip, "WinZip"},
    {ZipTool::seven_zip, "7Zip"},
    {ZipTool::library, zip_library_name},
};

/// The failure of an unpacking whose tool ran, or would not be given the archive, followed by its cause: the
/// one given, or else the one found: a member that is refused, and why, or a disk without room.
Completion cannot_decompress(const Path& archive, const Path& folder, const QString& tool,
    const std::optional<QString>& cause = std::nullopt);
/// Runs the step; a failure comes back as the cause to name: a `ZipFault`'s own, or else the message.
std::optional<QString> failure_of(const std::function<void()>& step);
/// The failure's text followed by the cause, as a sentence of its own; a full disk is named in plain words.
Completion with_packing_cause(const Completion& failure, const QString& cause);
/// For a tool that packs on its own and says only that it failed: a disk without room for the files, or
/// nothing. `files` is a folder or a pattern in one.
QString packing_cause(const Path& files, const Path& archive);
/// Erases an old archive; false when it is still there.
bool clear_archive(const Path& archive);

// The ZIP library. With `flat`, unpacking drops the stored folders and packing leaves out the sub-folders.

Completion zip_library_unzip_file(
    const Path& archive, const Path& folder, bool flat = false, const QString& password = {});
Completion zip_library_zip_folder(
    const Path& folder, const Path& archive, bool flat = false, const QString& password = {});
/// It is part of the program, and so always there.
Completion is_zip_library_installed();

// The 7-Zip console, 7za.exe in the program folder.

Completion seven_zip_unzip_file(
    const Path& archive, const Path& folder, bool flat = false, const QString& password = {});
Completion seven_zip_zip_folder(const Path& folder, const Path& archive, const QString& password = {});
Completion is_seven_zip_installed();
/// Fails when there is no 7za.exe, without running it.
Completion find_seven_zip();

// The WinZip and PKZIP programs.

inline const QString usual_winzip_folder = R"(C:\Program Files\WinZip\)";
inline constexpr int winzip_limit = 7'200;

/// The first of this folder and the two usual ones that holds wzzip.exe; empty when none does.
QString get_winzip_exe_folder(const QString& folder = usual_winzip_folder);

/// `files` is one file or a pattern such as "folder/*.*"; the limit is in seconds.
Completion wzip_function(const Path& archive, const Path& files, bool recurse,
    const QString& winzip_folder = usual_winzip_folder, int limit = winzip_limit);
/// A destination that ends in a separator is made first.
Completion wunzip_file(const Path& archive, const Path& destination, bool keep_folders = false,
    const QString& winzip_folder = usual_winzip_folder);

/// Packs with "WinZip", or with "PKZIP" through a batch file: a new work file unless one is named.
Completion skeleton_to_zip(
    const QString& tool, const Path& files, bool recurse, const Path& archive, const Path& batch = {});

/// Runs pkunzip in the folder, keeping the stored folders. When it cannot be run, the text is that of
/// `run_application` behind the prefix.
Completion pkunzip_file(const Path& archive, const Path& folder, const QString& run_failure_prefix = {});

} // namespace tw
