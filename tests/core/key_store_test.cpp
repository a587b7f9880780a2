/*
 * Exercises the store of named settings, which putkey writes and getkey reads through the table in
 * pub.pub_inf_tab. The first fixture works on the store of a running program and uses restart to
 * show that a value has reached the disk. The second ends the program, writes the store file byte
 * by byte in one of the forms of older_stores and starts again, to see the layout completed
 * without losing a setting. It also fails the disk at one call after another and has a second user
 * hold the file open.
 */
#include "core/run.h"
#include "core/start_up.h"
#include "core/table_access.h"
#include "platform/base/files.h"
#include "platform/system/machine.h"
#include "support/faulty_file_system.h"
#include "support/program/program_folder.h"

#include <QtEndian>

namespace tw::test {
namespace {

class KeyStore : public ProgramFolder {
protected:
    // Appends past putkey, which makes states that putkey would not leave, such as two rows of one
    // name or a password in the clear.
    static void add_row(const QString& name, const QString& value)
    {
        pub.pub_inf_tab.append({{"info_type", name}, {"info_value", value}, {"ssmemo_q01", Value()}});
    }

    // Compares the whole name, and the name must be in the store, since the result is unwrapped
    // without a check.
    static Row row_of(const QString& name)
    {
        return pub.pub_inf_tab.find([&](const Fields& row) { return row.text("info_type") == name; }).value();
    }
};

TEST_F(KeyStore, MatchesNamesWholeAndTakesTheFirstLiveRow)
{
    putkey("email_server_login", "me");
    // The longer name begins with the one asked for, so a match on the beginning would wrongly
    // give "me".
    EXPECT_EQ(getkey("email_server"), "");
    putkey("email_server", "  first  ");
    add_row("email_server", "second");

    // Trailing blanks do not count in the name or in the value, but the value's leading blanks are
    // kept.
    EXPECT_EQ(getkey("email_server  "), "  first");
    EXPECT_EQ(getkey("EMAIL_SERVER"), "");
    // The deleted row stays in the table and has to be passed over, which brings up the second row
    // of that name.
    row_of("email_server").mark_deleted();
    EXPECT_EQ(getkey("email_server"), "second");

    putkey("Tarnwick3 getkey version", "9");
    // This name is answered with a fixed text, whatever has been stored under it.
    EXPECT_EQ(getkey("Tarnwick3 getkey version"), "1.1");
}

TEST_F(KeyStore, MovesALongValueIntoTheMemoAndBack)
{
    // 250 is the width of info_value, so this is the longest value that needs no memo.
    const QString longest_short(250, 'x');
    // One letter, a zero character, 248 letters and a blank make 251, one too many for the text
    // column. The zero and the last blank must survive in the memo.
    const QString long_one = QString("a") + QChar(0) + QString(248, 'x') + ' ';
    for (const QString& value : {longest_short, long_one, QString("short")}) {
        putkey("layout", value);
        EXPECT_EQ(getkey("layout"), value);
        // A value lives in one place: the memo is null for a short value, and the text column is
        // empty for a long one. The last round moves the setting back.
        EXPECT_EQ(row_of("layout").value("ssmemo_q01").is_null(), value != long_one);
        EXPECT_EQ(row_of("layout").text("info_value").isEmpty(), value == long_one);
    }
    putkey("layout", long_one);
    ASSERT_TRUE(restart());
    EXPECT_EQ(getkey("layout"), long_one);
    EXPECT_EQ(get_ss_value_ss_tid("layout").size(), 250);
}

TEST_F(KeyStore, StampsAndCountsWrites)
{
    TestClock clock;
    const QDate first_day = today();
    putkey("counter", "abc");
    clock.advance(std::chrono::hours(48));
    // Text that does not begin with a number counts as 0, so the first new key is 1.
    EXPECT_EQ(newkey("counter"), 1);
    putkey("counter", " 41 left");
    // The number at the start is used and the rest ignored: " 41 left" gives 42.
    EXPECT_EQ(newkey("counter"), 42);

    EXPECT_EQ(getkey("counter"), "42");
    EXPECT_EQ(row_of("counter").date("date_added"), first_day);
    // Two calls of putkey and two of newkey make four writes, and the day added stays that of the
    // first.
    EXPECT_EQ(row_of("counter").integer("upd_count"), 4);
    EXPECT_EQ(getkey_uptime("counter"), now());
    // A name that is not there gives a fixed old time, so a caller still gets a valid date.
    EXPECT_EQ(getkey_uptime("no such").date().year(), 1945);
}

TEST_F(KeyStore, GivesDefaultsForBlankAndUnknownValues)
{
    putkey("flag", " NO");
    // The stored value wins over the default, and its leading blank does not matter.
    EXPECT_FALSE(getkey_flag("flag", true));
    putkey("flag", "T");
    EXPECT_TRUE(getkey_flag("flag"));
    EXPECT_TRUE(getkey_flag("no such", true));
    EXPECT_EQ(getkey_or("incomplete process name", "none"), "none");
}

TEST_F(KeyStore, KeepsPasswordsOutOfTheFiles)
{
    // The last character lies outside Latin-1, so the round trip must keep more than single-byte
    // text.
    const QString password = "s3cret-Ω";
    putkey("lgpass_x01", password);
    EXPECT_EQ(getkey("lgpass_x01"), password);
    // Looks for the plain letters only, which would read the same in the common encodings.
    EXPECT_FALSE(read_file(folder / "trninfo.dbf").contains("s3cret"));

    add_row("pdmi_password", "from of old");
    // A value that was never protected is returned as it stands.
    EXPECT_EQ(getkey("pdmi_password"), "from of old");

    // The key for the passwords is kept here. Without it a password reads as blank and raises no
    // error.
    erase_folder(user_configuration_folder());
    EXPECT_EQ(getkey("lgpass_x01"), "");
}

TEST_F(KeyStore, NamesEachPasswordThatThisUsersKeyCannotOpen)
{
    for (const QString& name : password_keys())
        putkey(name, "s3cret");
    // Stored along with the passwords but not one of them, so it must still be readable below.
    putkey("email_server_login", "ann");
    erase_folder(user_configuration_folder());

    QStringList accounts;
    for (const QString& name : password_keys()) {
        EXPECT_EQ(getkey(name), "") << name.toStdString();
        const QString text = unreadable_password(name);
        EXPECT_THAT(text.toStdString(),
            testing::MatchesRegex("The stored .* password cannot be read here\\. .* again .*\\."));
        // Keeps the words before " password", which name the account.
        accounts << text.section(" password", 0, 0);
    }
    accounts.removeDuplicates();
    // The number stays the same without duplicates, so no two passwords share a name in their
    // messages.
    EXPECT_EQ(accounts.size(), password_keys().size());

    // A value stored in the clear, as by an older release, or anew on this machine is read.
    row_of("pdmi_password").set("info_value", "from of old");
    putkey("lgpass_x01", "new");
    for (const char* readable : {"pdmi_password", "lgpass_x01", "email_server_login", "no such"})
        EXPECT_EQ(unreadable_password(readable), "") << readable;
}

TEST_F(KeyStore, RunsWithoutTheMemoColumnUntilItCanBeAdded)
{
    const Path file = folder / key_store_name;
    const QString long_one(300, 'x');
    pub.pub_inf_tab.close();
    trninfo();
    {
        // While a second user has the table open, the missing column cannot be added, yet the
        // store must still open.
        const Table other_user = open_table(file);
        EXPECT_TRUE(open_key_store(file));
        putkey("layout", long_one);
        // Without a memo the value is cut to the 250 characters of the text column.
        EXPECT_EQ(getkey("layout").size(), 250);
    }
    ASSERT_TRUE(restart());
    EXPECT_EQ(getkey("table sub_directory"), "database");
    // The second user is gone since the end of the block, so the restart could add the column and
    // the value now fits whole.
    putkey("layout", long_one);
    EXPECT_EQ(getkey("layout"), long_one);
}

/// A column as another writer declares it.
struct Descriptor {
    const char* name;
    char letter;
    int width;
};

/// A key store as an older release or another writer leaves it, made byte by byte: each of the forms that the
/// table files may have, with or without the memo column for long values, and that column without nulls.
struct OlderStore {
    const char* form;
    // The first byte of the file; write_store treats 0x30 and 0x31 as the current forms.
    char version;
    bool has_binary_types;
    /// 0 for none; else the memo pointer's width, 10 or 4.
    int memo_width = 0;
    /// Other columns of the layout that it lacks.
    QStringList missing = {};
    /// Columns of the layout in another form, and unknown ones, which come last.
    std::vector<Descriptor> changed = {};
    // Applied last, so it also moves the memo column and the changed ones.
    bool is_reversed = false;
};

// Tests below use entry 4, the one without the count, by its position, so new forms belong at the
// end.
const OlderStore older_stores[] = {
    {"plain", 0x03, false},
    {"older with memos, half changed", static_cast<char>(0xF5), false, 10},
    {"current without nulls", 0x30, true, 4},
    {"current with a counter", 0x31, true},
    {"current without the count", 0x30, true, 4, {"UPD_COUNT"}},
    {"older without the day added", static_cast<char>(0xF5), false, 10, {"DATE_ADDED"}},
    {"plain without the time of the last write", 0x03, false, 0, {"DATE_UPDED"}},
    {"current without all three", 0x31, true, 0, {"DATE_ADDED", "DATE_UPDED", "UPD_COUNT"}},
    {"current in another order", 0x30, true, 4, {}, {}, true},
    {"current with a narrower value", 0x30, true, 4, {}, {{"INFO_VALUE", 'C', 100}}},
    {"plain with the memo's name on a text", 0x03, false, 0, {}, {{"SSMEMO_Q01", 'C', 10}}},
    {"plain with a narrow count", 0x03, false, 0, {}, {{"UPD_COUNT", 'N', 2}}},
};

class OlderKeyStore : public KeyStore {
protected:
    struct Setting {
        QString name;
        /// As stored, so that a protected password stays protected.
        QString value;
    };

