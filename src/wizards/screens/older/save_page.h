#pragma once

#include "wizards/screens/older/older_page.h"

namespace tw {

/// Page 7: the only way to keep the quote.
class OlderSavePage final : public OlderWizardPage {
public:
    explicit OlderSavePage(OlderGuide& guide);

    void entered() override;

private:
    Button save_ = button("Update Quote", [this] { guide_.save(); }).chars(16);
    CheckBox as_default_ =
        check_box("Use this quote for future default values", variable(quote_.use_as_default)).quiet();
};

} // namespace tw
