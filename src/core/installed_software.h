#pragma once

#include "core/completion.h"
#include "platform/base/path.h"

#include <QStringList>

namespace tw {

/// The ZIP library's name: in texts, for `is_sw_installed`, and as a value of the setting `zip_sw`.
inline const QString zip_library_name = "ZipLib";

/// Code 0 when the software of that exact name, such as "Excel", "MAPI" or "7Zip", can be used. For "Excel",
/// "Word" and "Outlook" the text begins with the version number.
Completion is_sw_installed(const QString& name);

/// Whether all three imaging controls are there.
Completion is_spicer_installed();

/// Where the registry says that "spicer", "WinFaxPro", "PDF995 Printer" or "FaxFinder" is installed.
/// A failure carries the empty text.
Result<QString> program_name_to_home_folder(const QString& name);

/// What `is_sw_installed` needs of the folders that stand on the core. Software whose probe is not connected
/// counts as missing.
struct SoftwareProbes {
    std::function<Completion()> is_zip_library_installed;
    std::function<Completion()> is_seven_zip_installed;
    /// Packs one file with "WinZip" or "PKZIP".
    std::function<Completion(const QString& tool, const Path& file, const Path& archive, const Path& batch)>
        skeleton_to_zip;
    std::function<QStringList()> printer_names;
};

inline SoftwareProbes software_probes;

} // namespace tw
