/*
 * Knows how a package is laid out and where its parts go: the names of its two leading tables, the
 * files that the control table lists, and the tables that a new notice brings, with the names
 * under which they arrive and are filed. It also finds unpacked members, where one in the waiting
 * folder goes before one of the same name in the program folder, and moves files into place.
 */
#include "intake/package_files.h"

#include "core/key_store.h"
#include "core/pub.h"
#include "intake/notice_store.h"
#include "platform/base/files.h"

namespace tw {

QString release_control_name()
{
    return getkey_or("release control filename", "Release.dbf");
}

QString new_notice_name()
{
    return getkey_or("new notice filename", "new_ref.dbf");
}

std::vector<ListedFile> listed_files(const Table& control)
{
    const ColumnKey name = control.column("file_name");
    const ColumnKey size = control.column("file_size");
    std::vector<ListedFile> files;
    for (Row row : control.rows()) {
        if (!row.text(name).isEmpty())
            files.push_back({upper(row.text(name)), row.number(size)});
    }
    return files;
}

Table release(const Path& folder)
{
    return Table::create(
        folder / "release.dbf", {column::text("file_name", 40), column::integer("file_size")});
}

void add_sample_files(Table& control)
{
    for (const char* name : {"release.dbf", "tarnwk2.exe", "tarnwk2a.exe"})
        control.append({{"file_name", name}});
}

bool is_replacement(const Path& file)
{
    // "tarnwk2.exe_" qualifies, with the extension "exe_"; "tarnwk2.ex_" does not, as its
    // extension has three characters.
    return file.extension().size() == 4 && file.extension().endsWith('_');
}

std::vector<ArrivingTable> arriving_tables(const Fields& new_notice)
{
    std::vector<ArrivingTable> tables;
    for (const char* column : {"sol_file", "phs_file", "mcr_file", "dst_file"}) {
        if (const QString name = new_notice.text(column); !name.isEmpty())
            tables.push_back({name, name});
    }
    // The names of the last two tables derive from the item table's, so without one there is
    // nothing to add.
    if (new_notice.text("sol_file").isEmpty())
        return tables;

    const auto add_derived = [&](const char* column, const QString& derived, auto make_empty) {
        // The column may be absent or blank, and then the derived name serves for both. For the
        // item table "s106-192", a given "x1" is delivered as "x1" but filed as "c106-192", where
        // readers look.
        const QString given = trim(new_notice.optional(column).text());
        tables.push_back({given.isEmpty() ? derived : given, derived, make_empty});
    };
    add_derived("a16nam_a11", ref_tab_to_a16nam(new_notice), a16nam_to_tab);
    add_derived("a17nam_a11", ref_tab_to_a17nam(new_notice), a17nam_to_tab);
    return tables;
}

bool is_table_file(const Path& file)
{
    // The list holds lower case and is searched with regard to case, hence `lower`.
    return file.has_extension("dbf") || companion_extensions.contains(lower(file.extension()));
}

Path waiting_folder()
{
    return pub.pub_default_location / "incoming/";
}

Path unpacked_file(const QString& name)
{
    const Path waiting = waiting_folder() / name;
    return waiting.is_file() ? waiting : pub.pub_default_location / name;
}

void move_file(const Path& source, const Path& target)
{
    // A rename cannot cross disks, so its failure leads to a copy. The source is erased only after
    // that, so a copy that throws leaves it in place.
    if (tolerate([&] { file_system().rename(source, target); }))
        return;
    replace_with_copy(source, target);
    erase_file(source);
}

} // namespace tw
