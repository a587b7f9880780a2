/*
 * Checks table files at the level of their bytes, with outside programs as the measure. Files
 * written through Table are read back by Python's dbfread and by index_dump, and files from
 * Python's dbf module are read and changed here. Other tests alter bytes of finished files and
 * open them again, to settle how odd, broken or unusable content is met. A table is closed or its
 * handle gone before a test edits the bytes of its files.
 */
#include "platform/base/files.h"
#include "platform/base/text.h"
#include "platform/table/transaction.h"
#include "sample.h"

#include <QtEndian>

namespace tw::test {
namespace {

using testing::ElementsAre;

void patch(const Path& file, qint64 offset, QByteArrayView bytes)
{
    file_system().open(file, OpenMode::update)->write(offset, bytes);
}

// The two texts must be of one length, as UPPER and ODDLY are, or the offsets stored in the file
// stop fitting.
void replace_in(const Path& file, const QByteArray& before, const QByteArray& after)
{
    write_file(file, read_file(file).replace(before, after));
}

TEST(TableFiles, AnIndependentReaderReadsEveryType)
{
    const TempFolder folder;
    const Layout layout = parts
        + Layout{column::time("at"), column::flag("sold"), column::currency("cost"),
            column::binary_float("weight", 1), column::text("code", 2).or_null()};
    // A line starts with the header's version byte and ends with the count of deleted records. The
    // older format keeps a time's date alone, so 08:30:05 is lost there.
    const std::pair<TableFormat, const char*> formats[] = {
        {TableFormat::current,
            "48 -7|Caf\\xe9 \\u20ac|-12.5|2026-03-01|3000|2026-03-01 08:30:05|True|1.2345|0.5|ab 1"},
        {TableFormat::older, "245 -7|Caf\\xe9 \\u20ac|-12.5|2026-03-01|3000|2026-03-01|True|1.2345|0.5|ab 1"},
    };
    for (const auto& [format, expected] : formats) {
        Table table = Table::create(folder / "a", layout, {}, format);
        // The deleted record comes first so that the reader has to pass over it; unpacking into
        // [row] fails unless exactly one live record is left.
        table.append({{"notes", "first"}}).mark_deleted();
        table.append({{"id", -7}, {"name", "Café €"}, {"price", -12.5_dec}, {"date", QDate(2026, 3, 1)},
            {"notes", QString(3000, 'n')}, {"at", QDateTime({2026, 3, 1}, {8, 30, 5})}, {"sold", true},
            {"cost", 1.2345_dec}, {"weight", 0.5_dec}, {"code", "ab"}});
        // ascii() makes the result independent of the console's encoding, and the slice drops its
        // quotes. The nullable code brings the hidden _NullFlags column, which is left out.
        EXPECT_EQ(python(R"(
import dbfread, sys
table = dbfread.DBF(sys.argv[1], load=True)
[row] = table.records
row['NOTES'] = row['NOTES'].count('n')
line = '|'.join(str(value) for name, value in row.items() if name != '_NullFlags')
print(table.header.dbversion, ascii(line)[1:-1], len(table.deleted))
)",
                      {table.file().text()})
                      .trimmed(),
            expected);
    }
}

TEST(TableFiles, AnIndependentReaderFindsTagsOfThreeLevelsInOrder)
{
    const TempFolder folder;
    const Path index = folder / "a.cdx";
    Table table = Table::create(folder / "a", parts + Layout{column::text("long", 60)});
    // A key of 60 + 8 = 68 characters makes an inner entry 76 bytes, so a 512-byte page holds six
    // at most and 3000 rows need several levels.
    table.add_tag({"long", "UPPER(long)+DTOS(date)"});
    table.add_tag({.name = "price", .condition = "id > 100"});
    table.add_tag({.name = "id", .unique = true});
    Transaction transaction;
    // 7919 and 10007 share no factor, so the ids differ as the unique tag demands: 7919, 5831,
    // 3743. Values of price come six times and those of long about three times, which puts equal
    // keys in both tags.
    for (int n = 1; n <= 3000; ++n)
        table.append(
            {{"id", n * 7919 % 10007}, {"long", fmt("k%1", n * 31 % 977)}, {"price", n * 13 % 500 - 250}});
    transaction.commit();
    std::map<QString, QStringList> expected;
    for (const QString& tag : table.tag_names()) {
        for (const Row row : table.rows_by(tag))
            expected[tag] << QString::number(row.record_number());
    }
    table.close();

    for (const auto& [tag, records] : expected) {
        QStringList found;
        const QString type = tag == "long" ? "--type=char" : "--type=num";
        for (const QString& line : output_of("index_dump", {type, "--tag=" + upper(tag), index.text()})
                                       .split('\n', Qt::SkipEmptyParts))
            found << line.section(' ', -1);
        EXPECT_EQ(found, records) << tag.toStdString();
    }

    // The reader goes by the inner pages; a seek by their keys must come down on the last leaf.
    const QByteArray bytes = read_file(index);
    // A tag's key expression lies 512 bytes into its header, which begins with the root page's
    // offset and has the key length at 12.
    const char* header = bytes.constData() + bytes.indexOf("UPPER(long)") - 512;
    const int key_size = qFromLittleEndian<quint16>(header + 12);
    const char* page = bytes.constData() + qFromLittleEndian<quint32>(header);
    int levels = 1;
    // The bit of value 2 in a page's first byte marks a leaf, where the walk ends.
    for (; !(page[0] & 2); ++levels) {
        // After a page head of 12 bytes come the entries: the key, then record number and child
        // page, 4 bytes each, high byte first.
        const char* last = page + 12 + (page[2] - 1) * (key_size + 8);
        // As text, K99 is the greatest of K0 to K976. It comes from n = 602, 1579 and 2556, so the
        // record number is compared as well.
        EXPECT_EQ(QByteArray(last, key_size).trimmed(), "K99");
        EXPECT_EQ(QString::number(qFromBigEndian<quint32>(last + key_size)), expected["long"].back());
        page = bytes.constData() + qFromBigEndian<quint32>(last + key_size + 4);
    }
    EXPECT_GE(levels, 3);
    EXPECT_EQ(qFromLittleEndian<qint32>(page + 8), -1);
}

TEST(TableFiles, WhatAnIndependentWriterMadeIsReadAndChanged)
{
    const TempFolder folder;
    python(R"(
import dbf, datetime, sys
common = 'name C(8); price N(7,2); date D; sold L; notes M'
row = ('Caf\xe9', -1.5, datetime.date(2026, 3, 1), True, 'two\r\nlines')
for name, kind, columns, more in [
        ('old', 'fp', common, ()),
        ('new', 'vfp', common + '; id I; at T; cost Y; weight B',
         (-3, datetime.datetime(2026, 3, 1, 8, 30), 2.25, 0.125))]:
    with dbf.Table(sys.argv[1] + name, columns, dbf_type=kind, codepage='cp1252') as table:
        table.append(row + more)
with dbf.Table(sys.argv[1] + 'nulls', 'a C(2) null; b N(3,0) null', dbf_type='vfp') as table:
    table.append(('x', dbf.Null))
)",
        {folder.path().text()});

