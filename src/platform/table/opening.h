#pragma once

#include "platform/table/table_data.h"

namespace tw {

class ViewBuffer;

/// One opening of a table: its alias, its order and its current row. `Table` and `Row` are handles on it.
class Opening : public std::enable_shared_from_this<Opening> {
public:
    static constexpr int past_end = 0;

    /// Throws when the alias is taken; makes one up when it is empty.
    static QString free_alias(const QString& wanted);
    static std::shared_ptr<Opening> open(
        std::shared_ptr<TableData> data, Access access, const QString& alias);
    /// Those that are open, oldest first.
    static const std::vector<Opening*>& all();

    /// Throws when the handle is not open.
    static Opening& of(const Fields& handle) { return handle.opening(); }

    /// One that only reads, and is neither listed nor counted.
    explicit Opening(std::shared_ptr<TableData> data) : data_(std::move(data)) {}
    ~Opening();

    bool is_open() const { return data_ != nullptr; }
    void close();
    /// Closes it, keeping what `take_back` needs. Only for a table that lies in a lasting file.
    void set_aside();
    /// Opens the file again in place, under the alias, in the order and on the row that it had where they
    /// are still there. A file that is gone leaves it closed.
    void take_back();
    const QString& alias() const { return alias_; }
    TableData& data() const { return *data_; }
    Records& records() const { return data_->records(); }

    /// Null unless this is a view.
    ViewBuffer* view() const { return view_.get(); }
    void make_view(std::shared_ptr<ViewBuffer> view) { view_ = std::move(view); }
    /// See `on_store`.
    std::function<void(Row)> send_stored_row;
    /// As `TableData::write`; a view notes the change as pending.
    void write(int record, Draft& draft);

    const QString& tag() const { return tag_; }
    Direction direction() const { return direction_; }
    const Order& order() const { return data_->indexes().built(tag_).order; }
    void set_order(const QString& tag, Direction direction);

    int current() const { return current_; }
    /// Returns whether that is a row.
    bool move_to(int record);
    /// The first and last row in the order; `past_end` when there is none.
    int first() const;
    int last() const;
    /// The row that many on from the current one, or back from it, going no further back than the first.
    int after(int rows) const;

    std::shared_ptr<void> watch(std::function<void()> changed);
    void data_changed();

private:
    /// Storage order is walked record by record, which needs no order built.
    bool walks_storage() const { return tag_.isEmpty() && direction_ == Direction::ascending; }
    int next_live(int record, int step) const;
    void tell_watchers();

    std::shared_ptr<TableData> data_;
    std::shared_ptr<ViewBuffer> view_;
    QString alias_;
    Access access_ = Access::shared;
    /// While it is set aside.
    Path file_set_aside_;
    QString tag_;
    Direction direction_ = Direction::ascending;
    int current_ = past_end;
    std::vector<std::weak_ptr<std::function<void()>>> watchers_;
};

} // namespace tw
