/*
 * Checks that tables left by an older version are brought to the present layout without losing
 * their rows. Each test first builds the old state, by dropping, adding or cutting off columns,
 * then restarts the program or calls the conversion, and reads the tables back.
 */
#include "admin/retrofits.h"
#include "contracts/contract_database.h"
#include "intake/notice_store.h"
#include "platform/base/files.h"
#include "quotes/quote_layouts.h"
#include "support/program/quoting.h"

namespace tw::test {
namespace {

using enum ContractTable;
using testing::ElementsAre;

using Retrofits = ProgramFolder;

TEST_F(Retrofits, CompleteTheQuoteLinesAndDropTheNoticesOldColumn)
{
    pub.pub_qtb_tab.append({{"idnqtb_qtb", 7}, {"gennte_qtb", "a note"}});
    // The restart has to put these back with their defaults: N, B, Y and an empty note, beside the
    // "a note" already stored.
    for (const char* column : {"hubzsb_qtb", "altadr_qtb", "chlbor_qtb", "intnte_qtb"})
        pub.pub_qtb_tab.drop_column(column);
    pub.pub_ref_tab.add_columns({column::text("a16nam_cba", 12)});
    // "gone" gets no call of a16nam_to_tab, "../dec_tab" leads out of the table folder to a file
    // that must survive, and the last row names nothing.
    for (const char* name : {"old", "gone", "../dec_tab", ""})
        pub.pub_ref_tab.append({{"ref_no", name}, {"a16nam_cba", name}});
    a16nam_to_tab("old");

    ASSERT_TRUE(restart());
    EXPECT_EQ(pub.pub_qtb_tab.layout(), qtb_layout());
    EXPECT_THAT(columns_of_rows(pub.pub_qtb_tab, "gennte_qtb hubzsb_qtb altadr_qtb chlbor_qtb intnte_qtb"),
        ElementsAre("a note|N|B|Y|"));
    EXPECT_FALSE(pub.pub_ref_tab.has_column("a16nam_cba"));
    EXPECT_TRUE(find_notice("gone"));
    EXPECT_TRUE(list_folder(get_table_folder()).empty());
    EXPECT_TRUE((folder / "dec_tab.dbf").exists());
}

TEST_F(Retrofits, ReachTheContractsOnlyAfterAVersionOfBeforeJuly2002)
{
    stored_table(k01).append({{"idnk01_k01", 1}, {"status_k01", "invoiced"}});
    stored_table(k02).append({{"idnk02_k02", 1}, {"status_k02", "invoiced 2"}});
    stored_table(k02).append({{"idnk02_k02", 2}, {"status_k02", "ordered"}});
    write_file(folder / "twk_db1.dbc", "delivered");

    // This version must come first: it leaves the rows alone, so the one below still finds
    // "invoiced" to convert.
    putkey("Tarnwick version", "3.00.070902");
    ASSERT_TRUE(restart());
    EXPECT_THAT(columns_of_rows(stored_table(k01), "status_k01"), ElementsAre("invoiced"));

    putkey("Tarnwick version", "3.00.070802");
    ASSERT_TRUE(restart());
    EXPECT_THAT(columns_of_rows(stored_table(k01), "status_k01"), ElementsAre("shipped"));
    // "invoiced 2" is converted as well, so the status need not be exactly "invoiced"; "ordered"
    // stays.
    EXPECT_THAT(columns_of_rows(stored_table(k02), "status_k02"), ElementsAre("shipped", "ordered"));
    EXPECT_EQ(read_file(pub.pub_twk_db1), "delivered");
    EXPECT_TRUE((folder / "twk_db1/twk_db1.dct").exists());
    EXPECT_FALSE((folder / "twk_db1.dbc").exists());

    // A start with no stored version and no contracts folder must still succeed.
    putkey("Tarnwick version", "");
    stop();
    erase_folder(folder / "twk_db1");
    EXPECT_TRUE(restart());
}

TEST_F(Retrofits, AddThe810And856ColumnsOnce)
{
    // Cutting from the end gives the older layout as long as the 810 and 856 columns are the last
    // ones; a column added behind them would be cut in their place.
    for (const ContractTable code : {k01, k02, k04}) {
        Layout older = layout_of(code);
        older.resize(older.size() - columns_810_856(code).size());
        Table::create(file_of(code), older).close();
    }
    stored_table(k01).append({{"idnk01_k01", 1}, {"st_typ_k01", "ST"}, {"st_cod_k01", "W25G1U"}});
    stored_table(k02).append({{"idnk02_k02", 1}, {"idnk01_k02", 1}});
    // No contract has number 9, so this row ends with two empty columns, "|", while row 1 takes ST
    // and W25G1U from contract 1.
    stored_table(k02).append({{"idnk02_k02", 2}, {"idnk01_k02", 9}});
    stored_table(k04).append({{"idnk04_k04", 1}, {"inv_no_k04", "17"}});

    EXPECT_THAT(begin_856(pub.pub_twk_db1_dir), completes(0, "begin_856 started."));
    for (const ContractTable code : {k01, k02, k04})
        EXPECT_EQ(stored_table(code).layout(), layout_of(code));
    EXPECT_THAT(columns_of_rows(stored_table(k02), "st_typ_k02 st_cod_k02"), ElementsAre("ST|W25G1U", "|"));
    EXPECT_THAT(columns_of_rows(stored_table(k04), "inv_no_k04 yn_810_k04 yn_856_k04 swt_ui_k04"),
        ElementsAre("17|y|n|LB"));
    // The tables were converted just above, so a second conversion succeeds with 0 and changes
    // nothing more.
    EXPECT_THAT(alter_k04(pub.pub_twk_db1_dir), completes(0, "Database already converted."));
}

} // namespace
} // namespace tw::test
