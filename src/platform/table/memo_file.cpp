/*
 * Keeps variable-length memos in a file of equal blocks, each memo led by its kind and length in
 * big-endian form. replace reuses the old place or appends at next_free_, noting in an Undo what
 * it overwrites; take_back returns to the state at mark(). The count in the header lags behind
 * next_free_ until refresh_header is called.
 */
#include "platform/table/memo_file.h"

#include "platform/table/failures.h"

#include <QtEndian>

namespace tw {
namespace {

constexpr int header_size = 512;
constexpr int block_size_at = 6;
constexpr int usual_block_size = 64;
/// A memo begins with its kind and its length.
constexpr int lead_size = 8;
constexpr quint32 text_kind = 1;
constexpr quint32 last_kind = 2;
constexpr qint64 last_block = 0xFFFFFFFF;

} // namespace

MemoFile::MemoFile(CachedFile file, int block_size, quint32 next_free)
    : file_(std::move(file)), block_size_(block_size), next_free_(next_free)
{
}

// The number of blocks is rounded up: 1000 bytes in blocks of 64 hold 16, so a header count of 10
// is raised to 16. It is worked out before the file is moved away.
MemoFile MemoFile::open(CachedFile file)
{
    const QByteArray header = file.read(0, block_size_at + 2);
    const int block_size = qFromBigEndian<quint16>(header.data() + block_size_at);
    if (file.size() < header_size || block_size == 0)
        throw Error(ErrorNumber::file_damaged, fmt("File '%1' is not a memo file.", file.name()));
    // A count that is too low must not lead to writing over a memo.
    const qint64 blocks_held = std::min((file.size() + block_size - 1) / block_size, last_block);
    return {
        std::move(file), block_size, std::max<quint32>(qFromBigEndian<quint32>(header.data()), blocks_held)};
}

// The header fills blocks 0 to 7 of 64 bytes, so the first memo goes to block 8 and 0 stays free
// to mean the empty memo.
MemoFile MemoFile::create(CachedFile empty_file)
{
    QByteArray header(header_size, '\0');
    qToBigEndian<quint16>(usual_block_size, header.data() + block_size_at);
    empty_file.write(0, header);
    return {std::move(empty_file), usual_block_size, header_size / usual_block_size};
}

// The lead counts too: with blocks of 64, 56 bytes of content take one block and 57 take two.
qint64 MemoFile::blocks_for(qint64 length) const
{
    return (lead_size + length + block_size_ - 1) / block_size_;
}

// Block 0 lies inside the header and so gives nothing, which makes replace append for a field that
// had no memo.
std::optional<qint64> MemoFile::length_at(quint32 block)
{
    const qint64 offset = offset_of(block);
    if (offset < header_size || offset + lead_size > file_.size())
        return std::nullopt;
    const char* lead = file_.view(offset, lead_size);
    const qint64 length = qFromBigEndian<quint32>(lead + 4);
    if (qFromBigEndian<quint32>(lead) > last_kind || offset + lead_size + length > file_.size())
        return std::nullopt;
    return length;
}

QByteArray MemoFile::read(quint32 block)
{
    if (block == 0)
        return {};
    const auto length = length_at(block);
    if (!length)
        throw damaged(file_.name(), "a memo is missing or cut");
    return file_.read(offset_of(block) + lead_size, *length);
}

quint32 MemoFile::replace(quint32 block, const QByteArray& content, Undo& undo)
{
    if (content.isEmpty())
        return 0;
    const qint64 blocks = blocks_for(content.size());
    QByteArray memo(blocks * block_size_, '\0');
    qToBigEndian(text_kind, memo.data());
    qToBigEndian(static_cast<quint32>(content.size()), memo.data() + 4);
    std::ranges::copy(content, memo.data() + lead_size);

    // Room is judged by the length stored now, so a memo that shrank to one block counts as one
    // block from then on. The old bytes are noted before they are overwritten.
    if (const auto length = length_at(block); length && blocks_for(*length) >= blocks) {
        undo.overwritten.push_back({offset_of(block), file_.read(offset_of(block), memo.size())});
        file_.write(offset_of(block), memo);
        return block;
    }
    // With blocks of 64 and a file of 1024 bytes, a next_free_ of 18 still passes and 19 throws.
    if (offset_of(next_free_ - 1) > file_.size() + block_size_)
        throw damaged(file_.name(), "it ends before its last memo");
    if (next_free_ + blocks > last_block)
        throw Error(ErrorNumber::file_failure, fmt("File '%1' is full.", file_.name()));
    file_.write(offset_of(next_free_), memo);
    // next_free_ moves only after the write, so a write that throws leaves the count as it was.
    return std::exchange(next_free_, static_cast<quint32>(next_free_ + blocks));
}

// Patches go back newest first, so a block overwritten twice ends with its oldest bytes. The Undo
// must come from mark(), since a default one would set next_free_ to 0. Appended memos are not
// erased; later ones are written over them.
void MemoFile::take_back(const Undo& undo)
{
    next_free_ = undo.next_free;
    for (auto patch = undo.overwritten.rbegin(); patch != undo.overwritten.rend(); ++patch)
        file_.write(patch->offset, patch->bytes);
}

void MemoFile::refresh_header()
{
    // An unchanged file is left alone, so that the count by itself never makes it need writing.
    if (!file_.is_changed())
        return;
    std::array<char, 4> count;
    qToBigEndian(next_free_, count.data());
    file_.write(0, QByteArrayView(count.data(), count.size()));
}

} // namespace tw
