#pragma once

#include "platform/base/error.h"
#include "platform/base/path.h"

#include <vector>

// ZIP archives. Every failure throws an `Error` that names the archive. An empty password is none.
namespace tw {

struct ZipMember {
    /// With "/" between its folders, and none at its end.
    QString name;
    bool is_folder = false;
    /// As its header declares it, which the reading holds it to.
    qint64 size = 0;
};

/// An archive, or one of its members, that cannot be unpacked whole. Its message names the archive; its
/// cause says in a sentence of its own which member it was and what was wrong with it.
class ZipFault : public Error {
public:
    ZipFault(const Path& archive, const QString& cause, ErrorNumber number = ErrorNumber::file_damaged);
    const QString& cause() const { return cause_; }

private:
    QString cause_;
};

enum class StoredFolders { keep, drop };

/// In stored order. An archive is refused whole, here and by the two functions below, when a member is a
/// link or a device, or has a name that is absolute or holds "..".
std::vector<ZipMember> zip_members(const Path& archive);

/// Reads every member through and checks it against its checksum.
void test_zip(const Path& archive, const QString& password = {});
/// Why `test_zip` refuses the archive, as a `ZipFault` gives it; empty when it does not.
QString zip_fault(const Path& archive, const QString& password = {});
/// What the members declare in all, in bytes.
qint64 declared_size(const std::vector<ZipMember>& members);

/// Makes the folder when it is missing. Each member takes the place of the file of its name in one step,
/// once it has been read whole; nothing is written through a link, and nothing is synced. A disk that fills
/// meanwhile is a `ZipFault` that names the member.
void unpack_zip(const Path& archive, const Path& folder, StoredFolders folders = StoredFolders::keep,
    const QString& password = {});

struct ZipSource {
    Path file;
    /// Its name in the archive; the file's own when empty.
    QString name;
};

/// Writes a new archive, which replaces any old one only when it is complete and synced.
void pack_zip(const Path& archive, const std::vector<ZipSource>& sources, const QString& password = {});

/// Adds members after those of an archive, or makes it; one of the same name is replaced where it stands.
/// A failure leaves the archive as it was.
void add_to_zip(const Path& archive, const std::vector<ZipSource>& sources);

/// The files of a folder and its sub-folders, for `pack_zip`. Links are left out.
std::vector<ZipSource> zip_sources(const Path& folder, StoredFolders folders = StoredFolders::keep);

} // namespace tw
