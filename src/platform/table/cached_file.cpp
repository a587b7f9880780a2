/*
 * Gives cached access to a file in blocks and holds changes back in memory until they are written
 * out. Reads look first in `changed_`, then in a fixed array of slots that load() fills from the
 * file. Appended blocks may be spilled to the file early, but the part up to `settled_size_` is
 * left alone by spill(). To keep changes, undo() must come before write_out(), because it reads
 * the old bytes from the file, and settle() after it; discard() drops them instead.
 */
#include "platform/table/cached_file.h"

#include "platform/table/failures.h"

#include <cstring>

namespace tw {
namespace {

constexpr int blocks_read_ahead = 16;
constexpr size_t blocks_to_a_spill = 192;
constexpr qsizetype largest_write = 1 << 20;

/// The room for a file's blocks is kept for the next file: to get it afresh from the system costs more than
/// to read a small table, and a query opens hundreds.
std::shared_ptr<char[]> take_slots(size_t size)
{
    constexpr size_t most_kept = 8;
    // Never destroyed, because tables may close after main() has ended.
    static auto& kept = *new std::vector<std::unique_ptr<char[]>>;
    // A kept buffer is handed out without a look at its size, so every call has to ask for the
    // same size.
    if (kept.empty())
        kept.push_back(std::make_unique_for_overwrite<char[]>(size));
    char* const slots = kept.back().release();
    kept.pop_back();
    // The deleter hands the buffer back to `kept`, and frees it only when eight are waiting there.
    return {slots, [](char* done) {
                kept.size() < most_kept ? static_cast<void>(kept.emplace_back(done)) : delete[] done;
            }};
}

} // namespace

// Without a file the size starts at 0, and blocks read as zeros until they are written.
CachedFile::CachedFile(Path path, std::unique_ptr<File> file)
    : path_(std::move(path)), file_(std::move(file)), size_(file_ ? file_->size() : 0), settled_size_(size_)
{
    block_in_slot_.fill(-1);
}

// Points straight into a block when the bytes lie within one, else into `joined_`. With blocks of
// 4096 bytes, 10 bytes at 4090 would end at 4100 and be joined. The pointer holds only until a
// later call loads a block into that slot, changes it or refills `joined_`.
const char* CachedFile::view(qint64 offset, int size)
{
    if (offset % block_size + size <= block_size)
        return block(offset / block_size) + offset % block_size;
    joined_.resize(size);
    copy(offset, size, joined_.data());
    return joined_.data();
}

QByteArray CachedFile::read(qint64 offset, qint64 size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    copy(offset, size, bytes.data());
    return bytes;
}

void CachedFile::copy(qint64 offset, qint64 size, char* target)
{
    for (const qint64 end = offset + size; offset < end;) {
        const qint64 count = std::min(end - offset, block_size - offset % block_size);
        target = std::copy_n(block(offset / block_size) + offset % block_size, count, target);
        offset += count;
    }
}

void CachedFile::write(qint64 offset, QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        const qint64 count = std::min<qint64>(bytes.size(), block_size - offset % block_size);
        std::memcpy(block_to_change(offset / block_size) + offset % block_size, bytes.data(), count);
        bytes = bytes.sliced(count);
        offset += count;
        size_ = std::max(size_, offset);
    }
}

const char* CachedFile::block(qint64 number)
{
    static constexpr Block zeros{};
    // Changed blocks come first, because a slot may still hold the same block as it was before the
    // change.
    if (const auto changed = changed_.find(number); changed != changed_.end())
        return changed->second.data();
    if (!file_ || number * block_size >= size_)
        return zeros.data();
    // Each block has one possible slot, so blocks that lie slot_count apart push each other out.
    if (block_in_slot_[number % slot_count] != number)
        load(number);
    return slots_.get() + number % slot_count * block_size;
}

char* CachedFile::block_to_change(qint64 number)
{
    // Appending keeps coming back to the last one.
    if (!changed_.empty() && changed_.rbegin()->first == number)
        return changed_.rbegin()->second.data();
    if (const auto changed = changed_.find(number); changed != changed_.end())
        return changed->second.data();
    // Fetched before `changed_[number]` makes its entry; otherwise block() would find that new
    // entry instead of the old content.
    const char* before = block(number);
    return static_cast<char*>(std::memcpy(changed_[number].data(), before, block_size));
}

