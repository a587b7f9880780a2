#pragma once

#include "wizards/screens/older/older_page.h"

namespace tw {

/// Page 4: the state of the parts, their packaging, and whom the quote is faxed to.
class OlderMiscellaneousPage final : public OlderWizardPage {
public:
    explicit OlderMiscellaneousPage(OlderGuide& guide);

    void entered() override { show_packaging_note(); }

private:
    Item parts();
    void show_packaging_note();

    EditBox packaging_note_ = edit_box("Packaging note", answer("pkgnte_qtb")).unlabelled();
};

} // namespace tw
