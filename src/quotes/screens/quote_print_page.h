#pragma once

#include "forms/form.h"

namespace tw {

/// Prints a quote file's quotations, for the post or the fax.
class QuotePrintPage : public Page {
public:
    explicit QuotePrintPage(Table& lines);

private:
    void activated() override;
    void print();

    Table& lines_;
    Options choice_ =
        options("items to print", {"all quotes in file", "current quote item", "all quotes except current"})
            .unlabelled()
            .starting_on(2);
    CheckBox preview_ = check_box("print preview");
    CheckBox printer_setup_ = check_box("printer set-up");
    Combo order_ = combo("print sort order");
};

} // namespace tw
