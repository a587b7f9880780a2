/*
 * Damages the index files of the program's own tables, starts the program and checks what it
 * repairs and what it tells the main screen. The fixture fills the tables, then keeps the tag
 * names and the sound index bytes of each; run_with derives the damaged files from those bytes, so
 * one round does not depend on the last. Afterwards expect_every_tag opens a table and tries its
 * tags by order, by seek and, on request, with a separate reader. The last test damages a table
 * outside that list, where the start must fail instead.
 */
#include "core/program_hooks.h"
#include "core/start_up.h"
#include "platform/base/files.h"
#include "support/program/program_folder.h"

#include <QtEndian>

namespace tw::test {
namespace {

/// The tables whose tags the program defines itself, each with three rows that every tag puts in the order
/// 3, 1, 2. The main screen only notes its status text.
class DamagedIndex : public ProgramFolder {
protected:
    DamagedIndex()
    {
        program_hooks.run_main_screen = [this](const QString&, const QString& text) { status = text; };
        // The program has to end before its tables can be opened for exclusive use below.
        stop();
        for (const char* name : {"notices", "qta_tab", "qtb_tab"})
            tables.push_back(folder / (QString(name) + ".dbf"));
        for (int code = 1; code <= 6; ++code)
            tables.push_back(folder / fmt("twk_db1/k0%1_tab.dbf", code));
        for (const Path& file : tables) {
            Table table = Table::open(file, Access::exclusive);
            tags[file.text()] = table.tag_names();
            EXPECT_FALSE(tags[file.text()].isEmpty()) << file.name().toStdString();
            // Records 1, 2 and 3 get the keys 2, 3 and 1, so rising keys visit the records as 3,
            // 1, 2. An order that merely follows the record numbers cannot pass for a sorted one.
            for (const int key : {2, 3, 1}) {
                Values row;
                for (const QString& tag : tags[file.text()]) {
                    // Fills the column that the tag sorts by, so that the three rows differ in it.
                    if (const Column* column = find_column(table.layout(), key_of(table, tag)))
                        row.set(column->name, value_of(*column, key));
                }
                table.append(row);
            }
            table.close();
            // Read after the close, so that the kept bytes are those of a finished file.
            sound[file.text()] = read_file(index_of(file));
        }
    }

    static Path index_of(const Path& table) { return table.with_extension("cdx"); }

    // Finds the key by making the tag the table's order and asking for the key of that order, so
    // the order stays set afterwards.
    static QString key_of(Table table, const QString& tag)
    {
        table.set_order(tag);
        return table.order_key();
    }

    // Values rise with the key in each type: 2 gives 2 January 2026 as a date and "2" as text.
    // Text sorts like the number only while keys have one digit.
    static Value value_of(const Column& column, int key)
    {
        switch (column.type) {
        case ColumnType::date: return QDate(2026, 1, key);
        case ColumnType::time: return QDateTime({2026, 1, key}, {8, 0});
        case ColumnType::text: return QString::number(key);
        default: return key;
        }
    }

    /// Starts and ends the program with every index file as `damage` leaves it.
    void run_with(const std::function<QByteArray(const QByteArray&)>& damage)
    {
        for (const Path& file : tables) {
            // Starts from the sound bytes, not from the file, which an earlier round has damaged
            // or the program has rebuilt.
            write_file(index_of(file), damage(sound[file.text()]));
            // A set-aside file from an earlier round would otherwise pass for one of this run.
            erase_file(index_of(file).text() + ".damaged");
        }
        // Old text must not pass for the status of this start.
        status.clear();
        EXPECT_EQ(tw2_main(), 0);
    }

    /// The tags are those that the program defines, unique where it says, and find every row.
    void expect_every_tag(const Path& file, bool with_other_reader) const
    {
        SCOPED_TRACE(file.name().toStdString());
        Table table = Table::open(file, Access::exclusive);
        // The remaining checks go through these tags, so a wrong list ends the check of this table
        // here.
        ASSERT_EQ(table.tag_names(), tags.at(file.text()));
        for (const QString& tag : table.tag_names()) {
            QStringList order;
            for (const Row row : table.rows_by(tag))
                order << QString::number(row.record_number());
            EXPECT_EQ(order, QStringList({"3", "1", "2"})) << tag.toStdString();

            const QString key = key_of(table, tag);
            for (const Row row : table.records()) {
                // Keys differ from row to row, so a seek for a row's own key must land on that
                // very record.
                EXPECT_TRUE(table.seek(row.value(key))) << tag.toStdString();
                EXPECT_EQ(table.row().record_number(), row.record_number()) << tag.toStdString();
            }
            if (!with_other_reader)
                continue;
            const bool is_text = find_column(table.layout(), key)->type == ColumnType::text;
            QStringList found;
            // The tool prints one line for each entry, and the part after the last blank is
            // compared as the record number. It follows the trees in the file, so it tests what
            // was really written.
            for (const QString& line : output_of("index_dump",
                     {is_text ? "--type=char" : "--type=num", "--tag=" + upper(tag), index_of(file).text()})
                                           .split('\n', Qt::SkipEmptyParts))
                found << line.section(' ', -1);
            EXPECT_EQ(found, order) << tag.toStdString();
        }
        // The first three letters of the file name are used twice: qta_tab gives idnqta_qta.
        const QString id = fmt("idn%1_%1", file.stem().left(3));
        if (table.has_tag(id)) {
            table.set_order(id);
            table.go_top();
            // Repeats the id of the top row. The refusal shows that the rebuilt tag is still
            // unique, and it keeps the table at three rows for the next round.
            EXPECT_EQ(error_of([&] { table.append({{id, table.integer(id)}}); }), ErrorNumber::duplicate_key);
        }
    }

