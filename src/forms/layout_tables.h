#pragma once

#include "forms/grid_layouts.h"

// Stored layout values taken apart into work tables, for a maintenance script to repair them. A table of
// parts (code ch2) has a "form" row for each value and a "grid" row for each of its grid entries; a table of
// columns (code ch3) has a row for each column of one entry.
namespace tw {

Table build_ch2();
Table build_ch3();
/// An entry's columns in a new table of the ch3 layout, under any table code.
Table columns_to_table(const GridEntry& entry, const QString& code, int part_id = 0);

/// The parts of every version "1.0" layout value in a table of settings. The memo column holds the value
/// unless it is null; then the value column does.
Table ssymbol_view_to_ch2_tab(const Table& view, const QString& id_field, const QString& key_field,
    const QString& memo_field, const QString& value_field);
/// The columns of the current part; none unless it is a sound entry of the grid that it is named for.
Table ch2_row_to_ch3_tab(const Table& ch2);
/// The standard's columns, each as the user had it or else scaled to the user's font.
Table ch3_retrofit(const Table& ch3, const Table& standard);
/// The grid entry again; empty unless the current part is the grid that the columns belong to.
QString ch3_to_prmrsz(const Table& ch3, const Table& ch2);
QString prmrsz_grid_to_ss_value(QString value, QString new_entry, QString old_entry);

/// The first of the columns that has this name and source, else this source, else this name, else this place.
std::optional<Row> match_column(const Table& ch3, const GridEntry::Column& column);

} // namespace tw
