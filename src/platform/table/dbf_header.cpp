/*
 * Turns the start of a table file into a DbfHeader and back. Reading checks the version and the
 * header's length, gathers the column descriptors, builds the schema from them and holds the
 * record count against the file's size, and it throws before a header that fails these checks is
 * returned. Writing lays out the prefix, the descriptors and the end mark, but leaves the date,
 * the record count and the index flag at zero. Refreshing fills in those three, so a new file
 * needs both, in that order.
 */
#include "platform/table/dbf_header.h"

#include "platform/base/code_page.h"
#include "platform/table/cached_file.h"
#include "platform/table/failures.h"

#include <QtEndian>

#include <climits>

namespace tw {
namespace {

constexpr int prefix_size = 32;
constexpr int descriptor_size = 32;
constexpr int backlink_size = 263;
constexpr char end_of_descriptors = 0x0D;
constexpr char null_flags_letter = '0';

enum Version : uchar { plain = 0x03, with_memos = 0xF5, current = 0x30, auto_incrementing = 0x31 };
enum TableFlag : char { indexed = 0x01, has_memo_file = 0x02 };
enum FieldFlag : char { hidden = 0x01, nullable = 0x02, binary = 0x04 };

/// Places in the header and in a field's descriptor.
namespace at {
constexpr int date = 1, record_count = 4, first_record = 8, record_size = 10, flags = 28, code_page = 29;
constexpr int letter = 11, offset = 12, width = 16, decimals = 17, field_flags = 18;
} // namespace at

// F reads as a number and G and P as a memo, so only the letter kept in the Field can bring the
// same descriptor back on writing. The other letters are themselves the values of ColumnType,
// which the cast relies on.
std::optional<ColumnType> type_of(char letter)
{
    if (letter == 'F')
        return ColumnType::number;
    if (letter == 'G' || letter == 'P')
        return ColumnType::memo;
    if (std::string_view("CNIDTLMYB").find(letter) == std::string_view::npos)
        return std::nullopt;
    return static_cast<ColumnType>(letter);
}

/// A few writers keep the high byte of a text column's width in the place of the decimals.
int size_in(const char* descriptor, bool has_wide_text)
{
    if (has_wide_text && descriptor[at::letter] == 'C')
        return qFromLittleEndian<quint16>(descriptor + at::width);
    return static_cast<uchar>(descriptor[at::width]);
}

std::optional<Field> read_field(const char* descriptor, int size, TableFormat format)
{
    const char letter = descriptor[at::letter];
    const auto type = type_of(letter);
    // A name may fill all eleven bytes with no zero after it, so the search for its end has to
    // stop there.
    const QByteArray name = QByteArray(descriptor, qstrnlen(descriptor, at::letter)).trimmed();
    if (!type || name.isEmpty() || size == 0)
        return std::nullopt;
    const int width = fixed_width(*type) ? fixed_width(*type) : size;
    // A type of fixed width must be stored in just that width, except that a memo may also take
    // ten bytes. Then the column has the fixed width while the field keeps 10 as its size, and
    // offsets go by the size.
    if (size != width && !(type == ColumnType::memo && size == 10))
        return std::nullopt;

    // Only the current format has its flags read; in an older table no column is nullable or
    // binary, whatever that byte holds.
    const char flags = format == TableFormat::current ? descriptor[at::field_flags] : '\0';
    Column column{lower(from_code_page(name)), *type, width, 0, (flags & nullable) != 0};
    if (type == ColumnType::number || type == ColumnType::binary_float)
        column.decimals = std::min<int>(static_cast<uchar>(descriptor[at::decimals]), Decimal::max_decimals);
    if (type == ColumnType::currency)
        column.decimals = 4;
    return Field{column, letter, (flags & binary) != 0, size};
}

Schema read_schema(
    const std::vector<const char*>& descriptors, int record_size, TableFormat format, const QString& file)
{
    // The sum decides how text widths are read: 1 for the deletion mark, plus each width with the
    // decimals taken as its high byte. One text column with the bytes 0x2C and 0x01 gives 1 + 300;
    // if the record size is 301 too, the column is 300 wide, otherwise 44.
    qint64 wide_size = 1;
    for (const char* descriptor : descriptors)
        wide_size += size_in(descriptor, true);

    std::vector<Field> fields;
    int offset = 1;
    int null_offset = 0;
    int null_bits = 0;
    for (const char* descriptor : descriptors) {
        const int size = size_in(descriptor, wide_size == record_size);
        if (descriptor[at::letter] == null_flags_letter) {
            null_offset = offset;
            // Each byte holds eight flags. The last loop spends one on each column marked
            // nullable, in column order, so with one byte a ninth such column is taken as not
            // nullable. Other columns use up none.
            null_bits = size * 8;
        } else if (auto field = read_field(descriptor, size, format)) {
            field->offset = offset;
            fields.push_back(*field);
        } else {
            throw damaged(file, fmt("its column %1 cannot be read", fields.size() + 1));
        }
        offset += size;
    }
    // Here the offset is 1 plus all the sizes, the null flags included. Records may be longer than
    // that, but never shorter, or a field would reach into the next record.
    if (fields.empty() || offset > record_size)
        throw damaged(file, "its columns do not match its records");

    // A column for which there is no null flag cannot hold a null, whatever it says.
    for (Field& field : fields)
        field.column.nullable = field.column.nullable && null_bits-- > 0;
    return {std::move(fields), record_size, null_offset};
}

QByteArray descriptor_of(const QByteArray& name, char letter, int offset, int size, int decimals, int flags)
{
    // Padding with zeros to the full descriptor also ends a name shorter than eleven bytes; a
    // longer one is cut.
    QByteArray bytes = name.left(at::letter).leftJustified(descriptor_size, '\0');
    bytes[at::letter] = letter;
    qToLittleEndian(offset, bytes.data() + at::offset);
    bytes[at::width] = static_cast<char>(size);
    // The cast above keeps only the low byte of the size, so a size over 255 puts its high byte
    // here in place of the decimals: 300 is stored as 44 and 1, which size_in puts together again.
    bytes[at::decimals] = static_cast<char>(size > 0xFF ? size >> 8 : decimals);
    bytes[at::field_flags] = static_cast<char>(flags);
    return bytes;
}

void check_length(const DbfHeader& header, CachedFile& file)
{
    // The order matters: end() adds one to the record count, which would overflow an int at
    // INT_MAX, so that count is refused before end() is called.
    if (header.record_count < 0 || header.record_count == INT_MAX || header.end() > file.size())
        throw damaged(file.name(), "it ends before its last record");
    // A count of zero is believed when the file has no room for one whole record. Otherwise the
    // first byte after the header is looked at, and a deletion mark there, set or not, means that
    // records exist.
    if (header.record_count > 0 || header.offset_of(2) > file.size())
        return;
    if (const char mark = *file.view(header.first_record, 1); mark == live_mark || mark == deleted_mark)
        throw damaged(file.name(), "it holds records but counts none");
}

} // namespace

DbfHeader DbfHeader::read(CachedFile& file)
{
    // An empty or short file reads as zeros past its end, so its version matches none of those
    // known and it is refused as no table.
    const QByteArray prefix = file.read(0, prefix_size);
    const auto version = static_cast<uchar>(prefix[0]);
    const bool is_current = version == current || version == auto_incrementing;
    const int first_record = qFromLittleEndian<quint16>(prefix.data() + at::first_record);
    if ((!is_current && version != plain && version != with_memos) || first_record <= prefix_size)
        throw Error(ErrorNumber::file_damaged, fmt("File '%1' is not a table.", file.name()));
    if (first_record > file.size())
        throw damaged(file.name(), "it ends within its header");

    const QByteArray bytes = file.read(0, first_record);
    std::vector<const char*> descriptors;
    int place = prefix_size;
    // The list ends at the mark, at a line feed, or where no whole descriptor fits before the
    // first record. The pointers go into `bytes`, which must stay unchanged until the schema is
    // built.
    for (; place + descriptor_size <= first_record; place += descriptor_size) {
        if (bytes[place] == end_of_descriptors || bytes[place] == '\n')
            break;
        descriptors.push_back(bytes.data() + place);
    }

    const TableFormat format = is_current ? TableFormat::current : TableFormat::older;
    const int record_size = qFromLittleEndian<quint16>(prefix.data() + at::record_size);
    // The backlink begins right after the end mark and is cut short, or empty, where the header
    // ends sooner.
    DbfHeader header{read_schema(descriptors, record_size, format, file.name()), format,
        qFromLittleEndian<qint32>(prefix.data() + at::record_count), first_record,
        (prefix[at::flags] & indexed) != 0, prefix[at::code_page], bytes.mid(place + 1, backlink_size)};
    check_length(header, file);
    return header;
}

void DbfHeader::write(CachedFile& file)
{
    const bool is_current = format == TableFormat::current;
    QByteArray bytes(prefix_size, '\0');
    for (const Field& field : schema.fields()) {
        const int flags = (field.column.nullable ? nullable : 0) | (field.is_binary ? binary : 0);
        bytes += descriptor_of(to_code_page(upper(field.column.name)), field.letter, field.offset, field.size,
            field.column.decimals, flags);
    }
    // The null flags are the tail of the record from their offset on. Their descriptor comes last
    // because read_schema finds each offset by adding up the sizes before it.
    if (const int size = schema.record_size() - schema.null_offset(); size > 0)
        bytes +=
            descriptor_of("_NullFlags", null_flags_letter, schema.null_offset(), size, 0, hidden | binary);
    bytes += end_of_descriptors;
    if (is_current)
        bytes += backlink.leftJustified(backlink_size, '\0');
    // Both lengths are stored in 16 bits. The check comes before `first_record` and the file are
    // changed, so a refusal leaves both as they were.
    if (bytes.size() > 0xFFFF || schema.record_size() > 0xFFFF)
        throw Error(ErrorNumber::bad_layout, fmt("The rows of '%1' would be too long.", file.name()));

    // With three columns and no null flags, a current header takes 32 + 3 * 32 + 1 + 263 = 392
    // bytes, and the first record follows at once.
    first_record = static_cast<int>(bytes.size());
    // An older table shows by its version that it has memos, a current one by a flag. A table read
    // as auto-incrementing is written as plain current.
    bytes[0] = static_cast<char>(is_current ? current : schema.has_memos() ? with_memos : plain);
    qToLittleEndian<quint16>(first_record, bytes.data() + at::first_record);
    qToLittleEndian<quint16>(schema.record_size(), bytes.data() + at::record_size);
    bytes[at::flags] = is_current && schema.has_memos() ? char{has_memo_file} : '\0';
    bytes[at::code_page] = code_page;
    file.write(0, bytes);
}

void DbfHeader::refresh(CachedFile& file, QDate changed) const
{
    // The prefix is read, changed and written back, so that the version, the sizes, the code page
    // and the other flags stay as they are.
    QByteArray prefix = file.read(0, prefix_size);
    prefix[at::date] = static_cast<char>(changed.year() % 100);
    prefix[at::date + 1] = static_cast<char>(changed.month());
    prefix[at::date + 2] = static_cast<char>(changed.day());
    qToLittleEndian(record_count, prefix.data() + at::record_count);
    prefix[at::flags] = static_cast<char>((prefix[at::flags] & ~indexed) | (has_index ? indexed : 0));
    file.write(0, prefix);
}

} // namespace tw
