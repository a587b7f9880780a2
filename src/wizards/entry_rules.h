#pragma once

#include "core/completion.h"

// How both wizards read what was typed, and how they state a page's rules.
namespace tw {

/// What a page must not be left with, and what the user is told then.
struct Rule {
    bool fails;
    QString message;
    /// The answer, by its column, that the user must correct; empty where the rule cannot name one.
    QString about = {};
};

/// Code 1 with the message of the first rule that fails; otherwise code 0 and no text.
Verdict first_failure(std::initializer_list<Rule> rules);

/// A unit price must lie above this.
inline const Decimal least_unit_price = Decimal::scaled(1, 4);

// These give 0 for an empty text, and nothing for one that a quote line could not hold just as it was typed,
// so that "1,250.00" is never quoted as 1.

std::optional<int> typed_quantity(const QString& text);
std::optional<Decimal> typed_price(const QString& text);
/// Only the plain digits count: "30", but not "030", "+30" or "30 days".
std::optional<int> typed_days(const QString& text);

/// Whether a delivery reads "as/req" or "as req", in any letter case and however it goes on.
bool is_as_required(const QString& delivery);
bool is_cage_code(const QString& text);

} // namespace tw
