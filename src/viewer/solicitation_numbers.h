#pragma once

#include <QStringList>

// A solicitation number reads SPE7M1-26-T-1234: the issuing office, the fiscal year, the type letter and a
// serial number, sometimes followed by a suffix. It is also written without the hyphens.
namespace tw {

/// A single blank when the text is too short to be a solicitation number.
QString hyphenate_soliciatation_no(const QString& text);

/// Whether the number belongs to the e-procurement series. Letter case counts.
bool ref_no_to_eprocurement_flag(const QString& number);
/// Whether the bid board publishes it: the "SPM" series, in any case, and the e-procurement series.
bool is_bsm_sol_no(const QString& number);
/// "?" unless it is a bid-board number in exactly the hyphenated form.
QString sol_no_to_dla_type_letter(const QString& number);

/// Whether the text begins with one of the prefixes, letter case included.
bool begins_with_any(const QString& text, const QStringList& prefixes);

} // namespace tw
