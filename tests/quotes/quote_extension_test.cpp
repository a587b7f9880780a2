/*
 * Checks how the extra columns of a quotation are packed into the text of its general note and
 * unpacked again. One function writes them as tagged elements and the other reads them back, also
 * from earlier versions and from plain notes. Both work in place on one row, so a test fills the
 * row, packs it, and looks at either the text or the columns.
 */
#include "quotes/quote_extension.h"
#include "quotes/quote_layouts.h"
#include "support/program/quoting.h"

namespace tw::test {

namespace {

/// A work row that continues a stored line, unpacked.
Table unpacked(const Values& values)
{
    Table row = Table::cursor(qtb_layout() + qb2_columns());
    row.append(Values{{"idnsrc_qb2", 2}}.set(values));
    get_bcy(row);
    return row;
}

} // namespace

TEST(QuoteExtension, IsWrittenAsSixteenElements)
{
    Table row = unpacked({{"pkgnte_qtb", "Crate"}});
    row.update(
        {{"procod_bcy", "2"}, {"bdatab_bcy", "<t>1</t>"}, {"gennte_bcy", " a < b & c  "}, {"snowqt_bcy", 5}});
    put_bcy(row);
    // Empty elements are written too. Markup inside a value is not escaped, and only trailing
    // blanks are removed from the note.
    EXPECT_EQ(row.text("gennte_qtb"),
        "<ver_no>1.8</ver_no><procod>2</procod><qt_4cg></qt_4cg><nf1cod></nf1cod><bunfco></bunfco>"
        "<nf1_cc></nf1_cc><dferfl></dferfl><dffsuc></dffsuc><dfrdpc></dfrdpc><dfdrpa></dfdrpa><minqty></minqty>"
        "<bd9_tab></bd9_tab><bda_tab><t>1</t></bda_tab><pnotes></pnotes><gennte> a < b & c</gennte>"
        "<pkgnte>Crate</pkgnte>");
    // The packing note moves into the packed text, so its own column is emptied.
    EXPECT_EQ(row.text("pkgnte_qtb"), "");

    get_bcy(row);
    // The quantity 5 has no element in the written text and comes back as 0.
    EXPECT_EQ(columns(row, "procod_bcy bdatab_bcy gennte_bcy pkgnte_bcy snowqt_bcy"),
        "2|<t>1</t>| a < b & c|Crate|0");
}

TEST(QuoteExtension, ATagInANoteIsPartOfTheNote)
{
    Table row = unpacked({});
    row.update({{"pnotes_bcy", "<GENNTE>x</gennte>"}, {"gennte_bcy", "<pkgnte>y<snowqt>7</gennte> lost"},
        {"pkgnte_bcy", "Crate"}});
    put_bcy(row);
    get_bcy(row);
    // A tag inside an element does not start another one, so the first note cannot pass for the
    // general note. The general note does end at its own closing tag, which costs it the word
    // after.
    EXPECT_EQ(columns(row, "pnotes_bcy gennte_bcy pkgnte_bcy snowqt_bcy"),
        "<GENNTE>x</gennte>|<pkgnte>y<snowqt>7|Crate|0");

    // An earlier version lacks elements, and has them in another order.
    row = unpacked(
        {{"gennte_qtb", "<ver_no>1.1</ver_no><gennte><minqty>9</minqty></gennte><snowqt>4</snowqt>"}});
    EXPECT_EQ(columns(row, "minqty_bcy gennte_bcy snowqt_bcy"), "|<minqty>9</minqty>|4");
}

TEST(QuoteExtension, AnOlderLineIsReadFromItsPlainNotes)
{
    const struct {
        int bid_type;
        QString reason, indicator, unpacked;
    } cases[] = {
        {2, "PS", "P", "2|Rush|Rush"},
        {1, "PS", "B", "3|Rush|Rush"},
        {4, "PS", "N", "1||Rush"},
        {1, "", "P", "1||Rush"},
        {2, "", "D", "||Rush"},
    };
    for (const auto& each : cases) {
        const Table row = unpacked({{"gennte_qtb", "Rush"}, {"bidtyp_qtb", each.bid_type},
            {"p0301_qtb", each.reason}, {"idsind_qb2", each.indicator}});
        // Without a version element the whole text is the note. Bid type 2 with a reason and
        // indicator P gives code 2 and copies the note to the product notes; bid type 4 gives code
        // 1 and leaves them empty.
        EXPECT_EQ(columns(row, "procod_bcy pnotes_bcy gennte_bcy"), each.unpacked);
    }
}

TEST(QuoteExtension, OnlyANewQuoteGetsTheDefaultsOfOrigin)
{
    Values values{{"busflg_qb2", "Y"}, {"cuntor_qtb", "United States of America"},
        {"gennte_qtb", "<ver_no>1.8</ver_no><nf1cod>NQ</nf1cod><dferfl>Y</dferfl><dfdrpa>12.50</dfdrpa>"}};
    EXPECT_EQ(columns(unpacked(values), "nf1cod_bcy dferfl_bcy dfdrpa_bcy"), "NQ|Y|12.50");
    // The source 0 marks a new quote, so the flag Y brings D and N and the stored duty price is
    // dropped. The stored line above keeps its own answers despite the same flag.
    EXPECT_EQ(columns(unpacked(values.set("idnsrc_qb2", 0)), "nf1cod_bcy dferfl_bcy dfdrpa_bcy"), "D|N|");
}

} // namespace tw::test
