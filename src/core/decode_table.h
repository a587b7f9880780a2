#pragma once

#include "platform/table/table.h"

// The code lists in dec_tab.dbf, by the number of their X12 data element: `elenam_e06` is that number,
// `decode_e08` a code and `codesc_e08` its description.
namespace tw {

inline const QString decode_table_name = "dec_tab.dbf";

const Layout& decode_table_layout();

/// Opens it as `pub_dec_tab` when the program folder has one, closing any earlier opening.
void open_decode_table();

/// A cursor of `codesc_e08` and `decode_e08` with one element's rows, by description and on the first.
/// It has no rows when there is no decode table.
Table decode_list(const QString& element, const QString& alias = {});

} // namespace tw
