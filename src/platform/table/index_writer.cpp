/*
 * Builds a whole compound index file in one string and puts it in place at the end. For each tag
 * it appends a blank header and then the tree, and fills the header in last, since only then is
 * the root known. The places of these headers become the records of a final tree of names, to
 * which the header at the file's start points. TreeWriter works on the last page of the string, so
 * nothing else may be appended while a tree is being written.
 */
#include "platform/base/code_page.h"
#include "platform/base/files.h"
#include "platform/base/text.h"
#include "platform/table/index_file.h"
#include "platform/table/index_format.h"

#include <QtEndian>

#include <bit>

namespace tw {
namespace {

using namespace cdx;

// At this size an inner page takes (512 - 12) / 248 = 2 entries. With room for just one,
// add_level_above would never get down to a single root.
constexpr size_t longest_key = 240;
constexpr qint32 no_page = -1;

/// Adds one tag's tree to the end of a file's bytes, from the leaves up.
class TreeWriter {
public:
    // For keys of 10 bytes and records up to 1000, the two counts take 4 bits each and the record
    // 10, so an entry has (10 + 8 + 7) / 8 = 3 bytes, and the record gets the remaining 24 - 8 =
    // 16 bits. Each formula uses members declared before its own, so their declarations must keep
    // this order.
    TreeWriter(std::string& file, size_t key_size, char pad, quint32 largest_record)
        : file_(file),
          key_size_(key_size),
          pad_(pad),
          count_bits_(static_cast<int>(std::bit_width(key_size))),
          entry_size_((static_cast<int>(std::bit_width(largest_record | 1)) + 2 * count_bits_ + 7) / 8),
          record_bits_(std::min(32, 8 * entry_size_ - 2 * count_bits_))
    {
        begin_leaf();
    }

    /// In the order of the keys.
    void add(std::string_view key, quint32 record)
    {
        key = key.substr(0, key_size_);
        // A key of nothing but padding becomes empty, since npos + 1 is 0.
        key = key.substr(0, key.find_last_not_of(pad_) + 1);
        size_t shared = std::ranges::mismatch(key, previous_).in1 - key.begin();
        if (entry_size_ + key.size() - shared > free_bytes()) {
            end_leaf();
            begin_leaf();
            // The first key of a leaf has none before it to share with.
            shared = 0;
        }
        // For CODE after CITY, with a key size of 10 and counts of 4 bits, the record has 1 | 6 <<
        // 4 = 97 above it.
        const quint64 entry = record | (shared | (key_size_ - key.size()) << count_bits_) << record_bits_;
        for (int byte = 0; byte < entry_size_; ++byte)
            page()[leaf::entries + count_ * entry_size_ + byte] = static_cast<char>(entry >> 8 * byte);
        pieces_start_ -= key.size() - shared;
        key.substr(shared).copy(page() + pieces_start_, key_size_);
        ++count_;
        previous_ = key;
        last_record_ = record;
    }

    /// Returns where the root lies.
    quint32 finish()
    {
        // Without any keys this ends one empty leaf, which becomes the root.
        end_leaf();
        while (level_.size() > 1)
            add_level_above();
        page()[node::kind] |= node::root;
        return page_offset();
    }

private:
    quint32 page_offset() const { return static_cast<quint32>(file_.size() - page_size); }
    // Appending may move the string's bytes, so a pointer from here must not be kept across
    // begin_page.
    char* page() { return file_.data() + page_offset(); }
    size_t free_bytes() const { return pieces_start_ - leaf::entries - count_ * entry_size_; }

    void begin_page(node::Kind kind)
    {
        // The first page of a level finds level_ empty and gets no left neighbour. For a later
        // one, the page before it is still the last in the file, and must get its link to the
        // right before the append.
        const qint32 left = level_.empty() ? no_page : static_cast<qint32>(page_offset());
        if (left != no_page)
            qToLittleEndian<quint32>(file_.size(), page() + node::right);
        file_.append(page_size, '\0');
        page()[node::kind] = static_cast<char>(kind);
        qToLittleEndian(left, page() + node::left);
        qToLittleEndian(no_page, page() + node::right);
    }

    /// Takes the last key and record under the page, and makes the page's entry for the level above.
    void end_page(size_t count, std::string last)
    {
        qToLittleEndian<quint16>(count, page() + node::count);
        last.resize(key_size_ + 8);
        qToBigEndian(page_offset(), last.data() + key_size_ + 4);
        level_.push_back(std::move(last));
    }

    void begin_leaf()
    {
        begin_page(node::leaf);
        qToLittleEndian<quint32>((quint64{1} << record_bits_) - 1, page() + leaf::record_mask);
        page()[leaf::shared_mask] = page()[leaf::pad_mask] = static_cast<char>((1 << count_bits_) - 1);
        page()[leaf::record_bits] = static_cast<char>(record_bits_);
        page()[leaf::shared_bits] = page()[leaf::pad_bits] = static_cast<char>(count_bits_);
        page()[leaf::entry_size] = static_cast<char>(entry_size_);
        count_ = 0;
        pieces_start_ = page_size;
    }

