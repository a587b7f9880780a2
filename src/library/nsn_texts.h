#pragma once

#include "platform/table/row.h"

// Stock numbers as the library takes and shows them. Its rows keep the supply class and the NIIN apart.
namespace tw {

/// The last nine letters and digits of whatever was typed, filled up with zeros in front: "NN-NNN-NNNN".
QString string_to_niin(const QString& text);

/// The NSN of a part row; one blank when it has no whole NIIN.
QString j01_to_nsn(const Fields& part);
/// The NSN in the columns "fsc_" and "niin_" with that suffix, of which the first may hold a number;
/// 16 blanks when there is no whole NIIN.
QString row_to_nsn(const Fields& row, const QString& suffix);

} // namespace tw
