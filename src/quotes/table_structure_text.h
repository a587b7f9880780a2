#pragma once

#include "core/completion.h"
#include "platform/table/table.h"

// The structure element of a table text: its columns, one `field` element each. See table_text.h.
namespace tw {

inline const QString structure_tag = "vfp_tab_structure";

/// Fails for a column that has no description, such as a number without decimals.
Result<QString> xml_structure_from_view(const Table& table);

/// The element numbers that a structure's content gives to its columns, by their names.
/// A field whose number is out of sequence is left out.
QHash<QString, QString> structure_to_numbers(const QString& fields);

/// An empty work table with the columns of a structure's content.
Result<Table> structure_to_table(const QString& fields_text, const QString& version);

} // namespace tw
