/*
 * Checks that a table written as XML text reads back as the same table, and how damaged text or a
 * layout that cannot be described is reported. prices_text serves as the expected output of
 * writing, the input of reading and, through changed(), the source of the damaged variants.
 * Failures are judged by completion code and message.
 */
#include "quotes/table_structure_text.h"
#include "quotes/table_text.h"
#include "support/program/quoting.h"

namespace tw::test {

using testing::ElementsAre;
using TableText = ProgramFolder;

// Values stand unescaped between tags numbered by column, so the first row keeps its leading
// blank, less-than sign and ampersand as they are. The second row is a blank record: an empty text
// and zeros.
const QString prices_text =
    R"(<TarnwickCorp_vfp_tab vfp_table_name="bd9_tab" type="A.0.0"><vfp_tab_structure vfp_tab_version="2012-03-28">)"
    "<field><no>1</no><name>lin_no</name><class>character</class><width>6</width><ddef>C(6)</ddef></field>"
    "<field><no>2</no><name>qty</name><class>integer</class><width>4</width><ddef>I</ddef></field>"
    "<field><no>3</no><name>price</name><class>numeric</class><width>15</width><ddef>N(15,5)</ddef></field>"
    "</vfp_tab_structure><row><1> a<&</1><2>12</2><3>12.5</3></row><row><1></1><2>0</2><3>0</3></row>"
    "</TarnwickCorp_vfp_tab>";

QString changed(const QString& before, const QString& after)
{
    return QString(prices_text).replace(before, after);
}

TEST_F(TableText, IsWrittenByteForByte)
{
    Table prices =
        Table::cursor({column::text("lin_no", 6), column::integer("qty"), column::number("price", 15, 5)});
    // 12.50 has to come out as 12.5, without its trailing zero and not padded to the five declared
    // decimals.
    prices.append({{"lin_no", " a<&"}, {"qty", 12}, {"price", 12.50_dec}});
    prices.append();
    EXPECT_EQ(xml_table_to_string(prices, "bd9_tab"), prices_text);

    const auto read = xml_string_to_table(prices_text);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->layout(), prices.layout());
    EXPECT_EQ(read->values().value("price"), Value(12.5_dec));
    EXPECT_EQ(xml_table_to_string(*read, "bd9_tab"), prices_text);
}

TEST_F(TableText, EveryKindOfValueComesBackWhateverTagsItHolds)
{
    TestClock clock;
    Table table = Table::cursor({column::memo("note"), column::flag("done"), column::date("due"),
        column::time("at"), column::memo("cut")});
    // The note holds the closing tags of column 2 and of a row, yet comes back whole: what ends a
    // value is the closing tag of its own column, here 1.
    table.append({{"note", "<2>F</2></row><row><TarnwickCorp_vfp_tab>"}, {"done", true},
        {"due", QDate(1998, 3, 28)}, {"at", now()}, {"cut", "a</5>b"}});

    const auto read = xml_string_to_table(xml_table_to_string(table, "t"));
    ASSERT_EQ(read->count(), 1);
    for (const char* column : {"note", "done", "due", "at"})
        EXPECT_EQ(read->value(column), table.value(column)) << column;
    // 'cut' is column 5, so the closing tag of 5 inside its value ends it early and leaves 'a'.
    EXPECT_EQ(read->text("cut"), "a");
}

TEST_F(TableText, ATargetIsFilledByNameInAnyVersion)
{
    // The 12 for qty does not fit one digit and is expected as 0; 'other', which the text lacks,
    // stays blank, and lin_no, which the target lacks, is dropped. The rows land in the caller's
    // table although it is const.
    const Table target =
        Table::cursor({column::number("price", 5, 2), column::text("other", 3), column::number("qty", 1)});
    EXPECT_TRUE(xml_string_to_table(changed("2012-03-28", "2031-01-01"), target));
    EXPECT_THAT(columns_of_rows(target, "price other qty"), ElementsAre("12.5||0", "0||0"));
}

TEST_F(TableText, ADamagedTextFailsWithItsReason)
{
    // gives_a_table marks the failures that still hand back an empty table beside code 1.
    const struct {
        QString text, reason;
        bool gives_a_table;
    } cases[] = {
        {"", "Neither xml structure nor input table defined for '' >><<.", true},
        {changed("A.0.0", "B"), "Expecting xml type 'A.0.0' but 'B' found for table 'bd9_tab'.", true},
        {changed("2012", "2031"), "'2012-03-28' but '2031-03-28'", false},
        {changed("<no>2", "<no>5"), "Expecting field no 2, but field 5 found for 'qty'.", false},
        {changed("C(6)", "C(0)"), "(lin_no C(0), qty I, price N(15,5))'.", false},
        {changed("qty", "price"), "Create table failed on 'CREATE TABLE ", false},
    };
    for (const auto& [text, reason, gives_a_table] : cases) {
        const auto read = xml_string_to_table(text);
        EXPECT_EQ(read.completion().code(), 1);
        EXPECT_THAT(read.text(), contains(reason));
        EXPECT_EQ(read.has_value() && read->is_empty(), gives_a_table) << qPrintable(reason);
    }
}

TEST_F(TableText, AColumnWithoutADescriptionCostsTheStructure)
{
    const Table whole = Table::cursor({column::number("qty", 9)});
    EXPECT_THAT(xml_structure_from_view(whole).completion(),
        completes(1, "Decimal position error 2 for numeric field 'qty'."));
    EXPECT_THAT(xml_structure_from_view(Table::cursor({column::currency("sum")})).completion(),
        completes(1, "Unsupported field type 'currency' for field 'sum'."));
    // A failed structure does not stop the writer: it leaves that element out and still writes the
    // outer one.
    EXPECT_EQ(xml_table_to_string(whole, "t"),
        R"(<TarnwickCorp_vfp_tab vfp_table_name="t" type="A.0.0"></TarnwickCorp_vfp_tab>)");
}

} // namespace tw::test
