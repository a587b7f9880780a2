#include "core/date_utilities.h"
#include "core/file_names.h"
#include "core/text_utilities.h"
#include "core/value_utilities.h"
#include "support/testing.h"

namespace tw::test {
namespace {

void expect_all(std::initializer_list<std::pair<QString, QString>> cases)
{
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

} // namespace

TEST(TextUtilities, SplitsFields)
{
    EXPECT_EQ(parse_string_to_array("a,,b,", ","), (QStringList{"a", "", "b"}));
    EXPECT_EQ(parse_string_to_array(",", ","), QStringList{""});
    EXPECT_EQ(parse_string_to_array("  a  b ", " "), (QStringList{"", "", "a", "", "b"}));
    EXPECT_EQ(parse_string_to_array("  a, b,,c", ", ", true), (QStringList{"a", "b", "", "c"}));
    EXPECT_EQ(parse_string_to_array(repeat_string("x,", 33), ",").size(), 32);
}

TEST(TextUtilities, PicksValues)
{
    expect_all({
        {parse_a_from_a_eq_b(R"( 'name" = x=y)"), "name"},
        {parse_b_from_a_eq_b(R"(name = "x=y" )"), "x=y"},
        {parse_a_from_a_eq_b("name="), ""},
        {parse_b_from_a_eq_b(R"(a="")"), "\""},
        {parse_embedded_string("ID=", "x id=AbEc;e", 0, "e"), "AbEc;"},
        {parse_embedded_string("id=", "id=12345", 3), "123"},
        {parse_embedded_string("id=", "id=;", 0, ";"), ""},
        {string_to_digits(" 12.5-7 "), "1257"},
        {string_to_digits(" 12.5-7 ", true, true), "12.5"},
        {sol_no_to_type_letter("SPE4A6-13-T-1234"), "T"},
    });
}

TEST(TextUtilities, EscapesByCodePage)
{
    expect_all({
        {string_to_http_parm("a b&=@é€"), "a%20b%26=@%E9%80"},
        {rfc2396_translation("a-Z_9é"), "a%2DZ%5F9%E9"},
        {string_to_hex("ABCDE", "-"), "41424344-45"},
        {string_to_hex("JKLM", "-"), "4A4B4C4D-"},
    });
    const auto stripped = strip_unwanted_characters("a*b~c*", "~#*", "-");
    EXPECT_EQ(*stripped, "a-b-c-");
    EXPECT_THAT(stripped.completion(), completes(1, "The following 2 characters were dropped ~*"));
}

TEST(ValueUtilities, CommasGiveWayBeforeDigits)
{
    expect_all({
        {numeric_comma(-123), "-123"},
        {numeric_comma(1234.5_dec, {}, 2), "1,234.50"},
        {numeric_comma(1234, 8, 0, true), "   1,234"},
        {numeric_comma(1234567, 8, 0, true), " 1234567"},
        {numeric_comma(-1234567, 5), "-1234567"},
        {numeric_comma(1, 30, 0, true), QString(16, ' ') + '1'},
    });
}

TEST(ValueUtilities, WritesValuesAsText)
{
    expect_all({
        {round_decimal_number(1.231_dec, 2, true).to_string(), "1.24"},
        {round_decimal_number(-1.236_dec, 2, true).to_string(), "-1.23"},
        {bytesize_to_desc(0), "zero bytes"},
        {bytesize_to_desc(1), "1 bytes"},
        {bytesize_to_desc(999'999), "1000.0 KB"},
        {bytesize_to_desc(5'250'000'000), "5.3 GB"},
        {field_to_string(100), "100"},
        {field_to_string(3.140000049_dec), "3.14"},
        {field_to_string(123456789012345.678_dec), "123456789012345.68"},
        {field_to_string(QDate(2013, 6, 8)), "06/08/13"},
        {color_name_to_rgb_function("blue green"), "RGB(000,128,128)"},
        {color_name_to_rgb_function("Blue"), "RGB(000,000,000)"},
    });
}

TEST(FileNames, TakeEitherSeparator)
{
    expect_all({
        {fullname_to_filename(R"(/a\b/c.txt)"), "c.txt"},
        {filename_to_folder(R"(/a/b\c.txt)"), R"(/a/b\)"},
        {filename_to_folder("c.txt"), "c.txt"},
        {fq_name_to_fq_folder("/a/b/"), "/a/"},
        {filename_to_name("/a/b.c.txt"), "/a/b.c"},
        {filename_to_extention("/a.b/c"), "b/c"},
        {filename_to_unqualified_name(R"(C:\a\b.txt)"), "b"},
        {adj_filename("a b/~é}.1"), "a_b___}.1"},
    });
}

TEST(DateUtilities, TwoDigitYearsLieNearToday)
{
    const TestClock clock;
    EXPECT_EQ(mmddyy_to_date("060813  "), QDate(2013, 6, 8));
    EXPECT_EQ(mmddyy_to_date("06081913"), QDate(1913, 6, 8));
    EXPECT_EQ(mmddyy_to_date("0608"), QDate());
    EXPECT_EQ(ctod_yyyy("02/29/00"), QDate(2000, 2, 29));
    EXPECT_EQ(ctod_yyyy("01/01/90"), QDate(1990, 1, 1));
    EXPECT_EQ(ctod_yyyy("13/45/20"), QDate());
    EXPECT_EQ(adjust_century(today().addDays(18'263)).year(), 2076);
    EXPECT_EQ(adjust_century(today().addDays(18'264)).year(), 1976);
    EXPECT_EQ(dtoc_mm_dd_yyyy({2013, 6, 8}, ""), "06082013");
    EXPECT_EQ(gmt_to_local_time({{2026, 1, 1}, {3, 0}}, -5), QDateTime({2025, 12, 31}, {22, 0}));
}

TEST(DateUtilities, LocalTimesStayWithinTheYearsThatATimeHolds)
{
    const QDateTime last({9999, 12, 31}, {23, 0});
    const QDateTime first({1, 1, 1}, {1, 0});
    EXPECT_EQ(gmt_to_local_time(last, 0.99_dec), QDateTime({9999, 12, 31}, {23, 59, 24}));
    EXPECT_EQ(gmt_to_local_time(first, -1), QDateTime({1, 1, 1}, {0, 0}));
    EXPECT_EQ(gmt_to_local_time(first, 87'649'414), QDateTime({9999, 12, 31}, {23, 0}));
    for (const auto& [time, hours] : std::initializer_list<std::pair<QDateTime, Decimal>>{
             {last, 1}, {first, -2}, {last, Decimal(999'999'999'999'999'999) * 1000}, {first, 87'649'415}})
        EXPECT_EQ(error_of([&] { gmt_to_local_time(time, hours); }), ErrorNumber::overflow)
            << hours.to_string().toStdString();
}

} // namespace tw::test