    std::vector<Path> tables;
    /// By the table's file.
    std::map<QString, QStringList> tags;
    std::map<QString, QByteArray> sound;
    QString status;
};

// The fixed seed gives the same bytes on each call, which the test needs when it compares the
// set-aside file with a second call.
QByteArray garbage(const QByteArray&)
{
    QByteArray bytes(4096, '\0');
    quint32 seed = 12345;
    // Unsigned arithmetic wraps at 32 bits, so the overflow is defined. Bits 16 to 23 are used
    // because the lowest bits of such a sequence repeat after a few steps.
    for (char& byte : bytes)
        byte = static_cast<char>((seed = seed * 1103515245 + 12345) >> 16);
    return bytes;
}

/// Within the list of tags.
QByteArray truncated(const QByteArray& bytes)
{
    // 1100 bytes are two whole blocks of 512 and 76 bytes of a third, so the cut falls inside a
    // block.
    return bytes.left(1100);
}

/// The list of tags and their headers stay whole; the root of each tag's tree is overwritten.
QByteArray with_trees_damaged(QByteArray bytes)
{
    // A tag's header is followed by its key expression, which begins with a letter in these tables.
    for (qsizetype header = 512; header + 1024 <= bytes.size(); header += 512) {
        // Passes over blocks that are not followed by a lower-case key expression and so are not
        // taken for a tag's header.
        if (!std::islower(static_cast<uchar>(bytes[header + 512])))
            continue;
        // The header begins with the file offset of the tree's root, low byte first.
        const quint32 root = qFromLittleEndian<quint32>(bytes.constData() + header);
        // Accepts an offset only if it lies past the first two blocks, on a block boundary and
        // with its whole block in the file. The replacement has the same length, so no other
        // offset moves.
        if (root >= 1024 && root % 512 == 0 && root + 512 <= bytes.size())
            bytes.replace(root, 512, QByteArray(512, '\xEE'));
    }
    return bytes;
}

TEST_F(DamagedIndex, OfTheProgramsOwnTablesIsSetAsideAndRebuilt)
{
    for (QByteArray (*damage)(const QByteArray&) : {garbage, truncated}) {
        run_with(damage);
        // The names come sorted and without folders, although the tables were listed with notices
        // first and the k tables last.
        EXPECT_EQ(status,
            "The damaged index files k01_tab.cdx, k02_tab.cdx, k03_tab.cdx, k04_tab.cdx, k05_tab.cdx, k06_tab.cdx, "
            "notices.cdx, qta_tab.cdx and qtb_tab.cdx have been rebuilt; the old ones are kept with the ending "
            "\".damaged\".");
        for (const Path& file : tables) {
            // The old file must be kept byte for byte as the start found it, not as it was before
            // the damage.
            EXPECT_EQ(read_file(index_of(file).text() + ".damaged"), damage(sound.at(file.text())));
            expect_every_tag(file, true);
        }
    }

    // One alone, and a start after the repair that has nothing to tell.
    run_with([](const QByteArray& bytes) { return bytes; });
    // An empty index file counts as damaged too, while the other eight are sound after the run
    // above.
    write_file(folder / "qta_tab.cdx", "");
    EXPECT_EQ(tw2_main(), 0);
    EXPECT_EQ(status,
        "The damaged index file qta_tab.cdx has been rebuilt; the old one is kept as qta_tab.cdx.damaged.");
    EXPECT_EQ(tw2_main(), 0);
    EXPECT_EQ(status, " ");

    // What start-up says of the notices comes after it.
    Table::open(folder / "notices.dbf", Access::exclusive).clear();
    write_file(folder / "qta_tab.cdx", "");
    EXPECT_EQ(tw2_main(), 0);
    EXPECT_EQ(status,
        "The damaged index file qta_tab.cdx has been rebuilt; the old one is kept as qta_tab.cdx.damaged. Notice "
        "database is empty.");
}

TEST_F(DamagedIndex, OfWhichOnlyTheTreesAreDamagedIsOfNoHarm)
{
    // The program reads only the list of tags and their definitions, and builds every order itself.
    for (const Path& file : tables)
        ASSERT_NE(with_trees_damaged(sound[file.text()]), sound[file.text()]) << file.name().toStdString();
    run_with(with_trees_damaged);
    EXPECT_EQ(status, " ");
    for (const Path& file : tables) {
        EXPECT_FALSE(Path(index_of(file).text() + ".damaged").exists());
        // The trees in the files are still damaged, and the separate reader would follow them, so
        // it is left out here.
        expect_every_tag(file, false);
    }
}

TEST_F(DamagedIndex, OfADeliveredTableStillStopsTheStartAndNamesTheFile)
{
    const Path codes = folder / "dec_tab.dbf";
    Table table = Table::create(codes, {column::text("elenam_e06", 6), column::text("codesc_e08", 6)});
    table.add_tag({"codesc_e08"});
    table.close();
    // The argument is ignored by garbage, so an empty one will do.
    write_file(index_of(codes), garbage({}));

    dialogs.expect(fmt("File '%1' is damaged: its list of tags cannot be read.", index_of(codes)));
    dialogs.expect("TARNWICK3 initializing abort notice.");
    EXPECT_EQ(tw2_main(), 1);
    // The status is set only when the main screen runs, so empty text shows that the start never
    // got that far.
    EXPECT_TRUE(status.isEmpty());
    // The damaged file of such a table is left in place instead of being set aside.
    EXPECT_FALSE(Path(index_of(codes).text() + ".damaged").exists());
}

} // namespace
} // namespace tw::test
