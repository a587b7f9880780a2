#pragma once

#include "platform/table/cached_file.h"

namespace tw {

/// A table's memos, each known by the number of its first block. The empty memo is block 0.
class MemoFile {
public:
    /// What takes back the memos written since it was made.
    struct Undo {
        quint32 next_free = 0;
        std::vector<Patch> overwritten;
    };

    /// Throws when it is no memo file.
    static MemoFile open(CachedFile file);
    static MemoFile create(CachedFile empty_file);

    CachedFile& file() { return file_; }

    QByteArray read(quint32 block);
    /// Stores a memo in place of the one at `block`, there if it fits, and returns where it lies.
    quint32 replace(quint32 block, const QByteArray& content, Undo& undo);
    Undo mark() const { return {next_free_}; }
    void take_back(const Undo& undo);

    /// Brings the header up to date, before the file is written out.
    void refresh_header();

private:
    MemoFile(CachedFile file, int block_size, quint32 next_free);

    qint64 offset_of(quint32 block) const { return qint64{block} * block_size_; }
    qint64 blocks_for(qint64 length) const;
    /// Nothing unless a whole memo lies there.
    std::optional<qint64> length_at(quint32 block);

    CachedFile file_;
    int block_size_;
    quint32 next_free_;
};

} // namespace tw
