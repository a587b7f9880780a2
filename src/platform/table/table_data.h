#pragma once

#include "platform/table/draft.h"
#include "platform/table/indexes.h"

namespace tw {

enum class TableKind { stored, work, in_memory };

/// A table as all of its openings share it. Every change goes through here, which keeps the records, the
/// orders and the open transaction in step.
class TableData : public std::enable_shared_from_this<TableData> {
public:
    /// The one that is in use already, if there is one.
    static std::shared_ptr<TableData> open(const Path& file, Access access);
    static std::shared_ptr<TableData> create(
        const Path& file, const Layout& layout, TableFormat format, TableKind kind);
    static std::shared_ptr<TableData> in_memory(const QString& name, const Layout& layout);
    /// Readies a file to be replaced or erased; throws when it is open.
    static void release(const Path& file);

    TableData(TableKind kind, Path file, Records records, const std::vector<Tag>& tags = {});
    ~TableData();

    TableKind kind() const { return kind_; }
    const Path& file() const { return file_; }
    Records& records() { return records_; }
    Indexes& indexes() { return indexes_; }
    /// For a key function.
    Row row(int record);

    void attach(Opening& opening, Access access);
    /// After the last one the index file is written, or a work table erased.
    void detach(Opening& opening);
    void require_only_opening() const;
    /// Nothing more is written to the files, which are about to go.
    void abandon();

    /// Replaces a record, or appends the one after the last.
    void write(int record, Draft& draft);
    /// For a table in memory.
    void drop_last();
    void clear();
    void add_tag(Tag tag);
    void pack();
    void add_columns(const Layout& columns);
    void change_columns(const Layout& columns, TableFormat format);
    void drop_column(const QString& name);

    // For the outermost transaction.
    std::vector<CachedFile*> prepare_commit();
    void end_transaction(bool is_committed, bool is_spoilt) noexcept;

private:
    void require_writable() const;
    void hold_lock(bool against_all);
    void join_transaction();
    void take_back(const Records::Undo& undo);
    void tell_openings();
    void write_index();
    void finish();

    /// Fields that have an offset take their content from the field that lies there.
    void rewrite(const std::vector<Field>& fields, int most_records, bool with_deleted,
        std::optional<TableFormat> format = {});
    void rewrite_files(
        Schema schema, const std::function<void(Records&)>& fill, std::optional<TableFormat> format);
    void go_on_with(Records records);

    TableKind kind_;
    Path file_;
    /// The file's name, however it is spelt or reached.
    QString identity_;
    Records records_;
    Indexes indexes_;
    std::vector<Opening*> openings_;
    bool is_writable_ = true;
    bool is_exclusive_ = false;
    bool is_locked_against_all_ = false;
    bool is_enlisted_ = false;
    bool is_index_stale_ = false;
    bool has_unwritten_tags_ = false;
    bool is_finished_ = false;
};

} // namespace tw
