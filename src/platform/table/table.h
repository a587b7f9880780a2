#pragma once

#include "platform/base/path.h"
#include "platform/table/row.h"

#include <QStringList>

#include <functional>
#include <iterator>

namespace tw {

enum class Access { shared, exclusive };
enum class Direction { ascending, descending };

enum class TableFormat {
    current, ///< Version 0x30.
    older,   ///< Version 0x03, or 0xF5 with memos; it has no nulls and only the types C, N, D, L and M.
};

/// A named order. Equal keys come in storage order.
struct Tag {
    QString name;
    /// An expression such as "STR(trn_id_a13,10)+DTOS(date)"; the tag's name when empty.
    QString key;
    Direction direction = Direction::ascending;
    /// No two live rows may have the same key.
    bool unique = false;
    /// An expression; rows that fail it are left out.
    QString condition;
    /// In place of `key`, on work tables, cursors and views; compared value by value. Never stored.
    std::function<std::vector<Value>(const Fields&)> key_function;
};

using RowTest = std::function<bool(const Fields&)>;

/// Rows to walk with `for (Row row : ...)`. Walking does not move the table's current row, and the rows
/// may be changed or deleted on the way: each is visited once.
class Rows {
public:
    class Iterator {
    public:
        Row operator*() const { return {rows_->opening_, rows_->record_at(place_)}; }
        Iterator& operator++();
        bool operator==(std::default_sentinel_t) const { return place_ >= rows_->size_; }

    private:
        friend class Rows;
        const Rows* rows_ = nullptr;
        int place_ = 0;
    };

    Iterator begin() const;
    std::default_sentinel_t end() const { return {}; }

    bool is_empty() const { return begin() == end(); }
    int count() const;
    std::optional<Row> first() const;
    std::optional<Row> last() const;

private:
    friend class Table;
    int record_at(int place) const { return records_ ? (*records_)[place] : place + 1; }
    bool is_shown(int place) const;

    std::shared_ptr<Opening> opening_;
    /// Null for storage order.
    std::shared_ptr<const std::vector<int>> records_;
    int size_ = 0;
    bool with_deleted_ = false;
};

/// A handle on an open table, cursor or view, with its order and its current row, which it reads and writes
/// as `Fields`. Copies share all of that. The table closes with its last handle, or at `close`.
/// Every failure throws an `Error` that names the table.
class Table : public Fields {
public:
    /// Not open.
    Table() = default;

    // An alias is how scripts find a table. When none is given, an unused one is made up.

    /// Opens on the first row, in storage order. A name without an extension gets ".dbf". Shared openings
    /// see each other's writes at once; an exclusive one holds against this process and others.
    static Table open(const Path& file, Access access = Access::shared, const QString& alias = {});
    /// Makes an empty table, open exclusively, in place of any of that name with its memo and index files.
    static Table create(const Path& file, const Layout& layout, const QString& alias = {},
        TableFormat format = TableFormat::current);
    /// The same for a work table: neither journalled nor synced, and erased when it closes.
    static Table create_work(const Path& file, const Layout& layout, const QString& alias = {});
    /// A work table that lives in memory, whose column names may be of any length.
    static Table cursor(const Layout& layout, const QString& alias = {});

    bool is_open() const;
    explicit operator bool() const { return is_open(); }
    /// Closes it for every handle. Does nothing when it is not open.
    void close();
    /// Closes it and erases its table, memo and index files.
    void erase();
    /// Whether both are handles on one opening.
    bool is_same_as(const Table& other) const { return opening_ == other.opening_; }
    /// How many handles there are on its opening, this one included.
    long handle_count() const { return opening_.use_count(); }

    /// Empty when it is not open.
    QString alias() const;
    /// Empty for a cursor or a view.
    Path file() const;
    ColumnKey column(const QString& name) const;

    // Orders

    /// In lower case.
    QStringList tag_names() const;
    bool has_tag(const QString& name) const;
    /// Adds it, or replaces the one of its name. The order in force stays.
    void add_tag(const Tag& tag);
    /// In the tag's own direction unless one is given; the empty name is storage order. The current row
    /// stays.
    void set_order(const QString& tag, std::optional<Direction> direction = {});
    /// In lower case; empty for storage order.
    QString order() const;
    Direction direction() const;
    /// The key expression of the order in force; empty for storage order.
    QString order_key() const;

    // The current row. These follow the order in force, and return whether a row is current afterwards.

