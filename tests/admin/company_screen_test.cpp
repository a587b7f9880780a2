/*
 * Fills in the company set-up screen as a user would and checks the status line, the focus and the
 * stored settings. The first test saves three times in a row, and each save relies on the state
 * that the one before has left. The second test looks at the defaults of the RFQ page.
 */
#include "platform/base/files.h"
#include "support/program/program_screens.h"

namespace tw::test {
namespace {

using CompanySetUp = ProgramScreens;

TEST_F(CompanySetUp, StoresTheFirmAndNamesTheCompressionToolThatItFound)
{
    in_screen("Company SetUp", [&] {
        EXPECT_EQ(user.focused(), "CAGE");
        EXPECT_EQ(user.entries("Decompress Software"),
            QStringList({"Automatic", "PKZIP", "WinZip", "7Zip", "ZipLib"}));
        // Stored as "1ABC2": the blank in front goes and the letters become capitals. The blank
        // after the company name goes too.
        user.type("CAGE", " 1abc2");
        user.type("Company Name", "Harbor Fastener Supply ");
        user.type("Tarnwick PW", "s3cret");
        user.click("eMail");
        user.click("Save");
        EXPECT_EQ(user.status(),
            fmt("Compression software '%1' has been detected.", user.text("Decompress Software")));
        EXPECT_EQ(user.focused(), "Decompress Software");
        // The first save only proposes the tool it found and moves the focus there. The stored
        // choice changes with the next save.
        EXPECT_EQ(getkey("zip_sw"), "Automatic");
        user.look("company-demographics");

        user.type("Fax", "555-0100");
        user.click("Save");
        EXPECT_EQ(user.status(), "Your changes have been saved,");
        EXPECT_EQ(user.focused(), "CAGE");
        EXPECT_EQ(getkey("zip_sw"), user.text("Decompress Software"));

        // Without this archive the save cannot try out the decompression.
        erase_file(folder / "test.zip");
        user.type("Fax", "555-0199");
        user.click("Save");
        EXPECT_EQ(user.status(), "Unable to test decompress 1.");
        EXPECT_EQ(user.focused(), "Decompress Software");
    });
    // The fax number is that of the third save, so the entries are kept even though its
    // decompression test failed.
    const std::pair<QString, QString> stored[] = {{"cage_x01", "1ABC2"},
        {"coname_x01", "Harbor Fastener Supply"}, {"lgpass_x01", "s3cret"}, {"send_eMail_enabled", "yes"},
        {"fax_x01", "555-0199"}, {"hardcopy_printer", "<Windows default printer>"}};
    for (const auto& [name, value] : stored)
        EXPECT_EQ(getkey(name), value);
}

TEST_F(CompanySetUp, TheRfqPageStartsFromItsDefaults)
{
    in_screen("Company SetUp", [&] {
        user.click("RFQ form");
        EXPECT_EQ(user.text("Maximum PH"), "10");
        user.look("company-rfq-form");
        user.type("Maximum PH", "");
        user.click("AMC code");
        user.click("Save");
    });
    // Numbers are stored as text with blanks in front, so a comparison with a bare "0" would fail.
    EXPECT_EQ(getkey("ph_cnt_x02"), "         0");
    EXPECT_EQ(getkey("amc_ok_x02"), "yes");
    EXPECT_EQ(getkey("nsn_ok_x02"), "yes");
    EXPECT_EQ(getkey("mltiok_x02"), "no");
    EXPECT_EQ(getkey("title1_x02"), "Telecopy Request for Quotation (RFQ)");
}

} // namespace
} // namespace tw::test
