/*
 * Reads the list of tags from a compound index file. The header at the start gives the root of a
 * tree of names; the walk goes from there through inner pages to the leaves, where an entry yields
 * a name and the place of that tag's own header, which holds its key, condition and options. A
 * failed check of the layout throws, so the caller gets the whole list or an error.
 */
#include "platform/base/code_page.h"
#include "platform/base/file_system.h"
#include "platform/table/failures.h"
#include "platform/table/index_file.h"
#include "platform/table/index_format.h"

#include <QtEndian>

namespace tw {
namespace {

using namespace cdx;

constexpr size_t most_tags = 1000;

class IndexReader {
public:
    explicit IndexReader(const Path& path) : path_(path), file_(file_system().open(path, OpenMode::read)) {}

    std::vector<Tag> read_tags()
    {
        const QByteArray head = read(0, header::size);
        require(qFromLittleEndian<quint16>(head.data() + header::key_size) == name_size);
        std::vector<quint32> pages{qFromLittleEndian<quint32>(head.data() + header::root)};
        // The list grows while it is walked, so this goes by index; an iterator might not survive
        // the push_back in read_inner.
        for (size_t next = 0; next < pages.size(); ++next) {
            const QByteArray page = read(pages[next], page_size);
            const int count = qFromLittleEndian<quint16>(page.data() + node::count);
            if (page[node::kind] & node::leaf)
                read_leaf(page, count);
            else
                read_inner(page, count, pages);
            // This also ends a tree that leads in a circle.
            require(pages.size() <= most_tags && tags_.size() <= most_tags);
        }
        return std::move(tags_);
    }

private:
    void require(bool is_sound) const
    {
        if (!is_sound)
            throw damaged(path_.text(), "its list of tags cannot be read");
    }

    QByteArray read(quint32 offset, int size) const
    {
        QByteArray bytes(size, '\0');
        // A short read counts as damage. Headers and pages alike begin at multiples of 512.
        require(offset % page_size == 0 && file_->read(offset, bytes.data(), size) == size);
        return bytes;
    }

    void read_inner(const QByteArray& page, int count, std::vector<quint32>& children) const
    {
        constexpr int entry_size = name_size + 8;
        require(count > 0 && node::entries + count * entry_size <= page_size);
        // An entry is a name of 10 bytes, then a record number and the child's page of 4 bytes
        // each, so the page of entry 1 lies at 12 + 18 - 4 = 26.
        for (int entry = 1; entry <= count; ++entry)
            children.push_back(qFromBigEndian<quint32>(page.data() + node::entries + entry * entry_size - 4));
    }

    void read_leaf(const QByteArray& page, int count)
    {
        const auto byte_at = [&](int place) -> int { return static_cast<uchar>(page[place]); };
        const int entry_size = byte_at(leaf::entry_size);
        const int record_bits = byte_at(leaf::record_bits);
        const int shared_bits = byte_at(leaf::shared_bits);
        const int pad_bits = byte_at(leaf::pad_bits);
        const int entries_end = leaf::entries + count * entry_size;
        // Comes before the unpacking, because an entry has to fit the 8 bytes it is copied to, and
        // a record number the 32 bits that take returns.
        require(entry_size <= 8 && entries_end <= page_size && record_bits <= 32 && shared_bits <= 8
            && pad_bits <= 8);

        // Entries run forwards, while their pieces lie from the page's end downwards. When CODE
        // follows CITY, it shares 1 byte and has 6 of padding, so its piece is the 10 - 1 - 6 = 3
        // bytes ODE, at 505, just below CITY's 4 bytes at 508.
        QByteArray name;
        int piece_start = page_size;
        for (int entry = 0; entry < count; ++entry) {
            std::array<char, 8> bytes{};
            std::copy_n(page.data() + leaf::entries + entry * entry_size, entry_size, bytes.data());
            auto bits = qFromLittleEndian<quint64>(bytes.data());
            const auto take = [&bits](int width) {
                return static_cast<quint32>(std::exchange(bits, bits >> width) & ((quint64{1} << width) - 1));
            };
            // The fields come off from the low bits up, so these three calls must keep their
            // order.
            const quint32 place = take(record_bits);
            const int shared = static_cast<int>(take(shared_bits));
            const int piece_size = name_size - shared - static_cast<int>(take(pad_bits));
            piece_start -= piece_size;
            require(piece_size >= 0 && shared <= name.size() && piece_start >= entries_end);
            name = (name.left(shared) + page.mid(piece_start, piece_size)).leftJustified(name_size);
            tags_.push_back(read_tag(name, place));
        }
    }

    Tag read_tag(const QByteArray& name, quint32 place) const
    {
        const QByteArray head = read(place, header::size);
        // The key and then the condition, each ended by a zero.
        const QByteArray key(head.constData() + page_size);
        // A key that fills the page leaves nothing behind it, and the condition is then empty.
        const QByteArray condition(head.mid(page_size + key.size() + 1).constData());
        Tag tag{lower(trim(from_code_page(name.constData()))), trim(from_code_page(key))};
        require(!tag.name.isEmpty() && !tag.key.isEmpty());
        tag.direction = head[header::descending] ? Direction::descending : Direction::ascending;
        tag.unique = head[header::options] & unique;
        if (head[header::options] & conditional)
            tag.condition = trim(from_code_page(condition));
        return tag;
    }

    Path path_;
    std::unique_ptr<File> file_;
    std::vector<Tag> tags_;
};

} // namespace

std::vector<Tag> read_index_file(const Path& file)
{
    return file.exists() ? IndexReader(file).read_tags() : std::vector<Tag>();
}

} // namespace tw
