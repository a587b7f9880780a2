#pragma once

#include "platform/base/error.h"
#include "platform/base/files.h"
#include "platform/base/text.h"
#include "platform/table/table.h"

#include <QDir>
#include <QTemporaryDir>

namespace tw::fuzz {

/// An `Error` is the right answer to a damaged file; only a crash or a hang is a finding.
inline void attempt(const std::function<void()>& step)
{
    try {
        step();
    } catch (const Error&) {
    }
}

inline void read_and_walk(Table& table)
{
    int rows = 0;
    for (const Row row : table.records()) {
        if (++rows > 50)
            break;
        attempt([&] { row.values(); });
    }
    for (const QString& tag : table.tag_names().mid(0, 8)) {
        attempt([&] {
            table.set_order(tag);
            table.skip(-1);
            table.go_bottom();
            table.place();
            table.rows().count();
            table.seek_prefix("a");
        });
        attempt([&] { table.seek(1); });
    }
    table.set_order({});
}

inline void change(Table& table)
{
    attempt([&] { table.append(table.go_top() ? table.values() : Values()); });
    for (const Column& column : table.layout()) {
        if (column.type == ColumnType::memo && table.go_top()) {
            attempt([&] { table.set(column.name, QString(70, 'm')); });
            break;
        }
    }
    attempt([&] { table.mark_deleted(); });
    attempt([&] { table.pack(); });
}

/// Puts the bytes in the place of one file of a sound table, and then reads, changes and closes that table.
inline void exercise(const QString& extension, const uint8_t* data, size_t size)
{
    // In memory where the system offers that, because a disk's syncs would take all the time.
    static const QTemporaryDir scratch((QDir("/dev/shm").exists() ? "/dev/shm" : QDir::tempPath()) + "/fuzz");
    const Path file = Path(scratch.path()) / "table.dbf";
    for (const char* own : {"dbf", "fpt", "cdx"})
        write_file(file.with_extension(own), read_file(fmt("%1/%2.seeds/sound.%2", FUZZ_FOLDER, own)));
    write_file(
        file.with_extension(extension), {reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)});

    bool has_closed = false;
    attempt([&] {
        Table table = Table::open(file);
        read_and_walk(table);
        change(table);
        table.close();
        has_closed = true;
    });
    // Whatever it was given, what the engine leaves behind must open again.
    if (has_closed)
        Table::open(file);
}

} // namespace tw::fuzz
