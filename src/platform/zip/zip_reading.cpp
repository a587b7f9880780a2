#include "platform/base/error.h"
#include "platform/base/files.h"
#include "platform/base/text.h"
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

    Reader(Path archive, const QString& password)
        : archive_(std::move(archive)), zip_(open_zip(archive_, ZIP_RDONLY))
    {
        if (!password.isEmpty())
            zip_set_default_password(zip_.get(), password.toUtf8().constData());
        for (zip_int64_t index = 0; index < zip_get_num_entries(zip_.get(), 0); ++index)
            members_.push_back(describe(index));
    }

    const std::vector<ZipMember>& members() const { return members_; }

    /// Reading to the end is what makes libzip compare the checksum.
    void read(size_t index, const Sink& sink)
    {
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(
            zip_fopen_index(zip_.get(), index, 0), zip_fclose);
        if (!file)
            refuse(zip_strerror(zip_.get()));

        const ZipMember& member = members_[index];
        qint64 done = 0;
        while (const zip_int64_t count = zip_fread(file.get(), chunk_.data(), chunk_.size())) {
            if (count < 0)
                refuse(zip_file_strerror(file.get()));
            if (count > member.size - done)
                refuse(fmt("member '%1' is larger than it claims", member.name));
            sink(done, {chunk_.constData(), count});
            done += count;
        }
    }

private:
    [[noreturn]] void refuse(const QString& reason) const
    {
        throw Error(ErrorNumber::file_damaged, fmt("Cannot read archive '%1': %2.", archive_, reason));
    }

    ZipMember describe(zip_uint64_t index) const
    {
        zip_stat_t status;
        if (zip_stat_index(zip_.get(), index, 0, &status) != 0)
            refuse(zip_strerror(zip_.get()));

        const QString name = QString::fromUtf8(status.name).replace('\\', '/');
        QStringList steps = name.split('/', Qt::SkipEmptyParts);
        steps.removeAll(".");
        const bool is_folder = name.endsWith('/');
        const bool stays_inside = !name.startsWith('/') && std::ranges::all_of(steps, is_bare_name);
        if (!stays_inside || (steps.isEmpty() && !is_folder) || is_special(index))
            refuse(fmt("member '%1' is not allowed", name));
        return {steps.join('/'), is_folder, static_cast<qint64>(status.size)};
    }

    bool is_special(zip_uint64_t index) const
    {
        zip_uint32_t attributes = 0;
        zip_file_get_external_attributes(zip_.get(), index, 0, nullptr, &attributes);
        const mode_t mode = attributes >> 16;
        return S_ISLNK(mode) || S_ISCHR(mode) || S_ISBLK(mode) || S_ISSOCK(mode);
    }

    Path archive_;
    ZipHandle zip_;
    std::vector<ZipMember> members_;
    QByteArray chunk_{chunk_size, Qt::Uninitialized};
};

void make_folders_without_links(Path folder, const QString& sub_folders)
{
    for (const QString& name : sub_folders.split('/', Qt::SkipEmptyParts)) {
        folder = folder / name;
        if (QFileInfo(folder.resolved()).isSymLink())
            throw Error(ErrorNumber::file_failure, fmt("Cannot unpack through the link '%1'.", folder));
        file_system().make_folder(folder);
    }
}

void unpack_member(Reader& reader, size_t index, const Path& target)
{
    const Path partial = target.text() + ".partial";
    auto leftover = qScopeGuard([&] { ::remove(QFile::encodeName(partial.resolved()).constData()); });
    const auto file = file_system().open(partial, OpenMode::create);
    reader.read(index, [&](qint64 offset, QByteArrayView data) { file->write(offset, data); });
    file_system().rename(partial, target);
    leftover.dismiss();
}

} // namespace

std::vector<ZipMember> zip_members(const Path& archive)
{
    return Reader(archive, {}).members();
}

void test_zip(const Path& archive, const QString& password)
{
    Reader reader(archive, password);
    for (size_t index = 0; index < reader.members().size(); ++index)
        reader.read(index, [](qint64, QByteArrayView) {});
}

void unpack_zip(const Path& archive, const Path& folder, StoredFolders folders, const QString& password)
{
    Reader reader(archive, password);
    file_system().make_folder(folder);
    for (size_t index = 0; index < reader.members().size(); ++index) {
        const ZipMember& member = reader.members()[index];
        const Path stored = member.name;
        if (folders == StoredFolders::keep)
            make_folders_without_links(folder, member.is_folder ? member.name : stored.folder().text());
        if (!member.is_folder)
            unpack_member(
                reader, index, folder / (folders == StoredFolders::keep ? member.name : stored.name()));
    }
}

} // namespace tw
