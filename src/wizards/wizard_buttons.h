#pragma once

namespace tw {

/// What the look-ahead over the later pages has found.
enum class FastForward {
    none,   ///< The user must go on page by page.
    ffwd,   ///< Some pages can be passed over, up to one that fails.
    finish, ///< Every page up to the save page passes.
    done,   ///< The save page is shown.
};

/// How the buttons of a wizard's page stand.
struct WizardButtons {
    /// For Back and Begin.
    bool can_go_back = false;
    bool can_go_on = false;
    FastForward fast_forward_type = FastForward::none;
    /// Where Finish or FastFwd leads.
    int ffwd_page_no = 0;

    bool can_finish() const
    {
        return fast_forward_type == FastForward::ffwd || fast_forward_type == FastForward::finish;
    }
};

} // namespace tw
