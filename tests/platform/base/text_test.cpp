/*
 * Covers the text helpers: the one-byte code page, filling numbered places in a pattern, and dates
 * written and read by the current locale.
 */
#include "platform/base/code_page.h"
#include "platform/base/dates.h"
#include "platform/base/text.h"
#include "support/testing.h"

#include <QLocale>

namespace tw::test {

TEST(CodePage, EveryByteComesBackAndChangesCaseWithinThePage)
{
    QByteArray bytes;
    // Takes in all 256 codes, so even those without a character of their own must survive the
    // round trip.
    for (int code = 0; code < 256; ++code)
        bytes += static_cast<char>(code);
    const QString text = from_code_page(bytes);
    EXPECT_EQ(to_code_page(text), bytes);
    EXPECT_EQ(text[0x80], QChar(u'€'));
    // Upper case may not leave the page or change the length, so ß stays as it is instead of
    // becoming SS.
    EXPECT_TRUE(fits_code_page(upper(text)));
    EXPECT_EQ(upper("straße é"), "STRAßE É");
    EXPECT_FALSE(fits_code_page(u"Ω"));
}

TEST(Text, APercentSignInAValueIsNoPlace)
{
    // The "%2" inside the first value stays as text, and "%20" is place 2 followed by a zero,
    // giving 70.
    EXPECT_EQ(fmt("%1 and %2, %20", "50%2", 7), "50%2 and 7, 70");
}

TEST(Dates, FollowTheLocaleAndReadWhatTheyWrite)
{
    const TestClock clock;
    const QDateTime time({2013, 6, 8}, {0, 5, 9});
    EXPECT_EQ(short_date_time(time), "06/08/2013 12:05:09 AM");
    EXPECT_EQ(parse_short_date_time(short_date_time(time)), time);
    // Two-digit years are placed in a century: 13 is read as 2013 and 90 as 1990.
    EXPECT_EQ(parse_short_date_time("6/8/13 14:30"), QDateTime({2013, 6, 8}, {14, 30}));
    EXPECT_EQ(parse_short_date("1/2/90"), QDate(1990, 1, 2));
    EXPECT_FALSE(parse_short_date("13/45/20").isValid());

    QLocale::setDefault(QLocale::German);
    EXPECT_EQ(short_date(time.date()), "08.06.2013");
    EXPECT_EQ(parse_short_date("8.6.13"), time.date());
    // The default locale belongs to the whole process, so later tests would otherwise run in
    // German.
    QLocale::setDefault(QLocale::c());
}

} // namespace tw::test
