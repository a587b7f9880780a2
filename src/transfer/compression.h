#pragma once

#include "transfer/compression_tools.h"

#include <QStringList>

// Choosing the compression tool, and packing and unpacking with it. A tool goes by its name in the setting
// `zip_sw`, which may hold any text; "Automatic" and a blank mean the first that is installed.
namespace tw {

/// The choices for the setting, in the order of the set-up screen's list.
QStringList zip_sw_choices();

/// Resolves the name, or the setting when none is given. Any name but "Automatic" or a blank comes back as it
/// is. A failure carries "Automatic".
Result<QString> compression_software_to_compression_software(const std::optional<QString>& tool = {});

/// Packs the folder's files into a new package, making the package's folder if need be. The package's full
/// name comes back after a failure too.
Result<Path> folder_to_twz_fullname(
    const Path& source, const Path& package_folder, const QString& package_name, const QString& tool);

/// 7-Zip and PKZIP take the sub-folders whatever `recurse` says. Only PKZIP uses the batch file.
Completion folder_to_zip_filename(
    const QString& tool, const Path& source, bool recurse, const Path& archive, const Path& batch = {});

/// Unpacks with a resolved tool, stored folders included; an unknown name means PKZIP. WinZip alone drops
/// the folders unless it is told to keep them.
Completion unpack_with(
    const QString& tool, const Path& archive, const Path& folder, bool keep_folders = false);

/// Unpacks the folder's test.zip there and checks the result. The folder is the current one afterwards.
Completion test_decompress(const Path& folder, const QString& tool);

/// Lets `is_sw_installed` ask the compression tools.
void connect_compression_probes();

} // namespace tw
