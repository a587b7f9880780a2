/*
 * Writes a compound file that holds one stream. The constructor reserves the header's sector,
 * `write` appends stream data and adds up its size, and `commit` pads the stream, appends the
 * directory and the allocation tables, and goes back to fill in the header. The stream must be
 * complete before `commit`, because the place of what follows depends on its size.
 */
#include "platform/sheet/compound_file.h"

#include "platform/sheet/packed.h"

namespace tw::sheet {
namespace {

constexpr int sector_size = 512;
constexpr int numbers_per_sector = sector_size / 4;
/// A shorter stream would have to go into the format's small sectors, so it is padded.
constexpr int shortest_stream = 4096;
/// The header lists this many sectors of the allocation table; list sectors name the rest.
constexpr int listed_in_header = 109;
// The last number in a list sector links to the next list sector.
constexpr int listed_per_sector = numbers_per_sector - 1;

// What stands in the place of a sector's number.
constexpr int nothing = -1;
constexpr int end_of_chain = -2;
constexpr int table_sector = -3;
constexpr int list_sector = -4;

enum EntryType { unused = 0, stream = 2, root = 5 };

// Builds an entry of 128 bytes, four to a sector.
QByteArray directory_entry(EntryType type, const QString& name, int child, int first_sector, qint64 size)
{
    constexpr int name_bytes = 64;
    Packed entry;
    for (const QChar character : name)
        entry.word(character.unicode());
    // The stored length is in bytes and counts the closing zero: "Root Entry" has 10 characters,
    // so 44 zeros follow and the length is 22. A name may have at most 31 characters.
    entry.zeros(name_bytes - 2 * name.size()).word(type == unused ? 0 : 2 * name.size() + 2);
    const bool is_black = type != unused;
    entry.byte(type).byte(is_black).long_word(nothing).long_word(nothing).long_word(child);
    return entry.zeros(36).long_word(first_sector).long_word(size).zeros(4).content();
}

} // namespace

/// How many sectors each piece takes. The directory's one sector follows the stream.
struct CompoundFile::Sectors {
    int stream = 0;
    int table = 0;
    int list = 0;

    explicit Sectors(qint64 stream_size) : stream(static_cast<int>(stream_size / sector_size))
    {
        // The table must also describe its own sectors and those of the list, so adding one moves
        // the end, and the test is repeated. A stream of 8 sectors needs one table sector: with
        // the directory that makes 10 sectors, well within its 128 entries.
        while (table * numbers_per_sector < end()) {
            ++table;
            // The 110th table sector brings the first list sector, and the 237th the second, since
            // 109 + 127 = 236.
            if (table > listed_in_header + list * listed_per_sector)
                ++list;
        }
    }

    int first_table() const { return stream + 1; }
    int first_list() const { return first_table() + table; }
    int end() const { return first_list() + list; }
    int table_sector_at(int index) const { return index < table ? first_table() + index : nothing; }

    int table_entry(int sector) const
    {
        // This covers the stream and the directory. With 8 stream sectors, 0 to 6 point to the
        // next one, while 7 ends the stream and 8 is the directory's single sector.
        if (sector < first_table())
            return sector + 1 < stream ? sector + 1 : end_of_chain;
        if (sector < first_list())
            return table_sector;
        return sector < end() ? list_sector : nothing;
    }
};

CompoundFile::CompoundFile(const Path& file, QString stream_name)
    : file_(file), stream_name_(std::move(stream_name))
{
    // The header's numbers are not known yet, so zeros hold its place. Sector 0 starts after it,
    // at byte 512.
    file_.write(QByteArray(sector_size, '\0'));
}

void CompoundFile::write(QByteArrayView data)
{
    file_.write(data);
    stream_size_ += data.size();
}

void CompoundFile::commit()
{
    // Rounds up to whole sectors: 5000 bytes become 5120. A stream of 100 bytes would become 512,
    // and the next line then raises it to 4096.
    const qint64 whole_sectors = (stream_size_ + sector_size - 1) / sector_size * sector_size;
    write(QByteArray(std::max<qint64>(whole_sectors, shortest_stream) - stream_size_, '\0'));

    // The padding went through `write`, so the size now includes it and divides evenly by the
    // sector size.
    const Sectors sectors(stream_size_);
    // These three calls must keep this order, which is the one `Sectors` counts on for its sector
    // numbers.
    write_directory();
    write_allocation_table(sectors);
    write_table_list(sectors);
    file_.file().write(0, header(sectors));
    file_.commit();
}

void CompoundFile::write_directory()
{
    // The child is entry 1, the stream. The root has no data of its own because there are no small
    // sectors.
    file_.write(directory_entry(root, "Root Entry", 1, end_of_chain, 0));
    file_.write(directory_entry(stream, stream_name_, nothing, 0, stream_size_));
    // Two unused entries fill up the directory's sector.
    file_.write(directory_entry(unused, {}, nothing, 0, 0).repeated(2));
}

void CompoundFile::write_allocation_table(const Sectors& sectors)
{
    // Runs to the end of the last table sector; entries past the end of the file are marked as
    // nothing.
    for (int sector = 0; sector < sectors.table * numbers_per_sector; ++sector)
        file_.write(Packed().long_word(sectors.table_entry(sector)).content());
}

void CompoundFile::write_table_list(const Sectors& sectors)
{
    for (int list = 0; list < sectors.list; ++list) {
        Packed sector;
        // Places go on from where the header stops: list sector 0 starts with table sector 109,
        // list sector 1 with 236.
        for (int place = 0; place < listed_per_sector; ++place)
            sector.long_word(sectors.table_sector_at(listed_in_header + list * listed_per_sector + place));
        sector.long_word(list + 1 < sectors.list ? sectors.first_list() + list + 1 : end_of_chain);
        file_.write(sector.content());
    }
}

QByteArray CompoundFile::header(const Sectors& sectors)
{
    Packed header;
    header.bytes(QByteArray::fromHex("d0cf11e0a1b11ae1")).zeros(16);
    // The version, the byte order, and the two sizes of sectors as powers of two.
    header.words({0x3E, 3, 0xFFFE, 9, 6}).zeros(10);
    // The stream starts at sector 0, so its count of sectors is also the number of the directory's
    // sector.
    header.long_word(sectors.table).long_word(sectors.stream).zeros(4);
    // The last two values say that there is no table of small sectors.
    header.long_word(shortest_stream).long_word(end_of_chain).long_word(0);
    header.long_word(sectors.list > 0 ? sectors.first_list() : end_of_chain).long_word(sectors.list);
    // The fields above take 76 bytes, and 109 numbers of 4 bytes bring the header to exactly 512.
    for (int index = 0; index < listed_in_header; ++index)
        header.long_word(sectors.table_sector_at(index));
    return header.content();
}

} // namespace tw::sheet
