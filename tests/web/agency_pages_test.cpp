#include "core/file_utilities.h"
#include "support/program/program_folder.h"
#include "web/agency_addresses.h"
#include "web/document_folders.h"
#include "web/html_conversion.h"
#include "web/html_text.h"

namespace tw::test {

using AgencyPages = ProgramFolder;

TEST_F(AgencyPages, TheNumberChoosesTheSite)
{
    putkey("dibbs_home_url", "http://board/");
    const std::pair<QString, QString> cases[]{
        {"SPM4A1-08-R-0123", "http://board/Rfp/RfpRec.aspx?sn=SPM4A108R0123"},
        {"SPRAL1-08-Q-0123-A&b", "http://board/rfq/rfqrec.aspx?sn=SPRAL108Q0123A%26b"},
        {"N00104-08-Q-1234-01", "https://neco.invalid/biz_ops/840-v5soln.aspx?soln=N0010408Q1234"},
        {" N68836-08-Q-0001 ", "https://neco.invalid/biz_ops/840-v5soln.aspx?soln=N6883608Q0001"},
        {"W91234-08-T-0001",
            "https://asfi.invalid/asfi/solicitation_view.cfm?psolicitationnbr=W9123408T0001"},
        {"WA1234-08-R-0001", "'R' solicitations not supported."},
        {"spe7m1", "Only DIBBS2, NECO, and ASFI sites supported."},
    };
    for (const auto& [number, expected] : cases) {
        const Result<QString> url = sol_no_to_rfq_url(number);
        EXPECT_EQ(url.value_or(url.text()), expected);
    }
}

TEST_F(AgencyPages, ALoginCannotChangeTheHost)
{
    EXPECT_EQ(username_password_to_login_url("https://site/a", "x/y", "p@:"), "https://x%2Fy:p%40%3A@site/a");
    EXPECT_EQ(username_password_to_login_url("site/a", "x", "p"), "site/a");
}

TEST_F(AgencyPages, OnlyASitesOwnHostAndPortCount)
{
    EXPECT_TRUE(is_warning_page("https://DIBBS-bq.invalid:443/DoDWarning.aspx?goto=x"));
    for (const char* foreign : {"https://evil.example/https://dibbs.invalid/dodwarning.aspx",
             "https://dibbs.invalid:8443/dodwarning.aspx",
             "https://dibbs.invalid@evil.example/dodwarning.aspx"})
        EXPECT_FALSE(is_warning_page(foreign)) << foreign;
}

TEST_F(AgencyPages, TheFolderPageGivesTheDownloadAddress)
{
    QString page =
        "<a href=\"https://pdmi.invalid/cfolders(12345678901234567890xy)/fol_se_mass_zip_download.htm"
        "?p_col_id=C&amp;p_area_id=A&amp;p_topic_id=T&p_matnr=0123\">all</a>";
    EXPECT_EQ(folder_page_to_download_url(page).value_or({}),
        "https://pdmi.invalid/cfolders(12345678901234567890bg==)/fol_se_mass_zip_download.htm?p_col_id=C"
        "&p_area_id=A&p_topic_id=T&p_role=&p_proc_id=&p_proc_info=&p_action=display&p_dokar=&p_doknr="
        "&p_dokvr=&p_doktl=&p_matnr=0123");
    EXPECT_TRUE(
        folder_page_to_download_url(page.remove("p_area_id=")).text().startsWith("Can't parse p_area_id"));
    EXPECT_TRUE(folder_page_to_download_url(page.remove("0xy")).text().startsWith("Can't parse c_folder_id"));
}

TEST_F(AgencyPages, AnchorsAfterAMalformedOneAreStillRead)
{
    Table anchors = build_c74();
    const QString page =
        "<A HREF=\"a.htm\"><b>page&nbsp;2</b></a><a name=top></a><a href=b target=c><img></a>";
    EXPECT_EQ(string_to_c74_tab(page, anchors).text(), "HTML href format nfg.");
    QStringList rows;
    for (const Row row : anchors.rows())
        rows << row.text("href_c74") + "|" + row.text("title_c74");
    EXPECT_EQ(rows.join(", "), "\"a.htm\"|page 2, b target=c|");
    EXPECT_EQ(anchors.row_at(0).integer("byteno_c74"), 10);
}

TEST_F(AgencyPages, RunsOfTextAreTakenAsTheyStand)
{
    EXPECT_EQ(html_to_text("<b>x</b>"), "<x>");
    EXPECT_EQ(html_to_text("  a<b"), "<ab>");
    EXPECT_EQ(html_to_field("<p>a</p><p> </p><p>c~}</p>", 3), "c}");
    EXPECT_EQ(html_to_field("<p>a</p><p>b</p>", 0), "a b ");
}

TEST_F(AgencyPages, TheConverterWritesASavedPageAsText)
{
    const Path page = *data_to_file("<style>p{}</style><p>Nuts &amp;\n bolts</p>");
    const Result<Path> text = htm_filename_to_txt_filename(page, pub.pub_default_location);
    ASSERT_TRUE(text);
    EXPECT_EQ(filename_to_data(*text), "Nuts & bolts\r\n");
}

} // namespace tw::test
