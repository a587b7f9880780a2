/*
 * Pins down how tagged text is searched: a value is read from an element, an attribute is read or
 * set in its opening tag, and whole elements are cut out until none is left.
 */
#include "quotes/tagged_text.h"
#include "support/testing.h"

namespace tw::test {

TEST(TaggedText, AValueRunsToItsClosingTagInTheSameCase)
{
    EXPECT_EQ(xml_tag_and_string_to_value("row", "<ROW>a<b</row>"), "a<b");
    // The closing tag must match the case of the given name; the upper-case one does not, so the
    // value runs to the end of the text.
    EXPECT_EQ(xml_tag_and_string_to_value("row", "<ROW>ab</ROW>"), "ab</ROW>");
    EXPECT_EQ(xml_tag_and_string_to_value("row", R"(<row n="1">ab</row>)"), "ab");
    EXPECT_EQ(xml_tag_and_string_to_value("row", "<row></row><row>ab</row>"), "");
    EXPECT_EQ(xml_tag_and_string_to_value("row", "<cell>ab</cell>"), "");
}

TEST(TaggedText, AttributesAreReadInAnyQuotingAndCanBeSet)
{
    for (const char* text :
        {R"(<t type="A.0.0">)", "<T a=1 TYPE = 'A.0.0'>", "<t type=A.0.0 b=2>", "<t type='A.0.0"})
        EXPECT_EQ(xml_tag_and_string_to_parm_value("t", "type", text), "A.0.0") << text;
    // The search stops where the opening tag ends, so the later type=1 is not found.
    EXPECT_EQ(xml_tag_and_string_to_parm_value("t", "type", "<t type>type=1"), "");

    const QString text = xml_tag_and_parm_to_string("t", "k", "one", "<t>x</t>");
    EXPECT_EQ(text, R"(<t k="one">x</t>)");
    EXPECT_EQ(xml_tag_and_parm_to_string("t", "k", "two", text), R"(<t k="two">x</t>)");
    EXPECT_EQ(xml_tag_and_parm_to_string("u", "k", "two", text), text);
}

TEST(TaggedText, ElementsAreCutOutOneByOne)
{
    QString text = "a<row>1</row>b<ROW n=2>2</Row>c<row ";
    // Each cut shortens text itself, so the same call then finds the next element.
    EXPECT_EQ(xml_tag_and_string_extract_sub_string("row", text), "<row>1</row>");
    EXPECT_EQ(xml_tag_and_string_extract_sub_string("row", text), "<ROW n=2>2</Row>");
    EXPECT_EQ(xml_tag_and_string_extract_sub_string("row", text), "");
    EXPECT_EQ(text, "abc<row ");
}

} // namespace tw::test
