#include "quotes/quote_tables.h"

#include "core/pub.h"
#include "core/table_access.h"
#include "core/temporary_names.h"
#include "platform/base/files.h"
#include "platform/table/transaction.h"
#include "quotes/buy_american.h"
#include "quotes/quote_layouts.h"

#include <algorithm>

namespace tw {

namespace {

Table create(const Path& name, const Layout& layout)
{
    return Table::create(
        name.has_extension("dbf") ? name : Path(name.text() + ".dbf"), layout, session_name());
}

/// Each tag is on the column of its name, and the first is the unique id.
Table open_or_create(const Path& file, const Layout& layout, const QStringList& tags)
{
    if (!file.exists())
        create(file, layout).close();
    set_aside_damaged_index_of(file);
    Table table = open_table(file, Access::exclusive);
    for (const QString& tag : tags) {
        if (!table.has_tag(tag))
            table.add_tag({.name = tag, .unique = tag == tags.first()});
    }
    return table;
}

Layout columns_that_the_oldest_tables_lack()
{
    const auto place = [](const char* name) { return std::ranges::find(qtb_layout(), name, &Column::name); };
    return {place("qrefno_qtb"), place("hubzsb_qtb")};
}

/// The oldest layout kept the IDPO answer at the head of the notes, and the quoter's own reference in the
/// place of the acknowledgement.
void convert_oldest_lines(Table& lines)
{
    const QString idpo_mark = "IDPO OK";
    Transaction transaction;
    for (Row line : lines.rows()) {
        // A line of the oldest layout has none of the added columns filled.
        if (!line.text("idpo_qtb").isEmpty() || !line.text("qrefno_qtb").isEmpty())
            continue;
        QString notes = trim(line.text("gennte_qtb"));
        const bool idpo_ok = notes.startsWith(idpo_mark);
        if (idpo_ok)
            notes.remove(0, idpo_mark.size());

        Values values{{"idpo_qtb", idpo_ok ? "YI" : "NI"}, {"qrefno_qtb", trim(line.text("ackdes_qtb"))},
            {"ackdes_qtb", ""}, {"cuntor_qtb", domestic_country}};
        if (notes != line.text("gennte_qtb"))
            values.set("gennte_qtb", notes);
        line.update(values);
    }
    transaction.commit();
}

} // namespace

Table open_qta()
{
    return open_or_create(
        pub.pub_default_location / "qta_tab.dbf", qta_layout(), {"idnqta_qta", "stades_qta"});
}

Table open_qtb()
{
    const Path file = pub.pub_default_location / "qtb_tab.dbf";
    const Path safety_copy = pub.pub_default_location / "qtbcopy.dbf";
    Table lines = open_or_create(file, qtb_layout(), {"idnqtb_qtb", "idnqta_qtb", "trn_id_qtb"});

    if (!lines.has_column("qrefno_qtb")) {
        for (const Path& part : table_files(file))
            replace_with_copy(part, safety_copy.with_extension(lower(part.extension())));
        lines.add_columns(columns_that_the_oldest_tables_lack());
    }
    // The copy goes last, so an upgrade that was cut short is finished at the next start.
    if (safety_copy.exists()) {
        convert_oldest_lines(lines);
        erase_table(safety_copy);
    }
    return lines;
}

Table bild_qta(const Path& name)
{
    return create(name, qta_layout());
}

Table bild_qtb(const Path& name)
{
    return create(name, qtb_layout());
}

} // namespace tw
