/*
 * Writes several cached files as one commit that can be taken back. write_together collects what
 * would undo it, records that in the journal if one is open, writes and syncs the files, and then
 * unsigns the journal. After a failure the undo is applied from memory; if that fails too, the
 * commit stays in state() as an owed repair. After a crash, open_journal applies what a signed
 * journal in the folder still holds.
 */
#include "platform/table/journal.h"

#include "platform/base/files.h"
#include "platform/table/failures.h"
#include "platform/table/transaction.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>

namespace tw {
namespace {

using Undos = std::vector<FileUndo>;

constexpr QByteArrayView signature = "TWJOURN1";
// A journal above this size, 1,048,576 bytes, is cut to nothing after its commit instead of
// keeping its length.
constexpr qint64 largest_kept_size = 1 << 20;

QByteArray digest(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
}

/// The journal's file. It holds the undo of one commit, which counts only while it is whole and signed.
class JournalFile {
public:
    explicit JournalFile(const Path& folder) : folder_(folder.folder_text()) {}

    Path path() const { return folder_ / journal_name; }

    void record(const Undos& undos)
    {
        if (!file_) {
            auto made = file_system().open(path(), OpenMode::create);
            // The new name is synced before the file is used, or a crash could lose the journal
            // along with its name. file_ is set only after that, so a failed sync is tried again
            // by the next record.
            file_system().sync_folder(folder_);
            file_ = std::move(made);
        }
        const QByteArray body = encode(undos);
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << digest(body) << body;
        // The signature has 8 bytes, and each array has its length of 4 before it, so a body of
        // 100 bytes gives 8 + 20 + 104 = 132. Bytes of a longer journal may remain behind these;
        // the lengths keep them from being read.
        size_ = bytes.prepend(signature).size();
        file_->write(0, bytes);
        file_->sync();
    }

    /// The moment at which a commit takes effect. Unsigning leaves the file's length alone, which syncs
    /// faster.
    void unsign()
    {
        if (size_ > largest_kept_size)
            return empty();
        // Needs an earlier record, which opens the file.
        file_->write(0, QByteArray(signature.size(), '\0'));
        file_->sync();
    }

    /// Does the same, and works on a full disk.
    void empty()
    {
        if (!file_)
            return;
        file_->resize(0);
        file_->sync();
    }

    Undos left_over() const
    {
        const QByteArray bytes = path().is_file() ? read_file(path()) : QByteArray();
        if (!bytes.startsWith(signature))
            return {};
        QByteArray check, body;
        QDataStream in(bytes.mid(signature.size()));
        in >> check >> body;
        // A body that does not match was not written to its end. The files are written only after
        // the journal's sync, so there is nothing to undo.
        return check == digest(body) ? decode(body) : Undos();
    }

    void erase()
    {
        file_.reset();
        if (erase_file(path()))
            file_system().sync_folder(folder_);
    }

private:
    QByteArray encode(const Undos& undos) const
    {
        QByteArray body;
        QDataStream out(&body, QIODevice::WriteOnly);
        for (const auto& [file, size, patches] : undos) {
            // By its name within the folder, which may be moved or copied before the next start.
            const bool is_inside = file.text().startsWith(folder_.text());
            out << file.text().mid(is_inside ? folder_.text().size() : 0) << size << qint64(patches.size());
            for (const Patch& patch : patches)
                out << patch.offset << patch.bytes;
        }
        return body;
    }

    Undos decode(const QByteArray& body) const
    {
        Undos undos;
        for (QDataStream in(body); !in.atEnd();) {
            FileUndo& undo = undos.emplace_back();
            QString name;
            qint64 count = 0;
            in >> name >> undo.size >> count;
            undo.file = QDir::isAbsolutePath(name) ? Path(name) : folder_ / name;
            // The test for the end keeps a wrong count from adding patches without limit.
            while (count-- > 0 && !in.atEnd()) {
                Patch& patch = undo.patches.emplace_back();
                in >> patch.offset >> patch.bytes;
            }
            if (in.status() != QDataStream::Ok)
                throw damaged(path().text(), "an entry is cut");
        }
        return undos;
    }

