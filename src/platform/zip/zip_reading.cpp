/*
 * Lists, tests and unpacks ZIP archives through libzip. Constructing a Reader checks the name and
 * kind of every member, so an archive with one bad member is refused before any content is read or
 * written. Content then reaches a sink in pieces: testing drops them, while unpacking hands them
 * back from the work aside and writes them to a partial file, which is renamed once the member is
 * complete. A damaged archive or a full disk comes out as a ZipFault; a missing archive stays a
 * plain Error.
 */
#include "platform/base/error.h"
#include "platform/base/files.h"
#include "platform/base/text.h"
#include "platform/base/work_aside.h"
#include "platform/zip/zip_archive.h"
#include "platform/zip/zip_handle.h"

#include <QFileInfo>
#include <QScopeGuard>

#include <sys/stat.h>

namespace tw {
namespace {

constexpr qsizetype chunk_size = 256 * 1024;

class Reader {
public:
    using Sink = std::function<void(qint64 offset, QByteArrayView data)>;

    Reader(Path archive, const QString& password) : archive_(std::move(archive)), zip_(open_archive(archive_))
    {
        if (!password.isEmpty())
            zip_set_default_password(zip_.get(), password.toUtf8().constData());
        // Position n in members_ is libzip's entry n, which read depends on, so an entry that
        // cannot be described throws and is not skipped.
        for (zip_int64_t index = 0; index < zip_get_num_entries(zip_.get(), 0); ++index)
            members_.push_back(describe(index));
    }

    const std::vector<ZipMember>& members() const { return members_; }

    /// Reading to the end is what makes libzip compare the checksum.
    void read(size_t index, const Sink& sink)
    {
        const ZipMember& member = members_[index];
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(
            zip_fopen_index(zip_.get(), index, 0), zip_fclose);
        if (!file)
            refuse(unreadable(member, zip_get_error(zip_.get())));

        qint64 done = 0;
        while (const zip_int64_t count = zip_fread(file.get(), chunk_.data(), chunk_.size())) {
            if (count < 0)
                refuse(unreadable(member, zip_file_get_error(file.get())));
            // Comparing with what is left avoids a sum that could overflow: with 10 bytes declared
            // and 8 done, a piece of 3 is refused before the sink sees it.
            if (count > member.size - done)
                refuse(fmt("Member '%1' is larger than its header declares.", member.name));
            // The view points into chunk_, which the next zip_fread overwrites, so the sink must
            // be done with it when it returns.
            sink(done, {chunk_.constData(), count});
            done += count;
        }
    }

    [[noreturn]] void refuse(const QString& cause, ErrorNumber number = ErrorNumber::file_damaged) const
    {
        throw ZipFault(archive_, cause, number);
    }

private:
    static ZipHandle open_archive(const Path& archive)
    {
        try {
            return open_zip(archive, ZIP_RDONLY);
        } catch (const Error& error) {
            // A missing file goes on as a plain Error, so zip_fault throws it too and does not
            // return it as a cause.
            if (error.number() != ErrorNumber::file_damaged)
                throw;
            throw ZipFault(archive, "It cannot be read as a ZIP archive.");
        }
    }

    static QString unreadable(const ZipMember& member, zip_error_t* error)
    {
        switch (zip_error_code_zip(error)) {
        case ZIP_ER_CRC: return fmt("Member '%1' does not match its checksum.", member.name);
        case ZIP_ER_NOPASSWD:
        case ZIP_ER_WRONGPASSWD: return fmt("Member '%1' needs another password.", member.name);
        // Its header lies past the end, or says that its data does.
        case ZIP_ER_INVAL:
        case ZIP_ER_SEEK:
        case ZIP_ER_EOF:
        case ZIP_ER_INCONS:
            return fmt("Member '%1' cannot be found where the archive's directory puts it.", member.name);
        default: return fmt("Member '%1' cannot be read: %2.", member.name, zip_error_strerror(error));
        }
    }

    ZipMember describe(zip_uint64_t index) const
    {
        zip_stat_t status;
        if (zip_stat_index(zip_.get(), index, 0, &status) != 0)
            refuse(fmt("Member %1 cannot be read: %2.", index + 1, zip_strerror(zip_.get())));

        const QString name = QString::fromUtf8(status.name).replace('\\', '/');
        // Empty and "." steps are dropped, so "a//./b" and "a\b" both come out as "a/b".
        QStringList steps = name.split('/', Qt::SkipEmptyParts);
        steps.removeAll(".");
        const bool is_folder = name.endsWith('/');
        const bool stays_inside = !name.startsWith('/') && std::ranges::all_of(steps, is_bare_name);
        if (!stays_inside)
            refuse(fmt("Member '%1' leads out of the folder.", name));
        // A folder entry such as "./" may have no steps left; its name is then empty, and
        // unpacking makes nothing for it.
        if (steps.isEmpty() && !is_folder)
            refuse(fmt("Member '%1' has no name.", name));
        if (const QString kind = special_kind(index); !kind.isEmpty())
            refuse(fmt("Member '%1' is %2.", name, kind));
        // A size beyond what a file can have is no size that could be unpacked either.
        const qint64 size = status.size > zip_uint64_t(std::numeric_limits<qint64>::max())
            ? std::numeric_limits<qint64>::max()
            : static_cast<qint64>(status.size);
        return {steps.join('/'), is_folder, size};
    }