    const Values expected{{"name", "Café"}, {"price", -1.5_dec}, {"date", QDate(2026, 3, 1)}, {"sold", true},
        {"notes", "two\r\nlines"}, {"id", -3}, {"at", QDateTime({2026, 3, 1}, {8, 30})}, {"cost", 2.25_dec},
        {"weight", 0.125_dec}};
    for (const char* name : {"old", "new"}) {
        Table table = Table::open(folder / name);
        table.append(table.values());
        for (const Row row : table.rows()) {
            for (const auto& [column, value] : expected.by_name(table.layout()))
                EXPECT_EQ(row.value(column), value) << name << ' ' << column.toStdString();
        }
        table.add_columns({column::flag("more")});
        EXPECT_EQ(
            python("import dbfread, sys\nprint(*(len(row['NOTES']) for row in dbfread.DBF(sys.argv[1])))",
                {table.file().text()}),
            "10 10\n");
        // The older form has no nulls; the change to the current one keeps every value.
        table.change_columns(
            {column::memo("notes").or_null(), column::text("code", 3).or_null()}, TableFormat::current);
        // The nullable notes has the first null bit and code the second, so a null in code alone
        // gives 2.
        EXPECT_EQ(python(R"(
import dbfread, sys
table = dbfread.DBF(sys.argv[1])
print(table.header.dbversion, *((len(row['NOTES']), row['NAME'], row['CODE'], row['_NullFlags']) for row in table))
)",
                      {table.file().text()}),
            "48 (10, 'Café', '', b'\\x02') (10, 'Café', '', b'\\x02')\n");
        EXPECT_TRUE(table.value("code").is_null());
        EXPECT_EQ(table.text("notes"), "two\r\nlines");
    }
    const Table nulls = Table::open(folder / "nulls");
    EXPECT_EQ(nulls.value("a"), Value("x"));
    EXPECT_TRUE(nulls.value("b").is_null());
}