    Path folder_;
    std::unique_ptr<File> file_;
    qint64 size_ = 0;
};

/// How far a commit has come.
enum class Stage { recording, writing, unsigning };

// While recording, no file has been touched. While writing, the files may have changed and the
// journal is signed. While unsigning, the journal may or may not still count.
struct Commit {
    Undos undos;
    Stage stage = Stage::recording;
};

struct State {
    std::optional<JournalFile> journal;
    std::optional<Commit> unfinished;
};

State& state()
{
    // Never destroyed, because tables may close after main() has ended.
    static auto& one = *new State;
    return one;
}

// Can be repeated, since it brings the file to the same state each time; a repair that failed
// halfway starts again from the first file.
void put_back(const FileUndo& undo)
{
    if (!undo.file.is_file())
        return;
    const auto file = file_system().open(undo.file, OpenMode::update);
    if (file->size() > undo.size)
        file->resize(undo.size);
    for (const auto& [offset, bytes] : undo.patches) {
        // Only as far as it differs: a write that was refused once would be refused again.
        QByteArray found(bytes.size(), '\0');
        file->read(offset, found.data(), found.size());
        // Gives the length up to the last byte that differs. With ABCD to restore and AXCD found,
        // D and C match from the back, so 2 is left and AB is written.
        const auto differing =
            bytes.rend() - std::mismatch(bytes.rbegin(), bytes.rend(), found.crbegin()).first;
        if (differing > 0)
            file->write(offset, bytes.left(differing));
    }
    file->sync();
}

} // namespace

void write_together(const std::vector<CachedFile*>& files)
{
    auto& [journal, unfinished] = state();
    Undos undos;
    for (const CachedFile* file : files)
        undos.push_back(file->undo());

    // Takes the place of any unfinished commit, so a repair that is still owed has to be made
    // before this call.
    unfinished = Commit{std::move(undos)};
    try {
        if (journal)
            journal->record(unfinished->undos);
        unfinished->stage = Stage::writing;
        for (CachedFile* file : files)
            file->write_out();
        // All files must be on the disk before the journal is unsigned, or a crash could leave
        // them half written with no undo.
        for (CachedFile* file : files)
            file->sync();
        unfinished->stage = Stage::unsigning;
        if (journal)
            journal->unsign();
    } catch (...) {
        // If the repair fails as well, unfinished stays set and is_repair_owed tells of it; the
        // caller gets the first error.
        best_effort(make_owed_repair);
        throw;
    }
    unfinished.reset();
}

bool is_repair_owed()
{
    return state().unfinished.has_value();
}

void make_owed_repair()
{
    auto& [journal, unfinished] = state();
    if (!unfinished)
        return;
    // The signature may be gone already, so the undo is recorded anew before any file is put back;
    // a crash in between could otherwise not be mended. The stage then changes, so that another
    // try does not record it again.
    if (journal && unfinished->stage == Stage::unsigning) {
        journal->record(unfinished->undos);
        unfinished->stage = Stage::writing;
    }
    if (unfinished->stage != Stage::recording)
        std::ranges::for_each(unfinished->undos, put_back);
    // Only after every file is put back and synced, because until then the journal is what a
    // restart would need.
    if (journal)
        journal->empty();
    unfinished.reset();
}

void open_journal(const Path& folder)
{
    // With a journal, its file knows what is still owed after this.
    if (state().journal)
        best_effort(make_owed_repair);
    else
        make_owed_repair();
    state() = {};

    JournalFile journal(folder.resolved());
    std::ranges::for_each(journal.left_over(), put_back);
    // Reached only when every file was put back. If one throws, the journal stays on the disk for
    // the next opening.
    journal.erase();
    state().journal = std::move(journal);
}

void close_journal()
{
    // When this throws, the journal stays open and its file is kept.
    make_owed_repair();
    if (auto journal = std::exchange(state().journal, std::nullopt))
        journal->erase();
}

} // namespace tw
