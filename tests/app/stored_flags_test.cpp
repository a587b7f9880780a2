#include "contracts/contracts_fixture.h"
#include "contracts/edi_file.h"
#include "contracts/payment_terms.h"
#include "quotes/quote_store.h"
#include "support/program/quoting.h"
#include "support/program/sample_notices.h"
#include "wizards/older_page_rules.h"
#include "wizards/older_saving.h"

// A logical column that a row leaves blank holds a blank byte, which other readers of the table take for
// "unknown" rather than false. Every row that the program appends to a table that it keeps, or hands on, says
// true or false in each of its logical columns.
namespace tw::test {
namespace {

class StoredFlags;

struct Appending {
    const char* rows;
    void (StoredFlags::*steps)();
};

class StoredFlags : public Quoting, public testing::WithParamInterface<Appending> {
public:
    StoredFlags() { add_item(7, {{"agency", "DESC"}, {"solicit_id", "SPM7L3-26-Q-0001"}}); }

    void import_a_notice() { import_sample_notice(3); }

    void quote_twice_through_quote_entry()
    {
        ASSERT_TRUE(quote({{"up1_qtb", 2.5_dec}}));
        add_item(8);
        ASSERT_TRUE(quote({{"up1_qtb", 3}}));
    }

    void quote_twice_through_the_older_wizard()
    {
        save_older_quote(older_quote());
        closeqta(1);
        add_item(8);
        save_older_quote(older_quote());
    }

    void ship_awards()
    {
        ASSERT_TRUE(import_awards({award(1, 1), award(1, 2), award(2, 1)}));
        ASSERT_TRUE(add_to_edi_batch({1, 10, false}));
        ASSERT_TRUE(add_to_edi_batch({3, 4}));
        ASSERT_TRUE(add_k06({"Net 45 days", 1.5_dec, 10, 45}));
        // The batch's lines as the maker receives them
        ASSERT_TRUE(write_edi_file(1));
    }

    /// "<file> <column> <row>" for every blank logical of every table in the program folder, as an outside
    /// reader finds them.
    QStringList blank_logicals()
    {
        stop();
        return python(R"(
import dbfread, os, sys
for folder, _, names in sorted(os.walk(sys.argv[1])):
    for name in sorted(names):
        if not name.lower().endswith('.dbf') and name.lower() != 'invoice.twz':
            continue
        path = os.path.join(folder, name)
        table = dbfread.DBF(path, raw=True, ignore_missing_memofile=True)
        flags = [field.name for field in table.fields if field.type == 'L']
        for number, row in enumerate(table.records, 1):
            for flag in flags:
                if row[flag].strip() in (b'', b'?'):
                    print(os.path.relpath(path, sys.argv[1]), flag.lower(), number)
)",
            {folder.path().text()})
            .split('\n', Qt::SkipEmptyParts);
    }

private:
    OlderQuote older_quote()
    {
        OlderQuote quote(false, notice.items, notice.part_numbers);
        quote.prices[0] = {"100", "2.5", "", "30"};
        quote.answers.set({{"valday_qtb", "365"}, {"scage_qtb", "1abc2"}, {"sname_qtb", "Acme"},
            {"saddr1_qtb", "1 Mill Road"}, {"scitys_qtb", "Dayton, OH"}});
        EXPECT_TRUE(edit_page(quote, OlderPage::company));
        return quote;
    }
};

TEST_P(StoredFlags, AreNeverLeftBlank)
{
    (this->*GetParam().steps)();
    EXPECT_THAT(blank_logicals(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Rows, StoredFlags,
    testing::Values(Appending{"Notices", &StoredFlags::import_a_notice},
        Appending{"QuoteEntryLines", &StoredFlags::quote_twice_through_quote_entry},
        Appending{"OlderWizardLines", &StoredFlags::quote_twice_through_the_older_wizard},
        Appending{"ContractsAndInvoices", &StoredFlags::ship_awards}),
    [](const auto& info) { return std::string(info.param.rows); });

} // namespace
} // namespace tw::test