    /// Empty for a file or a folder.
    QString special_kind(zip_uint64_t index) const
    {
        zip_uint32_t attributes = 0;
        zip_file_get_external_attributes(zip_.get(), index, 0, nullptr, &attributes);
        // The high half of the external attributes holds the Unix mode: 0xA1FF0000 gives octal
        // 120777, which is a link.
        const mode_t mode = attributes >> 16;
        if (S_ISLNK(mode))
            return "a link";
        return S_ISCHR(mode) || S_ISBLK(mode) || S_ISSOCK(mode) ? "a device" : QString();
    }

    // Must be declared before zip_, because the constructor opens the archive from this member
    // after moving the argument into it.
    Path archive_;
    ZipHandle zip_;
    std::vector<ZipMember> members_;
    QByteArray chunk_{chunk_size, Qt::Uninitialized};
};

// Each step is checked before it is made and before the next one leads through it: for "a/b" first
// a, then a/b.
void make_folders_without_links(Path folder, const QString& sub_folders)
{
    for (const QString& name : sub_folders.split('/', Qt::SkipEmptyParts)) {
        folder = folder / name;
        if (QFileInfo(folder.resolved()).isSymLink())
            throw Error(ErrorNumber::file_failure, fmt("Cannot unpack through the link '%1'.", folder));
        file_system().make_folder(folder);
    }
}

/// libzip inflates aside, where nothing else takes part, and each piece comes back here for the sink. A throw
/// from the sink ends the reading.
void read_aside(Reader& reader, size_t index, const Reader::Sink& sink)
{
    struct GivenUp {};
    run_aside(fmt("Unpacking %1.", reader.members()[index].name), [&](WorkAside& aside) {
        reader.read(index, [&](qint64 offset, QByteArrayView data) {
            // The throw unwinds out of Reader::read, which closes the member's handle on the way.
            if (!aside.hand_over([&] { sink(offset, data); }))
                throw GivenUp();
        });
    });
}

void unpack_member(Reader& reader, size_t index, const Path& target)
{
    const Path partial = target.text() + ".partial";
    // Runs on any throw below, so a member that fails halfway does not leave its partial file
    // behind.
    auto leftover = qScopeGuard([&] { ::remove(QFile::encodeName(partial.resolved()).constData()); });
    try {
        const auto file = file_system().open(partial, OpenMode::create);
        read_aside(reader, index, [&](qint64 offset, QByteArrayView data) { file->write(offset, data); });
        file_system().rename(partial, target);
    } catch (const ZipFault&) {
        // A ZipFault is an Error too, so it has to be caught first to keep its own cause.
        throw;
    } catch (const Error& error) {
        if (!reports_full_disk(error.message()))
            throw;
        reader.refuse(fmt("There is no room left on the disk for member '%1'.", reader.members()[index].name),
            ErrorNumber::file_failure);
    }
    leftover.dismiss();
}

} // namespace

ZipFault::ZipFault(const Path& archive, const QString& cause, ErrorNumber number)
    : Error(number, fmt("Cannot unpack '%1'. %2", archive, cause)), cause_(cause)
{
}

std::vector<ZipMember> zip_members(const Path& archive)
{
    return Reader(archive, {}).members();
}

void test_zip(const Path& archive, const QString& password)
{
    Reader reader(archive, password);
    // Reading every member of a large archive takes a while, and only libzip takes part.
    run_aside(fmt("Testing %1.", archive), [&](WorkAside&) {
        for (size_t index = 0; index < reader.members().size(); ++index)
            reader.read(index, [](qint64, QByteArrayView) {});
    });
}

QString zip_fault(const Path& archive, const QString& password)
{
    try {
        test_zip(archive, password);
        return {};
    } catch (const ZipFault& fault) {
        return fault.cause();
    }
}

qint64 declared_size(const std::vector<ZipMember>& members)
{
    qint64 total = 0;
    for (const ZipMember& member : members) {
        // The total stops at the largest qint64. Since describe caps oversized members at that
        // value, one of them and a single further byte would already overflow.
        if (__builtin_add_overflow(total, member.size, &total))
            return std::numeric_limits<qint64>::max();
    }
    return total;
}

void unpack_zip(const Path& archive, const Path& folder, StoredFolders folders, const QString& password)
{
    Reader reader(archive, password);
    // Comes after the Reader, so a refused archive does not even create the folder.
    file_system().make_folder(folder);
    for (size_t index = 0; index < reader.members().size(); ++index) {
        const ZipMember& member = reader.members()[index];
        const Path stored = member.name;
        // For "a/b.txt", keep makes a and writes a/b.txt, while drop writes b.txt straight into
        // the folder, where a later member with the same last name replaces an earlier one. Under
        // drop, folder entries do nothing.
        if (folders == StoredFolders::keep)
            make_folders_without_links(folder, member.is_folder ? member.name : stored.folder().text());
        if (!member.is_folder)
            unpack_member(
                reader, index, folder / (folders == StoredFolders::keep ? member.name : stored.name()));
    }
}

} // namespace tw
