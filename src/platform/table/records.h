#pragma once

#include "platform/table/dbf_header.h"
#include "platform/table/memo_file.h"

namespace tw {

class Draft;

/// The records and memos of one table, in files or in memory. It knows nothing of orders or transactions.
class Records {
public:
    /// What takes back one `put`.
    struct Undo {
        int record = 0;
        /// Empty when the record was appended.
        std::string bytes;
        MemoFile::Undo memos;
    };

    Records(QString name, DbfHeader header, CachedFile table, std::optional<MemoFile> memos);
    static Records in_memory(const QString& name, Schema schema);

    /// For messages.
    const QString& name() const { return name_; }
    const DbfHeader& header() const { return header_; }
    const Schema& schema() const { return header_.schema; }
    int count() const { return header_.record_count; }
    /// Throws when there is none.
    const Field& field(ColumnKey column) const;

    /// Valid until another record is asked for. A number outside the table gives a blank record.
    const char* bytes(int record)
    {
        if (record != last_record_)
            fetch(record);
        return last_bytes_;
    }
    bool is_deleted(int record) { return *bytes(record) == deleted_mark; }
    Value value(int record, const Field& field);
    QByteArray memo(int record, const Field& field);

    /// To be taken before the `put`.
    Undo undo_for(int record);
    /// Replaces the record of the undo, or appends it.
    void put(Draft& draft, Undo& undo);
    void append(Draft& draft);
    /// For an appended record, this takes away those after it too.
    void take_back(const Undo& undo);
    /// Forgets the records from there on; their memos stay in the file.
    void truncate(int count);
    void set_has_index(bool has_index) { header_.has_index = has_index; }

    bool try_lock(File::Lock lock) { return table_.try_lock(lock); }
    /// Brings the headers up to date, and gives the files that have to be written out.
    std::vector<CachedFile*> prepare();
    /// Once they are.
    void settle() noexcept;
    /// Goes back to the last settled state.
    void discard() noexcept;
    /// Prepares, writes out and settles, with no journal.
    void write_out(bool with_sync);

private:
    void fetch(int record);
    void forget_last() { last_record_ = -1; }

    QString name_;
    DbfHeader header_;
    CachedFile table_;
    std::optional<MemoFile> memos_;
    int settled_count_;
    MemoFile::Undo settled_memos_;
    QDate changed_on_;
    int last_record_ = -1;
    const char* last_bytes_ = nullptr;
};

} // namespace tw
