#pragma once

#include "platform/table/table.h"

// The answers that came after the quote line's hundred columns were fixed travel as one tagged text in its
// general notes, `gennte_qtb`. On a work row they are edited as the `bcy_columns`.
namespace tw {

/// Unpacks the text into the extension columns of the work table's current row, adding the columns when
/// they are missing. Notes that are no such text are an older line's plain notes. A row that continues no
/// stored line (`idnsrc_qb2` is 0) gets the default answers about origin and duty, whatever the text says.
void get_bcy(Table& work);

/// Packs the current row's extension columns into `gennte_qtb`, and empties `pkgnte_qtb`.
void put_bcy(Table& work);

// For working on single elements of a stored line's text. Names are given in lower case.

bool is_extension_text(const QString& notes);
QString extension_element(const QString& text, const QString& name);
/// Leaves all else as it is. An element that the text lacks is added at its end, unless it would be empty.
void set_extension_element(QString& text, const QString& name, const QString& value);

} // namespace tw
