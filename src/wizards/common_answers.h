#pragma once

#include "platform/table/row.h"

// What both wizards do alike with a quote's answers, which they hold under the names of the line's columns.
namespace tw {

/// Brings the stored terms into the form that page 2 shows: each option one of its own codes, and the
/// validity a text. A "T" solicitation takes neither a single contract line nor an inspection "as required".
void settle_terms(Values& answers, bool is_t_bid);

inline const QStringList types_of_parts{"New", "Rebuilt", "Surplus", "Rebuilt Surplus"};
/// One of `types_of_parts` from the line's three flags, and back.
QString type_of_parts_in(const Values& answers);
Values type_of_parts_flags(const QString& type_of_parts);

/// An empty quantity variance stands for "0".
Values variances_in(const Values& answers);

/// How far a stored line has come: "Quoted - exported on 03/10/2026" and the like.
QString line_status_text(const QString& status_word, const Fields& line);

} // namespace tw
