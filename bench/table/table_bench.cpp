/*
 * Runs five cases on both engines: bulk append, scan, index build, seek and single commits. They
 * share one Stores object, which holds the prepared values and keeps both files in a temporary
 * folder. Cases that need rows ask filled_stores() for them, so each can also run alone.
 * in_turns() does the timing for all five, and agreeing() adds a check that both sides reckoned
 * the same figure.
 */
#include "platform/base/files.h"
#include "platform/table/table.h"
#include "platform/table/transaction.h"
#include "sqlite.h"
#include "support/bench.h"

#include <QTemporaryDir>

// The table engine beside SQLite, on a million rows of 115 bytes. Each side is handed its values ready made,
// in the form that it takes.
namespace tw::bench {
namespace {

constexpr int row_count = 1'000'000;
constexpr int seek_count = 100'000;
constexpr int commit_count = 200;
constexpr int runs = 3;

// The widths add up to the 115 bytes: 4 for the integer, 16, 69, 5 and 12, 8 for the date, and 1
// for the deletion mark of a dbf row.
const Layout layout{column::integer("id"), column::text("nsn", 16), column::text("desc", 69),
    column::text("cage", 5), column::number("price", 12, 2), column::date("date")};

/// Every row has a stock number of its own, and they come in no order.
QByteArray nsn_of(int row)
{
    // The multiplier is odd and the modulus is a power of two, 2^32, so no two rows below 2^32
    // share a number. Row 1 gives 12654435761 and row 2 gives 11013904226. The sum always has 11
    // digits, which with the prefix fills the 16 characters of the column exactly.
    return "5305-" + QByteArray::number(10'000'000'000 + qint64{row} * 2'654'435'761 % 4'294'967'296);
}

struct Item {
    QByteArray desc;
    QByteArray cage;
    // SQLite stores this integer as it is, while the table gets it as a decimal with two places:
    // 1370 becomes 13.70.
    int cents;
    QDate date;
    // Made from date, so it must stay declared after it.
    QByteArray date_text = date.toString("yyyyMMdd").toLatin1();
};

/// Both databases, and what they are filled from.
class Stores {
public:
    Stores()
    {
        open_journal(folder_.path());
        for (int row = 0; row < row_count; ++row) {
            nsn_bytes.push_back(nsn_of(row));
            nsn_texts.push_back(QString::fromLatin1(nsn_bytes.back()));
        }
        // Rows take these thousand items in rotation and differ otherwise only in id and stock
        // number. Descriptions run from 62 to 69 characters, and the hundred cage codes fall on
        // ten items each.
        for (int n = 0; n < 1000; ++n) {
            const Item& item =
                items_.emplace_back(Item{QByteArray("SCREW,CAP,HEXAGON HEAD ").repeated(3).left(69 - n % 8),
                    QByteArray::number(10'000 + n % 100), n * 137, QDate(2026, 1, 1).addDays(n % 365)});
            values_.push_back({{"id", 0}, {"nsn", ""}, {"desc", QString::fromLatin1(item.desc)},
                {"cage", QString::fromLatin1(item.cage)}, {"price", Decimal::scaled(item.cents, 2)},
                {"date", item.date}});
        }
    }

    Path table_file() const { return folder_.filePath("items.dbf"); }
    Path database_file() const { return folder_.filePath("items.sqlite"); }

    void append(Table& table, int row)
    {
        static const QString id = "id", nsn = "nsn";
        // This changes the shared item in place, so both columns must be set anew for every row.
        table.append(values_[row % values_.size()].set(id, row).set(nsn, nsn_texts[row]));
    }

    void append(Sqlite& database, const Sqlite::Statement& insert, int row) const
    {
        const Item& item = items_[row % items_.size()];
        const auto bind = [&](int place, const QByteArray& text) {
            // SQLITE_STATIC makes SQLite use the bytes where they lie, so they must outlive the
            // step. They do, as members of this object.
            sqlite3_bind_text(
                insert.get(), place, text.constData(), static_cast<int>(text.size()), SQLITE_STATIC);
        };
        sqlite3_bind_int(insert.get(), 1, row);
        bind(2, nsn_bytes[row]);
        bind(3, item.desc);
        bind(4, item.cage);
        sqlite3_bind_int(insert.get(), 5, item.cents);
        bind(6, item.date_text);
        database.step(insert);
        // A statement must be reset before new values can be bound to it.
        sqlite3_reset(insert.get());
    }

    /// These two begin afresh, and return how long the filling took.
    double fill_table()
    {
        Table table = Table::create(table_file(), layout);
        return milliseconds([&] {
            Transaction transaction;
            for (int row = 0; row < row_count; ++row)
                append(table, row);
            transaction.commit();
        });
    }

    double fill_database() const
    {
        // Opening would keep an existing file, and creating the table again would then fail.
        erase_file(database_file());
        Sqlite database(database_file());
        database.run(
            "create table items (id integer, nsn text, descr text, cage text, price integer, date text)");
        return milliseconds([&] {
            database.run("begin");
            const auto insert = database.prepare(insert_sql);
            for (int row = 0; row < row_count; ++row)
                append(database, insert, row);
            database.run("commit");
        });
    }

    static constexpr auto insert_sql = "insert into items values (?, ?, ?, ?, ?, ?)";
    std::vector<QByteArray> nsn_bytes;
    std::vector<QString> nsn_texts;

private:
    QTemporaryDir folder_;
    std::vector<Item> items_;
    std::vector<Values> values_;
};

Stores& stores()
{
    // Built at first use, so that a run of other benchmarks does not pay for a million stock
    // numbers.
    static Stores both;
    return both;
}

Stores& filled_stores()
{
    // The database is filled after the table, here and in the append case, so its file stands for
    // both.
    if (!stores().database_file().exists()) {
        stores().fill_table();
        stores().fill_database();
    }
    return stores();
}

/// The best of each side's timings, taken in turns so that a busy moment falls on both.
Comparison in_turns(const std::function<double()>& ours, const std::function<double()>& theirs)
{
    // Values in braces are evaluated from left to right, so our side goes first in each pair. This
    // pair is the first of the three runs.
    Comparison best{ours(), "sqlite", theirs()};
    for (int run = 1; run < runs; ++run)
        best = {std::min(best.ours, ours()), best.peer, std::min(best.theirs, theirs())};
    return best;
}

/// The same for work that reckons a figure, on which both sides must agree.
Comparison agreeing(const std::function<qint64()>& ours, const std::function<qint64()>& theirs)
{
    qint64 our_figure = 0, their_figure = 0;
    const Comparison comparison = in_turns([&] { return milliseconds([&] { our_figure = ours(); }); },
        [&] { return milliseconds([&] { their_figure = theirs(); }); });
    // Each run overwrites the figures, so those of the last run are compared.
    if (our_figure != their_figure)
        throw std::logic_error("The two sides disagree.");
    return comparison;
}

const Case append("table.append",
    [] { return in_turns([] { return stores().fill_table(); }, [] { return stores().fill_database(); }); });

const Case scan("table.scan", [] {
    const Table table = Table::open(filled_stores().table_file());
    Sqlite database(stores().database_file());
    return agreeing(
        [&] {
            const ColumnKey cage = table.column("cage"), price = table.column("price");
            Decimal total = 0.00_dec;
            for (const Row row : table.rows()) {
                // Comparing the stored bytes means that the price is read only for matching rows,
                // one in a hundred.
                if (row.bytes(cage) == QByteArrayView("10042"))
                    total += row.number(price);
            }
            // With two decimals the units are cents, like SQLite's sum of integers. Freshly filled
            // stores give 674,040,000 on both sides.
            return static_cast<qint64>(total.units());
        },
        [&] {
            const auto query = database.prepare("select sum(price) from items where cage = '10042'");
            database.step(query);
            return sqlite3_column_int64(query.get(), 0);
        });
});

const Case index("table.index", [] {
    return in_turns(
        [] {
            // The index file is removed before the clock starts, so that every run builds the tag
            // from nothing. The peer drops its index for the same reason.
            erase_file(filled_stores().table_file().with_extension("cdx"));
            Table table = Table::open(stores().table_file());
            return milliseconds([&] { table.add_tag({"nsn"}); });
        },
        [] {
            Sqlite database(stores().database_file());
            database.run("drop index if exists nsn");
            return milliseconds([&] { database.run("create index nsn on items (nsn)"); });
        });
});

const Case seek("table.seek", [] {
    Table table = Table::open(filled_stores().table_file());
    table.add_tag({"nsn"});
    table.set_order("nsn");
    Sqlite database(stores().database_file());
    database.run("create index if not exists nsn on items (nsn)");
    // The multiplier shares no factor with a million, so the hundred thousand sought rows all
    // differ and lie scattered: 611,953 comes first after 0, then 223,906.
    const auto sought = [](int n) { return static_cast<int>(qint64{n} * 611'953 % row_count); };
    return agreeing(
        [&] {
            const ColumnKey id = table.column("id"), desc = table.column("desc");
            qint64 figure = 0;
            for (int n = 0; n < seek_count; ++n) {
                table.seek(stores().nsn_texts[sought(n)]);
                // The test of the description makes both sides fetch a text column besides the id.
                // Every description begins with S, so it adds 1 for each row found.
                figure += table.integer(id) + table.text(desc).startsWith('S');
            }
            return figure;
        },
        [&] {
            const auto query = database.prepare("select id, descr from items where nsn = ?");
            qint64 figure = 0;
            for (int n = 0; n < seek_count; ++n) {
                // A length of -1 lets SQLite look for the closing zero, which QByteArray keeps
                // after its data.
                sqlite3_bind_text(
                    query.get(), 1, stores().nsn_bytes[sought(n)].constData(), -1, SQLITE_STATIC);
                database.step(query);
                figure += sqlite3_column_int(query.get(), 0) + (*sqlite3_column_text(query.get(), 1) == 'S');
                sqlite3_reset(query.get());
            }
            return figure;
        });
});

const Case commit("table.commit", [] {
    Table table = Table::open(filled_stores().table_file());
    table.add_tag({"nsn"});
    table.set_order("nsn");
    Sqlite database(stores().database_file());
    database.run("create index if not exists nsn on items (nsn)");
    // Declared after the database and so finalised before it closes; SQLite refuses to close while
    // a statement is left.
    const auto insert = database.prepare(Stores::insert_sql);
    const auto each = [](const std::function<void(int)>& append_row) {
        return milliseconds([&] {
            for (int row = 0; row < commit_count; ++row)
                append_row(row);
        }) / commit_count;
    };
    // No transaction surrounds these appends, so each is a commit of its own. Three runs add rows
    // 0 to 199 three times over to both files, which is harmless to the cases above because they
    // have run by then.
    return in_turns([&] { return each([&](int row) { stores().append(table, row); }); },
        [&] { return each([&](int row) { stores().append(database, insert, row); }); });
});

} // namespace
} // namespace tw::bench
