/*
 * Pins down the decimal type: exact sums, rounding, limits, reading and fixed-width output.
 * Literals with the _dec suffix keep the expected values free of binary fractions.
 */
#include "platform/base/decimal.h"
#include "support/testing.h"

namespace tw::test {

TEST(Decimal, ReckonsExactlyAndRoundsHalvesAwayFromZero)
{
    EXPECT_EQ(0.1_dec + 0.2_dec, 0.3_dec);
    EXPECT_EQ((1.005_dec * 3).to_string(), "3.015");
    EXPECT_EQ((2.675_dec).to_string(2), "2.68");
    EXPECT_EQ((-2.675_dec).to_string(2), "-2.68");
    // A value that rounds to zero loses its minus sign.
    EXPECT_EQ((-0.004_dec).to_string(2), "0.00");
    EXPECT_EQ(Decimal(-2).divided_by(0.3_dec, 3), -6.667_dec);
    // The double nearest to 2.675 lies slightly below it, yet two places must still give 2.68.
    EXPECT_EQ(Decimal::from_double(2.675, 2), 2.68_dec);
    EXPECT_LT(-1.5_dec, -1.25_dec);
    EXPECT_GT(999999999999999999999999999999.0_dec, 0.000000000000000001_dec);
}

TEST(Decimal, ThrowsRatherThanWrapsRound)
{
    const Decimal huge = 99999999999999999999.0_dec;
    EXPECT_EQ(error_of([&] { return huge * huge; }), ErrorNumber::overflow);
    // One more than the largest 32-bit int.
    EXPECT_EQ(error_of([&] { Decimal(2147483648).to_int(); }), ErrorNumber::overflow);
    EXPECT_EQ(error_of([&] { huge.divided_by(0, 2); }), ErrorNumber::division_by_zero);
}

TEST(Decimal, ReadsWholeTextsAndLeadingNumbers)
{
    const struct {
        QString text;
        std::optional<Decimal> whole;
        // A whole text may have blanks around it but no commas or exponent. The leading number
        // stops at the first character that does not fit, so "1.2.3" gives 1.2; forty nines are
        // too many digits and give 0.
        Decimal leading;
    } cases[] = {{" -12.50 ", -12.5_dec, -12.5_dec}, {".25", 0.25_dec, 0.25_dec}, {"1,250.00", {}, 1},
        {"1.2.3", {}, 1.2_dec}, {"", {}, 0}, {"-", {}, 0}, {"1e5", {}, 1}, {QString(40, '9'), {}, 0}};
    for (const auto& [text, whole, leading] : cases) {
        EXPECT_EQ(Decimal::parse(text), whole) << text.toStdString();
        EXPECT_EQ(Decimal::leading(text), leading) << text.toStdString();
    }
}

TEST(Decimal, NeverShowsAnotherNumberInANarrowField)
{
    EXPECT_EQ((12.5_dec).in_field(7, 2), "  12.50");
    // At two places this needs eight characters, so one decimal is given up to fit seven. Below,
    // 999.5 would round to 1000, which cannot fit three, and asterisks appear instead of a wrong
    // number.
    EXPECT_EQ((12345.67_dec).in_field(7, 2), "12345.7");
    EXPECT_EQ((999.5_dec).in_field(3), "***");
    // Rounded to two places this is -10.00, six characters and not five.
    EXPECT_FALSE((-9.999_dec).fits(5, 2));
    EXPECT_EQ((-123456.5_dec).with_commas(2), "-123,456.50");
}

} // namespace tw::test
