#include "core/table_access.h"

#include "core/pub.h"
#include "core/temporary_names.h"
#include "platform/base/word_table.h"

namespace tw {
namespace {

const WordTable<Commit> commits{{Commit::add, "add"}, {Commit::update, "update"}, {Commit::purge, "purge"}};

constexpr int info_stored = 100;
constexpr int info_unknown_operation = 101;

QString or_session_name(const QString& alias)
{
    return is_blank(alias) ? session_name() : alias;
}

/// A commit returns one code and leaves another, more telling one in the completion record.
Completion commit_outcome(int code, int info_code, const QString& text, bool is_disk_full = false)
{
    const Completion outcome(code, text, is_disk_full);
    pub.pub_comp.code = info_code;
    return outcome;
}

/// The index files set aside in this run, by their names.
QStringList& damaged_indexes()
{
    static QStringList names;
    return names;
}

} // namespace

Table open_table(const Path& file, Access access, const QString& alias)
{
    return Table::open(file, access, or_session_name(alias));
}

Table open_tab(const Path& file, Access access)
{
    return Table::open(file, access, file.stem());
}

QString format_open_command(const Path& file, Access access, const QString& alias)
{
    note_started("format_open_command");
    return fmt("USE \"%1\" ALIAS %2 %3", file, or_session_name(alias),
        access == Access::exclusive ? "EXCLUSIVE" : "SHARED");
}

bool close_view(Table table)
{
    return table && tolerate([&] { table.close(); });
}

bool purge_table(Table table)
{
    return table && tolerate([&] { table.erase(); });
}

bool is_field_in_view(const Table& table, const QString& field)
{
    return table.has_column(field);
}

bool is_tag(const Table& table, const QString& tag)
{
    return table.has_tag(tag);
}

void add_tag(Table table, const QString& tag, const QString& key, Direction direction)
{
    if (!table.has_tag(tag))
        table.add_tag({tag, key, direction});
}

void go_recno(Table table, int record_number)
{
    if (record_number >= 1 && record_number <= table.record_count())
        table.go_to(record_number);
    else
        table.go_top();
}

bool set_aside_damaged_index_of(const Path& table)
{
    const std::optional<Path> aside = set_aside_damaged_index(table);
    if (aside)
        damaged_indexes() << aside->stem();
    return aside.has_value();
}

QString damaged_indexes_text()
{
    QStringList names = damaged_indexes();
    if (names.size() <= 1) {
        return names.isEmpty()
            ? QString()
            : fmt("The damaged index file %1 has been rebuilt; the old one is kept as %1.damaged.",
                names.front());
    }
    const QString last = names.takeLast();
    return fmt("The damaged index files %1 and %2 have been rebuilt; the old ones are kept with the ending "
               "\".damaged\".",
        names.join(", "), last);
}

void forget_damaged_indexes()
{
    damaged_indexes().clear();
}

Table view_to_table(const Table& view, const Path& file)
{
    Table copy = view_to_table_structure(view, file);
    append_view_to_table(view, copy);
    copy.go_top();
    return copy;
}

Table view_to_table_structure(const Table& view, const Path& file)
{
    return file.is_empty() ? work_table(view.layout()) : Table::create(file, view.layout(), session_name());
}

void append_view_to_table(const Table& view, Table table)
{
    table.append_from(view);
}

Completion commit_view_record(Table view, Commit operation, const QString& reference)
{
    const QString name = commits.text(operation);
    const Attempt stored = tolerate([&] {
        if (operation == Commit::purge)
            view.mark_deleted();
        view.store();
    });
    if (stored)
        return commit_outcome(0, info_stored, fmt("%1 completed normally.", name));
    view.revert();
    return commit_outcome(-1, static_cast<int>(stored.error->number()),
        fmt("%1- %2-%3", name, reference, stored.message()), is_disk_full(*stored.error));
}

Completion commit_view_record(Table view, const QString& operation, const QString& reference)
{
    if (const auto known = commits.find(operation))
        return commit_view_record(view, *known, reference);
    view.revert();
    return commit_outcome(1, info_unknown_operation, fmt("Unknown function %1.", operation));
}

} // namespace tw