    OlderKeyStore()
    {
        // The settings must be read while the program still has its table open, hence before stop.
        for (const Row row : pub.pub_inf_tab.rows())
            settings.push_back({row.text("info_type"), row.text("info_value")});
        // 260 characters, which is more than the text column takes, so this setting exists only in
        // forms with a memo.
        settings.push_back({"layout", long_one});
        stop();
    }

    static QByteArray padded(const QString& text, int width)
    {
        // Also cuts text that is too long, as a field must fill its width exactly.
        return text.toLatin1().leftJustified(width, ' ', true);
    }

    /// Writes trninfo.dbf, and trninfo.fpt when it has memos.
    void write_store(const OlderStore& store) const
    {
        std::vector<Descriptor> columns{{"DATE_ADDED", 'D', 8},
            {"DATE_UPDED", store.has_binary_types ? 'T' : 'D', 8},
            {"UPD_COUNT", store.has_binary_types ? 'I' : 'N', store.has_binary_types ? 4 : 11},
            {"INFO_TYPE", 'C', 40}, {"INFO_VALUE", 'C', 250}};
        if (store.memo_width)
            columns.push_back({"SSMEMO_Q01", 'M', store.memo_width});
        std::erase_if(columns, [&](const Descriptor& column) { return store.missing.contains(column.name); });
        for (const Descriptor& other : store.changed) {
            // Compares the names as text; comparing the bare pointers would not be reliable.
            const auto same = std::ranges::find_if(
                columns, [&](const Descriptor& column) { return QByteArrayView(column.name) == other.name; });
            // An unknown column goes to the end, while a known one is replaced in its place and
            // keeps its position.
            if (same == columns.end())
                columns.push_back(other);
            else
                *same = other;
        }
        if (store.is_reversed)
            std::ranges::reverse(columns);
        const bool is_current = store.version == 0x30 || store.version == 0x31;

        QByteArray memos(512, '\0');
        // Memo blocks are 64 bytes long and the memo file begins with 512 bytes of its own, so the
        // first free block is 512 / 64 = 8.
        int next_block = 8;
        QByteArray records;
        for (const Setting& setting : settings) {
            const bool is_long = setting.value.size() > 250;
            // Without a memo column the long setting has nowhere to go and is left out, so the
            // test expects it to read as blank.
            if (is_long && !store.memo_width)
                continue;
            // A record begins with its deletion mark, and a blank means that the row is live.
            QByteArray record = " ";
            for (const Descriptor& column : columns) {
                // Zero bytes are the starting value of the binary types. In a T column the day
                // number fills the first four bytes and the zeros after it mean midnight.
                QByteArray field(column.width, '\0');
                const QByteArrayView name = column.name;
                if (column.letter == 'C' && name != "INFO_TYPE" && name != "INFO_VALUE")
                    field = padded(name == "UPD_COUNT" ? "1"
                            : name == "DATE_ADDED"     ? "20250102"
                                                       : "",
                        column.width);
                else if (column.letter == 'N' && name != "UPD_COUNT")
                    field = QByteArray("7").rightJustified(column.width);
                else if (name == "DATE_ADDED")
                    field = "20250102";
                else if (name == "DATE_UPDED" && column.letter == 'T')
                    qToLittleEndian<qint32>(QDate(2025, 1, 3).toJulianDay(), field.data());
                else if (name == "DATE_UPDED")
                    field = "20250103";
                else if (name == "UPD_COUNT" && column.letter == 'I')
                    qToLittleEndian<qint32>(1, field.data());
                else if (name == "UPD_COUNT")
                    field = QByteArray("1").rightJustified(column.width);
                else if (name == "INFO_TYPE")
                    field = padded(setting.name, column.width);
                else if (name == "INFO_VALUE")
                    field = padded(is_long ? QString() : setting.value, column.width);
                else if (column.width == 4)
                    qToLittleEndian<quint32>(is_long ? next_block : 0, field.data());
                else
                    field = is_long ? QByteArray::number(next_block).rightJustified(10) : QByteArray(10, ' ');
                // Fields follow each other without separators, so a field that is not exactly as
                // wide as its column would shift the rest of the record.
                record += field;
            }
            if (is_long) {
                QByteArray block(8, '\0');
                // A memo text is preceded by its kind, 1 for text, and its length, both with the
                // high byte first, unlike the numbers in the table file.
                qToBigEndian<quint32>(1, block.data());
                qToBigEndian<quint32>(setting.value.size(), block.data() + 4);
                block += setting.value.toLatin1();
                // Fills up to whole blocks: 8 + 260 = 268 bytes become (268 + 63) / 64 = 5 blocks,
                // or 320 bytes, so the next free block is 13.
                block = block.leftJustified((block.size() + 63) / 64 * 64, '\0');
                memos += block;
                next_block += static_cast<int>(block.size() / 64);
            }
            records += record;
        }
        // The memo file's head can be finished only now, since it names the next free block; the
        // block size follows at byte 6.
        qToBigEndian<quint32>(next_block, memos.data());
        qToBigEndian<quint16>(64, memos.data() + 6);

        QByteArray head(32, '\0');
        head[0] = store.version;
        // The next three bytes are the day of the last write as years since 1900, month and day: 3
        // January 2025.
        head[1] = 125;
        head[2] = 1;
        head[3] = 3;
        // Only the current forms announce their memo file by this flag.
        head[28] = is_current && store.memo_width ? 0x02 : 0x00;
        head[29] = 0x03;
        // The first field comes after the deletion mark. After the loop this is the length of a
        // record, 1 + 8 + 8 + 11 + 40 + 250 = 318 in the plain form.
        int offset = 1;
        for (const Descriptor& column : columns) {
            // A descriptor has 32 bytes and starts with the name, filled up with zeros.
            QByteArray descriptor = QByteArray(column.name).leftJustified(32, '\0');
            descriptor[11] = column.letter;
            qToLittleEndian<qint32>(offset, descriptor.data() + 12);
            descriptor[16] = static_cast<char>(column.width);
            // Other writers leave junk here in the older forms.
            descriptor[18] = is_current ? '\0' : '\x02';
            head += descriptor;
            offset += column.width;
        }
        // This byte ends the list of columns.
        head += '\r';
        // The current forms reserve 263 more bytes before the first record, and these count as
        // part of the head.
        if (is_current)
            head += QByteArray(263, '\0');
        // Written once the head is complete, as it holds the head's own size: 32 + 5 * 32 + 1 =
        // 193 bytes for the plain form.
        qToLittleEndian<quint16>(static_cast<int>(head.size()), head.data() + 8);
        qToLittleEndian<quint16>(offset, head.data() + 10);
        // Each record has the same length, so the number of rows is the size of them all divided
        // by it.
        qToLittleEndian<qint32>(static_cast<int>(records.size()) / offset, head.data() + 4);
        write_file(folder / key_store_name, head + records + '\x1A');
        // A memo file left by the form before must not lie beside a store that has no memo column.
        erase_file(folder / "trninfo.fpt");
        if (store.memo_width)
            write_file(folder / "trninfo.fpt", memos);
    }

