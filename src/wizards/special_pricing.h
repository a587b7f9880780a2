#pragma once

#include "core/completion.h"
#include "quotes/quote_work.h"

namespace tw {

/// A quote priced by contract line (CLIN) and by price break. It is edited in two work tables, and kept in
/// the quote line as two table texts: `bd9` for the lines and `bda` for the breaks.
class SpecialPricing {
public:
    /// The work row must have its extension columns.
    explicit SpecialPricing(const QuoteWork& work);

    /// Whether the quote was stored with special prices.
    bool has_prior() const { return !bd9_tab_prior_.is_empty() || !bda_tab_prior_.is_empty(); }

    /// Builds the two tables, unless they are there already.
    void begin();
    /// Keeps the choice for later quotes, and builds the lines afresh, without the edits made so far.
    void consolidate(bool consolidated);
    bool consolidate_clins_flag() const { return consolidate_clins_flag_; }

    static bool is_production(const Fields& line);
    bool may_be_priced(const Fields& line) const { return is_production(line) || !fat_waiver; }
    void extend_lines();
    bool has_production_price() const;

    /// Lets the current break begin where the one above ends, unless it has a low quantity.
    void continue_break();
    /// Takes the low quantity from the current break when it has nothing else.
    void drop_unused_break();

    /// Checks the lines and then the breaks, and leaves the table on the row that fails.
    Completion check(bool must_match_quantities);
    /// Whether the last check got as far as the breaks, and failed there.
    bool break_failed() const { return break_failed_; }

    /// The quote line's prices and unit, and the two table texts.
    Values values() const;

    Table bd6_tab; ///< The lines.
    Table bd8_tab; ///< The breaks.
    /// Only the production lines are to be priced.
    bool fat_waiver = false;

private:
    void build_lines();
    void build_breaks();
    void preset_line(Row& line) const;
    Completion check_lines(bool must_match_quantities);
    Completion check_breaks();
    Table saved_lines() const;
    Table saved_breaks() const;

    Table bd5_tab_, bd7_tab_;
    Table bd9_tab_prior_, bda_tab_prior_;
    int fat_quantity_;
    bool consolidate_clins_flag_;
    bool break_failed_ = false;
};

} // namespace tw
