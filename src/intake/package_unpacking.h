#pragma once

#include "core/completion.h"
#include "platform/base/path.h"

// From a package file to its members in the program folder, with the tool that the setting `zip_sw` chooses.
// The decode table must be closed meanwhile.
namespace tw {

/// Erases the package once its members are in, and sets "release unzipped?" so that they are processed even
/// if the program stops now. A package that fails stays where it is. `comspec_ok` allows PKZIP to run.
/// Nothing is written for a package whose members would leave the program folder's disk nearly full.
Completion unzip_release_file(const Path& package, bool comspec_ok = true);
/// Its two halves, for a caller that keeps the package until it has been processed as well.
Completion unzip_and_keep(const Path& package, bool comspec_ok = true);
void discard_package(const Path& package);

/// For a file from the download area, which is processed at once. `shown` is how the user knows it.
Completion unzip_downloaded_file(const Path& archive, const Path& shown);

/// Room that an import leaves free on the disk of the program folder. Once the package is in, the program
/// must still write the journal of the release steps, the notices' rows, the user's next quotes and invoices,
/// and the backup at exit; on a disk filled to the last byte each of those would fail in turn. 100 MB is many
/// times what the release steps and a day's work write, and little beside any disk of today, so it refuses
/// only a package that would really leave the disk full.
inline constexpr qint64 room_to_keep = 100'000'000;
/// Fails unless that many bytes fit on the disk of the program folder with `room_to_keep` to spare. `doing`
/// is what needs them, such as "import".
Completion require_room(qint64 bytes, const QString& doing, const Path& shown);
/// The same before a download, whose size is known only once it has come. `what` is what it would bring.
Completion require_room_to_download(const QString& what);

/// The package as the user picked it: its folder as given, its name as it is on the disk.
Path as_picked(const Path& package);
/// A failure for want of room, at whichever step of an import, says so in its first words.
Completion telling_of_full_disk(const Completion& outcome, const Path& shown);

} // namespace tw
