#pragma once

#include "platform/base/files.h"

namespace tw::sheet {

/// Writes a compound file, the container of an Excel 5.0 workbook, with one stream in it. The stream fills
/// the sectors after the header, and the directory and the sector tables follow it.
class CompoundFile {
public:
    CompoundFile(const Path& file, QString stream_name);

    /// Appends to the stream.
    void write(QByteArrayView data);
    void commit();

private:
    struct Sectors;

    void write_directory();
    void write_allocation_table(const Sectors& sectors);
    void write_table_list(const Sectors& sectors);
    static QByteArray header(const Sectors& sectors);

    Replacement file_;
    QString stream_name_;
    qint64 stream_size_ = 0;
};

} // namespace tw::sheet
