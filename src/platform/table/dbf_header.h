#pragma once

#include "platform/table/schema.h"

namespace tw {

class CachedFile;

constexpr char end_of_records = 0x1A;

/// What a table file says before its first record.
struct DbfHeader {
    Schema schema;
    TableFormat format = TableFormat::current;
    int record_count = 0;
    int first_record = 0;
    bool has_index = false;
    char code_page = 0x03;
    /// The name of the container that the table belongs to.
    QByteArray backlink;

    /// Throws when the file is no table, or too short for its records.
    static DbfHeader read(CachedFile& file);
    /// Writes the whole header into an empty file, and sets `first_record`.
    void write(CachedFile& file);
    /// Writes only what changes with use: the date, the record count and the index flag.
    void refresh(CachedFile& file, QDate changed) const;

    /// From 1.
    qint64 offset_of(int record) const { return first_record + qint64{record - 1} * schema.record_size(); }
    qint64 end() const { return offset_of(record_count + 1); }
};

} // namespace tw