TEST(TableFiles, OtherWritersHabitsAreUnderstood)
{
    // Clocks in this zone jump from 2:00 to 3:00 on the second Sunday in March, the day of the
    // second case, so 2:30 does not exist then.
    qputenv("TZ", "EST5EDT,M3.2.0,M11.1.0");
    const TempFolder folder;
    const Path file = folder / "a.dbf";
    Table::create(file, {column::time("at"), column::number("n", 4, 2), column::flag("sold")}).append();
    // The deletion mark stays a zero byte instead of a blank; day number and milliseconds follow,
    // 4 bytes each, then n and sold as text.
    const auto record = [](QDate day, int milliseconds, const char* rest) {
        QByteArray bytes(9, '\0');
        qToLittleEndian<qint32>(day.toJulianDay(), bytes.data() + 1);
        qToLittleEndian(milliseconds, bytes.data() + 5);
        return bytes + rest;
    };
    // 86,399,999 ms is 1 ms short of midnight and rounds up to the next day. 9,000,000 ms is the
    // skipped 2:30 and becomes 3:30. A number of asterisks counts as 0.
    const std::tuple<QByteArray, QDateTime, Decimal> cases[] = {
        {record({2026, 1, 31}, 86'399'999, " .25y"), {{2026, 2, 1}, {0, 0}}, 0.25_dec},
        {record({2026, 3, 8}, 9'000'000, "****t"), {{2026, 3, 8}, {3, 30}}, 0},
    };
    patch(file, 0, "\x31");
    for (const auto& [bytes, time, number] : cases) {
        // The header takes 32 bytes, 32 for each of three columns, and 264 more, 392 in all. The
        // bytes after it are replaced; its record count of 1 still fits.
        write_file(file, read_file(file).left(296 + 3 * 32) + bytes);
        const Table table = Table::open(file);
        EXPECT_EQ(table.time("at"), time);
        EXPECT_EQ(table.number("n"), number);
        EXPECT_TRUE(table.flag("sold"));
    }
    qunsetenv("TZ");
}

TEST(TableFiles, ATagThatCannotBeEvaluatedFailsOnlyWhenUsedAndIsThenDropped)
{
    const TempFolder folder;
    Table table = with_names(Table::create(folder / "a", parts), {"b"});
    table.add_tag({.name = "odd", .key = "UPPER(name)", .unique = true});
    table.add_tag({.name = "name", .direction = Direction::descending, .condition = "id > 1"});
    table.close();
    replace_in(folder / "a.cdx", "UPPER", "ODDLY");

    table = Table::open(folder / "a");
    EXPECT_EQ(error_of([&] { table.set_order("odd"); }), ErrorNumber::unknown_name);
    // The second b would break the unique UPPER(name), but a tag that cannot be evaluated refuses
    // nothing; this write drops it from the index.
    with_names(table, {"b", "c"}).close();
    table = Table::open(folder / "a");
    EXPECT_EQ(table.tag_names(), QStringList{"name"});
    EXPECT_THAT(ids(table.rows_by("name")), ElementsAre(3, 2));
}

