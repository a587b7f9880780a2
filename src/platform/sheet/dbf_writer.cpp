/*
 * Exports a table as a DBF file by filling a draft copy and renaming it to the target once it is
 * complete. For the older format the layout is first reduced to types that format has. The rows go
 * in within one transaction, and the copy is closed before the renames touch its files.
 */
#include "platform/sheet/dbf_writer.h"

#include "platform/base/error.h"
#include "platform/base/files.h"
#include "platform/table/transaction.h"

#include <QScopeGuard>

namespace tw::sheet {
namespace {

Column in_older_format(Column column)
{
    column.nullable = false;
    switch (column.type) {
    // Eleven places hold a sign and ten digits, as in -2147483648.
    case ColumnType::integer: return column::number(column.name, 11);
    case ColumnType::currency: return column::number(column.name, 20, 4);
    case ColumnType::binary_float: return column::number(column.name, 20, column.decimals);
    case ColumnType::time: return column::date(column.name);
    default: return column;
    }
}

void write_copy(const Table& table, const Path& file, TableFormat format)
{
    Layout layout = table.layout();
    if (format == TableFormat::older)
        std::ranges::transform(layout, layout.begin(), in_older_format);

    Table copy = Table::create(file, layout, {}, format);
    Transaction transaction;
    copy.append_from(table);
    transaction.commit();
    copy.close();
}

} // namespace

void write_dbf(const Table& table, const Path& file, TableFormat format)
{
    const Path draft = file.text() + ".partial.dbf";
    // This runs after success too, when the renames have already taken the draft's name away.
    const auto clear_away = qScopeGuard([&] {
        try {
            erase_table(draft);
        } catch (const Error&) {
            // The next export of this name writes over it.
        }
    });
    write_copy(table, draft, format);

    if (const Path memos = draft.with_extension("fpt"); memos.is_file())
        file_system().rename(memos, file.with_extension("fpt"));
    file_system().rename(draft, file);
    file_system().sync_folder(file.folder());
}

} // namespace tw::sheet
