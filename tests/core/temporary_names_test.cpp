#include "core/temporary_names.h"
#include "platform/base/files.h"
#include "support/program/program_folder.h"

namespace tw::test {
namespace {

using TemporaryNames = ProgramFolder;

TEST(EightCharacterNames, HaveTwoFormsThatNeverMeet)
{
    const std::pair<qint64, QString> cases[] = {{1, "A0000001"}, {10'000'000, "B0000000"},
        {259'999'999, "Z9999999"}, {260'000'000, "AA4ASPA8"}, {27 * 2'176'782'336 + 35, "BB00000Z"},
        {1'471'504'859'136, "AA000000"}, {1'471'504'859'137, "AA000001"}};
    for (const auto& [number, name] : cases)
        EXPECT_EQ(seq_no_to_dta_name(number), name);
}

TEST_F(TemporaryNames, DrawFromTheirOwnCounters)
{
    pub.pub_session_seq_no = 0;
    for (const char* name : {"_0000000", "_9999999", "_9999998"})
        EXPECT_EQ(name_function("session"), name);

    putkey("N/A", "41");
    EXPECT_EQ(name_function("client"), folder.path().text() + "temp/A0000042");
    EXPECT_EQ(name_function("server", "ftp_seq"), "A0000001");
    EXPECT_EQ(name_function("client_name"), "A0000043");
    EXPECT_EQ(name_function("open"), 0);

    const Table first = Table::cursor({column::flag("a")}, get_unused_view_name());
    EXPECT_EQ(name_function("unused"), "__0000002");
}

TEST_F(TemporaryNames, WorkTablesAndFilesGoWithTheirOwners)
{
    {
        Table table = work_table({column::memo("notes")});
        table.append({{"notes", "text"}});
        const WorkFile file(client_path(".txt"));
        write_file(file.path(), "text");
        EXPECT_TRUE(table.file().folder().is_same_as(pub.pub_temp));
    }
    EXPECT_TRUE(list_folder(pub.pub_temp).empty());
}

} // namespace
} // namespace tw::test