TEST(TableFiles, ADamagedFileGivesAnErrorThatNamesIt)
{
    struct Damage {
        const char* file;
        /// From the end when negative.
        qint64 offset;
        /// None cuts the file there.
        QByteArray bytes;
    };
    // A literal holding just a zero byte would convert to an empty array, and that means a cut
    // here.
    const QByteArray zero(1, '\0');
    // In a.dbf the record count is at 4, the record length at 10, and the first column's name,
    // type and width at 32, 43 and 48. In a.fpt the block size ends at 7 and the first memo's
    // length starts at 516. The last page of a.cdx has its kind at -512 and its key count at -510.
    const Damage cases[] = {
        {"a.dbf", 0, {}},
        {"a.dbf", 40, {}},
        {"a.dbf", -5, {}},
        {"a.dbf", 0, "<html>"},
        {"a.dbf", 4, zero},
        {"a.dbf", 4, "\xFF\xFF\xFF\xFF"},
        {"a.dbf", 10, "\x05"},
        {"a.dbf", 32, "  "},
        {"a.dbf", 32 + 11, "?"},
        {"a.dbf", 32 + 16, "\x02"},
        {"a.fpt", 100, {}},
        {"a.fpt", 520, {}},
        {"a.fpt", 7, zero},
        {"a.fpt", 516, "\x7F"},
        {"a.cdx", 0, {}},
        {"a.cdx", -1, {}},
        {"a.cdx", 0, "\x01"},
        {"a.cdx", -512, zero},
        {"a.cdx", -510, "\xFF"},
    };
    const TempFolder sound;
    with_names(Table::create(sound / "a", parts), {"bolt"}).add_tag({"id"});
    for (const auto& [name, offset, bytes] : cases) {
        SCOPED_TRACE(fmt("%1 at %2", name, offset).toStdString());
        const TempFolder folder;
        for (const Path& file : table_files(sound / "a"))
            write_file(folder / file.name(), read_file(file));
        const auto file = file_system().open(folder / name, OpenMode::update);
        const qint64 place = offset < 0 ? file->size() + offset : offset;
        bytes.isEmpty() ? file->resize(place) : file->write(place, bytes);
        try {
            // values() reads the memo too, so damage to a.fpt shows even if opening passes over
            // it.
            Table::open(folder / "a").values();
            ADD_FAILURE() << "It was read.";
        } catch (const Error& error) {
            EXPECT_EQ(error.number(), ErrorNumber::file_damaged);
            EXPECT_THAT(error.message(), contains(name));
        }
    }
}

TEST(TableFiles, ThoseSetAsideAreClosedAndComeBackToEveryHandle)
{
    const TempFolder folder;
    Table stored = Table::create(folder / "parts", {column::text("name", 8)});
    for (const char* name : {"nut", "bolt", "washer"})
        stored.append({{"name", name}});
    stored.add_tag({"name", "name"});
    stored.close();
    stored = Table::open(folder / "parts", Access::exclusive, "parts");
    // By name, nut is followed by washer; by record number, by bolt. So the later skip shows
    // whether the order came back.
    stored.set_order("name");
    stored.seek("nut");
    const Table other_handle = stored;
    Table work = Table::create_work(folder / "work", {column::text("name", 8)});
    work.append({{"name", "kept"}});

    TablesSetAside aside;
    EXPECT_FALSE(stored.is_open());
    EXPECT_TRUE(work.is_open());
    // The files are whole and free meanwhile: another program may copy them, or put others in their place.
    Table::open(folder / "parts", Access::exclusive).close();
    aside.take_back();

    EXPECT_TRUE(other_handle.is_open());
    EXPECT_EQ(stored.alias(), "parts");
    EXPECT_EQ(stored.order(), "name");
    EXPECT_EQ(stored.value("name"), "nut");
    stored.skip();
    EXPECT_EQ(stored.value("name"), "washer");
    EXPECT_THROW(Table::open(folder / "parts", Access::exclusive), Error);
    EXPECT_EQ(work.value("name"), "kept");
}

} // namespace
} // namespace tw::test
