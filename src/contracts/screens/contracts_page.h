#pragma once

#include "contracts/screens/selection.h"
#include "forms/form.h"

namespace tw {

/// The places of the pages that others turn to.
inline constexpr int invoice_page_number = 6;
inline constexpr int ship_notice_page_number = 7;

inline constexpr char no_line_items_text[] = "This contracts has no CLINs.";

/// A page of the contracts screen, on `Page` or `EditPage`. With nothing to show it is off until it is left.
template <typename Base>
class ContractsPage : public Base {
protected:
    ContractsPage(QString caption, Selection& selection) : Base(std::move(caption)), selection_(selection) {}

    /// Says whether the list has rows; if not, switches the page off with that text.
    bool require_rows(const Table& list, const QString& text)
    {
        if (!list.is_empty())
            return true;
        this->set_enabled(false);
        this->show_status(1, text);
        return false;
    }

    /// Shows a failure, and says whether there was none.
    bool passes(const Completion& outcome) { return outcome || this->show_status(outcome); }
    /// The same, with the focus on the field that the failure is about.
    bool passes(const Verdict& verdict)
    {
        if (verdict)
            return true;
        this->show_status(verdict);
        this->focus_on(verdict.about());
        return false;
    }

    void left() override
    {
        this->set_enabled(true);
        this->clear_status();
    }

    Selection& selection_;
};

} // namespace tw
