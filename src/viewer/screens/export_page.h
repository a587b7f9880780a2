#pragma once

#include "viewer/screens/viewer_page.h"

namespace tw {

/// Writes items to a file on the desktop, or sends the maker the user's selections.
class ExportPage : public ViewerPage {
public:
    explicit ExportPage(ViewerState& viewer);

private:
    void activated() override;

    bool is_feedback() const { return choice_.chosen() == 4; }
    void utility_page_init();
    void choice_changed();
    void run();

    Options choice_ = options(
        "solicitations to export", {"all items", "all selected items", "all not selected", "Zestor Feedback"})
                          .unlabelled()
                          .on_change([this] { choice_changed(); });
    Combo format_ = combo("format").unlabelled().chars(30);
    TextBox file_name_ = text_box("filename").unlabelled().max_length(200).chars(50);
    Button export_ = button("4) export solicitations", [this] { run(); }).as_default().chars(22);
};

} // namespace tw
