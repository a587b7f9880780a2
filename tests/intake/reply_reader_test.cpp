/*
 * Composes query replies byte by byte and checks how they are turned into tables. A reply is a
 * header up to a comma, the numbers of columns and rows, the column descriptions, the values row
 * by row, and a trailer with the body's length and an end mark; a block starting with "plus," may
 * follow. The helpers build these parts, and the tests then bend single parts to provoke each
 * failure.
 */
#include "intake/reply_reader.h"
#include "support/program/program_folder.h"
#include "support/program/sandbox.h"

namespace tw::test {
namespace {

using ReplyReader = ProgramFolder;

// Numbers below 993 take three digits: 21 gives 021. From 993 on, 99 and the count of digits come
// first: 1234 gives 9941234. The prefixes 993 to 999 are thereby reserved for the long form.
QByteArray coded(qsizetype number)
{
    const QByteArray digits = QByteArray::number(number);
    return number < 993 ? digits.rightJustified(3, '0') : "99" + QByteArray::number(digits.size()) + digits;
}

QByteArray value(const QByteArray& text)
{
    return coded(text.size()) + text;
}

QByteArray column(const QByteArray& name, const QByteArray& format)
{
    return coded(name.size()) + coded(format.size()) + name + format;
}

// The length counts everything before the trailer, the header included.
QByteArray whole(const QByteArray& body)
{
    return body + coded(body.size()) + value("Tarnwick_view_out_end");
}

const QByteArray header = "Tarnwick_view_out,";
// One column and two rows, 40 bytes in all: 18 for the header, 6 for the counts, 8 for the column
// and 4 for each value.
const QByteArray two_rows = header + "001002" + column("n", "I") + value("1") + value("2");

TEST_F(ReplyReader, ConvertsEveryKindOfValue)
{
    // With 1,234 bytes this value needs the long form of the length. Byte 80 is the euro sign in
    // Windows-1252.
    const QByteArray long_text = QByteArray(1233, 'x') + '\x80';
    const auto table = tarnwick_query_result_to_view(whole("Tarnwick_view_out 1.0,005002"
        + column("ten_letter", "C(3)") + column("i", "I") + column("n", "N(8,2)") + column("t", "T")
        + column("m", "M") + value("abcdef") + value("-7") + value(" 1.255") + value("03/09/2026 01:05:00 PM")
        + value(long_text) + value("") + value("") + value("none") + value("soon") + value("")));

    ASSERT_THAT(table.completion(), completes(0, "tarnwick_query_result_to_view started."));
    EXPECT_EQ(table->text("ten_letter"), "abc");
    EXPECT_EQ(table->integer("i"), -7);
    // 1.255 is rounded to the two decimals of N(8,2), giving 1.26.
    EXPECT_EQ(table->number("n"), 1.26_dec);
    EXPECT_EQ(table->time("t"), QDateTime({2026, 3, 9}, {13, 5}));
    EXPECT_EQ(table->text("m"), QString(1233, 'x') + "€");
    // The second row holds empty or unreadable texts, and each of them becomes a blank value
    // instead of an error.
    for (const auto& [name, blank] : table->row_at(1).values())
        EXPECT_TRUE(blank.is_empty()) << qPrintable(name);
}

TEST_F(ReplyReader, NumbersEachFlawAndKeepsTheRowsReadUntilThen)
{
    constexpr int no_table = -1;
    const std::tuple<QByteArray, QString, int> cases[] = {
        {"", "1.", no_table},
        {"tarnwick_view_out,", "1.", no_table},
        {"Tarnwick_view_out", "2.", no_table},
        {header + "abc001", "3.", no_table},
        {header + "0019949", "4.", no_table},
        {header + "-01000", "4.", no_table},
        {header + "001000000000", "5.", no_table},
        {header + "001000" + column("eleven_long", "I"), "6.", no_table},
        {header + "001000001000", "7.", no_table},
        {header + "001000" + column("n", "c(%1)"), "8 'c(%1)'.", no_table},
        {two_rows.chopped(4) + "-05", "4.", 1},
        {two_rows.chopped(4) + "999999999999", "4.", 1},
        {two_rows, "4.", 2},
        {two_rows + "039" + value("Tarnwick_view_out_end"), "10 ( trailer_index=41, body_length=39).", 2},
        {two_rows + "040020Tarnwick_view_out_end", "11.", 2},
        {whole(two_rows) + "\r\n", "15.", 2},
        {whole(two_rows) + "plus,001002" + value("0"), "15.", 2},
        {whole(two_rows) + "plus,001003" + value("0") + value("") + value(""), "15.", 2},
    };
    // chopped(4) removes the second value, 0012, which leaves one complete row. A failed reply can
    // thus still carry a table, so the completion and the rows are checked separately. In the
    // trailer case the 40 bytes of body put the trailer at 41, counted from 1, against a stated
    // 39.
    for (const auto& [reply, ending, rows] : cases) {
        const auto table = tarnwick_query_result_to_view(reply);
        EXPECT_THAT(table.completion(), completes(1, "Get_view exception " + ending)) << reply.constData();
        EXPECT_EQ(table.has_value() ? table->count() : no_table, rows) << reply.constData();
    }
}

TEST_F(ReplyReader, TheCompletionBlockDecides)
{
    // The text holds %1 to show that the server's message is passed on without being treated as a
    // pattern.
    const auto with_code = [](const char* code) {
        return tarnwick_query_result_to_view(
            whole(two_rows) + "plus,001002" + value(code) + value("100%1") + "!");
    };
    EXPECT_TRUE(with_code("0"));
    EXPECT_THAT(with_code("-3").completion(), completes(1, "100%1"));
}

TEST_F(ReplyReader, FailsOnColumnsAndNumbersThatNoTableHolds)
{
    QByteArray too_many = "300000";
    for (int number = 0; number < 300; ++number)
        too_many += column("c" + QByteArray::number(number), "I");
    // In turn: a blank in a name, a width too large, a number without a width, two names that
    // differ only in case, and 300 columns. The framing is correct each time, so only the columns
    // can be the cause.
    for (const QByteArray& body : {"001000" + column("a b", "I"), "001000" + column("a", "C(999)"),
             "001000" + column("a", "N"), "002000" + column("a", "I") + column("A", "I"), too_many}) {
        const auto table = tarnwick_query_result_to_view(whole(header + body));
        EXPECT_EQ(table.completion().code(), 1) << body.constData();
        EXPECT_FALSE(table.has_value());
    }
    // The first number exceeds a 32-bit integer, the second a 64-bit one as well.
    for (const QByteArray& number : {QByteArray("3000000000"), QByteArray(40, '9')})
        EXPECT_FALSE(
            tarnwick_query_result_to_view(whole(header + "001001" + column("n", "I") + value(number))));
}

TEST_F(ReplyReader, FetchesByteForByteAndNeverShowsThePassword)
{
    Sandbox sandbox({"web"});
    const QString address = sandbox.setting("tarnwick_web_query_url");
    // Byte 81 has no character in Windows-1252 and comes back as U+0081. The line end must arrive
    // unchanged too, since it counts towards the value's length.
    sandbox.serve("reply.asp", whole(header + "001001" + column("m", "M") + value("\x81\xe9\r\n")));

    const auto table = tarnwick_url_to_view(address + "reply.asp");
    ASSERT_THAT(table.completion(), completes(0, "tarnwick_url_to_view started."));
    EXPECT_EQ(table->text("m"), "\u0081é\r\n");

    // With the server stopped, the error names the address, but without the query part that
    // carries the password.
    sandbox.stop();
    EXPECT_THAT(tarnwick_url_to_view(address + "reply.asp?lgp=secret").completion(),
        completes(
            1, "Unable to download Web page-" + address + "reply.asp. The server refused the connection."));
}

} // namespace
} // namespace tw::test