    /// What the program reads of every setting, one line each.
    static QString what_is_read(const Table& store)
    {
        QString text;
        for (const Row row : store.rows()) {
            // Asks for the memo as an optional column, because some forms lack it. A filled memo
            // goes before the text column, so the result does not depend on where a value is
            // stored.
            const QString memo = row.optional("ssmemo_q01").text();
            text += row.text("info_type") + '=' + (memo.isEmpty() ? row.text("info_value") : memo) + '\n';
        }
        return text;
    }

    const QString long_one = QString(260, 'y');
    std::vector<Setting> settings;
};

TEST_F(OlderKeyStore, StartUpGivesEveryOlderFormTheWholeLayout)
{
    // 300 characters need the memo. The different last letter shows whether the end was cut off.
    const QString three_hundred = QString(299, 'z') + 'e';
    // 200 characters fit the full text column but not the form whose value column is only 100
    // wide, so that column must have been widened.
    const QString two_hundred = QString(199, 'w') + 'e';
    for (const OlderStore& store : older_stores) {
        SCOPED_TRACE(store.form);
        write_store(store);
        ASSERT_TRUE(restart());
        EXPECT_EQ(getkey("table sub_directory"), "database");
        // The forms without a memo column never held this setting.
        EXPECT_EQ(getkey("layout"), store.memo_width ? long_one : "");
        // Nobody knows what a column that was not there held: a count of none, and no day or time.
        const Row old_row = row_of("table sub_directory");
        const int count = old_row.integer("upd_count");
        EXPECT_EQ(count, store.missing.contains("UPD_COUNT") ? 0 : 1);
        EXPECT_EQ(old_row.date("date_added").isValid(), !store.missing.contains("DATE_ADDED"));
        EXPECT_EQ(old_row.time("date_upded").isValid(), !store.missing.contains("DATE_UPDED"));
        putkey("table sub_directory", "database");
        // Writing the same value again still counts as a write.
        EXPECT_EQ(old_row.integer("upd_count"), count + 1);
        // A column of days that was there stays one.
        const bool takes_times = store.has_binary_types || store.missing.contains("DATE_UPDED");
        // A column of type D keeps no time of day, so what it returns differs from now.
        EXPECT_EQ(getkey_uptime("table sub_directory") == now(), takes_times);
        putkey("long setting", three_hundred);
        putkey("layout", "short again");
        putkey("two hundred", two_hundred);
        // A count two digits wide ends at 99, so the hundredth write shows whether the narrow
        // column has been widened.
        for (int write = 0; write < 100; ++write)
            putkey("counter", "");
        // Reads back from the file, not from what the running program still holds.
        ASSERT_TRUE(restart());
        EXPECT_EQ(getkey("long setting"), three_hundred);
        EXPECT_EQ(getkey("two hundred"), two_hundred);
        EXPECT_EQ(row_of("counter").integer("upd_count"), 100);
        EXPECT_EQ(getkey("layout"), "short again");
        stop();

        // Every row but the long one has a null there, and the column says that it takes nulls.
        QStringList lines = python(R"(
import dbfread, sys
table = dbfread.DBF(sys.argv[1], load=True)
memo = next(field for field in table.fields if field.name == 'SSMEMO_Q01')
print(table.header.dbversion, memo.type, memo.reserved1 & 2)
print(' '.join(sorted(field.name for field in table.fields if field.name != '_NullFlags')))
for row in table.records:
    value = row['SSMEMO_Q01'] or ''
    print(f"{row['INFO_TYPE']}|{len(value)}|{value[-1:]}|{row['_NullFlags'][0] & 1}")
)",
            {(folder / key_store_name).text()})
                                .split('\n', Qt::SkipEmptyParts);
        ASSERT_FALSE(lines.isEmpty());
        // 48 is 0x30: whatever form the store had, it ends up in this one. The 2 is the flag of a
        // column that takes nulls.
        EXPECT_EQ(lines.front(), "48 M 2");
        // Takes this line out of the list, so that only the first line and the rows are left to
        // count.
        EXPECT_EQ(lines.takeAt(1), "DATE_ADDED DATE_UPDED INFO_TYPE INFO_VALUE SSMEMO_Q01 UPD_COUNT");
        // A row reads as name, memo length, last character of the memo and null mark.
        EXPECT_THAT(lines, testing::Contains("long setting|300|e|0"));
        EXPECT_THAT(lines, testing::Contains("layout|0||1"));
        EXPECT_THAT(lines, testing::Contains("table sub_directory|0||1"));
        EXPECT_THAT(lines, testing::Contains("two hundred|0||1"));
        // The two lines without an empty memo are the first line and the row of the long setting.
        EXPECT_EQ(lines.filter("|0|").size(), lines.size() - 2) << lines.join('\n').toStdString();
    }
}

TEST_F(OlderKeyStore, AChangeOfFormThatIsCutShortLeavesTheOldStoreWhole)
{
    const Path file = folder / key_store_name;
    const auto column_names = [](const Table& store) {
        QStringList names;
        for (const Column& column : store.layout())
            names << column.name;
        names.sort();
        return names.join(' ');
    };
    // Sorted like the result of column_names, so the order of the columns in the file plays no
    // part.
    const QString whole = "date_added date_upded info_type info_value ssmemo_q01 upd_count";
    for (const OlderStore& store : older_stores) {
        SCOPED_TRACE(store.form);
        write_store(store);
        const QString before = what_is_read(Table::open(file));
        const QString old_columns = column_names(Table::open(file));
        bool has_failed = true;
        // Round n lets n - 1 calls to the disk succeed and fails from the next one on. The loop
        // ends with the first round that gets through without a failure, so each step of the
        // change has been cut short once.
        for (int call = 1; has_failed; ++call) {
            SCOPED_TRACE(call);
            // The round before may have changed the store, so each round starts from the old form
            // again.
            write_store(store);
            {
                // The block ends the faults before the file is opened and checked.
                FaultyFileSystem disk;
                disk.fail_from(call);
                std::ignore = error_of([&] { std::ignore = open_key_store(file); });
                // Lets go of the open table before the power is cut.
                pub = {};
                has_failed = disk.has_failed();
                disk.cut_power();
            }
            const Table after = Table::open(file);
            // The settings must read the same whether the old or the new file is there.
            ASSERT_EQ(what_is_read(after), before);
            const Column* column = find_column(after.layout(), "ssmemo_q01");
            // The names alone are not enough, because one form has all six columns but a memo that
            // takes no nulls. The names are compared first, so the column is known to exist when
            // it is looked at.
            const bool is_whole = column_names(after) == whole && column->nullable;
            // A half-changed layout is never accepted, and the old one only if a call has failed.
            EXPECT_TRUE(is_whole || (has_failed && column_names(after) == old_columns));
        }
    }
}

TEST_F(OlderKeyStore, WithoutAColumnThatEverySettingTakesTheStartWaitsUntilItCanBeAdded)
{
    const Path file = folder / key_store_name;
    // Entry 4 lacks the count of writes.
    write_store(older_stores[4]);
    {
        // Holds the file open, so the missing column cannot be added while this block lasts.
        const Table other_user = Table::open(file);
        enter_program_folder(folder.path());
        ASSERT_TRUE(take_program_folder());
        const Result<QString> started = start_up();
        EXPECT_THAT(started.completion(),
            completes(1,
                fmt("Tarnwick information %1 lacks the column upd_count, which could not be added: ", file)
                    + "File '" + file.text() + "' is in use."));
    }
    // A column of that name that holds something else cannot be taken for the count.
    write_store({"count as text", 0x30, true, 4, {}, {{"UPD_COUNT", 'C', 11}}});
    EXPECT_THAT(restart().completion(),
        completes(1,
            fmt("Tarnwick information %1 lacks the column upd_count, which could not be added: ", file)
                + "Data type mismatch in column 'upd_count' of '" + file.text() + "'."));
    // Back to the form that can be completed, so that the next failure comes from the disk alone.
    write_store(older_stores[4]);
    {
        // A full disk is one that the user can mend, and start-up says so.
        FaultyFileSystem disk;
        disk.refuse_writes("trninfo");
        // The full disk arrives as a thrown error, unlike the two refusals above, which return a
        // completion.
        EXPECT_EQ(error_of([&] { std::ignore = restart(); }), ErrorNumber::disk_full);
    }
    // With the disk in order again the same store starts, so the refused attempt has done it no
    // harm.
    ASSERT_TRUE(restart());
    putkey("long setting", QString(300, 'z'));
    ASSERT_TRUE(restart());
    EXPECT_EQ(getkey("long setting"), QString(300, 'z'));
}

TEST_F(OlderKeyStore, AStoreWithoutRowsStartsOnTheDefaults)
{
    const QString long_value(300, 'z');
    // Leaves a file that has columns but no rows, so no setting says where the tables are.
    settings.clear();
    write_store(older_stores[4]);
    ASSERT_TRUE(restart());
    // The notices are then looked for in the program folder itself.
    EXPECT_TRUE(pub.pub_ref_tab.file().is_same_as(folder / "notices.dbf"));
    putkey("long setting", long_value);
    // A long value written to the empty store must also survive a restart, which needs the added
    // columns.
    ASSERT_TRUE(restart());
    EXPECT_EQ(getkey("long setting"), long_value);
}

} // namespace
} // namespace tw::test