    void end_leaf()
    {
        qToLittleEndian<quint16>(free_bytes(), page() + leaf::free_bytes);
        // Inner pages store their keys whole, so the padding that add cut off is put back.
        std::string last(previous_);
        last.resize(key_size_ + 4, pad_);
        qToBigEndian(last_record_, last.data() + key_size_);
        end_page(count_, std::move(last));
    }

    void add_level_above()
    {
        const std::vector<std::string> entries = std::exchange(level_, {});
        const size_t entry_size = key_size_ + 8;
        const size_t capacity = (page_size - node::entries) / entry_size;
        // With keys of 10 bytes a page takes 500 / 18 = 27 entries, so 30 leaves get two pages, of
        // 27 and 3 entries, and the next call puts one root above them.
        for (size_t first = 0; first < entries.size(); first += capacity) {
            const size_t count = std::min(capacity, entries.size() - first);
            begin_page(node::inner);
            for (size_t n = 0; n < count; ++n)
                entries[first + n].copy(page() + node::entries + n * entry_size, entry_size);
            end_page(count, entries[first + count - 1]);
        }
    }

    std::string& file_;
    const size_t key_size_;
    const char pad_;
    const int count_bits_;
    const int entry_size_;
    const int record_bits_;

    size_t count_ = 0;
    size_t pieces_start_ = page_size;
    // A view of the caller's bytes, which must stay alive until the next add, or finish, has read
    // them.
    std::string_view previous_;
    quint32 last_record_ = 0;
    /// An entry for each finished page of the level being written.
    std::vector<std::string> level_;
};

void fill_header(char* head, quint32 root, size_t key_size, int options, const Tag& tag)
{
    const QByteArray expression = to_code_page(tag.key) + '\0';
    const QByteArray condition = to_code_page(tag.condition) + '\0';
    qToLittleEndian(root, head + header::root);
    qToLittleEndian<quint16>(key_size, head + header::key_size);
    head[header::options] = static_cast<char>(
        options | compact | (tag.unique ? unique : 0) | (tag.condition.isEmpty() ? 0 : conditional));
    head[header::signature] = 1;
    head[header::descending] = tag.direction == Direction::descending;
    // The sizes include the ending zeros, so the condition starts right behind the key's zero,
    // counted from the header's second page.
    qToLittleEndian<quint16>(expression.size(), head + header::condition_start);
    qToLittleEndian<quint16>(condition.size(), head + header::condition_size);
    qToLittleEndian<quint16>(expression.size(), head + header::expression_size);
    std::ranges::copy((expression + condition).left(page_size), head + page_size);
}

/// Returns where its header lies.
quint32 add_tag(std::string& file, const TagToStore& stored)
{
    const auto& [tag, order, is_nullable] = stored;
    const size_t place = file.size();
    file.append(header::size, '\0');

    // A deleted row may have the key of a live one, which a unique tag cannot show.
    const std::vector<int> records =
        tag.unique ? *order.records({0, order.size()}, Direction::ascending) : order.with_deleted();
    const size_t key_size = std::min(order.key_size(), longest_key);
    const std::string null_key(key_size, '\0');
    TreeWriter tree(file, key_size, order.pad(), records.empty() ? 0 : std::ranges::max(records));
    for (size_t n = 0; n < records.size(); ++n) {
        // The keys lie in storage order, so each would otherwise be a wait for memory.
        __builtin_prefetch(order.key(records[std::min(n + 16, records.size() - 1)]).data());
        const std::string_view key = order.key(records[n]);
        // A nullable key that begins with a zero byte is stored as zeros throughout, whatever
        // follows that byte.
        tree.add(is_nullable && key[0] == '\0' ? null_key : key, records[n]);
    }
    const quint32 root = tree.finish();
    // The header's address is worked out only now, because the tree's pages may have moved the
    // string.
    fill_header(file.data() + place, root, key_size, is_nullable ? nullable : 0, tag);
    return static_cast<quint32>(place);
}

} // namespace

void write_index_file(const Path& path, std::vector<TagToStore> tags)
{
    std::string file(header::size, '\0');
    // Sorts the names by their bytes as stored, which is the order that TreeWriter needs.
    std::map<std::string, quint32> places_by_name;
    for (const TagToStore& stored : tags)
        places_by_name[to_code_page(pad_right(upper(stored.tag.name), name_size)).toStdString()] =
            add_tag(file, stored);

    // Every tag's header lies below the present size, so the entries have bits enough for each
    // place.
    TreeWriter names(file, name_size, ' ', static_cast<quint32>(file.size()));
    for (const auto& [name, place] : places_by_name)
        names.add(name, place);
    const quint32 root = names.finish();
    fill_header(file.data(), root, name_size, directory, {});
    replace_file(path, file);
}

bool fits_index_file(const Tag& tag)
{
    // The 2 stands for the zeros that end the key and the condition, which leaves 510 for both
    // texts.
    return tag.name.size() <= name_size && tag.key.size() + tag.condition.size() + 2 <= page_size
        && fits_code_page(QString(tag.name + tag.key + tag.condition));
}

} // namespace tw
