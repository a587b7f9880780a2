#pragma once

#include "core/completion.h"
#include "platform/table/table.h"

// A whole table as one tagged text. The maker reads it, so every byte is fixed; nothing stands between
// the tags, which are spread out here only to be read:
//
//     <TarnwickCorp_vfp_tab vfp_table_name="bda_tab" type="A.0.0">
//         <vfp_tab_structure vfp_tab_version="2012-03-28">
//             <field>
//                 <no>1</no><name>pbk_no_bda</name><class>integer</class><width>4</width><ddef>I</ddef>
//             </field>
//         </vfp_tab_structure>
//         <row><1>3</1></row>
//     </TarnwickCorp_vfp_tab>
namespace tw {

/// With the rows in the table's order. When a column cannot be described, the structure is left out.
QString xml_table_to_string(const Table& table, const QString& table_name);

/// Reads the text into a new work table, or appends its rows to the target by column name, and gives that
/// table on its first row. A value that its column cannot take stays blank. Most failures still carry a
/// table: a text without a structure, the empty one too, gives a placeholder of one column and no rows.
Result<Table> xml_string_to_table(const QString& text, Table target = {});

} // namespace tw
