/*
 * Clears temporary files out of a folder while sparing the tables that notices depend on. The
 * caller first gathers the table names with `tables_of_notices` and then passes them to
 * `erase_leftover_files`. A missing result means that the notice table could not be read, which
 * differs from an empty set, so it must not be taken as leave to erase everything.
 */
#include "core/leftover_files.h"

#include "core/key_store.h"
#include "core/pub.h"
#include "core/table_access.h"
#include "core/temporary_names.h"
#include "platform/base/files.h"

namespace tw {
namespace {

void add_tables_named_in(const Table& notices, QSet<QString>& names)
{
    // The notice table's own name is kept too, whatever its rows say.
    names << upper(notices.file().stem());
    for (Row notice : notices.rows()) {
        const auto name_in = [&](const char* column) { return upper(trim(notice.optional(column).text())); };
        for (const char* column :
            {"sol_file", "phs_file", "mcr_file", "dst_file", "a16nam_cba", "a17nam_cba"})
            names << name_in(column);
        // The document references and the product ranges are called after the item table.
        const QString ending = name_in("sol_file").mid(1);
        // For a `sol_file` of "A1234567" the ending is "1234567", which keeps "C1234567" and
        // "I1234567".
        names << 'C' + ending << 'I' + ending;
    }
}

bool is_kept(const Path& file, const QSet<QString>& kept_tables)
{
    // A table's memo and index files share its stem, so the three stay or go together. A file with
    // another extension is not kept, even under a kept stem.
    static const QStringList table_extensions{"dbf", "fpt", "cdx"};
    const QString stem = upper(file.stem());
    return table_extensions.contains(lower(file.extension()))
        && (stem.startsWith("C66") || kept_tables.contains(stem));
}

} // namespace

std::optional<QSet<QString>> tables_of_notices()
{
    QSet<QString> names;
    // A table that is already open is read through its own handle instead of being opened a second
    // time.
    if (pub.pub_ref_tab)
        add_tables_named_in(pub.pub_ref_tab, names);
    else if (!tolerate([&] { add_tables_named_in(open_table(notice_table_file()), names); }))
        return std::nullopt;
    const Path arriving = pub.pub_default_location / getkey_or("new notice filename", "new_ref.dbf");
    if (arriving.is_file())
        tolerate([&] { add_tables_named_in(open_table(arriving), names); });
    return names;
}

Path notice_table_file()
{
    // Each reader of a setting that is not there supplies its own default.
    return pub.pub_default_location / getkey_or("active notice filename", "notices.dbf");
}

void erase_leftover_files(const Path& folder, const QSet<QString>& kept_tables)
{
    for (const FolderEntry& entry : list_folder(folder)) {
        // Each file is erased in its own attempt, so one that is in use does not stop the rest.
        if (!entry.is_folder && is_temporary_file_name(entry.path.name())
            && !is_kept(entry.path, kept_tables))
            tolerate([&] { erase_file(entry.path); });
    }
}

} // namespace tw