void CachedFile::load(qint64 number)
{
    const qint64 slot = number % slot_count;
    const qint64 blocks_left = (size_ - 1) / block_size + 1 - number;
    // Loading blocks 4 and 5 singly makes 6 the next in sequence, and loading 6 then fetches up to
    // 16 blocks, 6 to 21. The end of the slots or of the file may cut this short.
    const qint64 wanted = number == next_in_sequence_ ? blocks_read_ahead : 1;
    const qint64 count = std::min({wanted, slot_count - slot, blocks_left});

    if (!slots_) {
        slots_ = take_slots(slot_count * block_size);
        block_in_slot_.fill(-1);
    }
    char* const start = slots_.get() + slot * block_size;
    // Emptied before the read, so that if it throws, no slot claims a block that was partly
    // overwritten.
    std::fill_n(block_in_slot_.begin() + slot, count, -1);
    const qint64 found = file_->read(number * block_size, start, count * block_size);
    // Only bytes up to `settled_size_` are sure to be in the file. Appended ones may still be in
    // memory, so a short read beyond that point is no damage.
    if (found < std::min(count * block_size, settled_size_ - number * block_size))
        throw damaged(name(), "it was cut while in use");
    std::fill(start + found, start + count * block_size, '\0');
    // This may include blocks that have a newer version in `changed_`; block() prefers that one,
    // and forget_from() later refreshes the slot.
    for (qint64 n = 0; n < count; ++n)
        block_in_slot_[slot + n] = number + n;
    // The second block of one record is no sign of a scan; a third in a row is.
    next_in_sequence_ =
        number > 0 && block_in_slot_[(number - 1) % slot_count] == number - 1 ? number + count : -1;
}

void CachedFile::write_from(Blocks::const_iterator first)
{
    Patch run;
    run.bytes.reserve(std::min<qsizetype>(std::distance(first, changed_.cend()) * block_size, largest_write));
    for (auto changed = first; changed != changed_.end(); ++changed) {
        const qint64 offset = changed->first * block_size;
        // Neighbouring blocks gather into one write, until a gap or a full megabyte ends the run.
        if (offset != run.offset + run.bytes.size() || run.bytes.size() >= largest_write) {
            if (!run.bytes.isEmpty())
                file_->write(run.offset, run.bytes);
            run.offset = offset;
            run.bytes.resize(0);
        }
        // The last block is cut at `size_`, so that the file does not grow to a whole block.
        run.bytes.append(changed->second.data(), std::min<qint64>(block_size, size_ - offset));
    }
    if (!run.bytes.isEmpty())
        file_->write(run.offset, run.bytes);
}

void CachedFile::forget_from(Blocks::const_iterator first)
{
    for (auto changed = first; changed != changed_.end(); ++changed) {
        const qint64 slot = changed->first % slot_count;
        // The slot holds the old content, so it takes over the changed one before that is let go.
        if (block_in_slot_[slot] == changed->first)
            std::ranges::copy(changed->second, slots_.get() + slot * block_size);
    }
    changed_.erase(first, changed_.end());
    changed_after_spill_ = changed_.size();
}

void CachedFile::spill()
{
    if (!file_ || changed_.size() < changed_after_spill_ + blocks_to_a_spill)
        return;
    // Starts after the block in which the settled part ends: at a settled size of 2.5 blocks,
    // block 2 stays in memory and spilling begins with block 3. The old bytes thus remain in the
    // file for undo().
    const auto first = changed_.upper_bound(settled_size_ / block_size);
    // Set before the writing, so that discard() cuts the file back even if a write fails halfway.
    has_spilled_ = has_spilled_ || first != changed_.end();
    write_from(first);
    forget_from(first);
}

FileUndo CachedFile::undo() const
{
    FileUndo undo{path_, settled_size_};
    for (const auto& [number, content] : changed_) {
        const qint64 offset = number * block_size;
        // The blocks are in ascending order, so the rest is appended too and needs no old bytes;
        // the settled size in the undo covers it.
        if (offset >= settled_size_)
            break;
        QByteArray before(std::min<qint64>(block_size, settled_size_ - offset), '\0');
        file_->read(offset, before.data(), before.size());
        undo.patches.push_back({offset, before});
    }
    return undo;
}

void CachedFile::write_out()
{
    // The blocks stay in `changed_` until settle(), so that discard() is still possible in memory.
    write_from(changed_.begin());
}

void CachedFile::sync()
{
    file_->sync();
}

void CachedFile::settle()
{
    forget_from(changed_.begin());
    settled_size_ = size_;
    has_spilled_ = false;
}

void CachedFile::discard() noexcept
{
    if (has_spilled_)
        best_effort([&] { file_->resize(settled_size_); });
    // Emptied before settle(), whose forget_from() would otherwise copy the discarded changes into
    // matching slots.
    block_in_slot_.fill(-1);
    size_ = settled_size_;
    settle();
}

void CachedFile::cut(qint64 size)
{
    if (size >= size_)
        return;
    file_->resize(size);
    // The settled size shrinks too, so a later discard() returns to the cut size.
    size_ = settled_size_ = size;
}

} // namespace tw
