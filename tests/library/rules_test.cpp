/*
 * Checks the rules that turn typed keys into stock numbers, build the library's search requests,
 * and turn a reply into a request table. They are tested without a screen or a web server: the
 * searches are compared as request text, and the replies are tables made in memory.
 */
#include "library/nsn_texts.h"
#include "library/request_table.h"
#include "library/requests.h"
#include "support/program/program_folder.h"

namespace tw::test {
namespace {

TEST(NsnTexts, AnyTypedKeyBecomesANiin)
{
    // Only letters and digits count, in upper case, and the last nine fill the pattern from the
    // right. So "6420" is padded to 000006420 and becomes 00-000-6420, while the leading 5305 of a
    // full number is dropped.
    for (const auto& [typed, niin] :
        {std::pair{"5305-01-308-6420", "01-308-6420"}, {" 013086420", "01-308-6420"}, {"6420", "00-000-6420"},
            {"", "00-000-0000"}, {"01.pad/1234", "01-PAD-1234"}})
        EXPECT_EQ(string_to_niin(typed), niin);
}

TEST(NsnTexts, NeedAWholeNiinAndTakeANumberAsTheClass)
{
    // The class is an integer column here, so 305 has lost its leading zero and must get it back
    // as 0305.
    Table rows = Table::cursor({column::integer("fsc_j01"), column::text("niin_j01", 13)});
    rows.append({{"fsc_j01", 305}, {"niin_j01", "01-308-6420"}});
    EXPECT_EQ(row_to_nsn(rows, "j01"), "0305-01-308-6420");
    // Without its hyphens the NIIN does not count as whole. The result is then 16 blanks, as wide
    // as a full number, whereas j01_to_nsn shortens that to one blank.
    rows.set("niin_j01", "013086420");
    EXPECT_EQ(row_to_nsn(rows, "j01"), QString(16, ' '));
    EXPECT_EQ(j01_to_nsn(rows), " ");
}

TEST(LibrarySearches, SendEachKeyEscapedAndNameItAsTyped)
{
    const QueryParms service{"http://maker/", "me", "p&w"};
    // The keys are trimmed and escaped for the request, but the no-match text shows them trimmed
    // and unescaped. A name typed with a trailing blank is searched exactly; without it an escaped
    // asterisk is added, so "ACME" is sent as ACME%2A.
    const struct {
        LibrarySearch search;
        const char *script, *keys, *no_match;
    } cases[] = {
        {part_search(service, PartKey::nsn, " 5305-01-308-6420 "), "niin_to_mcr_view", "niin=01%2D308%2D6420",
            "NSN 5305-01-308-6420"},
        {part_search(service, PartKey::generic_part_number, " a&b #1 "), "pn_to_mcr_view",
            "pn=a%26b%20%231&gen=y", "generic P/N a&b #1"},
        {part_search(service, PartKey::exact_part_number, "A=1"), "pn_to_mcr_view", "pn=A%3D1&gen=n",
            "exact P/N A=1"},
        {organization_search(service, OrganizationKey::name, "ACE "), "name_to_entity_view", "name=ACE",
            "name ACE"},
        {organization_search(service, OrganizationKey::name, "ACME"), "name_to_entity_view", "name=ACME%2A",
            "name ACME"},
        {organization_search(service, OrganizationKey::cage, "0k7r2"), "code_to_entity_view", "code=0k7r2",
            "CAGE 0k7r2"},
    };
    for (const auto& [search, script, keys, no_match] : cases) {
        // The escaped part of the password goes in as a value, because "%26" in the pattern itself
        // would be read as place 2 followed by a 6.
        EXPECT_EQ(search.request, fmt("http://maker/Queries/%1.asp?lgn=me&lgp=p%2&%3", script, "%26w", keys));
        EXPECT_EQ(search.no_match_text, fmt("No match on %1", no_match));
    }
}

using RequestTable = ProgramFolder;

TEST_F(RequestTable, MarksTheOpenLinesAndCutsTheLogin)
{
    Table reply = Table::cursor({column::text("o_stat_j07", 10), column::memo("note")});
    for (const char* status : {"opened", "Open", "awarded"})
        reply.append({{"o_stat_j07", status}, {"note", "carried along"}});

    // Only the status "opened" marks a line; "Open" does not. The login of 20 characters is cut to
    // 16, and a column that the rules do not know passes through unchanged.
    const Table requests = j08_view_to_cdj_tab(reply, "a-login-of-twenty-22", "1AB23");
    QList<bool> marks;
    for (const Row line : requests.rows())
        marks << line.flag("selsol_cdj");
    EXPECT_EQ(marks, QList({true, false, false}));
    EXPECT_EQ(requests.text("lgnnam_cdj"), "a-login-of-twent");
    EXPECT_EQ(requests.text("note"), "carried along");
}

} // namespace
} // namespace tw::test