    bool go_top();
    bool go_bottom();
    /// Stops at the first row going back, and past the end going on.
    bool skip(int rows = 1);
    /// Reaches a deleted row too; throws unless the number lies between 1 and the record count.
    void go_to(int record_number);
    void go_to(const Row& row) { go_to(row.record_number()); }
    void go_past_end();
    /// To the first row whose whole key equals this one, trailing blanks aside; else past the end.
    bool seek(const Value& key);
    bool seek_prefix(const QString& prefix);
    /// To the first row that passes; else past the end.
    bool locate(const RowTest& test);
    Row row() const;

    // Rows, without moving the current one. Deleted rows are left out unless it says otherwise.

    /// Deleted rows included.
    int record_count() const;
    int count() const;
    bool is_empty() const;
    /// In the order in force.
    Rows rows() const;
    Rows rows_by(const QString& tag, std::optional<Direction> direction = {}) const;
    /// In storage order, deleted rows included.
    Rows records() const;
    Rows with_key(const QString& tag, const Value& key) const;
    Rows with_prefix(const QString& tag, const QString& prefix) const;
    std::optional<Row> find(const RowTest& test) const;
    /// The first and last row of a tag, in its own direction, without walking it.
    std::optional<Row> first_by(const QString& tag) const;
    std::optional<Row> last_by(const QString& tag) const;

    /// For grids: the row at a place in the order, from 0 to `count() - 1`, and the place of the current
    /// row, which is -1 when it is deleted or past the end. Both are quick after the first call.
    Row row_at(int place) const;
    int place() const;

    // Changes

    /// Adds a row, blank but for the values, and makes it current.
    Row append(const Values& values = {});
    /// Appends the source's rows that pass, in its order, by column name.
    void append_from(const Table& source, const RowTest& test = {});
    /// These four rewrite the files and put them in place by rename. They need the only opening,
    /// and no open transaction may have changed the table. A new column that takes nulls is null in every
    /// row.
    void pack();
    void add_columns(const Layout& columns);
    /// As `add_columns`, and the table takes that format, which may only be its own or the current one. A
    /// column of the layout that the table has already takes the layout's form in its place. Every value is
    /// kept; one that the new form cannot hold throws, and leaves the table as it was.
    void change_columns(const Layout& columns, TableFormat format);
    void drop_column(const QString& name);
    /// Removes every row, keeping the layout and the tags.
    void clear();

    // Views hold changes to a row, an appended row and a delete mark as pending; see view.h.

    /// Stores what is pending for the current row. When that is refused, it stays pending.
    void store();
    /// Drops what is pending for the current row; an appended row goes.
    void revert();

    /// Calls `changed` after every move, change of order or of data, and at the close, for as long as the
    /// result is kept. It must only take note, not use the table.
    [[nodiscard]] std::shared_ptr<void> watch(std::function<void()> changed) const;

    explicit Table(std::shared_ptr<Opening> opening) : Fields(std::move(opening), current_record) {}

private:
    /// Storage order when there is no list.
    Rows rows_of(std::shared_ptr<const std::vector<int>> records) const;
};

/// Whether a table that is open may be closed so that `create` or `create_work` can make another in place of
/// its file, which would otherwise fail. The interpreter allows it for a table that only scripts hold.
inline std::function<bool(const Table&)> may_close_to_replace;

/// The open table of that alias, in any letter case; a handle that is not open when there is none.
Table find_table(const QString& alias);
std::vector<Table> open_tables();
void close_all_tables();

/// Closes every table that lies in a lasting file, so that its files can be copied or replaced, while work
/// tables, cursors and views stay open. `take_back` opens each again in place: every handle on it works
/// on, in its order and on its row where those are still there.
class TablesSetAside {
public:
    TablesSetAside();
    /// Tries them all, and then throws the first failure.
    void take_back();

private:
    std::vector<std::shared_ptr<Opening>> openings_;
};

/// The table file with those of its memo and index files that exist.
std::vector<Path> table_files(const Path& table);
/// The memo and index files that the table file says it has, whether or not they exist.
std::vector<Path> companions_of(const Path& table);
/// Erases a table that is not open, with its memo and index files. False when there was none.
bool erase_table(const Path& table);
/// For a table whose tags its opener builds itself. When the index file is damaged, renames it by adding
/// ".damaged", in place of an earlier one, so that the table opens without tags, and returns that name.
std::optional<Path> set_aside_damaged_index(const Path& table);

} // namespace tw
