/*
 * Evaluates expressions given as text against a sample row and compares values, error numbers and
 * the names read. Parsing comes first; evaluation then asks the row, as a Scope, for each column
 * and for functions that the language does not know itself. Each table of cases pairs a text with
 * its expected result, so a new rule needs just one more line.
 */
#include "platform/expression/expression.h"
#include "support/testing.h"

namespace tw::test {
namespace {

/// A row of a notice's history table.
class SampleRow : public Scope {
    // Names arrive in lower case, which is why TRN_ID finds trn_id. A column is known without an
    // alias or under a13; anything else gives nullopt, which becomes the unknown_name error.
    std::optional<Value> lookup(const QString& alias, const QString& name) const override
    {
        // An empty date and a null are different things here: no_date still has a type and sorts
        // before other dates, while nothing has no value at all.
        const std::map<QString, Value> columns{{"trn_id", 42}, {"cage", "1ab23  "}, {"price", 12.50_dec},
            {"date", QDate(2026, 3, 9)}, {"no_date", QDate()}, {"select", true}, {"nothing", Value()},
            {"sent", QDateTime({2026, 3, 9}, {14, 5, 9})}, {"first_day", QDate(1, 1, 1)},
            {"last_time", QDateTime({9999, 12, 31}, {23, 59, 59})}};
        const bool is_known = columns.contains(name) && (alias.isEmpty() || alias == "a13");
        return is_known ? std::optional(columns.at(name)) : std::nullopt;
    }

    // The abbreviation DELE in an expression reaches this as the full name "deleted".
    std::optional<Value> call(const QString& name, std::span<const Value>) const override
    {
        return name == "deleted" ? std::optional<Value>(false) : std::nullopt;
    }
};

Value value_of(const QString& text)
{
    return Expression::parse(text).evaluate(SampleRow());
}

TEST(Expression, EvaluatesKeysAndConditions)
{
    // STR is ten wide by default, so 42 gets eight blanks, and 12.50 in three places rounds to 13.
    // A single = ignores trailing blanks but not a missing end, while == counts the blanks. The
    // parts of 1/0 are never reached, because IIF and .AND. evaluate only what they need. A null
    // passes through, unless the other side of .OR. is true, and IIF takes it as false.
    const std::pair<const char*, Value> cases[] = {
        {"STR(TRN_ID)+DTOS(date)+UPPER(cage)", "        42202603091AB23  "},
        {"STR(price,7,2)+STR(price,3)+STR(1234,3)", "  12.50 13***"},
        {"DTOS(no_date)+TTOC(sent,1)", "        20260309140509"},
        {"LEFT(cage,2)+RIGHT(cage,3)+SUBS(cage,2,2)+SUBSTR(cage,0)+LEFT(cage,-1)", "1a3  ab"},
        {"ALLT(' a ')+LTRIM(\" b \")+TRIM([ c ])+PADL(trn_id,4,'0')", "ab  c0042"},
        {"VAL(' 12.5x') + a13.trn_id + A13->trn_id", 96.5_dec},
        {"2 + 3 * -4 - 1 - 1", -12},
        {"price / 4", 3.125_dec},
        {"date + 23", QDate(2026, 4, 1)},
        {"date - DATE(2026, 2, 28)", 9},
        {"cage = '1ab23' .AND. .NOT. cage = '1ab' and !cage == '1ab23' .and. 'b2' $ cage", true},
        {"no_date < date .AND. date < sent .AND. trn_id>=42.AND.price#12", true},
        {".NOT.DELE().AND.select", true},
        {".T. .OR. .F. .AND. .F.", true},
        {"IIF(select, 'Y', 1/0)", "Y"},
        {".F. .AND. 1/0 = 1", false},
        {"STR(nothing) + 'x'", Value()},
        {"nothing = 1 .OR. .F.", Value()},
        {"nothing .OR. .T.", true},
        {"NVL(.NULL., IIF(nothing, 1, 2))", 2},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(value_of(text), expected) << text;
}

TEST(Expression, RefusesWhatItCannotEvaluate)
{
    using enum ErrorNumber;
    // The very long texts must be refused by a limit in the parser and not exhaust the stack.
    // Likewise, STR with a width of two thousand million is a bad argument, not an attempt to
    // build such a text.
    const std::pair<QString, ErrorNumber> cases[] = {
        {"", syntax},
        {"1 2", syntax},
        {"'open", syntax},
        {"LEFT(cage,)", syntax},
        {QString(100'000, '('), syntax},
        {QString(100'000, '-') + '1', syntax},
        {QString("1+").repeated(10'000) + '1', syntax},
        {"LEFT(cage)", bad_argument},
        {"STR(1, 2000000000)", bad_argument},
        {"unknown", unknown_name},
        {"other.cage", unknown_name},
        {"SOUNDEX(cage)", unknown_name},
        {"cage + 1", type_mismatch},
        {"date = 1", type_mismatch},
        {"1 / 0", division_by_zero},
        {"date + 2000000000", overflow},
        {QString(31, '9'), overflow},
    };
    // Only the first 30 characters are shown on a failure, since some texts run to 100,000.
    for (const auto& test : cases)
        EXPECT_EQ(error_of([&] { value_of(test.first); }), test.second) << test.first.left(30).toStdString();
}

TEST(Expression, MovesDatesAndTimesAcrossTheWholeRange)
{
    // A date moves by days and a time by seconds. 4010000000 is more than a signed 32-bit number
    // holds. From 1 January 1 to 31 December 9999 is 3652058 days, and 3652059 × 86400 − 1 =
    // 315537897599 seconds to the last second. An empty date stays empty whatever is added.
    const std::pair<const char*, Value> cases[] = {
        {"sent - 4010000000", QDateTime({1899, 2, 11}, {13, 11, 49})},
        {"sent + 4010000000", QDateTime({2153, 4, 4}, {14, 58, 29})},
        {"-4010000000 + sent", QDateTime({1899, 2, 11}, {13, 11, 49})},
        {"date - 739000", QDate(2, 11, 15)},
        {"2912000 + date", QDate(9998, 12, 21)},
        {"first_day + 3652058", QDate(9999, 12, 31)},
        {"DATE(9999, 12, 31) - 3652058", QDate(1, 1, 1)},
        {"last_time - 315537897599", QDateTime({1, 1, 1}, {0, 0, 0})},
        {"last_time - 315537897599 - last_time", -315537897599},
        {"no_date + 99999999999", QDate()},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(value_of(text), expected) << text;

    // The first ones go just one day or second too far; the last ones use amounts that do not even
    // fit 64 bits, which must be noticed before they are converted.
    for (const char* beyond :
        {"first_day - 1", "DATE(9999, 12, 31) + 1", "date + 3652059", "date - 2000000000", "last_time + 1",
            "last_time - 315537897600", "sent + 99999999999999999999", "sent - 99999999999 * 99999999999"})
        EXPECT_EQ(error_of([&] { value_of(beyond); }), ErrorNumber::overflow) << beyond;
}

TEST(Expression, ListsEachNameThatItReadsOnce)
{
    // Names come in lower case and in the order of first reading, without the functions, so cage
    // and CAGE count as one.
    EXPECT_EQ(Expression::parse("IIF(Select, STR(trn_id), cage + CAGE)").names(),
        QStringList({"select", "trn_id", "cage"}));
}

} // namespace
} // namespace tw::test
